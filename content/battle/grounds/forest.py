"""The forest: a path between broad-leaved trees, with pines behind them."""

import random

from battle.grounds.modelling import *

AREA = 1
PALETTE = "bg01_palette.png"


def _tree(x, z, height):
    lean = -0.1 * math.copysign(height, x)
    trunk = turned(0, 0, [(0.75, 0), (0.42, 0.9), (0.3, height * 0.8)]).warped(lambda a, y, b: (a + x + lean * y / height, y, b + z))
    crown = [lump(x + lean + dx * height, dy * height, z + dz, radius * height)
             for dx, dy, dz, radius in ((0, 1, 0, 0.3), (-0.22, 0.8, 0.7, 0.22), (0.22, 0.82, 0.4, 0.23))]
    return painted(trunk, "bark") + painted(join(crown), "leaf")


def _mushroom(x, z, size):
    stem = turned(x, z, [(size * 0.2, 0), (size * 0.14, size * 0.7)], 4)
    cap = turned(x, z, [(size * 0.6, size * 0.6), (size * 0.4, size * 0.95), (0, size * 1.1)])
    return painted(stem, "snow") + painted(cap, "blossom")


def _bushes(rng):
    return join(painted(lump(x, 0.4, z, rng.uniform(0.7, 1.3)), rng.choice(("leaf", "needle"))) for x, z in roadside(rng, 3, 5, 14))


def _trimmings(rng):
    return (join(_mushroom(x, z, rng.uniform(0.5, 0.9)) for x, z in roadside(rng, 2, 3.4, 6))
            + join(boulder(x, z, rng.uniform(0.3, 0.6)) for x, z in roadside(rng, 1, 3.6, 7)))


def build():
    save_road(AREA, "b03_{}{}.obj", "ABC", [
        (lambda rng: floor(4.5), "bg01_floor.png"),
        (lambda rng: painted(verge(4.5, 0.5), "grass") + _bushes(rng), PALETTE),
        (lambda rng: join(pine(x, z, rng.uniform(9, 14)) for x, z in roadside(rng, 3, 10, 28)), PALETTE),
        (lambda rng: join(_tree(x, z, rng.uniform(7.5, 10.5)) for x, z in roadside(rng, 1, 5.6, 8)), PALETTE),
        (_trimmings, PALETTE),
    ])

    rng = random.Random(1)
    stands = [join(pine(side * rng.uniform(inner, inner + 9), z + rng.random(), rng.uniform(9, 15)) for side in (-1, 1) for _ in range(3))
              for inner, z in ((4, 5), (12, 6), (22, 6), (3, 1))]
    scenery = {1: painted(floor(48, 6, -7, -0.05), "grass"), 2: _tree(0.5, -3, 13), 3: mountain(-20, -5, 22, 9, "far") + mountain(22, -5, 24, 11, "far"),
               **dict(zip((5, 6, 7, 8), stands))}
    for number, mesh in scenery.items():
        mesh.save(f"{folder(AREA)}b03_D{number}.obj", PALETTE)
    screen(0, -4, 36).save(folder(AREA) + "b03_D4.obj", "bg01_sky.png")
    screen(0.3, 14, 30).save(folder(AREA) + "b03_D10.obj", "bg01_clouds.png")
    screen(0.6, 7, 17, 3).save(folder(AREA) + "b03_D11.obj", "bg01_clouds.png")
