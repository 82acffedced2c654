"""The four tunes. A bar of melody is a row of equal steps: a note, "-" to hold it or "." to rest."""

from dataclasses import dataclass

from synth import burst, chime, flute, in_room, knock, looped, mix, pitch, pluck, random

# The bass note first, then the strings from low to high.
CHORDS = {
    "C": "C3 G3 C4 E4", "D": "D3 A3 D4 F#4", "E": "E2 G#3 B3 E4", "F": "F2 A3 C4 F4", "G": "G2 G3 B3 D4",
    "A": "A2 A3 C#4 E4", "Am": "A2 A3 C4 E4", "Bm": "B2 F#3 B3 D4", "Dm": "D3 A3 D4 F4", "Em": "E2 G3 B3 E4",
}
STRUM_GAP = 0.012
LOOSENESS = 0.008


def lute(frequency, seconds):
    return pluck(frequency, max(0.9, seconds * 1.6))


def lute_and_flute(frequency, seconds):
    return mix((0, 0.8, lute(frequency, seconds)), (0, 0.25, flute(frequency, seconds)))


def music_box(frequency, seconds):
    return mix((0, 0.6, chime(frequency, 2.5)), (0, 0.3, pluck(frequency, max(1.5, seconds), 0.4)))


@dataclass
class Tune:
    step: float  # seconds
    picking: str  # a step each: the string to pluck, "s" to strum or "." to rest
    drums: str  # a step each: "o" for the drum, "x" for the shaker
    leads: tuple  # the instrument for each time through
    chords: str
    melody: str

    def render(self):
        chords = self.chords.split()
        bar_seconds = self.step * len(self.picking)
        layers = []
        start = 0
        for lead in self.leads:
            for chord, bar in zip(chords, self.melody.split("|"), strict=True):
                for step, gain, sound in [*self._accompaniment(chord), *self._melody(bar.split(), lead)]:
                    # No player is exact, and a loop that is soon tires the ear.
                    when = start + step * self.step + random.uniform(0, LOOSENESS)
                    layers.append((when, gain * random.uniform(0.85, 1), sound))
                start += bar_seconds
        return looped(in_room(mix(*layers), 0.3), start)

    def _accompaniment(self, chord):
        strings = [pitch(name) for name in CHORDS[chord].split()]
        for step, (pick, drum) in enumerate(zip(self.picking, self.drums, strict=True)):
            if pick == "s":
                yield step, 0.2, mix(*[(i * STRUM_GAP, 1, pluck(f, 0.5)) for i, f in enumerate(strings[1:])])
            elif pick != ".":
                yield step, 0.6 if pick == "0" else 0.35, pluck(strings[int(pick)], self.step * 6, 0.7)
            if drum == "o":
                yield step, 0.4, knock(85, 0.25)
            elif drum == "x":
                yield step, 0.1, burst(0.09, 4000, 9000)

    def _melody(self, notes, lead):
        assert len(notes) == len(self.picking), f"a bar of the wrong length: {notes}"
        for step, note in enumerate(notes):
            if note not in ("-", "."):
                end = next((i for i in range(step + 1, len(notes)) if notes[i] != "-"), len(notes))
                yield step, 0.75, lead(pitch(note), (end - step) * self.step)


TUNES = {
    "Menu": Tune(0.25, "012321", "......", (lute_and_flute,), "G D Em C G C D D G D Em C G D G G", """
        B4 - D5 G5 - D5 | F#5 - E5 D5 - A4 | B4 - E5 G5 - F#5 | E5 - - - G4 A4 |
        B4 - D5 B4 A4 G4 | E5 - C5 G4 - C5 | A4 - B4 C5 B4 A4 | D5 - - - - . |
        B4 - D5 G5 - B5 | A5 - F#5 D5 - F#5 | G5 - E5 B4 - D5 | C5 - E5 G5 - E5 |
        D5 - B4 G4 A4 B4 | A4 - D5 F#4 - A4 | G4 - - - - - | . . . D4 G4 A4"""),
    "Day": Tune(0.225, "0.s.1.s.", "..x...xx", (lute, lute_and_flute), "D G D A Bm G A D", """
        F#4 . A4 . D5 C#5 D5 . | B4 . G4 B4 D5 - B4 . | A4 . F#4 A4 D5 . F#5 . | E5 - C#5 - A4 - . . |
        B4 . D5 . F#5 E5 D5 . | G5 . D5 B4 G4 - B4 . | A4 B4 C#5 . E5 . C#5 . | D5 - - - . . A4 G4"""),
    "Night": Tune(0.42, "0123.2.1", "........", (music_box,), "Am F C Em Dm Am E Am", """
        E5 - - A5 C6 - B5 - | A5 - - - F5 - - . | G5 - - E5 C5 - E5 - | B4 - - - - - . . |
        D5 - F5 - A5 - - F5 | E5 - - C5 A4 - C5 - | B4 - E5 - G#5 - B5 - | A5 - - - - - . ."""),
    "Chase": Tune(0.17, "0s1s0s1s", "o.xxo.xo", (lute, lute_and_flute), "Am Am G G F Dm E E", """
        A4 C5 E5 C5 A4 C5 E5 A5 | G5 E5 C5 E5 A4 - A4 . | G4 B4 D5 B4 G4 B4 D5 G5 | F5 D5 B4 D5 G4 - G4 . |
        A4 C5 F5 C5 A5 G5 F5 E5 | D5 F5 A5 F5 D5 E5 F5 D5 | E5 . E5 F5 E5 D5 C5 B4 | G#4 B4 E5 B4 G#4 - E4 ."""),
}
