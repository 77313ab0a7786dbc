"""The highland: an open trail past fences and standing stones, towards snowy peaks."""

from battle.grounds.modelling import *

AREA = 2
PALETTE = "bg02_palette.png"


def _fence(rng):
    side = rng.choice((-1, 1))
    posts = [block(side * 4.6, 0, z, 0.26, rng.uniform(1.4, 1.7), 0.26) for z in (-3, 0, 3)]
    return painted(join(posts + [block(side * 4.6, y, 0, 0.1, 0.18, 6.6) for y in (0.55, 1.1)]), "bark")


def _landmarks(rng):
    (x, z), (other_x, other_z) = rng.sample(roadside(rng, 1, 6, 10), 2)
    menhir = roughened(turned(x, z, [(0.95, 0), (0.8, 3), (0.45, 4.6), (0, 4.9)], 5), 0.14, x)
    return painted(menhir, "stone") + crystals(other_x, other_z, rng.uniform(1.4, 2.2))


def _flowers(rng):
    tufts = [turned(x + dx, z, [(0.1, 0), (0, rng.uniform(0.5, 0.8))], 3) for x, z in roadside(rng, 4, 3.2, 9) for dx in (-0.15, 0, 0.15)]
    heads = [turned(x, z, [(0, 0.2), (0.16, 0.36), (0, 0.46)], 4) for x, z in roadside(rng, 6, 3.2, 8)]
    return painted(join(tufts), "leaf") + painted(join(heads), "blossom", 0.7)


def _rocks_and_pines(rng):
    return (join(boulder(x, z, rng.uniform(0.6, 2)) for x, z in roadside(rng, 2, 7, 22))
            + join(pine(x, z, rng.uniform(4, 7), 0.7) for x, z in roadside(rng, 2, 11, 28)))


def build():
    save_road(AREA, "bg02_{}{}.obj", "abc", [
        (lambda rng: floor(4.5), "bg02_floor.png"),
        (lambda rng: painted(verge(4.5, 1), "grass"), PALETTE),
        (_rocks_and_pines, PALETTE),
        (lambda rng: _fence(rng) + _landmarks(rng), PALETTE),
        (_flowers, PALETTE),
    ])

    peaks = join(mountain(x, z, radius, height, "far", snow=True) for x, z, radius, height in
                 ((-34, -7, 13, 11), (-19, -8, 12, 13), (-7, -6, 11, 12), (5, -8, 13, 17), (17, -6, 10, 10.5), (32, -7, 14, 13)))
    hills = [mountain(x, z, radius, height, "grass") for x, z, radius, height in
             ((-30, 6, 16, 5), (-12, 5, 10, 3.4), (13, 5, 11, 4), (31, 6, 16, 5.5))]
    models = [(screen(-14, -4, 40), "bg02_sky.png"), (screen(-13.6, 17, 35), "bg02_clouds.png"),
              (screen(-13.2, 8, 19, 3), "bg02_clouds.png"), (peaks, PALETTE), (painted(floor(48, 6, -4, -0.05), "grass"), PALETTE),
              (mountain(1, 0, 14, 2.4, "grass"), PALETTE), *((hill, PALETTE) for hill in hills)]
    for number, (mesh, picture) in enumerate(models, 1):
        mesh.save(f"{folder(AREA)}bg02_d{number}.obj", picture)
