"""Painted scenes of any size. Landscapes are built from layers that sink into the haze of their horizon."""

import math
import random
from collections import namedtuple

import numpy
from PIL import Image

from .effects import magic_circle, scatter_sparks, vignette
from .errors import ContentError
from .picture import Picture, linear, radial
from .shapes import blob, circle, ellipse, limb, polygon, rect, regular, symmetric, twinkle, union
from .style import BLUE, GOLD, GREEN, NIGHT, PARCHMENT, PURPLE, RED, TEAL, WHITE, WOOD, mix, rgba, tone

Mood = namedtuple("Mood", "zenith sky haze land shade light stars")

MOODS = {
    "day": Mood("#2f7fdc", "#7cc4f5", "#e6f6f5", "#62ac4e", "#17483c", "#fffbe0", False),
    "dawn": Mood("#4a5fb8", "#e9a6c0", "#ffe9bd", "#5f8f6c", "#20304a", "#fff3c8", False),
    "dusk": Mood("#1d1a58", "#a04c8e", "#ffb070", "#43306b", "#140e2c", "#ffe0a0", True),
    "night": Mood("#080a2a", "#1e2a6e", "#5573b8", "#1c2b58", "#070a1e", "#e2ecff", True),
    "ember": Mood("#1c0812", "#7a1c1e", "#ff8f3c", "#47191f", "#14060b", "#ffd27a", False),
    "frost": Mood("#3866b5", "#9cc8ee", "#f3fbff", "#b8d6f0", "#3a5c98", "#ffffff", False),
    "sand": Mood("#3d8fd6", "#a9dbee", "#fff0c8", "#e5b262", "#8a4f2c", "#fffbe0", False),
    "gloom": Mood("#0e0620", "#3c1a66", "#9a62c4", "#2b1648", "#0b0518", "#f0d8ff", True),
}


def noise(width, height, cell=64, octaves=4, seed=1):
    """Cloudy values from 0 to 1 as a NumPy array of rows; it tiles."""
    rng, total = numpy.random.default_rng(seed), numpy.zeros((height, width), numpy.float32)
    for octave in range(octaves):
        columns, rows = (max(1, round(side / cell * 2 ** octave)) for side in (width, height))
        grid = Image.fromarray(numpy.pad(rng.random((rows, columns), numpy.float32), 2, "wrap"))
        total += numpy.asarray(grid.resize((width, height), Image.BICUBIC, (2, 2, columns + 2, rows + 2))) / 2 ** octave
    return (total - total.min()) / (numpy.ptp(total) or 1)


def texture(width, height, colour, cell=64, seed=1):
    """A mottled surface in the shades of a material: paper, stone, earth. It tiles."""
    material, values = tone(colour), noise(width, height, cell, 5, seed)
    shades = numpy.array([rgba(mix(material.dark, material.mid, 0.3)), rgba(material.mid), rgba(mix(material.mid, material.light, 0.7))])
    channels = [numpy.interp(values, (0, 0.5, 1), shades[:, channel]) for channel in range(4)]
    return Picture.from_image(Image.fromarray((numpy.dstack(channels) * 255).astype(numpy.uint8)))


class _Painter:
    """Lengths are in `unit`, a hundredth of the scene's mean side, so that things keep their shape in any format."""

    def __init__(self, width, height, mood, seed):
        self.picture = Picture(width, height)
        self.width, self.height, self.mood = width, height, mood
        self.unit = math.sqrt(width * height) / 100
        self.rng = random.Random(seed)

    def across(self, spacing):
        """Uneven places from edge to edge."""
        step = spacing * self.unit
        return [(i + self.rng.uniform(-0.35, 0.35)) * step for i in range(int(self.width / step) + 2)]

    def shade(self, nearness):
        mood = self.mood
        if nearness < 0.6:
            return mix(mix(mood.haze, mood.sky, 0.55), mood.land, nearness / 0.6)
        return mix(mood.land, mood.shade, (nearness - 0.6) / 0.4)

    def sky(self, horizon=0.62):
        picture, mood, rng, unit = self.picture, self.mood, self.rng, self.unit
        picture.fill(picture.area(), linear(mood.zenith, (horizon * 0.6, mood.sky), (horizon, mood.haze)))
        for _ in range(140 if mood.stars else 0):
            x, y = rng.uniform(0, self.width), self.height * horizon * rng.random() ** 1.6 * 0.8
            glint = twinkle(x, y, unit * 0.9) if rng.random() < 0.1 else circle(x, y, unit * rng.uniform(0.05, 0.17))
            picture.fill(glint, rgba(WHITE, rng.uniform(0.4, 1)))
        x, y = self.width * 0.76, self.height * horizon * 0.42
        picture.glow(x, y, unit * 45, mood.light, 0.6).glow(x, y, unit * 14, mood.light).fill(circle(x, y, unit * 5), mood.light)
        for x in self.across(26):
            self.cloud(x, self.height * horizon * rng.uniform(0.3, 0.85), unit * rng.uniform(9, 17))

    def cloud(self, x, y, size):
        puffs = union(circle(x + size * i / 4, y - size * r * 0.4, size * r)
                      for i in range(-4, 5) for r in [(0.38 - abs(i) * 0.06) * self.rng.uniform(0.7, 1.15)])
        top = rgba(mix(self.mood.light, self.mood.sky, 0.55 if self.mood.stars else 0.1), 0.55 if self.mood.stars else 0.9)
        self.picture.fill(puffs, linear(top, (0.85, rgba(self.mood.haze, 0))))

    def ground(self, points, nearness):
        shape = polygon(*points, (self.width + 50, self.height), (-50, self.height))
        top = self.shade(nearness)
        self.picture.fill(shape, linear(top, (0.5, mix(top, self.mood.haze if nearness < 0.5 else self.mood.shade, 0.4))))
        self.picture.edge(shape, -self.unit * 0.3, self.unit * 0.4, rgba(self.mood.light, 0.22))

    def mountains(self, level, rise, nearness):
        rng, base = self.rng, self.height * level
        peaks = self.across(rise * 1.3)
        rng.shuffle(peaks)
        for x in peaks:
            tall = self.unit * rise * rng.uniform(0.6, 1.15)

            def slope(lean):
                return [(x + tall * (lean * i / 5 + rng.uniform(-0.07, 0.07)), base - tall + tall * i / 4) for i in range(1, 7)]

            top, right, colour = (x, base - tall), slope(1.35), self.shade(nearness)
            mist = mix(colour, self.mood.haze, 0.65)
            self.picture.fill(polygon(*reversed(slope(-1.35)), top, *right), linear(mix(colour, self.mood.zenith, 0.25), (0.8, mist)))
            self.picture.fill(polygon(*reversed(slope(0.15)), top, *right), linear(rgba(self.mood.light, 0.4), (0.7, rgba(self.mood.light, 0))))

    def hills(self, level, rise, nearness):
        """Paints a rolling layer and answers its height at any x."""
        first, second = self.rng.uniform(0, 6), self.rng.uniform(0, 6)

        def surface(x):
            return self.height * level + self.unit * rise * (math.sin(x / self.unit / 17 + first) + 0.4 * math.sin(x / self.unit / 7.3 + second))

        self.ground([(x, surface(x)) for x in range(-8, self.width + 16, 8)], nearness)
        return surface

    def pines(self, surface, size, nearness, spacing):
        for x in self.across(spacing):
            tall, y = self.unit * size * self.rng.uniform(0.65, 1.2), surface(x) + self.unit
            tiers = union(polygon((x, y - tall * (1 - i * 0.2)), (x + tall * (0.12 + i * 0.055), y - tall * (0.68 - i * 0.2)),
                                  (x - tall * (0.12 + i * 0.055), y - tall * (0.68 - i * 0.2))) for i in range(4))
            self.picture.fill(tiers + rect(x - tall * 0.03, y - tall * 0.1, tall * 0.06, tall * 0.12),
                              linear(mix(self.shade(nearness), self.mood.light, 0.12), self.shade(min(1, nearness + 0.15))))

    def castle(self, x, y, size, nearness):
        towers = ((-0.62, 0.45, 0.08), (0.6, 0.52, 0.08), (-0.3, 0.75, 0.1), (0.32, 0.66, 0.09), (0, 1.05, 0.13))
        colour = mix(self.shade(nearness), self.mood.zenith, 0.3)
        with self.picture.placed(x, y, size * self.unit):
            self.picture.fill(rect(-0.62, -0.3, 1.24, 0.5) + union(rect(-0.55 + i * 0.1, -0.34, 0.055, 0.05) for i in range(12)), colour)
            for dx, tall, half in towers:
                self.picture.fill(rect(dx - half, -tall, half * 2, tall + 0.2), linear(colour, colour, mix(colour, self.mood.light, 0.4), angle=90))
                roof = polygon((dx - half * 1.4, -tall), (dx, -tall - half * 3.6), (dx + half * 1.4, -tall))
                self.picture.fill(roof, mix(colour, self.mood.shade, 0.5)).glow(dx, 0.13 - tall, 0.12, GOLD, 0.7)
                self.picture.fill(rect(dx - 0.02, 0.08 - tall, 0.04, 0.1, 0.02), GOLD.light)

    def houses(self, level, size, nearness):
        rng, picture = self.rng, self.picture
        for x in self.across(size * 0.95):
            tall, veil = rng.uniform(0.8, 1.4), (1 - nearness) * 0.8 + (0.35 if self.mood.stars else 0)
            wall, roof, timber = (mix(colour, self.shade(nearness * 0.5), min(veil, 0.9)) for colour in
                                  (rng.choice(("#f3e2bd", "#e9c9a0", "#e4d9cd")), rng.choice(("#b5473a", "#3f619e", "#9a5a34")), WOOD.dark))
            with picture.placed(x, self.height * level, size * self.unit):
                gable = polygon((-0.45, 0), (-0.45, -tall), (0, -tall - 0.5), (0.45, -tall), (0.45, 0))
                picture.fill(rect(0.2, -tall - 0.52, 0.12, 0.4), timber).fill(gable, linear(wall, mix(wall, self.mood.shade, 0.35)))
                picture.fill(rect(-0.45, -tall, 0.9, 0.035) + rect(-0.45, -0.45, 0.9, 0.035) + rect(-0.45, -tall, 0.035, tall).paired()
                             + rect(-0.017, -tall - 0.45, 0.035, tall) + rect(-0.1, -0.32, 0.2, 0.32, 0.04), timber)
                picture.fill(symmetric(f"M0 {-tall - 0.62} L.56 {0.02 - tall} L.46 {0.06 - tall} L0 {-tall - 0.44}"), roof)
                for dx in (-0.23, 0.23):
                    window = rect(dx - 0.07, 0.1 - tall, 0.14, 0.2, 0.03)
                    picture.glow(dx, 0.2 - tall, 0.28, GOLD, 0.5).fill(window, GOLD.light).stroke(window, timber, 0.025)

    def motes(self, count=26):
        for _ in range(count):
            self.picture.glow(self.rng.uniform(0, self.width), self.height * self.rng.uniform(0.35, 1),
                              self.unit * self.rng.uniform(0.5, 1.6), self.mood.light, 0.9)


def _meadow(p):
    p.sky()
    p.mountains(0.62, 20, 0.15)
    p.pines(p.hills(0.68, 2, 0.35), 5, 0.45, 4)
    p.hills(0.77, 3, 0.55)
    p.pines(p.hills(0.9, 3, 0.72), 20, 0.85, 38)
    p.motes()


def _mountains(p):
    p.sky(0.7)
    for level, rise, nearness in ((0.62, 30, 0.12), (0.76, 24, 0.4), (0.9, 18, 0.68)):
        p.mountains(level, rise, nearness)
    p.hills(0.92, 2, 0.9)
    p.motes()


def _castle(p):
    p.sky(0.68)
    p.mountains(0.68, 22, 0.15)
    p.castle(p.width * 0.5, p.height * 0.7, min(26, p.height / p.unit * 0.3), 0.55)
    p.pines(p.hills(0.72, 1.2, 0.55), 5, 0.65, 3.5)
    p.pines(p.hills(0.83, 2.5, 0.75), 10, 0.8, 9)
    p.pines(p.hills(0.95, 2, 0.95), 24, 1, 42)
    p.motes()


def _forest(p):
    p.sky(0.6)
    for level, nearness, girth, spacing in ((0.64, 0.22, 0.9, 8), (0.74, 0.5, 1.6, 17), (0.9, 0.88, 3.4, 48)):
        surface, colour = p.hills(level, 1.5, nearness), p.shade(min(1, nearness + 0.12))
        for x in p.across(spacing):
            r, y, sway = girth * p.unit, surface(x), p.rng.uniform(-3, 3) * p.unit
            p.picture.fill(limb((x, y + r * 0.2, r * 1.5), (x, y - r * 3, r), (x + sway, y / 2, r * 0.85), (x, 0, r * 0.7))
                           + limb((x + sway, y * 0.5, r * 0.5), (x + sway * 2 + r * 3, y * 0.3, r * 0.35), (x + r * 7, 0, r * 0.2)), colour)
        crown = union(circle(x, p.height * (0.3 - nearness * 0.3) * p.rng.random(), p.unit * p.rng.uniform(4, 9)) for x in p.across(2.2))
        p.picture.fill(crown, colour)
    for x in p.across(24):
        shaft = polygon((x, 0), (x + 4 * p.unit, 0), (x - 16 * p.unit, p.height), (x - 30 * p.unit, p.height))
        p.picture.fill(shaft, linear(rgba(p.mood.light, 0), rgba(p.mood.light, 0.16), rgba(p.mood.light, 0)))
    p.motes(50)


def _sea(p):
    p.sky(0.58)
    p.mountains(0.58, 8, 0.2)
    p.picture.fill(rect(0, p.height * 0.58, p.width, p.height), linear(mix(p.mood.sky, TEAL, 0.3), (0.4, p.mood.zenith)))
    for _ in range(160):
        near = p.rng.random()
        p.picture.fill(ellipse(p.rng.gauss(0.76, 0.1 + near * 0.4) * p.width, p.height * (0.585 + 0.4 * near ** 2),
                               p.unit * (1 + 4 * near), p.unit * (0.08 + 0.2 * near)), rgba(p.mood.light, 0.4))
    p.hills(0.96, 2, 0.9)


def _town(p):
    p.sky(0.6)
    p.castle(p.width * 0.35, p.height * 0.56, 18, 0.25)
    p.hills(0.56, 1, 0.25)
    p.houses(0.66, 11, 0.45)
    p.houses(0.78, 19, 0.9)
    street = mix("#b9a48c", p.mood.shade, 0.55 if p.mood.stars else 0.1)
    p.picture.fill(rect(0, p.height * 0.78, p.width, p.height * 0.22), linear(street, mix(street, p.mood.shade, 0.6)))
    for row in range(9):
        y, size = p.height * (0.785 + 0.22 * (row / 8) ** 1.5), 1.4 + row * 0.45
        p.picture.fill(union(ellipse(x, y, size * p.unit, size * p.unit * 0.26) for x in p.across(size * 2.5)), rgba(p.mood.light, 0.13))


def _cave(p):
    picture, (cx, cy) = p.picture, p.picture.centre
    picture.fill(picture.area(), radial(p.mood.haze, p.mood.sky, p.mood.zenith))
    for reach, nearness in ((0.36, 0.25), (0.58, 0.5), (0.8, 0.75), (1.04, 0.97)):
        rim = [(cx + cx * r * math.cos(i * math.tau / 18), cy + cy * r * math.sin(i * math.tau / 18) * 0.92)
               for i in range(18) for r in [reach * p.rng.uniform(0.92, 1.12)]]
        spikes = union(polygon((x - w, y - w * side), (x + w, y - w * side), (x, y + w * side * p.rng.uniform(2, 5)))
                       for x, y in rim if abs(y - cy) > cy * reach * 0.55 for w, side in [(p.unit * 3.2 * reach, 1 if y < cy else -0.6)])
        picture.fill(picture.area(-p.width) - blob(*rim), p.shade(nearness)).fill(spikes, p.shade(nearness))
        for x, y in rim[1:9:3]:
            gem = regular(0, 0, p.unit * 2.2 * reach, 4).scaled(0.7, 2).moved(0, -p.unit * 2 * reach)
            picture.glow(x, y, p.unit * 14 * reach, p.mood.haze, 0.8)
            picture.solid(union(gem.rotated(angle).moved(x + angle * p.unit * reach / 14, y) for angle in (-32, 0, 28)), p.mood.haze, 0)
    p.motes()


def _library(p):
    picture, rng, unit = p.picture, p.rng, p.unit
    picture.fill(picture.area(), WOOD.ink)
    for y in numpy.arange(unit * 13, p.height + unit * 15, unit * 15):
        x = 0
        while x < p.width:
            wide, tall = unit * rng.uniform(1.6, 3.2), unit * rng.uniform(8, 12)
            cover = tone(rng.choice((RED, BLUE, GREEN, PURPLE, WOOD, TEAL, PARCHMENT)).dark)
            picture.fill(rect(x, y - tall, wide - 1, tall, 2), linear(cover.dark, cover.mid, cover.dark, angle=90))
            picture.fill(rect(x, y - tall * 0.85, wide - 1, unit * 0.3) + rect(x, y - tall * 0.2, wide - 1, unit * 0.3), rgba(GOLD, 0.6))
            x += wide + (unit * 4 if rng.random() < 0.06 else 0)
        picture.fill(rect(0, y, p.width, unit * 1.8), linear(WOOD.mid, WOOD.dark))
    for side in (0.5 - 0.36, 0.5 + 0.36):
        picture.fill(rect(p.width * side - unit * 2, 0, unit * 4, p.height), linear(WOOD.ink, WOOD.mid, WOOD.dark, angle=90))
    p.picture = picture.blurred(unit * 0.22).tinted(p.mood.zenith, 0.5).glow(*picture.centre, unit * 70, p.mood.haze, 0.4)
    p.motes(40)


def _arcane(p):
    picture = p.picture
    picture.fill(picture.area(), radial(p.mood.sky, p.mood.zenith, radius=0.7))
    for _ in range(9):
        picture.glow(p.rng.uniform(0, p.width), p.rng.uniform(0, p.height), p.unit * p.rng.uniform(25, 50), p.mood.haze, 0.25)
    picture.put(magic_circle(min(picture.size) * 1.1, p.mood.haze), opacity=0.3)
    scatter_sparks(picture, 60, p.mood.light, p.unit * 1.6)


_SCENES = {"meadow": (_meadow, "day"), "mountains": (_mountains, "dawn"), "castle": (_castle, "dusk"), "forest": (_forest, "day"),
           "sea": (_sea, "day"), "town": (_town, "day"), "cave": (_cave, "gloom"), "library": (_library, "dusk"), "arcane": (_arcane, "night")}


def backdrop(scene, width=640, height=1136, mood=None, seed=1):
    """A painted scene, in its usual mood or one of MOODS; another seed arranges it differently."""
    if scene not in _SCENES or mood not in (None, *MOODS):
        raise ContentError(f"scenes are {', '.join(_SCENES)}; moods are {', '.join(MOODS)}")
    paint, usual_mood = _SCENES[scene]
    painter = _Painter(width, height, MOODS[mood or usual_mood], seed)
    paint(painter)
    return painter.picture.put(vignette(width, height, painter.mood.shade, 0.45))


def wallpaper(width, height, colour=NIGHT, cell=64):
    """A quiet patterned cloth to stand behind menus."""
    material = tone(colour)
    picture = Picture(width, height, radial(material.mid, material.dark, radius=0.75))
    motif = Picture(cell).stroke(regular(cell / 2, cell / 2, cell / 2, 4), rgba(material.light, 0.22), 1)
    motif.fill(twinkle(cell / 2, cell / 2, cell * 0.16), rgba(material.light, 0.3))
    for y in range(0, picture.height, cell):
        for x in range(0, picture.width, cell):
            picture.put(motif, x, y, anchor=(0, 0))
    return picture
