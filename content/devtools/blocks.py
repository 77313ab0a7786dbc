"""The developers' test blocks, drawn white so that the board can tint them: the square with its four quarters and the
flames of its break, and the blocks of two check points with their pieces."""

import math

from kit.art import *
from kit.particles import particles

from battle.board.bodies import polygons, shape_file
from battle.board.outlines import SHAPES, strip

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


# The block of two check points: shapes 1 to 5 as flat outlines, and the pieces that each breaks into.
BLOCK2_PIECES = {1: 2, 2: 4, 3: 6, 4: 2, 5: 6}


def block2_quads(number):
    """The bands of the shape's arms, in points around its middle, with y up."""
    return [quad for line in SHAPES[number].lines for quad in strip(line)]


def block2_pieces(number):
    """Slices of the shape's extent, left to right."""
    quads = block2_quads(number)
    xs = [x for quad in quads for x, _ in quad]
    ys = [y for quad in quads for _, y in quad]
    left, right, bottom, top = min(xs), max(xs), min(ys), max(ys)
    count = BLOCK2_PIECES[number]
    step = (right - left) / count
    return [[(left + step * k, bottom), (left + step * (k + 1), bottom), (left + step * (k + 1), top), (left + step * k, top)]
            for k in range(count)]


def flat_picture(polygons, extent):
    """The polygons on a picture centred on the shape's middle, with y down."""
    width, height = math.ceil(extent[0] * 2) + 8, math.ceil(extent[1] * 2) + 8
    shapes = "".join(
        '<polygon points="{}" fill="url(#face)" stroke="#30304a" stroke-width="3" stroke-linejoin="round"/>'.format(
            " ".join(f"{width / 2 + x:.1f},{height / 2 - y:.1f}" for x, y in polygon)) for polygon in polygons)
    return svg(f"""<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}">
<defs><linearGradient id="face" x1="0" y1="0" x2="1" y2="1">
<stop offset="0" stop-color="#ffffff"/><stop offset="1" stop-color="#b8b8c8"/></linearGradient></defs>{shapes}</svg>""",
               width, height)


def build_block2():
    bodies = {}
    for number in BLOCK2_PIECES:
        quads = block2_quads(number)
        extent = (max(abs(x) for quad in quads for x, _ in quad), max(abs(y) for quad in quads for _, y in quad))
        bodies[f"block{number}"] = polygons(quads)
        flat_picture(quads, extent).save(f"blocks/block{number}/block{number}.png")
        for k, piece in enumerate(block2_pieces(number), 1):
            bodies[f"breakblock{number}_{k}"] = polygons([piece])
            flat_picture([piece], extent).save(f"blocks/block{number}/breakblock{number}_{k}.png")
    shape_file("TestBlock/TestBlock2.plist", bodies)
