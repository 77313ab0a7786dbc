"""How the blocks look: cut gems with a ridge along the line to follow. A mesh takes its colours from a picture of the
block's face, laid over it from the front."""

import math

from kit.art import *
from kit.mesh import face, join

from battle.board.outlines import (BALL_RADIUS, HALF_WIDTH, SHAPES, block_file, corners, direction, disc, inset, left_of, plus,
                                   strip)

MESH_UNIT = 78.4
FRONT = 39  # the z, in the shape file's points, that the game puts in the plane of the screen
FACE_MARGIN = 3
GLOW_MARGIN = 26

# The rings of a gem from its back to its ridge: inset, height above the screen, corner cut, and the inset to take colour from.
BAR_CUT = ((0, -38, 8, 5), (0, -9, 8, 5), (0, -9, 8, 0), (3, -3, 7, 3), (11, 3, 4, 11), (HALF_WIDTH, 7, 0, HALF_WIDTH))
BALL_CUT = ((8, -34, 0, 5), (0, -10, 0, 5), (0, -10, 0, 0), (3, -2, 0, 3), (11, 8, 0, 11), (23, 15, 0, 23), (BALL_RADIUS - 1, 18, 0, 45))
SPLINTER_CUT = ((1.5, -26, 0, 6), (1.5, -2, 0, 6), (1.5, -2, 0, 1.5), (6, 6, 0, 6))
CORE_CUT = ((0, 0, 0, 0), (0, 8, 0, 0), (6, 14, 0, 6))

PEARL = Tone("#ffffff", "#ececf4", "#8686a2", "#30304a")  # pale, because the rainbow runs through it
# By colour attribute.
JEWELS = {1: (Tone("#ffb199", "#f5352b", "#a30f24", "#3a0a14"), "fire"), 2: (Tone("#b4ecff", "#2496ff", "#1443b5", "#0b1745"), "water"),
          3: (Tone("#d9ff9a", "#45c93a", "#16773a", "#0b2c1c"), "leaf"), 4: (Tone("#fffcd0", "#ffd426", "#d98a0c", "#4a2a06"), "sun"),
          5: (Tone("#e6bfff", "#9a45f0", "#4d1a9e", "#1e0c3d"), "moon"), 6: (Tone("#ffe3f1", "#ff74b8", "#d02f86", "#480d2c"), "heart"),
          7: (PEARL, "star")}
JEWELS[8] = JEWELS[7]


class Canvas:
    """The picture that covers a shape, with a margin."""

    def __init__(self, shape, margin):
        self.shape = shape
        self.width, self.height = (2 * math.ceil(max(abs(point[axis]) for point in shape.outline) + margin) for axis in (0, 1))

    def pixel(self, point):
        return self.width / 2 + point[0], self.height / 2 - point[1]

    def polygon(self, points):
        return polygon(*map(self.pixel, points))

    def lines(self, trim):
        """The parts' middle lines, shortened at both ends."""
        return [[self.pixel(point) for point in shortened(middle, trim)] for middle in self.shape.lines]

    def vertex(self, point, height, colour_from=None):
        u, v = colour_from or point
        unit = self.shape.scale * MESH_UNIT
        return (point[0] / unit, point[1] / unit, height / unit + FRONT / MESH_UNIT), (0.5 + u / self.width, 0.5 + v / self.height)

    def flat(self, points):
        return facet([self.vertex(point, 0) for point in points])


def facet(vertices):
    return face(*zip(*vertices))


def shortened(middle, by):
    return [plus(middle[0], direction(middle[0], middle[1]), by), *middle[1:-1], plus(middle[-1], direction(middle[-1], middle[-2]), by)]


def ring_of(outline, distance, cut):
    """The outline moved inwards, with each corner as two points that cut it off where it juts out."""
    points = []
    for (before, at, after), corner in zip(corners(outline), inset(outline, distance)):
        ahead, normal = direction(at, after), left_of(before, at)
        reach = cut if ahead[0] * normal[0] + ahead[1] * normal[1] > 0 else 0
        points += [plus(corner, direction(at, before), reach), plus(corner, ahead, reach)]
    return points


def gem(canvas, outline, cut, capped=False):
    rings = [[canvas.vertex(point, height, source) for point, source in zip(ring_of(outline, distance, corner), ring_of(outline, colour, corner))]
             for distance, height, corner, colour in cut]
    facets = [facet([low[i - 1], low[i], high[i], high[i - 1]]) for low, high in zip(rings, rings[1:]) for i in range(len(low))]
    return join(facets + [facet(rings[-1][::2])] * capped)


def debris(canvas):
    shape = canvas.shape
    if shape.is_ball:
        rim = disc(BALL_RADIUS, 12)
        return [join(gem(canvas, [(0, 0), *(rim[(first + i) % 12] for i in range(4))], SPLINTER_CUT, capped=True) for first in range(0, 12, 3))]
    core = gem(canvas, disc(20, 8, shape.heart), CORE_CUT, capped=True)
    return [core] + [gem(canvas, splinter, SPLINTER_CUT, capped=True) for splinter in shape.splinters]


def cut_marks(canvas):
    """What lights up while the blade is in each part; a cross has a third, for its hub."""
    shape = canvas.shape
    marks = [join(map(canvas.flat, strip(shortened(middle, 10), -11, 11))) for middle in shape.lines]
    return marks + [canvas.flat(disc(30, 16))] * (shape.is_ball or shape.is_cross)


def build_meshes():
    for number, shape in SHAPES.items():
        canvas, halo = Canvas(shape, FACE_MARGIN), Canvas(shape, GLOW_MARGIN)
        gem(canvas, shape.outline, BALL_CUT if shape.is_ball else BAR_CUT, capped=shape.is_ball).save(block_file(number, ".obj"))
        x, y = halo.width / 2, halo.height / 2
        halo.flat([(-x, -y), (x, -y), (x, y), (-x, y)]).save(block_file(number, "_effect1.obj"))
        for kind, meshes in (("break", debris(canvas)), ("input", cut_marks(canvas))):
            for index, mesh in enumerate(meshes, 1):
                mesh.save(block_file(number, f"_{kind}{index}.obj"))


def face_picture(shape, material, emblem_name):
    canvas = Canvas(shape, FACE_MARGIN)
    outline, corner = shape.outline, 0 if shape.is_ball else 8

    def band_at(distance):
        return canvas.polygon(ring_of(outline, distance, max(corner - distance / 3, 0)))

    picture = Picture(canvas.width, canvas.height, fill=material.ink)
    picture.fill(band_at(2.2), mix(material.dark, material.mid, 0.55))
    # Dark at the table's edge and bright along the line, as if lit from within.
    for step in range(9):
        picture.fill(band_at(11 + 2 * step), mix(mix(material.dark, material.mid, min(0.65 + step / 8, 1)), material.light, max(step - 3, 0) / 14))
    picture.stroke(band_at(11), rgba(material.light, 0.9), 1.6).stroke(band_at(3.2), rgba(material.light, 0.5), 1)

    for middle in canvas.lines(HALF_WIDTH - 6):
        picture.fill(line(7, *middle), rgba(material.dark, 0.9 if material is PEARL else 0.25)).fill(line(3, *middle), rgba(WHITE, 0.9))
        for x, y in (middle[0], middle[-1]):
            picture.glow(x, y, 15, material.light, 0.9).fill(twinkle(x, y, 10), WHITE)
    x, y = canvas.pixel(shape.heart)
    size = 46 if shape.is_ball else 34
    picture.fill(circle(x, y, size / 2 + 2), material.dark).stroke(circle(x, y, size / 2 + 2), material.light, 1.6)
    return picture.put(icon(emblem_name, size, IVORY), x, y)


def glow_picture(shape):
    canvas = Canvas(shape, GLOW_MARGIN)
    size = canvas.width, canvas.height
    rim = Picture(*size).stroke(canvas.polygon(ring_of(shape.outline, 0, 0 if shape.is_ball else 8)), WHITE, 4)
    for middle in canvas.lines(0):
        rim.fill(line(4, *middle), WHITE)
    return rim.glowing("#fff2c0", 8, 2.4)


def practice_picture():
    """The bar as the download's cutting game shows it: upright, pale enough to be tinted, and marked with the way through."""
    # Shaded from a bright top to a darker foot and rimmed, so that the tint gives a solid jewel and not a flat colour.
    bar = Picture(100, 200)
    bar.fill(rect(3, 3, 94, 194, 14), "#707070")
    bar.fill(rect(7, 7, 86, 186, 11), linear("#ffffff", (0.5, "#dcdcdc"), "#9c9c9c"))
    bar.fill(rect(14, 12, 72, 70, 8), linear("#ffffffb0", "#ffffff00"))
    bar.fill(rect(11, 176, 78, 10, 5), "#80808090")
    dashes = union(rect(47, y, 6, 14, 3) for y in range(49, 150, 22))
    return bar.fill(dashes + polygon((50, 20), (66, 42), (34, 42)) + polygon((50, 180), (34, 158), (66, 158)), rgba(INK, 0.75))


def build_textures():
    for number, shape in SHAPES.items():
        for colour, (material, emblem_name) in JEWELS.items():
            face_picture(shape, material, emblem_name).save(block_file(number, f"_color{colour}.png"))
        glow_picture(shape).save(block_file(number, "_glw1.png"))
        canvas = Canvas(shape, FACE_MARGIN)
        plain = Picture(canvas.width, canvas.height).solid(canvas.polygon(shape.outline), SILVER)
        (practice_picture() if number == 1 else plain).save(block_file(number, "_0.PNG"))

    spectrum = "#ff3838", "#ffa51f", "#f5f02a", "#3ce04a", "#28d2f0", "#4668ff", "#d23cf0", "#ff3838"
    rainbow = Picture(256, 4)
    rainbow.fill(rainbow.area(), linear(*spectrum, angle=90)).save("blocks/niji01.png")
