#!/usr/bin/python3
"""Synthesises Assets/Game/Sounds and Assets/Game/Music."""

import zlib

import numpy as np

from audio import GAME_ASSETS, rms, with_peak, write_ogg
from music import TUNES
from synth import (BELL_MODES, RATE, TAU, burst, chime, clink, contour, crackle, cry, faded, harmonics, horn, in_room,
                   knock, mix, noise, pitch, pluck, random, squeak, struck, swish, times)

QUALITY = 2
# About 6 dB under the voices, so that speech carries over any tune.
MUSIC_RMS = 0.05
QUIET, NORMAL, LOUD = 0.3, 0.55, 0.8


def run_of(instrument, notes, gap, seconds):
    return mix(*[(i * gap, 1, instrument(pitch(note), seconds)) for i, note in enumerate(notes.split())])


def footstep(frequency):
    return mix((0, 1, burst(0.12, 70, frequency * 4)), (0, 0.5, knock(frequency, 0.09)),
               (0.055, 0.45, burst(0.1, 150, 1100)), (0.02, 0.1, swish(0.16, 1200, 4500)))


def latch():
    return mix((0, 0.7, clink(1100, 0.06)), (0.06, 1, clink(780, 0.09)))


def brush():
    """Two strokes over circular noise, so the ends meet."""
    seconds = 1.2
    strokes = np.sin(TAU * times(seconds) / seconds)
    return (noise(seconds, 1200, 4500) * (0.08 + np.maximum(strokes, 0) ** 2)
            + noise(seconds, 700, 3000) * (0.08 + np.minimum(strokes, 0) ** 2))


def grind():
    seconds = 1.3
    scrape = noise(seconds, 1800, 7000) + 0.15 * harmonics(contour(seconds, 2900, 3200, 3000), (1, 0.3))
    wheel = 1 + 0.5 * np.sin(TAU * 6 * times(seconds))
    return faded(scrape * wheel + 0.4 * noise(seconds, 70, 250), 0.08, 0.3)


def wingbeats(count):
    return mix(*[(i * 0.11 + random.uniform(0, 0.03), 1 - i / count, swish(0.09, 200, 1400)) for i in range(count)])


def crows():
    caws = ((0.05, 1, 520), (0.45, 0.8, 490), (0.7, 0.5, 600), (1.05, 0.4, 470))
    return mix((0, 0.7, wingbeats(13)),
               *[(start, gain, cry(0.28, (f * 0.9, f, f * 0.75), (1150, 1750), 0.9)) for start, gain, f in caws])


def hen():
    clucks = [(start, 0.6, cry(0.075, (430, 340), (750, 1300), 0.25)) for start in (0, 0.19, 0.35, 0.53)]
    return mix(*clucks, (0.68, 1, cry(0.34, (450, 760, 740, 690, 560), (950, 1800), 0.3)))


def vase_fall():
    shards = [(0.02 + 0.7 * (i / 24) ** 1.7, 0.5 - i / 55, clink(random.uniform(1500, 4600), 0.13)) for i in range(24)]
    return mix((0, 1, knock(170, 0.2)), (0.005, 1, burst(0.35, 1200, 8000)), *shards)


def spark():
    seconds = 0.4
    buzz = harmonics(contour(seconds, 110, 100), [1] * 40)
    return faded((crackle(seconds, 1500, 10000, 350) + 0.35 * buzz) * contour(seconds, 1, 0.3, 0.8, 0.2, 0))


def winch():
    ratchet = [(i * 0.125, 0.7, clink(620 + 90 * (i % 2), 0.09)) for i in range(10)]
    return mix((0, 0.45, squeak(1.25, (40, 70, 50, 80), 330, 760)), *ratchet)


def fanfare():
    call = ((0, "G4", 0.15), (0.16, "C5", 0.15), (0.32, "E5", 0.15), (0.48, "G5", 0.4), (0.96, "F5", 0.15),
            (1.12, "D5", 0.15))
    return in_room(mix(*[(start, 0.7, horn(pitch(note), seconds)) for start, note, seconds in call],
                       (1.28, 0.35, run_of(horn, "C4 G4 E5 C5", 0, 1.1)), (1.28, 0.6, knock(80, 0.5)),
                       (1.28, 0.25, run_of(chime, "C6 E6 G6 C7", 0.08, 1))), 0.3, 0.8)


# name: (peak, recipe)
SOUNDS = {
    "Click": (QUIET, lambda: knock(900, 0.05)),
    "Warning": (NORMAL, lambda: run_of(horn, "E4 C4", 0.16, 0.17)),
    "Take": (NORMAL, lambda: mix((0, 0.5, swish(0.13, 900, 4000)), (0.06, 0.7, run_of(pluck, "G4 D5", 0.06, 0.25)))),
    "Drop": (NORMAL, lambda: mix((0, 1, knock(150, 0.16)), (0.13, 0.4, knock(190)), (0.21, 0.15, knock(220)))),
    "Footstep1": (QUIET, lambda: footstep(105)),
    "Footstep2": (QUIET, lambda: footstep(122)),
    "Footstep3": (QUIET, lambda: footstep(96)),
    "Footstep4": (QUIET, lambda: footstep(134)),
    "DoorOpen": (NORMAL, lambda: mix((0, 1, latch()), (0.12, 0.6, squeak(0.65, (60, 150, 230, 170), 520, 1150)))),
    "DoorClose": (NORMAL, lambda: mix((0, 0.2, swish(0.2, 150, 900)), (0.16, 1, knock(88, 0.35)), (0.18, 0.4, latch()))),
    "Locked": (NORMAL, lambda: mix(*[(t, 1, mix((0, 1, knock(160)), (0.01, 0.7, clink(690)))) for t in (0, 0.11, 0.26)])),
    "Unlock": (NORMAL, lambda: mix((0, 0.5, faded(crackle(0.22, 2000, 6000, 160))), (0.24, 1, latch()),
                                   (0.3, 0.4, clink(1900, 0.35)))),
    "Creak": (NORMAL, lambda: squeak(0.9, (25, 60, 130, 95, 40), 380, 870, 1500)),
    "DialTurn": (QUIET, lambda: mix((0, 0.5, clink(2100, 0.03)), (0.045, 1, clink(1500, 0.06)))),
    "InspectStart": (QUIET, lambda: mix((0, 0.6, swish(0.25, 600, 2500)), (0.04, 1, run_of(chime, "D5 A5", 0.09, 0.4)))),
    "InspectEnd": (QUIET, lambda: mix((0, 0.6, swish(0.25, 400, 1600)), (0.04, 1, run_of(chime, "A5 D5", 0.09, 0.4)))),
    "Brush": (QUIET, brush),
    "Weed": (NORMAL, lambda: mix((0, 0.8, crackle(0.26, 600, 4500, 600) * contour(0.26, 0, 0.6, 1, 0)),
                                 (0.21, 0.8, knock(260, 0.06)), (0.23, 0.4, burst(0.3, 400, 3000)))),
    "Chop": (LOUD, lambda: mix((0, 1, knock(210, 0.2)), (0, 0.9, burst(0.08, 700, 6000)),
                               (0.02, 0.5, crackle(0.16, 700, 4000, 400) * contour(0.16, 1, 0)),
                               (0.27, 0.25, knock(340)), (0.36, 0.18, knock(410)))),
    "Grind": (NORMAL, grind),
    "Success": (NORMAL, lambda: run_of(chime, "C5 E5 G5 C6", 0.08, 0.8)),
    "Fail": (NORMAL, lambda: run_of(pluck, "D#4 D4 G#3", 0.14, 0.6)),
    "Collect": (NORMAL, lambda: in_room(run_of(chime, "G5 B5 D6 G6 B6 D7", 0.055, 0.7), 0.4, 0.7)),
    "Bell": (LOUD, lambda: mix(*[(t, 1 - t / 2, struck(1180, 2, BELL_MODES)) for t in (0, 0.22, 0.46)])),
    "Parrot": (LOUD, lambda: mix((0, 0.8, cry(0.22, (800, 1300, 1050), (1700, 3000), 0.7)),
                                 (0.3, 1, cry(0.45, (850, 1450, 1350, 800), (1600, 2900), 0.8)))),
    "Crows": (LOUD, crows),
    "Hen": (NORMAL, hen),
    "VaseFall": (LOUD, vase_fall),
    "Spark": (NORMAL, spark),
    "Strike": (NORMAL, lambda: mix(*[(t, 1 - t, mix((0, 0.6, clink(2900, 0.05)), (0, 1, faded(crackle(0.14, 2500, 9000, 900)))))
                                     for t in (0, 0.18, 0.33)])),
    "Kindle": (QUIET, lambda: mix((0, 0.8, swish(0.45, 150, 1100)),
                                  (0.12, 0.6, faded(crackle(0.6, 900, 5000, 70) * contour(0.6, 1, 0))))),
    "Winch": (NORMAL, winch),
    "Gate": (LOUD, lambda: mix((0, 0.9, clink(410, 0.3)), (0.15, 0.7, squeak(1.5, (50, 240, 330, 280, 90), 660, 1400)),
                               (1.6, 0.9, knock(75, 0.4)), (1.62, 0.4, clink(350, 0.4)))),
    "Vault": (NORMAL, lambda: mix((0, 0.6, knock(180)), (0.06, 0.6, swish(0.45, 350, 2200)), (0.5, 0.9, footstep(85)),
                                  (0.59, 0.6, footstep(105)))),
    "Caught": (LOUD, lambda: mix((0, 1.5, knock(75, 0.4)), (0, 0.6, run_of(horn, "C4 F#4 C5", 0, 0.22)),
                                 (0.35, 1, run_of(horn, "G3 F#3 F3", 0.27, 0.26)), (1.16, 1, horn(pitch("E3"), 0.8)))),
    "Fanfare": (LOUD, fanfare),
}


def seed_for(name):
    """Each sound has its own random numbers, so that changing one leaves the other files alone."""
    random.seed(zlib.crc32(name.encode()))


def main():
    for name, (peak, recipe) in SOUNDS.items():
        seed_for(name)
        write_ogg(GAME_ASSETS / "Sounds" / f"{name}.ogg", with_peak(recipe(), peak), RATE, QUALITY)
    for name, tune in TUNES.items():
        seed_for(name)
        samples = tune.render()
        write_ogg(GAME_ASSETS / "Music" / f"{name}.ogg", samples * MUSIC_RMS / rms(samples), RATE, QUALITY)


if __name__ == "__main__":
    main()
