#!/usr/bin/env python3
"""Writes the two pieces of music into sound/: MIDI, played by FluidSynth with the FluidR3 General MIDI samples."""

import subprocess
import tempfile
from pathlib import Path

import mido
import numpy as np

from synth import RATE, chance, level, save, seed

SOUND_FONT = "/usr/share/sounds/sf2/FluidR3_GM.sf2"
TICKS = 120  # in a sixteenth note
BAR = 16  # sixteenths
DRUMS = 9
KICK, SNARE, HAT, OPEN_HAT, LOW_TOM, HIGH_TOM, CRASH = 36, 38, 42, 46, 43, 47, 49
STEPS = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}


def pitch_class(name):
    return (STEPS[name[0]] + name.count("#") - name[1:].count("b")) % 12


def triad(chord):
    """The root, from E2 upward, and the steps of the third and the fifth."""
    return 40 + (pitch_class(chord) - 4) % 12, 3 if chord.endswith("m") else 4, 7


class Score:
    def __init__(self, beats_per_minute, instruments):
        """Each instrument is (General MIDI program, volume, pan); its place in the list is its channel."""
        self.tempo = mido.bpm2tempo(beats_per_minute)
        self.events = [(0, mido.Message("control_change", channel=DRUMS, control=7, value=100))]
        for channel, (program, volume, pan) in enumerate(instruments):
            self.events.append((0, mido.Message("program_change", channel=channel, program=program)))
            for control, value in ((7, volume), (10, pan), (91, 45)):
                self.events.append((0, mido.Message("control_change", channel=channel, control=control, value=value)))

    def note(self, channel, note, start, length, velocity):
        velocity = int(np.clip(velocity + chance.integers(-6, 7), 1, 127))
        self.events.append((round(start * TICKS), mido.Message("note_on", channel=channel, note=note, velocity=velocity)))
        self.events.append((round((start + length * 0.88) * TICKS), mido.Message("note_off", channel=channel, note=note)))

    def tune(self, channel, first_bar, text, shift=0, velocity=96):
        """Bars are parted by "|". A note is NAME:SIXTEENTHS, such as Bb4:3, and "-" is a rest."""
        for bar, notes in enumerate(text.split("|"), first_bar):
            at = bar * BAR
            for name, length in (word.split(":") for word in notes.split()):
                if name != "-":
                    note = 12 * (int(name[-1]) + 1) + pitch_class(name[:-1]) + shift
                    self.note(channel, note, at, int(length), velocity + (8 if at % 4 == 0 else 0))
                at += int(length)
            assert at == (bar + 1) * BAR, f"this bar has the wrong length: {notes}"

    def accompany(self, channel, first_bar, chords, pattern, shift=0, velocity=84, length=2):
        """One character a sixteenth: the root (1), third (3), fifth (5), fifth below (v), octave (8) or chord (c)."""
        for bar, names in enumerate(chords.split(), first_bar):
            halves = names.split("/")
            for step, mark in enumerate(pattern):
                root, third, fifth = triad(halves[step * len(halves) // BAR])
                voicing = [55 + (root + interval - 55) % 12 for interval in (0, third, fifth)]
                singles = {"1": 0, "3": third, "5": fifth, "v": fifth - 12, "8": 12}
                for note in voicing if mark == "c" else [root + singles[mark]] if mark in singles else []:
                    self.note(channel, note + shift, bar * BAR + step, length, velocity)

    def drums(self, bars, patterns):
        """One character a sixteenth: accented (>), plain (o), or a roll of two strokes (r)."""
        for bar in bars:
            for drum, pattern in patterns.items():
                for step, mark in enumerate(pattern):
                    strokes = {">": [(0, 104)], "o": [(0, 72)], "r": [(0, 56), (0.5, 62)]}.get(mark, [])
                    for offset, velocity in strokes:
                        self.note(DRUMS, drum, bar * BAR + step + offset, 0.5, velocity)

    def render(self, bars):
        """Gives one loop: what rings on after the last bar is laid over the first."""
        track = mido.MidiTrack([mido.MetaMessage("set_tempo", tempo=self.tempo)])
        now = 0
        for tick, message in sorted(self.events, key=lambda event: event[0]):
            track.append(message.copy(time=tick - now))
            now = tick
        track.append(mido.MetaMessage("end_of_track", time=2 * BAR * TICKS))
        with tempfile.TemporaryDirectory() as folder:
            midi, raw = Path(folder, "score.mid"), Path(folder, "score.raw")
            mido.MidiFile(tracks=[track], ticks_per_beat=4 * TICKS).save(midi)
            subprocess.run(["fluidsynth", "-niq", "-r", str(RATE), "-T", "raw", "-O", "float", "-F", raw, SOUND_FONT, midi],
                           check=True)
            sound = np.fromfile(raw, "<f4").reshape(-1, 2)
        length = round(bars * 4 * self.tempo / 1e6 * RATE)
        loop, tail = sound[:length].copy(), sound[length:]
        loop[: len(tail)] += tail
        return loop


def menus():
    """A toy-soldier march in F."""
    piccolo, trumpet, horns, tuba, bells, clarinet = range(6)
    score = Score(112, [(72, 84, 76), (56, 92, 54), (60, 80, 40), (58, 112, 64), (9, 62, 92), (71, 100, 70)])
    march = ("C5:3 C5:1 F5:4 A5:3 G5:1 F5:4 | C5:3 D5:1 C5:2 A4:2 C5:6 -:2 | D5:3 D5:1 F5:4 Bb5:3 A5:1 G5:2 F5:2 |"
             "E5:3 F5:1 G5:4 C5:6 -:2 | C5:3 C5:1 F5:4 A5:3 G5:1 F5:2 A5:2 | Bb5:3 A5:1 G5:2 F5:2 D5:4 F5:2 G5:2 |"
             "A5:2 F5:2 C5:2 F5:2 G5:3 A5:1 G5:2 E5:2 | F5:4 C5:3 C5:1 F5:4 -:4")
    march_chords = "F F Bb C F Bb F/C F"
    trio = ("D5:6 C5:2 Bb4:4 D5:4 | C5:6 A4:2 F4:4 A4:4 | Bb4:4 D5:4 G5:6 F5:2 | E5:4 D5:2 E5:2 C5:6 -:2 |"
            "F5:6 E5:2 D5:4 A4:4 | Bb4:4 D5:4 F5:6 D5:2 | B4:4 D5:4 G5:4 F5:4 | E5:3 E5:1 G5:2 E5:2 C5:2 -:6")
    trio_chords = "Bb F Gm C Dm Bb G C"

    score.tune(piccolo, 0, march, 12, 84)
    score.tune(clarinet, 0, march, -12, 70)
    score.tune(trumpet, 8, march, -12)
    score.tune(bells, 8, march, 12, 76)
    score.tune(clarinet, 16, trio)
    score.accompany(bells, 16, trio_chords, "1.5.8.5.3.5.8.5.", 36, 54)
    score.tune(trumpet, 24, march, -12, 102)
    score.tune(piccolo, 24, march, 12, 90)
    score.accompany(clarinet, 24, march_chords, "8.5.3.5.8.5.3.5.", 12, 62)
    for bar, chords in ((0, march_chords), (8, march_chords), (16, trio_chords), (24, march_chords)):
        score.accompany(tuba, bar, chords, "1...v...1...v...", 0, 96, 3)
        score.accompany(horns, bar, chords, "..c...c...c...c.", 0, 70)
    score.drums([bar for bar in range(32) if bar % 4 != 3], {KICK: "o.......o.......", SNARE: "o..oo.o.o.rro.o."})
    score.drums(range(3, 32, 4), {KICK: "o.......o...o...", SNARE: "o..oo.o.rrrr>.rr"})
    score.drums(range(0, 32, 8), {CRASH: "o"})
    return score.render(32)


def in_game():
    """A chase in D minor, with a lift into F."""
    brass, strings, bass, guitar, flute, marimba = range(6)
    score = Score(138, [(61, 98, 56), (48, 76, 84), (33, 112, 64), (28, 78, 30), (73, 94, 72), (12, 84, 96)])
    theme = ("D4:3 D4:3 A4:2 -:2 G4:2 F4:2 G4:2 | A4:6 F4:2 D4:4 -:4 | Bb3:3 Bb3:3 F4:2 -:2 G4:2 F4:2 D4:2 |"
             "E4:6 G4:2 C4:4 -:4 | D4:3 D4:3 A4:2 -:2 G4:2 A4:2 C5:2 | D5:6 C5:2 A4:4 F4:4 |"
             "G4:3 Bb4:3 D5:2 -:2 C5:2 Bb4:2 G4:2 | A4:6 E4:2 C#5:4 -:4")
    theme_chords = "Dm Dm Bb C Dm Dm Gm A"
    lift = ("C5:6 A4:2 F5:6 E5:2 | E5:4 D5:2 C5:2 G4:8 | A4:6 D5:2 F5:4 A5:4 | G5:4 F5:2 D5:2 F5:8 |"
            "C5:6 F5:2 A5:6 G5:2 | G5:4 E5:2 C5:2 E5:4 G5:4 | F5:3 D5:3 Bb4:2 D5:3 F5:3 G5:2 | A5:8 E5:4 C#5:4")
    lift_chords = "F C Dm Bb F C Bb A"
    lull_chords = "Dm Dm Bb Bb Gm Gm A A"

    score.tune(brass, 0, theme)
    score.tune(flute, 8, theme, 12)
    score.tune(marimba, 8, theme, 12, 84)
    score.tune(brass, 16, lift, -12, 100)
    score.tune(flute, 16, lift, 0, 90)
    score.accompany(marimba, 24, lull_chords, "1.58.53.1.58.535", 24, 88)
    score.tune(brass, 32, theme, 0, 104)
    score.tune(flute, 32, theme, 24, 72)
    for bar, chords in enumerate((theme_chords, theme_chords, lift_chords, lull_chords, theme_chords)):
        score.accompany(bass, bar * 8, chords, "1.1.8.11.1v.1.5.", -12, 100, 1.6)
        score.accompany(guitar, bar * 8, chords, "1.111.5.1.118.5.", 12, 80, 1)
    score.accompany(strings, 8, theme_chords, "c..c..c.....c...", 0, 86)
    score.accompany(strings, 16, lift_chords + " " + lull_chords, "c", 0, 78, 17)
    score.accompany(strings, 32, theme_chords, "c..c..c...c.c.c.", 12, 84)
    groove = {KICK: ">.....o.>.o.....", SNARE: "....>..o....>.rr", HAT: "o.o.o.o.o.o.o...", OPEN_HAT: "..............o."}
    score.drums([bar for bar in range(40) if bar % 8 != 7 and bar // 8 != 3], groove)
    score.drums(range(24, 31), {KICK: ">.......>.......", SNARE: "o.ooo.o.o.rro.o.", LOW_TOM: "......o.......o."})
    score.drums(range(7, 40, 8), {KICK: ">.....o.>.......", SNARE: "....>.rr>ooo", HIGH_TOM: "............>o", LOW_TOM: "..............>o"})
    score.drums(range(0, 40, 8), {CRASH: ">"})
    return score.render(40)


if __name__ == "__main__":
    for name, piece in (("music_menus", menus), ("music_ingame1", in_game)):
        seed(name)
        save(name, level(piece(), -10), quality=3)
