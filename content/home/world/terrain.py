"""The ground of the world map: the sea, the coast and its cliffs, and the colours of the four lands. y runs down."""

import numpy as np
from PIL import Image, ImageFilter

from kit.art import *

WIDTH, HEIGHT = 2560, 4096
SKETCH = 4  # Soft things are worked out at this fraction of the size.
CLIFF = 20

MAINLAND = blob((1280, 50), (1750, 90), (2080, 330), (2030, 720), (1820, 1000), (1990, 1300), (1930, 1680), (2020, 2050),
                (2230, 2380), (2180, 2800), (1990, 3050), (2130, 3350), (1990, 3740), (1680, 3990), (1200, 4050), (740, 3960),
                (500, 3600), (640, 3150), (520, 2750), (600, 2300), (720, 1950), (480, 1560), (500, 1170), (740, 950),
                (560, 600), (760, 190))
ISLES = [(270, 3280, 110), (2330, 3760, 130), (250, 2150, 120), (2300, 1560, 140), (2370, 1830, 60), (270, 760, 100),
         (2330, 900, 70), (330, 3900, 60)]
INLAND_WATERS = [
    limb((520, 3080, 46), (850, 3010, 30), (1240, 3065, 28), (1560, 3000, 26), (1800, 3070, 32), (2100, 3040, 46)),
    limb((1800, 3070, 20), (1850, 3200, 20), (1880, 3330, 24)) + ellipse(1870, 3380, 100, 66),
    ellipse(1010, 3590, 84, 52), ellipse(880, 2620, 110, 62),
    limb((600, 960, 60), (900, 1020, 36), (1150, 1010, 34), (1500, 1040, 38), (1900, 980, 60)),
    blob((1400, 1130), (1640, 1120), (1790, 1260), (1700, 1370), (1500, 1300)),
    blob((780, 1480), (1020, 1400), (1200, 1450), (1030, 1580), (950, 1740), (780, 1700)),
    blob((1520, 1600), (1720, 1530), (1840, 1660), (1740, 1760), (1560, 1720)),
]

# By height on the map: the shaded ground and the sunlit ground.
GROUND = [(0, "#3b3157", "#74689a"), (930, "#463b60", "#857aa3"), (1080, "#3f7377", "#86ad98"), (1900, "#6e8a72", "#c4bd8b"),
          (2130, "#a28a55", "#e2c887"), (2480, "#9aa44c", "#e3d677"), (2980, "#6da548", "#c1dc6e"),
          (3130, "#33834a", "#7fc457"), (4096, "#47984b", "#a3d765")]


def _rgb(colour):
    return np.array(rgba(colour)[:3], np.float32)


def _enlarged(field):
    return np.asarray(Image.fromarray(field.astype(np.float32)).resize((WIDTH, HEIGHT), Image.BICUBIC))


def _noise(rng, cell, octaves=4):
    """Cloudy values around 0 at the sketch's size; `cell` is the width of the largest clouds on the map."""
    total = 0
    for octave in range(octaves):
        step = cell / 2 ** octave
        grid = rng.uniform(-1, 1, (int(HEIGHT / step * 1.3) + 2, int(WIDTH / step) + 2)).astype(np.float32)
        total = total + np.asarray(Image.fromarray(grid).resize((WIDTH // SKETCH, HEIGHT // SKETCH), Image.BICUBIC)) / 2 ** octave
    return total / 1.5


def _blurred(field, radius):
    image = Image.fromarray((np.clip(field, 0, 1) * 255).astype(np.uint8))
    return np.asarray(image.filter(ImageFilter.GaussianBlur(radius / SKETCH)), np.float32) / 255


def _step(field, edge, softness):
    return np.clip((field - edge) / softness + 0.5, 0, 1)


def _lay(canvas, colour, cover):
    canvas += (colour - canvas) * cover[..., None]


def _coverage(add, remove=()):
    sketch = Picture(WIDTH // SKETCH, HEIGHT // SKETCH)
    with sketch.placed(0, 0, 1 / SKETCH):
        for shape in add:
            sketch.fill(shape, WHITE)
        for shape in remove:
            sketch.erase(shape)
    return np.asarray(sketch.image().getchannel("A"), np.float32) / 255


class Terrain:
    def __init__(self, seed):
        self._rng = rng = np.random.default_rng(seed)
        coast = _blurred(_coverage([MAINLAND] + [ellipse(x, y, r * 1.2, r) for x, y, r in ISLES]), 50)
        coast = coast + _noise(rng, 170) * 0.42 * np.sin(np.pi * coast)
        dry = 1 - _blurred(_coverage(INLAND_WATERS), 13) * (1 + _noise(rng, 70, 2) * 0.4)
        self._land = np.minimum(_blurred(_step(coast, 0.5, 0.05), 13), dry)
        self._inland = _blurred(self._land > 0.5, 26)
        self._clumps = _noise(rng, 330, 3)

    @staticmethod
    def _at(field, x, y):
        return field[min(max(int(y), 0), HEIGHT - 1) // SKETCH, min(max(int(x), 0), WIDTH - 1) // SKETCH]

    def is_land(self, x, y):
        return self._at(self._land, x, y) > 0.5

    def is_inland(self, x, y):
        return self._at(self._inland, x, y) > 0.9

    def is_open_sea(self, x, y):
        return self._at(self._inland, x, y) < 0.02

    def clump(self, x, y):
        """From about -1 to 1, changing slowly: where things grow thickly."""
        return self._at(self._clumps, x, y)

    def _sea(self):
        shallows = _blurred(self._land, 120) + _noise(self._rng, 260) * 0.09
        stops, colours = (-0.1, 0.05, 0.3, 0.7), np.array([_rgb(c) for c in ("#16397a", "#1b559c", "#2a93c0", "#4fc9cf")])
        sea = np.stack([np.interp(shallows, stops, colours[:, i]) for i in range(3)], -1).astype(np.float32)
        _lay(sea, _rgb("#241a52"), np.interp(np.arange(len(sea)) * SKETCH, (700, 1250), (0.68, 0))[:, None])
        return sea

    def _ground(self):
        rng = self._rng
        y = np.arange(HEIGHT // SKETCH)[:, None] * SKETCH + _noise(rng, 200) * 70
        shade, sun = (np.stack([np.interp(y, [row[0] for row in GROUND], [_rgb(row[k])[i] for row in GROUND]) for i in range(3)], -1)
                      for k in (1, 2))
        hills = _noise(rng, 260)
        relief = (np.roll(hills, (-3, -2), (0, 1)) - hills) * 1.5
        terraces = sum(_step(hills, level, 0.035) for level in (-0.3, 0, 0.3)) / 3
        light = np.clip(0.3 + terraces * 0.42 + relief + _noise(rng, 24, 2) * 0.07, 0, 1)
        ground = shade + (sun - shade) * light[..., None]
        _lay(ground, _rgb("#efe0a8"), (1 - _step(_blurred(self._land > 0.5, 16), 0.78, 0.16)) * np.interp(y, (900, 1200), (0.15, 0.8)))
        return ground

    def paint(self):
        canvas, ground = (np.stack([_enlarged(layer[..., i]) for i in range(3)], -1) for layer in (self._sea(), self._ground()))
        shore = _enlarged(self._land)
        offshore = np.roll(_enlarged(self._inland), CLIFF // 2, 0)
        for level, width, strength in ((0.07, 0.02, 0.22), (0.24, 0.06, 0.45)):
            _lay(canvas, _rgb("#eafcff"), np.clip(1 - abs(offshore - level) / width, 0, 1) * strength)

        top = _step(shore, 0.5, 0.04)
        streaks = np.repeat(self._rng.uniform(0.82, 1.1, WIDTH // 8), 8).astype(np.float32)[None, :, None]
        _lay(canvas, _rgb("#1d2a45"), _step(np.roll(shore, CLIFF, 0), 0.43, 0.06) * 0.8)
        for drop, colour in ((CLIFF, "#5c4640"), (CLIFF // 2, "#8a6a4e")):
            _lay(canvas, _rgb(colour) * streaks, np.roll(top, drop, 0))
        _lay(canvas, _rgb("#33262c"), _step(shore, 0.45, 0.04) * 0.85)
        _lay(canvas, ground, top)
        return Picture.from_image(Image.fromarray((np.clip(canvas, 0, 1) * 255).astype(np.uint8)))
