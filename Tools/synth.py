"""A small synthesiser. A sound is a numpy array of mono samples; times are seconds and pitches hertz."""

import re

import numpy as np

from audio import with_peak

RATE = 32000
TAU = 2 * np.pi
SEMITONES = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}
WOOD_MODES = ((1, 1), (1.58, 0.6), (2.41, 0.45), (3.9, 0.25))
METAL_MODES = ((1, 1), (1.47, 0.7), (2.09, 0.55), (2.76, 0.4), (3.62, 0.25))
BELL_MODES = ((1, 1), (1.003, 0.6), (2, 0.5), (2.4, 0.35), (3.01, 0.25), (4.2, 0.18), (5.43, 0.1))
CHIME_MODES = ((1, 1), (2, 0.25), (4, 0.12))

random = np.random.RandomState(0)


def sample_count(seconds):
    return int(round(seconds * RATE))


def times(seconds):
    return np.arange(sample_count(seconds)) / RATE


def pitch(name):
    """The frequency of a note such as "A4" or "F#5"."""
    letter, sharp, octave = re.fullmatch(r"([A-G])(#?)(\d)", name).groups()
    return 440 * 2 ** ((SEMITONES[letter] + len(sharp) - 9) / 12 + int(octave) - 4)


def contour(seconds, *levels):
    """A line through evenly spaced levels."""
    return np.interp(times(seconds), np.linspace(0, seconds, len(levels)), levels)


def faded(sound, attack=0.001, release=0.01):
    index = np.arange(len(sound))
    return sound * np.minimum(1, index / (attack * RATE)) * np.minimum(1, index[::-1] / (release * RATE))


def mix(*layers):
    """Adds up (start, gain, sound) layers."""
    result = np.zeros(max(sample_count(start) + len(sound) for start, _, sound in layers))
    for start, gain, sound in layers:
        first = sample_count(start)
        result[first:first + len(sound)] += gain * sound
    return result


def filtered(sound, response):
    """Applies a gain that depends on frequency. The filter is circular, so a loop stays seamless."""
    frequencies = np.maximum(np.fft.rfftfreq(len(sound), 1 / RATE), 1e-3)
    return with_peak(np.fft.irfft(np.fft.rfft(sound) * response(frequencies), len(sound)), 1)


def band(sound, low, high):
    return filtered(sound, lambda f: 1 / np.sqrt((1 + (low / f) ** 4) * (1 + (f / high) ** 6)))


def resonated(sound, *centres, sharpness=6):
    return filtered(sound, lambda f: sum(1 / (1 + (sharpness * (f / c - c / f)) ** 2) for c in centres))


def noise(seconds, low, high):
    return band(random.standard_normal(sample_count(seconds)), low, high)


def burst(seconds, low, high):
    return faded(noise(seconds, low, high) * np.exp(-6 * times(seconds) / seconds))


def swish(seconds, low, high):
    return noise(seconds, low, high) * contour(seconds, 0, 1, 0.5, 0) ** 2


def crackle(seconds, low, high, per_second):
    count = sample_count(seconds)
    return band(random.standard_normal(count) * (random.rand(count) < per_second / RATE), low, high)


def struck(frequency, seconds, modes):
    """A body that rings in (ratio, gain) modes, the high ones dying first."""
    t = times(seconds)
    ring = sum(gain * np.sin(TAU * frequency * ratio * t) * np.exp(-6 * t * ratio ** 0.5 / seconds)
               for ratio, gain in modes if frequency * ratio < RATE / 2)
    return faded(with_peak(ring, 1))


def knock(frequency, seconds=0.12):
    return mix((0, 1, struck(frequency, seconds, WOOD_MODES)), (0, 0.5, burst(0.03, frequency, frequency * 8)))


def clink(frequency, seconds=0.1):
    return mix((0, 0.8, struck(frequency, seconds, METAL_MODES)), (0, 0.6, burst(0.015, 1500, 8000)))


def chime(frequency, seconds=0.7):
    return struck(frequency, seconds, CHIME_MODES)


def harmonics(frequencies, gains):
    """A tone that follows one frequency for each sample."""
    phase = TAU * np.cumsum(frequencies) / RATE
    return with_peak(sum(gain * np.sin(n * phase) * (n * frequencies < RATE / 2) for n, gain in enumerate(gains, 1)), 1)


def squeak(seconds, slips_per_second, *resonances):
    """Dry wood or iron that sticks and slips."""
    rate = contour(seconds, *slips_per_second) * (1 + 0.2 * noise(seconds, 4, 40))
    slips = np.diff(np.floor(np.cumsum(rate) / RATE), prepend=0)
    return resonated(slips, *resonances, sharpness=9) * contour(seconds, 0, 1, 0.7, 1, 0.8, 0)


def cry(seconds, frequencies, formants, roughness):
    """An animal's call: a rasping tone shaped by a throat."""
    tone = harmonics(contour(seconds, *frequencies) * (1 + roughness * 0.2 * noise(seconds, 40, 300)), [1] * 14)
    tone *= 1 + roughness * np.sin(TAU * 75 * times(seconds))
    return faded(resonated(tone, *formants, sharpness=3), 0.012, seconds / 2)


def pluck(frequency, seconds=1.2, brightness=1.0):
    """A gut string plucked a fifth of the way along."""
    t = times(seconds)
    string = sum(np.sin(np.pi * n / 5.3) / n ** (2.2 - brightness) * np.sin(TAU * n * frequency * t)
                 * np.exp(-t * (3 + 1.3 * n ** 1.3) / seconds) for n in range(1, 15) if n * frequency < RATE / 3)
    return faded(with_peak(string, 1), 0.002, 0.08)


def blown(frequency, seconds, gains):
    t = times(seconds)
    vibrato = 1 + 0.005 * np.sin(TAU * 5.2 * t) * np.minimum(1, t / 0.4)
    return faded(harmonics(frequency * vibrato, gains), 0.035, min(0.12, seconds / 3))


def flute(frequency, seconds):
    return blown(frequency, seconds, (1, 0.2, 0.1, 0.03))


def horn(frequency, seconds):
    return blown(frequency, seconds, (1, 0.8, 0.6, 0.4, 0.25, 0.12, 0.06))


def looped(sound, seconds):
    """Folds whatever rings on past the end back over the start."""
    count = sample_count(seconds)
    return np.pad(sound, (0, -len(sound) % count)).reshape(-1, count).sum(axis=0)


def in_room(sound, wetness, seconds=1.2):
    """Adds reverberation, which makes the sound longer."""
    echo = burst(seconds, 200, 3500)
    count = len(sound) + len(echo)
    wet = np.fft.irfft(np.fft.rfft(sound, count) * np.fft.rfft(echo / np.linalg.norm(echo), count), count)
    return mix((0, 1, sound), (0.02, wetness, wet))
