"""The dungeon: a vaulted corridor, and a wider hall for its boss. Here a model's origin is at the eye's height."""

from battle.grounds.modelling import *

AREA = 0
PALETTE = "bg00_palette.png"
WALL_HEIGHT = 7.5


def _vault(half_width, share):
    """The point of the cross-section at `share` of the way from the left foot over the top to the right foot."""
    side, way = (1, 2 - 2 * share) if share > 0.5 else (-1, 2 * share)
    if way < 0.5:
        return side * half_width, WALL_HEIGHT * way * 2
    angle = (way - 0.5) * math.pi
    return side * half_width * math.cos(angle), WALL_HEIGHT + half_width * 0.8 * math.sin(angle)


def _masonry(point, rows, columns, material, seed):
    """Staggered stones with joints between them, on the sheet that point(across, along) sweeps."""
    rng, stones = random.Random(seed), []
    for row in range(rows):
        joints = sorted({0, 1, *((column + row % 2 / 2) / columns for column in range(columns))})
        for start, end in zip(joints, joints[1:]):
            low, high = (row + 0.05) / rows, (row + 0.95) / rows
            start, end = start + 0.006 * (start > 0 or row % 2 == 0), end - 0.006 * (end < 1)
            stone = face([point(low, start), point(high, start), point(high, end), point(low, end)])
            stones.append(painted(stone, material, rng.uniform(0.3, 0.52)))
    return join(stones)


def _rib(half_width):
    def point(u, v):
        inset, z = ((0, 0.5), (0.7, 0.5), (0.7, -0.5))[round(v * 2)]
        return *_vault(half_width - inset, 1 - u), z

    return painted(surface(point, 20, 2), "stone")


def _pillar(x):
    shaft = turned(x, 0, [(1.05, 0), (1.05, 0.7), (0.72, 1), (0.66, 6.6), (1.05, 7.2), (1.05, 7.6)], 8)
    torch_x = x - math.copysign(0.75, x)
    torch = turned(torch_x, 0.7, [(0.06, 3.7), (0.12, 4.4), (0.3, 4.7)], 5)
    return painted(shaft, "stone") + painted(torch, "iron") + flame(torch_x, 4.6, 0.7, 0.75)


def _corridor(half_width):
    def wall(across, along, outward=0.0):
        return *_vault(half_width + outward, 1 - across), SEGMENT * (0.5 - along)

    def paving(across, along):
        return half_width * (2 * across - 1), 0, SEGMENT * (0.5 - along)

    mortar = surface(lambda u, v: wall(u, v, 0.12), 28, 2) + floor(half_width + 0.2, y=-0.05)
    return (_masonry(wall, 28, 3, "rock", 1) + _masonry(paving, 8, 4, "stone", 2) + painted(mortar, "shadow", 0.1) + _rib(half_width)
            + join(_pillar(side * (half_width - 0.4)) + crystals(side * (half_width - 1.1), side * 2.6, 1.9) for side in (-1, 1)))


def _band(half_width):
    """Just inside the hall's surfaces. Its picture runs from the far end to the near one."""
    lining = surface(lambda u, v: (*_vault(half_width - 0.15, u), SEGMENT * (0.5 - v)), 20, 2)
    return lining + floor(half_width, y=0.08)


def build():
    hall = 7.5
    dressing = join(banner(side * (hall - 2.6), 10.4, 0.6, 1.7, 4.4) for side in (-1, 1)) + painted(floor(2, y=0.04), "cloth", 0.3)
    for name, mesh, picture in (("bg00", _corridor(5.8), PALETTE), ("bg00b", _corridor(hall) + dressing, PALETTE),
                                ("bg00e", _band(hall), "bg00_band.png")):
        mesh.moved(dy=-EYE_HEIGHT).save(f"{folder(AREA)}{name}.obj", picture)
