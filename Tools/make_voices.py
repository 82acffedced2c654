#!/usr/bin/python3
"""Speaks every entry of Assets/Game/Strings that has a "voice", and makes its mouth clips and asset tables."""

import argparse
import hashlib
import json
import re
import subprocess
import sys
from dataclasses import dataclass

import numpy as np

from audio import GAME_ASSETS, rms, write_ogg

STRINGS = GAME_ASSETS / "Strings"
# Also the names of espeak-ng voices. It ignores the variant after a regional name such as "en-gb".
LOCALES = ("en", "de")

# Raise this after changing how lines are processed, so that all of them are made again.
REVISION = 1
RATE = 22050  # what espeak-ng delivers
WAV_HEADER_BYTES = 44
QUALITY = 0
SPEECH_RMS = 0.13
PEAK = 0.85
SILENCE = 0.003
TAIL_SECONDS = 0.12

MOUTH_JOINT = "Hips/Chest/Head/Mouth"
MOUTH_OPEN_HEIGHT = 4
MOUTH_STEP_SECONDS = 0.04
MOUTH_SMALLEST_MOVE = 0.5


@dataclass(frozen=True)
class Speaker:
    variant: str
    pitch: int
    words_a_minute: int


SPEAKERS = {
    "Innkeeper": Speaker("m3", 25, 150),
    "Cook": Speaker("f2", 55, 162),
    "Guest": Speaker("m1", 85, 132),
    "Player": Speaker("m2", 58, 165),
    "Parrot": Speaker("f4", 99, 180),
}


class TableError(Exception):
    pass


@dataclass(frozen=True)
class Line:
    """One entry in one language."""

    table: str
    key: str
    locale: str
    text: str
    speaker: Speaker

    @property
    def voice_key(self):
        return f"Voices/{self.locale}/{self.table}/{self.key}"

    @property
    def mouth_key(self):
        return f"Mouths/{self.locale}/{self.table}/{self.key}"

    @property
    def path(self):
        return GAME_ASSETS / f"{self.voice_key}.ogg"

    @property
    def stamp(self):
        """Kept as a comment in the Ogg file, which so tells what it was made from."""
        recipe = repr((REVISION, self.locale, self.speaker, self.text))
        return "recipe=" + hashlib.sha256(recipe.encode()).hexdigest()[:16]

    def is_recorded(self):
        return self.path.exists() and self.stamp.encode() in self.path.read_bytes()


def read_json(path):
    try:
        return json.loads(path.read_text(encoding="utf-8"))
    except json.JSONDecodeError as error:
        raise TableError(f"{path}: {error}") from error


def write_collection(path, kind, field, members):
    """Writes a member a line, or removes the file if there are none."""
    if not members:
        path.unlink(missing_ok=True)
        return
    rows = [f"  {json.dumps(name)}: {json.dumps(members[name], separators=(',', ':'))}" for name in sorted(members)]
    path.parent.mkdir(parents=True, exist_ok=True)
    path.write_text(f'{{ "type": "{kind}", "{field}": {{\n' + ",\n".join(rows) + "\n} }\n", encoding="utf-8")


def speakable(text):
    """Leaves out markup, which is not spoken."""
    return " ".join(re.sub(r"<[^>]*>|\*", "", text).split())


def read_lines(table):
    path = STRINGS / f"{table}.json"
    entries = read_json(path).get("entries", {}) if path.exists() else {}
    for key, entry in entries.items():
        if "voice" not in entry:
            continue
        if entry["voice"] not in SPEAKERS:
            raise TableError(f'{table}/{key}: no voice "{entry["voice"]}"; there are {", ".join(SPEAKERS)}')
        for locale in LOCALES:
            text = speakable(entry.get(locale, ""))
            if not re.search(r"\w", text):
                raise TableError(f'{table}/{key}: nothing to say in "{locale}"')
            # Its value is known only when the game shows the line, too late for a recording.
            if variable := re.search(r"\{[^}]*\}", text):
                raise TableError(f'{table}/{key}: "{variable[0]}" in "{locale}" cannot be spoken, and the words '
                                 "shown would say more than the voice")
            yield Line(table, key, locale, text, SPEAKERS[entry["voice"]])


def speak(line):
    command = ["espeak-ng", "--stdout", "--stdin", "-b", "1", "-a", "70", "-p", str(line.speaker.pitch),
               "-s", str(line.speaker.words_a_minute), "-v", f"{line.locale}+{line.speaker.variant}"]
    wav = subprocess.run(command, input=line.text.encode(), stdout=subprocess.PIPE, check=True).stdout
    samples = np.frombuffer(wav[WAV_HEADER_BYTES:], "<i2") / 32768
    audible = np.flatnonzero(np.abs(samples) > SILENCE)
    samples = samples[:audible[-1] + 1] * SPEECH_RMS / rms(samples[audible])
    # Rounding off the few high peaks keeps all speakers equally loud without clipping.
    return np.pad(PEAK * np.tanh(samples / PEAK), (0, int(TAIL_SECONDS * RATE)))


def turning_points(heights):
    """The steps at which the mouth changes direction or starts or stops resting; the curve fills in the rest."""
    slopes = np.sign(np.diff(heights))
    return [0, *(np.flatnonzero(slopes[1:] != slopes[:-1]) + 1), len(heights) - 1]


def mouth_clip(samples):
    step = int(MOUTH_STEP_SECONDS * RATE)
    loudness = np.array([rms(samples[start:start + step]) for start in range(0, len(samples) - step + 1, step)])
    openness = np.minimum(1, loudness / np.percentile(loudness, 95)) ** 1.5
    heights = 1 + np.round(openness * (MOUTH_OPEN_HEIGHT - 1) / MOUTH_SMALLEST_MOVE) * MOUTH_SMALLEST_MOVE
    heights[[0, -1]] = 1
    keys = [[round(i * MOUTH_STEP_SECONDS, 2), 1, float(heights[i]), 1] for i in turning_points(heights)]
    return {"type": "AnimationClip", "tracks": [{"path": MOUTH_JOINT, "scale": keys}]}


def remove_other_recordings(folder, wanted):
    for path in sorted([folder, *folder.rglob("*")], reverse=True):
        if path.suffix == ".ogg" and path not in wanted:
            path.unlink()
        elif path.is_dir() and not any(path.iterdir()):
            path.rmdir()


def record(table, locale, lines):
    """Brings one language of a table up to date and returns how many lines had to be spoken."""
    bundle = GAME_ASSETS / "Mouths" / locale / f"{table}.json"
    old_clips = read_json(bundle)["assets"] if bundle.exists() else {}
    clips = {line.key: old_clips[line.key] for line in lines if line.key in old_clips and line.is_recorded()}
    changed = {line: speak(line) for line in lines if line.key not in clips}
    clips.update({line.key: mouth_clip(samples) for line, samples in changed.items()})
    # The stamps go last, so that an interrupted run cannot pass an old mouth clip off as current.
    write_collection(bundle, "Bundle", "assets", clips)
    for line, samples in changed.items():
        write_ogg(line.path, samples, RATE, QUALITY, line.stamp)
    remove_other_recordings(GAME_ASSETS / "Voices" / locale / table, {line.path for line in lines})
    return len(changed)


def voiced_tables():
    return {path.stem for path in GAME_ASSETS.glob("Mouths/*/*.json")}


def update(table):
    lines = list(read_lines(table))
    if not lines and table not in voiced_tables():
        return
    spoken = sum(record(table, locale, [line for line in lines if line.locale == locale]) for locale in LOCALES)
    voices, mouths = {}, {}
    for line in lines:
        voices.setdefault(line.key, {})[line.locale] = line.voice_key
        mouths.setdefault(line.key, {})[line.locale] = line.mouth_key
    write_collection(STRINGS / f"{table}Audio.json", "AssetTable", "entries", voices)
    write_collection(STRINGS / f"{table}Animation.json", "AssetTable", "entries", mouths)
    print(f"{table}: {len(lines)} recordings, {spoken} of them new")


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("tables", nargs="*", help="names of string tables (default: all)")
    tables = parser.parse_args().tables
    known = {path.stem for path in STRINGS.glob("*.json")} | voiced_tables()
    for table in set(tables) - known:
        parser.error(f'no table "{table}" in {STRINGS}')
    try:
        for table in tables or sorted(known):
            update(table)
    except TableError as error:
        sys.exit(str(error))


if __name__ == "__main__":
    main()
