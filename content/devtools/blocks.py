"""The developers' test square and its four quarters, drawn white so that the board can tint them, and the flames of
its break."""

import math

from kit.art import *
from kit.particles import particles

SIZE = 100
RADIUS = 70  # of the square's corners, as its outline in the shape file has them


def corners():
    """Those of the outline, from the centre of the picture, with y downwards."""
    middle = SIZE / 2
    return [(middle + RADIUS * math.cos(math.tau * (i + 0.5) / 4), middle - RADIUS * math.sin(math.tau * (i + 0.5) / 4))
            for i in range(4)]


def polygon_picture(points):
    path = " ".join(f"{x:.1f},{y:.1f}" for x, y in points)
    return svg(f"""<svg xmlns="http://www.w3.org/2000/svg" width="{SIZE}" height="{SIZE}">
<defs><linearGradient id="face" x1="0" y1="0" x2="1" y2="1">
<stop offset="0" stop-color="#ffffff"/><stop offset="1" stop-color="#b8b8c8"/></linearGradient></defs>
<polygon points="{path}" fill="url(#face)" stroke="#30304a" stroke-width="3" stroke-linejoin="round"/></svg>""",
               SIZE, SIZE)


def build():
    square = corners()
    polygon_picture(square).save("TestBlock/TestAllBlock.png")
    for n in range(4):
        polygon_picture([(SIZE / 2, SIZE / 2), square[n - 1], square[n]]).save(f"TestBlock/TestAllBlock{n:02}.png")
    particles("SkillFireParticle02.plist", "flame", ORANGE)
