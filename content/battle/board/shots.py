"""The shoot files. A shot is designed as the picture that its blocks form at the top of their flight.

Every block of a shot leaves with the same upward speed, so the picture rises out of the bottom edge, hangs, and falls
back. Places are in points from the window's centre, with y up; rotations are degrees anticlockwise.
"""

import itertools
import math
from dataclasses import dataclass, replace
from xml.etree import ElementTree

from battle.board.outlines import SHAPES
from kit.errors import ContentError
from kit.files import write

(BAR, L, CRANK, BAR_LONG, U, CROSS, L2, L1, FREE, L_REV, U_REV, CROSS_LONG, CRANK_LONG, CRANK_REV) = range(1, 15)
ONE_WAY, CUT_TWICE = 4, 8

# The radius of the circle that encloses each shape. A random shot may give a block any shape.
RADII = {number: shape.radius for number, shape in SHAPES.items()}
ANY_RADIUS = max(RADII.values())

POINTS_PER_UNIT, POINTS_PER_METRE, GRAVITY, LAUNCH_FACTOR = 78.4, 32, 960, 1.57
SLEEP = 0.1  # lets the queue slide away first


@dataclass(frozen=True)
class Window:
    letter: str
    bottom: float  # of the tallest window with this orientation
    reach: tuple   # how far from `middle` a block may hang and still show whole in the smallest
    middle: float

    def place(self, along, across):
        """Both run from -1 to 1: along the window's long side, and across it."""
        x, y = (across, along) if self.letter == "P" else (along, across)
        return x * self.reach[0], self.middle + y * self.reach[1]

    def offset(self, along, across):
        """The same in points."""
        x, y = (across, along) if self.letter == "P" else (along, across)
        return x, self.middle + y


WINDOWS = (Window("P", -568, (170, 290), 45), Window("L", -320, (320, 145), 30))


@dataclass(frozen=True)
class Block:
    x: float
    y: float
    shape: int = BAR
    rotation: float = 0
    ability: int = 0
    drift: float = 0  # points a second to the right


def _rise_time(blocks, window):
    climb = max(block.y for block in blocks) - window.bottom + ANY_RADIUS
    return math.sqrt(2 * climb / GRAVITY)


def _keep_apart(blocks, window, radius):
    """Whether no two blocks touch from the launch until they have fallen back."""
    rise = _rise_time(blocks, window)
    moments = [rise * step / 20 for step in range(-20, 21)]
    return all(math.hypot(a.x - b.x + (a.drift - b.drift) * time, a.y - b.y) >= radius(a) + radius(b)
               for a, b in itertools.combinations(blocks, 2) for time in moments)


def _own_radius(block):
    return RADII[block.shape]


def _any_radius(_):
    return ANY_RADIUS


def _describe(parent, block, rise):
    element = ElementTree.SubElement(parent, "BlockData")

    def value(name, number, into=element):
        ElementTree.SubElement(into, name).text = f"{number:.6g}"

    def pair(name, x, y, unit):
        both = ElementTree.SubElement(element, name)
        value("x", x / unit, both)
        value("y", y / unit, both)

    pair("Position", block.x - block.drift * rise, block.y - GRAVITY * rise ** 2 / 2, POINTS_PER_UNIT)
    value("Rotation", block.rotation)
    pair("LinerVelocity", block.drift, GRAVITY * rise, POINTS_PER_METRE * LAUNCH_FACTOR)
    value("AngularVelocity", 0)
    value("SleepTime", SLEEP)
    value("Ability", block.ability)
    value("ShapeID", block.shape)
    value("ColorID", 0)


def save_shot(name, window, blocks, radius=_own_radius):
    if not _keep_apart(blocks, window, radius):
        raise ContentError(f"the blocks of {name}{window.letter} overlap")
    root = ElementTree.Element("ArrayOfBlockData")
    for block in blocks:
        _describe(root, block, _rise_time(blocks, window))
    ElementTree.indent(root)
    write(f"battle/shoot/{name}{window.letter}.xml", ElementTree.tostring(root, "utf-8", xml_declaration=True))


def _zigzag(count, side=1):
    step = min(2 / (count - 1), 0.7)
    return [((i - (count - 1) / 2) * step, side * (-1) ** i) for i in range(count)]


GRID = [(-1, -1), (-1, 1), (0, 1), (0, -1), (1, -1), (1, 1)]

# Five pictures for each number of blocks, as places of Window.place. They leave room for any shape.
FORMATIONS = {
    3: ([(-1, 0), (0, 0), (1, 0)], [(-0.9, -1), (0, 0), (0.9, 1)], [(-0.5, -1), (0.5, 0), (-0.5, 1)], _zigzag(3),
        [(-0.9, 1), (0, 0), (0.9, -1)]),
    4: ([(-0.5, -1), (-0.5, 1), (0.5, 1), (0.5, -1)], [(-1, 0), (0, 1), (1, 0), (0, -1)], _zigzag(4), _zigzag(4, -1),
        [(-1, -1), (0, -1), (0, 1), (1, 1)]),
    5: ([(-1, -1), (-1, 1), (0, 0), (1, 1), (1, -1)], _zigzag(5), [(-1, -1), (0, -1), (1, 0), (0, 1), (-1, 1)],
        _zigzag(5, -1), [(1, -1), (0, -1), (-1, 0), (0, 1), (1, 1)]),
    6: (GRID, GRID[::-1], sorted(GRID), sorted(GRID, key=lambda place: place[1]), GRID[2:] + GRID[:2]),
}
# How fast each of the five travels sideways.
DRIFTS = (0, 110, -70, 70, -110)


def _arranged(window, places, shapes=(BAR,), turn=0):
    """Each block is turned `turn` degrees further than the one before."""
    return [Block(*window.place(*place), shape, i * turn) for i, (place, shape) in enumerate(zip(places, itertools.cycle(shapes)))]


def _drifting(blocks, window, drift):
    """Rows pass each other where there is room for it; otherwise the whole picture travels."""
    rows = sorted({block.y for block in blocks})
    passing = [replace(block, drift=drift * (-1) ** rows.index(block.y)) for block in blocks]
    return passing if _keep_apart(passing, window, _any_radius) else [replace(block, drift=drift) for block in blocks]


def build_random():
    for window, (count, pictures) in itertools.product(WINDOWS, FORMATIONS.items()):
        for number, (places, drift) in enumerate(zip(pictures, DRIFTS), 1):
            save_shot(f"RandomEvent_{number}_{count}", window, _drifting(_arranged(window, places), window, drift), _any_radius)


def build_events():
    events = {1: ((CRANK, CRANK_REV), 0), 2: ((CRANK_REV, BAR_LONG, CRANK), 90)}
    for window, count, (number, (shapes, turn)) in itertools.product(WINDOWS, FORMATIONS, events.items()):
        save_shot(f"Event_{number}_{count}", window, _arranged(window, FORMATIONS[count][number - 1], shapes, turn))


def _along(window, curve, count):
    """Bars that lie along a curve, for one flowing stroke. `curve(t)` gives a Window.offset for t from -1 to 1."""
    blocks = []
    for t in (2 * (i + 0.5) / count - 1 for i in range(count)):
        (x0, y0), (x1, y1) = window.offset(*curve(t - 0.01)), window.offset(*curve(t + 0.01))
        blocks.append(Block(*window.offset(*curve(t)), rotation=math.degrees(math.atan2(y1 - y0, x1 - x0))))
    return blocks


def _oval(long, short, turns=1.0, start=0.0):
    return lambda t: (long * math.sin(math.pi * (turns * t + start)), short * math.cos(math.pi * (turns * t + start)))


def _lanes(window, count):
    """Two straight runs, there and back."""
    there = (count + 1) // 2
    return (_along(window, lambda t: (t * 95 * there, 110), there)
            + _along(window, lambda t: (-t * 95 * (count - there), -110), count - there))


# The first seven need no shape that a beginner has not been taught.
CRITICAL_SHOTS = (
    lambda window, count: _along(window, _oval(205, 205), count),
    _lanes,
    lambda window, count: _along(window, lambda t: (t * 420, 130 * math.sin(math.pi * t)), count),
    lambda window, count: _along(window, _oval(320, 190, 0.8), count),
    lambda window, count: _along(window, lambda t: (400 * math.sin(math.pi * t / 2), 300 * math.cos(math.pi * t / 2) - 140), count),
    lambda window, count: _arranged(window, FORMATIONS[count][0], (L, L_REV, L1, L2), 90),
    lambda window, count: _arranged(window, FORMATIONS[count][2], (CRANK, U, CRANK_REV, U_REV, CRANK_LONG), 180),
    lambda window, count: _arranged(window, FORMATIONS[count][1], (CROSS, BAR_LONG, CROSS_LONG), 45),
    lambda window, count: [replace(block, shape=FREE) for block in _along(window, _oval(230, 170), count)],
    lambda window, count: _arranged(window, FORMATIONS[count][4], (FREE, BAR_LONG, CROSS, U, L2), 30),
)


def build_criticals():
    for window, level, (number, shot) in itertools.product(WINDOWS, (1, 2, 3), enumerate(CRITICAL_SHOTS, 1)):
        save_shot(f"CriticalEvent_{level}_{number}", window, shot(window, level + 3))


def _in_line(window, count, spacing, **look):
    """Blocks end to end along the window's long side."""
    return [replace(block, **look) for block in _along(window, lambda t: (t * spacing * count / 2, 0), count)]


def _lessons(window):
    """The first two lie under the strokes that the tutorial traces from their first block."""
    height = 175 if window.letter == "P" else 110
    first = (200, height - 130)
    three_cuts = (((0, 0), BAR, 70), ((-173, 195), BAR_LONG, -28.5), ((-394, 79), BAR, 46))
    square = FORMATIONS[4][0]
    return {
        "TutorialEvent_1_1": [Block(0, height, BAR_LONG, 35)],
        "TutorialEvent_1_3": [Block(first[0] + dx, first[1] + dy, shape, rotation) for (dx, dy), shape, rotation in three_cuts],
        "CrossBlockEvent_1_3": _in_line(window, 3, 260, shape=CROSS),
        "ColorChainEvent_1_3": _along(window, lambda t: (t * 330, 110 - 260 * t * t), 3),
        "StraightEvent_1_3": _in_line(window, 3, 190),
        "FreeBlockEvent_1_3": _arranged(window, FORMATIONS[3][2], (FREE,)),
        "RainbowEvent_1_3": _in_line(window, 3, 240, shape=BAR_LONG),
        "OneWayBlockEvent_1_3": _in_line(window, 3, 240, shape=BAR_LONG, ability=ONE_WAY),
        "MultiSlashEvent_1_4": [replace(block, ability=CUT_TWICE) for block in _arranged(window, square, (BAR_LONG,))],
        "TimeBlockEvent_1_4": _arranged(window, square, (BAR,)),
    }


def build_lessons():
    for window in WINDOWS:
        for name, blocks in _lessons(window).items():
            save_shot(name, window, blocks)
