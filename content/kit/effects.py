"""Light: glows, rays, sparks, rings and smoke. Most look best drawn additively."""

import random

from .picture import Picture, linear, radial
from .shapes import circle, line, path, polar, polygon, regular, ring, star, twinkle, union
from .style import BLACK, CLEAR, GOLD, WHITE, rgba, tone


def glow(size=128, colour=WHITE):
    """A round light with a white heart."""
    half = size / 2
    return Picture(size).glow(half, half, half, colour).glow(half, half, half * 0.55, WHITE)


def spark(size=64, colour=WHITE):
    half = size / 2
    picture = Picture(size).glow(half, half, half * 0.85, colour)
    picture.fill(twinkle(half, half, half * 0.55).rotated(45, (half, half)), rgba(tone(colour).light, 0.8))
    return picture.fill(twinkle(half, half, half * 0.98), radial(WHITE, WHITE, tone(colour).light))


def rays(size=512, colour=GOLD, count=16):
    """A sunburst, to turn slowly behind a prize."""
    half, light = size / 2, tone(colour).light
    picture = Picture(size)
    for i in range(count):
        angle, spread = 360 * i / count, 360 / count * (0.17 if i % 2 else 0.28)
        picture.fill(polygon((half, half), polar(half, half, size, angle - spread), polar(half, half, size, angle + spread)), light)
    faded = picture.masked(picture.area(), radial(BLACK, (0.45, "#00000090"), CLEAR))
    return Picture(size).glow(half, half, half, colour, 0.8).put(faded.blurred(size / 400))


def shockwave(size=256, colour=WHITE):
    material = tone(colour)
    stops = (0.5, rgba(material, 0)), (0.82, rgba(material, 0.65)), (0.9, material.light), (1, rgba(material, 0))
    return Picture(size, fill=radial(*stops))


def beam(width=64, height=256, colour=WHITE):
    """An upright shaft of light that fades at both ends."""
    material = tone(colour)
    picture = Picture(width, height, linear(rgba(material, 0), rgba(material, 0.6), WHITE, rgba(material, 0.6), rgba(material, 0), angle=90))
    return picture.masked(picture.area(), linear(CLEAR, BLACK, BLACK, CLEAR))


def slash(width=320, height=96, colour=WHITE):
    """The bright arc that a blade leaves."""
    shape = path("M.04 .78 Q.5 -.3 .96 .78 Q.5 .1 .04 .78").scaled(width, height)
    return Picture(width, height).fill(shape, WHITE).glowing(colour, height * 0.06, 2.5)


def burst(size=256, colour=GOLD, progress=0.5, seed=1):
    """One moment of an impact, with `progress` from 0 to 1: frames of it make an animation."""
    rng, half, material = random.Random(seed), size / 2, tone(colour)
    reach = half * (0.35 + 0.62 * progress ** 0.6)
    picture = Picture(size).glow(half, half, reach, material, 1 - progress * 0.7)
    picture.put(shockwave(size, material), scale=reach / half * 0.85, opacity=1 - progress)
    for i in range(14):
        angle, length = 360 * (i + rng.random()) / 14, reach * rng.uniform(0.7, 1)
        waist = length * (0.45 + 0.45 * progress)
        picture.fill(polygon(polar(half, half, length * progress * 0.8, angle), polar(half, half, waist, angle - 4 * (1.2 - progress)),
                             polar(half, half, length, angle), polar(half, half, waist, angle + 4 * (1.2 - progress))), material.light)
    picture.fill(star(half, half, reach * 0.7 * (1 - progress), 8, 0.35), WHITE)
    return picture.faded(min(1, 3.2 - 3 * progress))


def smoke(size=128, colour=WHITE, seed=1):
    rng, picture = random.Random(seed), Picture(size)
    for _ in range(14):
        picture.glow(*polar(size / 2, size / 2, size * rng.uniform(0.05, 0.2), rng.uniform(0, 360)), size * rng.uniform(0.18, 0.3), colour, 0.55)
    return picture


def magic_circle(size=512, colour=GOLD, points=8, seed=1):
    """A summoning circle with a band of runes."""
    rng, picture = random.Random(seed), Picture(size)
    corners = [polar(0, 0, 70, 360 * i / points) for i in range(points)]
    figure = ring(0, 0, 92, 1.8) + ring(0, 0, 88, 0.7) + ring(0, 0, 73, 1.4) + ring(0, 0, 34, 1.2) + ring(0, 0, 30, 0.6)
    figure += union(line(1.1, corner, corners[(i + 2) % points]) + ring(*corner, 5, 1) for i, corner in enumerate(corners))
    figure += regular(0, -48, 3, 4).around(points) + (star(0, 0, 27, 8, 0.45) - star(0, 0, 23, 8, 0.45)) + circle(0, 0, 4)
    strokes = [(x, y) for x in (-2.6, 0, 2.6) for y in (-85, -80.5, -76)]
    figure += union(line(0.9, *rng.sample(strokes, 4)).rotated(10 * i) for i in range(36))
    with picture.placed(*picture.centre, size / 200):
        picture.fill(figure, tone(colour).light)
    return picture.glowing(colour, size / 90, 2)


def vignette(width, height, colour=BLACK, strength=0.7):
    """Clear in the middle and dark towards the corners."""
    return Picture(width, height, radial((0.45, rgba(colour, 0)), (1, rgba(colour, strength)), radius=0.75))


def scatter_sparks(picture, count=20, colour=WHITE, size=14, seed=1):
    """Strews glints over a picture."""
    rng, glint = random.Random(seed), spark(size * 2, colour)
    for _ in range(count):
        picture.put(glint, rng.uniform(0, picture.width), rng.uniform(0, picture.height), rng.uniform(0.25, 1), opacity=rng.uniform(0.5, 1))
    return picture
