"""The castle: a causeway with battlements, braziers and banners that leads to the keep's gate."""

from battle.grounds.modelling import *

AREA = 3
PALETTE = "bg03_palette.png"
EDGE = 5.4


def _mirrored(make):
    return make(-1) + make(1)


def _parapet(side):
    wall = [block(side * EDGE, 0, z, 0.8, 1.3, 4) for z in (-2, 2)]
    return painted(join(wall + [block(side * EDGE, 1.3, z, 0.8, 0.7, 1.1) for z in (-3, -1, 1, 3)]), "stone")


def _brazier(side):
    x = side * (EDGE - 0.3)
    pier = block(x, 0, 0, 1.3, 2.5, 1.3) + block(x, 2.5, 0, 1.6, 0.25, 1.6)
    return painted(pier, "stone") + painted(turned(x, 0, [(0.2, 2.75), (0.65, 3.3), (0, 3.2)]), "iron") + flame(x, 3.15, 0, 1.1)


def _flagpole(side):
    x = side * (EDGE + 0.9)
    return painted(turned(x, -3.8, [(0.09, 0), (0.07, 8.6), (0.2, 8.8), (0, 9.4)], 4), "iron") + banner(x, 8.2, -3.65, 1.5, 3.8)


def _tower(x, z, radius, height):
    shaft = turned(x, z, [(radius, -5), (radius, height - 1.4), (radius * 1.22, height - 0.8), (radius * 1.22, height)], 8)
    roof = turned(x, z, [(0, 0), (radius * 1.45, 0), (radius * 0.5, radius * 1.7), (0, radius * 3.6)], 8, height)
    windows = [block(x, y, z + radius * 0.93, radius * 0.26, radius * 0.6, 0.2) for y in range(3, int(height) - 2, 4)]
    return painted(shaft, "stone") + painted(roof, "roof") + painted(join(windows), "flame", 0.8)


def _gatehouse():
    def arch(radius, z):
        curve = [(radius * math.cos(step * math.pi / 8), 3.6 + radius * math.sin(step * math.pi / 8), z) for step in range(9)]
        return face([(radius, 0, z), *curve, (-radius, 0, z)], [(0, 0)] * 11)

    wall = [block(0, -5, 8, 96, 12, 1)] + [block(x, 7, 8, 1.2, 0.9, 1) for x in range(-46, 47, 2)]
    bars = [block(x / 10, 0, 8.9, 0.12, 5.6 - abs(x) / 16, 0.1) for x in range(-18, 19, 6)]
    return (painted(join(wall), "stone") + painted(arch(2.9, 8.6), "shadow") + painted(arch(2.3, 8.7), "crystal", 0.7)
            + painted(join(bars), "iron"))


def _moat_towers(rng):
    return _tower(rng.choice((-1, 1)) * rng.uniform(12, 20), 0, rng.uniform(1.3, 1.8), rng.uniform(5, 9))


def build():
    save_road(AREA, "bg03_{}{}.obj", "abc", [
        (lambda rng: floor(EDGE), "bg03_floor.png"),
        (lambda rng: _mirrored(_parapet) + painted(floor(46, y=-4, columns=8), "roof", 0.12), PALETTE),
        (lambda rng: _mirrored(_brazier), PALETTE),
        (lambda rng: _mirrored(_flagpole), PALETTE),
        (_moat_towers, PALETTE),
    ])

    screen(-9, -6, 36).save(folder(AREA) + "bg03_d1.obj", "bg03_sky.png")
    keep = painted(block(0, 0, 0, 11, 13, 4), "stone") + join(banner(x, 12.2, 2.1, 1.6, 4) for x in (-3.4, 3.4))
    towers = ((-5.4, 9, 1.7, 9.5), (5.4, 9, 1.7, 9.5), (0, 1, 2.2, 17), (-9, 0, 1.8, 14), (9.5, 0, 1.8, 13), (-21, 8, 2.2, 10), (21, 8, 2.2, 10))
    for number, mesh in enumerate([_gatehouse(), keep, *(_tower(*tower) for tower in towers)], 2):
        mesh.save(f"{folder(AREA)}bg03_d{number}.obj", PALETTE)
