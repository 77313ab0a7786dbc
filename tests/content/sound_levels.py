"""Listens to every sound that the build has made, as decoded for playing: none is clipped, sits off centre or clicks
where it starts or stops. A looped track may sound to its last sample, but its end must run into its start.

    ZARKENFALL_CONTENT_DIR=build/content /usr/bin/python3 tests/content/sound_levels.py [-v]

With -v it also prints the peak and RMS level of each."""

import os
import subprocess
import sys
import tempfile
import unittest
import wave
from pathlib import Path

import numpy

# The tracks that the game plays in a loop.
LOOPS = {"sounds/Main1.ogg", "sounds/Tale.ogg", "sounds/Battle1-1.ogg", "sounds/Battle2-2.ogg", "sounds/caf/BattleTrad1.ogg",
         "sounds/caf/BattleTrad2-2.ogg"}

FULL_SCALE = 32767 / 32768
# Two samples in a row at full scale are the flat top of a clipped wave; a single one may be an honest peak.
CLIPPED_RUN = 2
# About -46 dBFS: far below what any speaker shows as a shift, far above what the codec's rounding leaves.
GREATEST_OFFSET = 0.005
# About -40 dBFS. The codec smears a sharp attack a little ahead of itself, to a few thousandths.
NEAR_ZERO = 0.01
# The neighbourhood of a loop's seam whose own steps the seam is measured against: 50 ms on each side.
SEAM_NEIGHBOURHOOD = 2205


def decoded(path):
    """The samples as numbers from -1 to 1, one column to a channel."""
    with tempfile.NamedTemporaryFile(suffix=".wav") as out:
        subprocess.run(["oggdec", "--quiet", "--output", out.name, path], check=True)
        with wave.open(out.name) as file:
            frames = file.readframes(file.getnframes())
            return numpy.frombuffer(frames, "<i2").reshape(-1, file.getnchannels()) / 32768


def longest_full_scale_run(samples):
    longest = 0
    for channel in samples.T:
        full = numpy.concatenate(([0], (numpy.abs(channel) >= FULL_SCALE).astype(int), [0]))
        edges = numpy.flatnonzero(numpy.diff(full))
        if len(edges):
            longest = max(longest, int((edges[1::2] - edges[::2]).max()))
    return longest


def faults(samples, loop):
    """What is wrong with a sound, in words; nothing for a sound that is fine."""
    found = []
    if (run := longest_full_scale_run(samples)) >= CLIPPED_RUN:
        found.append(f"clipped: {run} samples in a row at full scale")
    offset = numpy.abs(samples.mean(axis=0)).max()
    if offset > GREATEST_OFFSET:
        found.append(f"a DC offset of {offset:.4f}")
    if loop:
        steps = numpy.abs(numpy.diff(numpy.concatenate((samples[-SEAM_NEIGHBOURHOOD:], samples[:SEAM_NEIGHBOURHOOD])), axis=0))
        seam = steps[SEAM_NEIGHBOURHOOD - 1]
        usual = numpy.percentile(numpy.delete(steps, SEAM_NEIGHBOURHOOD - 1, axis=0), 99, axis=0)
        if (seam > numpy.maximum(usual, NEAR_ZERO)).any():
            found.append(f"a click where the loop starts again: a step of {seam.max():.4f} against {usual.max():.4f}")
    else:
        if (start := numpy.abs(samples[0]).max()) > NEAR_ZERO:
            found.append(f"a click at the start, from silence to {start:.4f}")
        if (end := numpy.abs(samples[-1]).max()) > NEAR_ZERO:
            found.append(f"a click at the end, from {end:.4f} to silence")
    return found


def decibels(level):
    return 20 * numpy.log10(max(level, 1e-9))


class SoundLevelsTest(unittest.TestCase):
    def test_every_sound_is_clean(self):
        folder = Path(os.environ["ZARKENFALL_CONTENT_DIR"])
        sounds = sorted(folder.rglob("*.ogg"))
        self.assertGreater(len(sounds), 50, f"the sounds in {folder} have not been made")
        self.assertTrue(LOOPS <= {str(path.relative_to(folder / "package")) for path in sounds}, "a loop has gone")
        for path in sounds:
            name = str(path.relative_to(folder / "package")) if path.is_relative_to(folder / "package") else str(path)
            with self.subTest(name):
                samples = decoded(path)
                self.assertGreater(len(samples), 0)
                if "-v" in sys.argv:
                    peak, rms = numpy.abs(samples).max(), numpy.sqrt((samples ** 2).mean())
                    print(f"{name:32} {len(samples) / 44100:6.2f} s  peak {decibels(peak):6.1f} dBFS  RMS {decibels(rms):6.1f} dBFS")
                self.assertEqual(faults(samples, name in LOOPS), [])

    def test_catches_each_fault_once_encoded(self):
        rate = 44100
        t = numpy.arange(rate // 2) / rate
        tone = numpy.sin(2 * numpy.pi * 440 * t)
        fade = numpy.minimum(1, numpy.minimum(t, t[::-1]) / 0.01)
        clean = 0.5 * tone * fade
        cases = {
            "a clean tone": (clean, False, []),
            "clipped": (numpy.clip(1.6 * tone * fade, -1, 1), False, ["clipped"]),
            "off centre": (clean * 0.5 + 0.1 * fade, False, ["a DC offset"]),
            "cut in": (0.5 * numpy.cos(2 * numpy.pi * 440 * t) * numpy.minimum(1, t[::-1] / 0.01), False, ["at the start"]),
            "cut off": (0.5 * numpy.cos(2 * numpy.pi * 440 * t) * numpy.minimum(1, t / 0.01), False, ["at the end"]),
            # A whole number of periods runs on across the seam; a quarter of one more ends on a crest.
            "a seamless loop": (0.5 * numpy.sin(2 * numpy.pi * 440 * numpy.arange(rate) / rate), True, []),
            "a loop with a step": (0.5 * numpy.sin(2 * numpy.pi * 440 * numpy.arange(rate + 25) / rate), True, ["where the loop"]),
        }
        for case, (sound, loop, expected) in cases.items():
            with self.subTest(case), tempfile.TemporaryDirectory() as folder:
                path = Path(folder) / "sound.ogg"
                samples = numpy.round(sound * 32767).astype("<i2").tobytes()
                subprocess.run(["oggenc", "--quiet", "--raw", "--raw-chan=1", f"--raw-rate={rate}", "--quality=3",
                                f"--output={path}", "-"], input=samples, check=True)
                found = faults(decoded(path), loop)
                self.assertEqual(len(found), len(expected), found)
                for words, fault in zip(expected, found):
                    self.assertIn(words, fault)


if __name__ == "__main__":
    unittest.main(argv=[arg for arg in sys.argv if arg != "-v"], verbosity=2 if "-v" in sys.argv else 1)
