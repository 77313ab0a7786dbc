"""A small synthesiser. A sound is a NumPy array of samples; times are seconds and pitches hertz."""

import functools
import re
import subprocess

import numpy

from .errors import ContentError
from .files import target

RATE = 44100
_HIGHEST_PARTIAL = 9000
_SEMITONES = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}


def key_number(name):
    """The MIDI number of a note such as "F#4"."""
    match = re.fullmatch(r"([A-G])([#b]?)(\d)", name)
    if not match:
        raise ContentError(f"{name} is not a note")
    return _SEMITONES[match[1]] + {"#": 1, "b": -1, "": 0}[match[2]] + 12 * (int(match[3]) + 1)


def hertz(note):
    return 440 * 2 ** (((key_number(note) if isinstance(note, str) else note) - 69) / 12)


def times(length):
    return numpy.arange(int(length * RATE)) / RATE


def shaped(sound, attack=0.003, decay=0.0, release=0.02):
    """With a rise, an exponential decay at that rate, and a fall to silence at the end."""
    t = numpy.arange(len(sound)) / RATE
    return sound * numpy.minimum(1, t / attack) * numpy.exp(-decay * t) * numpy.minimum(1, t[::-1] / release)


def wave(pitch, length, to=None, partials=(1,), vibrato=0.0, vibrato_rate=5.3):
    """Harmonics of a pitch at the given strengths; it may glide to another."""
    t = times(length)
    bend = 1 + vibrato * numpy.sin(2 * numpy.pi * vibrato_rate * t) * numpy.minimum(1, t * 4)
    phase = 2 * numpy.pi * numpy.cumsum(pitch * ((to or pitch) / pitch) ** (t / length) * bend) / RATE
    audible = [(n, strength) for n, strength in enumerate(partials, 1) if n == 1 or n * max(pitch, to or 0) < _HIGHEST_PARTIAL]
    return sum(strength * numpy.sin(n * phase.astype(numpy.float32)) for n, strength in audible)


def hiss(pitch, length, to=None, width=0.6):
    """Noise in a band of that many octaves around a pitch; it may glide to another."""
    glide = ((to or pitch) / pitch) ** (times(length) / length)
    # Playing steady noise ever faster or slower sweeps its band.
    places = numpy.cumsum(glide / glide.min())
    count = _fast_length(places[-1] + 2)
    octaves = numpy.log2((numpy.fft.rfftfreq(count, 1 / RATE) + 1) / (pitch * glide.min()))
    phases = numpy.random.default_rng(int(pitch)).uniform(0, 2 * numpy.pi, len(octaves))
    steady = numpy.fft.irfft(numpy.exp(1j * phases - (octaves / width) ** 2), count)
    return numpy.interp(places, numpy.arange(count), steady) * 0.35 / steady.std()


def _fast_length(count):
    return 1 << int(count).bit_length()


def _struck(pitch, length, modes):
    """Modes of (frequency ratio, strength, decay rate)."""
    t = times(length).astype(numpy.float32)
    return shaped(sum(strength * numpy.sin(2 * numpy.pi * pitch * ratio * t) * numpy.exp(-decay * t)
                      for ratio, strength, decay in modes if pitch * ratio < _HIGHEST_PARTIAL * 1.4), 0.002, release=0.08)


# The instruments take a pitch and how long the note is held.

@functools.cache
def harp(pitch, length=0.3):
    return _struck(pitch, length + 0.9, [(n, n ** -1.9, 2.2 + 1.7 * n) for n in range(1, 8)])


@functools.cache
def lute(pitch, length=0.2):
    return 0.7 * _struck(pitch, length + 0.25, [(n, n ** -1.15, 4 + 2.2 * n) for n in range(1, 11)])


@functools.cache
def bell(pitch, length=0.2):
    return _struck(pitch, length + 0.7, [(1, 0.9, 4.5), (2, 0.25, 8), (3.01, 0.1, 13), (4.2, 0.07, 22)])


@functools.cache
def wood(pitch, length=0.05):
    return _struck(pitch, length + 0.12, [(1, 1, 32), (3.9, 0.22, 80)])


@functools.cache
def flute(pitch, length):
    return shaped(wave(pitch, length + 0.08, partials=(1, 0.28, 0.12, 0.04), vibrato=0.004), 0.045, 0.25, 0.12)


@functools.cache
def horn(pitch, length):
    body = wave(pitch, length + 0.05, partials=(0.7, 0.5, 0.25, 0.1), vibrato=0.003)
    edge = wave(pitch, length + 0.05, partials=(0, 0, 0.15, 0.2, 0.17, 0.12, 0.07, 0.04), vibrato=0.003)
    return shaped(body, 0.02, 0.4, 0.08) + shaped(edge, 0.05, 2.2, 0.1)


@functools.cache
def strings(pitch, length):
    partials = [n ** -1.45 for n in range(1, 8)]
    players = sum(wave(pitch * tuning, length + 0.25, partials=partials, vibrato=0.003, vibrato_rate=rate)
                  for tuning, rate in ((0.997, 4.7), (1.003, 5.6)))
    return shaped(players * 0.5, min(0.25, length / 3), 0, 0.3)


@functools.cache
def bass(pitch, length):
    return shaped(wave(pitch, length + 0.02, partials=(1, 0.55, 0.25, 0.12, 0.05)), 0.006, 1.6, 0.05)


@functools.cache
def timpani(pitch, length=0.3):
    return _struck(pitch, length + 0.6, [(1, 0.9, 4.5), (1.5, 0.45, 7), (1.99, 0.25, 10), (2.44, 0.15, 16)])


def thump(pitch=130, length=0.22):
    return shaped(wave(pitch, length, pitch * 0.33), 0.001, 4 / length)


def snare():
    return mixdown((0, shaped(hiss(2600, 0.2, width=1.4), 0.001, 22)), (0, thump(260, 0.1) * 0.5))


def shaker():
    return shaped(hiss(8000, 0.07), 0.004, 55) * 0.5


def cymbal(length=1.4):
    return shaped(hiss(6000, length, width=1), 0.002, 4.5 / length, 0.2) * 0.6


def mixdown(*placed):
    """The sum of (start time, sound) pairs."""
    total = numpy.zeros(max(int(start * RATE) + len(sound) for start, sound in placed))
    for start, sound in placed:
        total[int(start * RATE):][:len(sound)] += sound
    return total


def run(instrument, notes, step=0.06, length=0.1):
    """Notes such as "C5 E5 G5" one after another; with no step, a chord."""
    return mixdown(*((i * step, instrument(hertz(note), length)) for i, note in enumerate(notes.split())))


def reverberated(sound, length=0.8, wet=0.25, seed=1):
    """As heard in a hall whose echo takes `length` to die."""
    t = times(length)
    echo = numpy.random.default_rng(seed).normal(size=len(t)) * numpy.exp(-6.9 * t / length) * (t > 0.015)
    echo = numpy.convolve(echo, numpy.hanning(12), "same")
    size = _fast_length(len(sound) + len(t))
    response = numpy.fft.rfft(echo / numpy.linalg.norm(echo), size)
    result = wet * numpy.fft.irfft(numpy.fft.rfft(sound, size) * response)[:len(sound) + len(t)]
    result[:len(sound)] += sound
    return result


def trimmed(sound):
    """Without the inaudible end; of one channel or of rows of channels."""
    level = numpy.abs(numpy.atleast_2d(sound)).max(axis=0)
    return sound[..., :numpy.flatnonzero(level > level.max() / 1000)[-1] + 1]


def save_sound(path, sound, peak=0.45):
    """Encodes one channel, or two as rows, as Ogg Vorbis. `peak` leaves room for the sounds that play at the same time."""
    channels = numpy.atleast_2d(sound)
    samples = (channels.T * (peak * 32767 / numpy.abs(channels).max())).astype("<i2")
    command = ["oggenc", "--quiet", "--raw", f"--raw-chan={len(channels)}", f"--raw-rate={RATE}", "--quality=3", "--serial=1",
               f"--output={target(path)}", "-"]
    subprocess.run(command, input=samples.tobytes(), check=True)
