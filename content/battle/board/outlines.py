"""The fourteen shapes of the blocks. Their physics outlines, meshes, debris and textures are all made from these.

Sizes are points on screen, with y up. The outlines are rules of the game, since a block is cut by a stroke along its line.
"""

import math
from dataclasses import dataclass

HALF_WIDTH = 29  # of an arm; the blade adds 12.5 on either side
BALL_RADIUS = 46


def plus(a, b, times=1):
    return a[0] + b[0] * times, a[1] + b[1] * times


def direction(start, end):
    length = math.dist(start, end)
    return (end[0] - start[0]) / length, (end[1] - start[1]) / length


def left_of(start, end):
    x, y = direction(start, end)
    return -y, x


def mitre(before, after):
    """The step that keeps a corner at distance 1 from two edges with these normals."""
    return plus((0, 0), plus(before, after), 1 / (1 + before[0] * after[0] + before[1] * after[1]))


def corners(polygon):
    """Each corner with the one before and the one after it."""
    return zip(polygon[-1:] + polygon[:-1], polygon, polygon[1:] + polygon[:1])


def inset(polygon, distance):
    """An anticlockwise polygon with every edge moved inwards."""
    return [plus(at, mitre(left_of(before, at), left_of(at, after)), distance) for before, at, after in corners(polygon)]


def beside(line, distance):
    """The parallel on the left of a line."""
    normals = [left_of(a, b) for a, b in zip(line, line[1:])]
    return [plus(at, mitre(before, after), distance) for at, before, after in zip(line, normals[:1] + normals, normals + normals[-1:])]


def strip(line, right=-HALF_WIDTH, left=HALF_WIDTH):
    """The band between two parallels of a line, as an anticlockwise quadrangle for each of its segments."""
    near, far = beside(line, right), beside(line, left)
    return [[near[i], near[i + 1], far[i + 1], far[i]] for i in range(len(line) - 1)]


def disc(radius, sides, centre=(0, 0)):
    return [plus(centre, (math.cos(math.tau * (i + 0.5) / sides), math.sin(math.tau * (i + 0.5) / sides)), radius) for i in range(sides)]


@dataclass(frozen=True)
class Shape:
    """`lines` has the middle line of each part, from its second check point to its first: the way a one-way block is cut.
    `scale` is what the game multiplies the shape's files by."""

    lines: tuple
    scale: float = 0.8

    @property
    def is_ball(self):
        return not self.lines

    @property
    def is_cross(self):
        return len(self.lines) == 2

    @property
    def outline(self):
        """Anticlockwise."""
        if self.is_ball:
            return disc(BALL_RADIUS, 16)
        if self.is_cross:
            return [point for arm in self._arms for point in (*beside(arm, -HALF_WIDTH)[1:], *self._left_flank(arm)[::-1])]
        return beside(self.lines[0], -HALF_WIDTH) + beside(self.lines[0], HALF_WIDTH)[::-1]

    @property
    def radius(self):
        """Of the circle round the origin that the block never leaves as it spins."""
        return max(math.hypot(*corner) for corner in self.outline)

    @property
    def heart(self):
        """The middle of the line, where the block's emblem and marks sit."""
        if self.is_ball or self.is_cross:
            return 0, 0
        line = self.lines[0]
        a, b = line[(len(line) - 1) // 2], line[len(line) // 2]
        return (a[0] + b[0]) / 2, (a[1] + b[1]) / 2

    @property
    def splinters(self):
        """The convex pieces into which the cut divides the block: the two sides of every segment."""
        if self.is_cross:
            sides = [[*arm, *self._left_flank(arm)[::-1]] for arm in self._arms]
            return sides + [[(x, -y) for x, y in side[::-1]] for side in sides]
        line = self.lines[0]
        return [side for pair in zip(strip(line, -HALF_WIDTH, 0), strip(line, 0, HALF_WIDTH)) for side in pair]

    @property
    def _arms(self):
        """Of a cross, anticlockwise from the right, each from the centre outwards."""
        (left, right), (bottom, top) = self.lines
        return [[(0, 0), end] for end in (right, top, left, bottom)]

    @staticmethod
    def _left_flank(arm):
        root, tip = beside(arm, HALF_WIDTH)
        return [plus(root, direction(*arm), HALF_WIDTH), tip]


def bent(*line, scale=0.8):
    return Shape((list(line),), scale)


def cross(across, upright):
    return Shape(([(-across, 0), (across, 0)], [(0, -upright), (0, upright)]))


SHAPES = {
    1: bent((-70, 0), (70, 0)),  # BAR
    2: bent((-35, 79), (-35, -51), (65, -51)),  # L
    3: bent((-100, 40), (0, 40), (0, -40), (100, -40)),  # CRANK
    4: bent((-105, 0), (105, 0)),  # BAR_LONG
    5: bent((-58, 69), (-58, -41), (58, -41), (58, 69), scale=0.7),  # U
    6: cross(85, 85),  # CROSS
    7: bent((-51, 79), (-51, -51), (79, -51)),  # L2
    8: bent((-38, 67), (-38, -38), (67, -38)),  # L1
    9: Shape(()),  # FREE
    10: bent((-65, -51), (35, -51), (35, 79)),  # L_REV
    11: bent((-63, -64), (-63, 36), (63, 36), (63, -64), scale=0.7),  # U_REV
    12: cross(112, 88),  # CROSS_LONG
    13: bent((-110, 60), (0, 60), (0, -60), (110, -60), scale=0.77),  # CRANK_LONG
    14: bent((-100, -40), (0, -40), (0, 40), (100, 40)),  # CRANK_REV
}


def block_file(number, suffix):
    return f"blocks/block{number}/block{number}{suffix}"
