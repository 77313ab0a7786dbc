"""What the grounds are built from: faceted shapes coloured from a palette, with the sunlight baked in.

Lengths are model units. The floor is y = 0, the eye is 4 above it and looks along -z, and a road piece reaches from
z = -4 to z = 4. A model's colours are rows of the area's palette picture, which differs by element.
"""

import math
import random

from kit.mesh import Mesh, box, face, join, lathe, normal_of, surface

MATERIALS = ("leaf", "needle", "bark", "grass", "rock", "stone", "shadow", "crystal", "cloth", "snow", "flame", "iron",
             "blossom", "far", "roof", "gold")
SEGMENT = 8
EYE_HEIGHT = 4
_SUN = (-0.55, 0.68, 0.48)


def folder(area, element=None):
    return f"battle/battle_ground/bg{area:02}/" + (f"tex{element:02}/" if element else "")


def _can_face_the_eye(normal, point):
    sideways = -normal[0] * point[0] + normal[1] * (EYE_HEIGHT - point[1])
    return max(sideways + normal[2] * distance for distance in (0, 60)) > -1


def painted(mesh, material, shade=None):
    """Gives each facet a shade of the material by how it faces the sun, darker near the floor, unless `shade` fixes it."""
    row = 1 - (MATERIALS.index(material) + 0.5) / len(MATERIALS)
    rng, triangles = random.Random(len(mesh.triangles)), []
    for triangle in mesh.triangles:
        points = [position for position, _ in triangle]
        normal = normal_of(*points)
        if not normal or not _can_face_the_eye(normal, points[0]):
            continue
        lit = 0.46 + 0.4 * sum(a * b for a, b in zip(normal, _SUN)) + rng.uniform(-0.05, 0.05)
        levels = [shade or lit - 0.14 * max(0, 1 - abs(y) / 1.5) for _, y, _ in points]
        triangles.append([(point, (round(min(0.96, max(0.04, level)), 2), row)) for point, level in zip(points, levels)])
    return Mesh(triangles)


def roughened(mesh, amount, seed):
    """Moves every corner a little; corners that meet move together."""
    def move(x, y, z):
        rng = random.Random(f"{seed} {x + 9:.2f} {y + 9:.2f} {z + 9:.2f}")
        return (x + rng.uniform(-amount, amount), y + rng.uniform(-amount, amount), z + rng.uniform(-amount, amount))

    return mesh.warped(move)


def block(x, y, z, width, height, depth):
    """A box standing on (x, y, z)."""
    return box(width, height, depth).moved(x, y + height / 2, z)


def turned(x, z, profile, sides=6, y=0):
    return lathe(profile, sides).moved(x, y, z)


def lump(x, y, z, radius, squash=0.8, sides=6):
    """A rough ball: a boulder, a bush, a tree's crown."""
    ball = lathe([(0, -1), (0.8, -0.55), (1, 0.1), (0.66, 0.72), (0, 1)], sides)
    return roughened(ball, 0.14, x * 7 + z).scaled(radius, radius * squash, radius).rotated(x * 57 + z * 31).moved(x, y, z)


def boulder(x, z, size):
    return painted(lump(x, size * 0.3, z, size, sides=5), "rock")


def pine(x, z, height, y=0):
    tiers = [turned(x, z, [(0, 0), (height * radius, 0), (0, height * 0.42)], 7, y + height * level)
             for level, radius in ((0.16, 0.25), (0.38, 0.19), (0.58, 0.13))]
    trunk = turned(x, z, [(height * 0.04, 0), (height * 0.03, height * 0.2)], 4, y)
    return painted(roughened(join(tiers), height * 0.012, x), "needle") + painted(trunk, "bark")


def crystals(x, z, size, y=0):
    shard = lathe([(0.14, 0), (0.2, 0.7), (0, 1)], 5)
    return painted(join(shard.scaled(size * scale).rotated(lean, "z").moved(x - lean / 120 * size, y, z + lean / 150)
                        for lean, scale in ((0, 1), (28, 0.62), (-24, 0.72))), "crystal")


def flame(x, y, z, size):
    outer = turned(x, z, [(0, 0), (size * 0.42, size * 0.3), (size * 0.2, size * 0.75), (0, size * 1.25)], 5, y)
    core = turned(x, z + size * 0.28, [(0, 0), (size * 0.24, size * 0.25), (0, size * 0.75)], 4, y)
    return painted(outer, "flame", 0.5) + painted(core, "flame", 0.95)


def banner(x, y, z, width, height):
    """Hangs from (x, y, z) and faces the eye."""
    half = width / 2
    outline = [(x, y - height, z), (x + half, y - height + half, z), (x + half, y, z), (x - half, y, z),
               (x - half, y - height + half, z)]
    middle, size = y - height * 0.42, width * 0.28
    diamond = [(x, middle - size * 1.5, z + 0.04), (x + size, middle, z + 0.04), (x, middle + size * 1.5, z + 0.04),
               (x - size, middle, z + 0.04)]
    return (painted(face(outline, [(0, 0)] * 5), "cloth") + painted(face(diamond), "gold", 0.7)
            + painted(block(x, y, z, width * 1.2, 0.12, 0.12), "gold"))


def mountain(x, z, radius, height, material, snow=False):
    body = [(radius, -1), (radius * 0.6, height * 0.38), (radius * 0.28, height * 0.72)]
    parts = ((body, material), ([body[-1], (0, height)], "snow" if snow else material))
    return join(painted(roughened(lathe(profile, 7), radius * 0.08, x).scaled(1, 1, 0.4).moved(x, 0, z), colour)
                for profile, colour in parts)


def floor(half_width, near=SEGMENT / 2, far=-SEGMENT / 2, y=0, columns=4):
    """Level ground, in enough pieces for the fog and the light, which are worked out at the corners."""
    return surface(lambda u, v: ((2 * u - 1) * half_width, y, near + (far - near) * v), columns, 3)


def verge(inner, rise):
    """Rolling ground on both sides of the road, level where one piece meets the next."""
    def point(u, v):
        x = inner + (46 - inner) * u ** 2
        return x, rise * min(1, (x - inner) / 9) * (1 + 0.5 * math.sin(v * math.pi) * math.sin(x * 1.7)), SEGMENT * (0.5 - v)

    right = surface(point, 6, 3)
    return right + right.scaled(-1, 1, 1)


def screen(z, bottom, top, repeats=2):
    """An upright sheet wide enough for any window, with its picture centred: skies and clouds."""
    sheet = surface(lambda u, v: (96 * u - 48, bottom + (top - bottom) * v, z), 4, 2)
    return sheet.mapped(0.5 - repeats / 2, 0.004, repeats, 0.992)


def roadside(rng, count, inner, outer):
    """(x, z) places, as many left as right."""
    return [(side * (inner + (outer - inner) * (index + rng.random()) / count), rng.uniform(-4, 4))
            for side in (-1, 1) for index in range(count)]


def save_road(area, pattern, letters, groups):
    """Three variants of each group. A group is a function of a random generator, and the picture that it uses."""
    for number, (make, picture) in enumerate(groups, 1):
        for letter in letters:
            make(random.Random(f"{area}{letter}{number}")).save(folder(area) + pattern.format(letter, number), picture)
