"""Pieces in four-four time. Lengths are counted in eighth notes, eight to the bar."""

import re

import numpy

from .errors import ContentError
from .sound import RATE, cymbal, hertz, key_number, reverberated, save_sound, shaker, snare, thump, trimmed

_BAR = 8
_RINGING = 3
_QUALITIES = {"": (0, 4, 7), "m": (0, 3, 7), "sus": (0, 5, 7), "dim": (0, 3, 6)}
_DRUMS = {"K": thump, "S": snare, "h": shaker, "C": cymbal}


def _bars(text):
    """Yields (bar, start within it, symbol, length) from "symbol:length symbol | ...", without the rests "r"."""
    for bar, written in enumerate(text.split("|")):
        start = 0
        for token in written.split():
            symbol, _, length = token.partition(":")
            if symbol != "r":
                yield bar, start, symbol, float(length or 1)
            start += float(length or 1)
        if abs(start - _BAR) > 1e-6:
            raise ContentError(f"the bar '{written.strip()}' has {start:g} eighths")


class Song:
    """One chord to a bar, as in "Am F C Gsus". `bars` limits a part to a range of them, and `pan` runs from -1 to 1."""

    def __init__(self, tempo, chords):
        self.eighth = 30 / tempo
        self.chords = [re.fullmatch(r"([A-G][#b]?)(.*)", chord).groups() for chord in chords.split()]
        self.length = int(len(self.chords) * _BAR * self.eighth * RATE)
        self.channels = numpy.zeros((2, self.length + _RINGING * RATE))

    def _add(self, bar, start, sound, gain, pan=0):
        offset = int((bar * _BAR + start) * self.eighth * RATE)
        accent = 1 if start % 2 == 0 else 0.85
        for channel, share in zip(self.channels, (1 - pan, 1 + pan)):
            channel[offset:offset + len(sound)] += sound * (gain * accent * share ** 0.5)

    def melody(self, instrument, notes, gain, bar=0, octave=0, pan=0):
        """Notes such as "D5:2 E5 r F#5:4 | ..." from that bar on."""
        for offset, start, note, length in _bars(notes):
            self._add(bar + offset, start, instrument(hertz(key_number(note) + 12 * octave), length * self.eighth), gain, pan)

    def pattern(self, instrument, steps, lowest, gain, bars=None, pan=0):
        """One bar that follows the chords. Its digits count chord tones up from the root at or above the note
        `lowest`, and several digits sound together: "0 1 2 3 012:4"."""
        for bar in bars or range(len(self.chords)):
            root, quality = self.chords[bar]
            base = key_number(lowest) + (key_number(root + "0") - key_number(lowest)) % 12
            for _, start, tones, length in _bars(steps):
                for octave, degree in (divmod(int(digit), 3) for digit in tones):
                    self._add(bar, start, instrument(hertz(base + _QUALITIES[quality][degree] + 12 * octave), length * self.eighth), gain, pan)

    def drums(self, steps, gain, bars=None):
        """One bar of K (kick), S (snare), h (shaker) and C (cymbal); several letters sound together."""
        kit = {letter: make() for letter, make in _DRUMS.items()}
        for bar in bars or range(len(self.chords)):
            for _, start, letters, _ in _bars(steps):
                for letter in letters:
                    self._add(bar, start, kit[letter], gain)

    def save(self, path, loop=True, peak=0.5):
        """In a loop, what still rings at the end sounds over the beginning, so that the seam is not heard."""
        hall = numpy.array([reverberated(channel, 1.7, 0.3, seed) for seed, channel in enumerate(self.channels)])
        if loop:
            hall[:, :hall.shape[1] - self.length] += hall[:, self.length:]
        save_sound(path, hall[:, :self.length] if loop else trimmed(hall), peak)
