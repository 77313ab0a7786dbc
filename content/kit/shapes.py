"""Outlines to paint. The origin is at the upper left, y runs down and angles are degrees clockwise."""

import math
import re

from .errors import ContentError

_CURVE_STEPS = 14


class Shape:
    """Polygons, filled by the non-zero rule: `a + b` is their union and `a - b` cuts a hole that lies inside a."""

    def __init__(self, contours=()):
        self.contours = [contour for contour in contours if contour]

    def __add__(self, other):
        return Shape(self.contours + other.contours)

    def __sub__(self, other):
        return Shape(self.contours + [contour[::-1] for contour in other.contours])

    def warped(self, move):
        return Shape([move(x, y) for x, y in contour] for contour in self.contours)

    def moved(self, dx, dy):
        return self.warped(lambda x, y: (x + dx, y + dy))

    def scaled(self, sx, sy=None, about=(0, 0)):
        sy = sx if sy is None else sy
        shape = self.warped(lambda x, y: (about[0] + (x - about[0]) * sx, about[1] + (y - about[1]) * sy))
        return shape if sx * sy > 0 else Shape() - shape

    def rotated(self, degrees, about=(0, 0)):
        cos, sin, (cx, cy) = math.cos(math.radians(degrees)), math.sin(math.radians(degrees)), about
        return self.warped(lambda x, y: (cx + (x - cx) * cos - (y - cy) * sin, cy + (x - cx) * sin + (y - cy) * cos))

    def flipped(self, axis=0):
        return self.scaled(-1, 1, (axis, 0))

    def paired(self, axis=0):
        """The shape together with its mirror image about the upright line x = axis."""
        return self + self.flipped(axis)

    def around(self, count, about=(0, 0)):
        """The shape repeated evenly around a point."""
        return union(self.rotated(360 * i / count, about) for i in range(count))

    def bounds(self):
        """Left, top, width and height."""
        xs, ys = zip(*([point for contour in self.contours for point in contour] or [(0, 0)]))
        return min(xs), min(ys), max(xs) - min(xs), max(ys) - min(ys)


def union(shapes):
    return Shape(contour for shape in shapes for contour in shape.contours)


def _clockwise(points):
    area = sum(x0 * y1 - x1 * y0 for (x0, y0), (x1, y1) in zip(points, points[1:] + points[:1]))
    return points if area >= 0 else points[::-1]


def polygon(*points):
    return Shape([_clockwise(list(points))])


def polar(x, y, radius, degrees):
    """The point at a distance from (x, y); 0 degrees is straight up."""
    return x + radius * math.sin(math.radians(degrees)), y - radius * math.cos(math.radians(degrees))


def ellipse(x, y, rx, ry):
    steps = int(min(120, 36 + max(rx, ry)))
    return Shape([[(x + rx * math.cos(i * math.tau / steps), y + ry * math.sin(i * math.tau / steps))
                   for i in range(steps)]])


def circle(x, y, radius):
    return ellipse(x, y, radius, radius)


def ring(x, y, radius, thickness):
    return circle(x, y, radius) - circle(x, y, radius - thickness)


def arc(x, y, radius, thickness, start, end):
    """A band of a ring; as thick as its radius it is a slice of a pie."""
    angles = [start + (end - start) * i / 40 for i in range(41)]
    return polygon(*(polar(x, y, radius, a) for a in angles),
                   *(polar(x, y, radius - thickness, a) for a in reversed(angles)))


def rect(x, y, width, height, radius=0):
    r = max(0, min(radius, width / 2, height / 2))
    corners = ((x + width - r, y + r), (x + width - r, y + height - r), (x + r, y + height - r), (x + r, y + r))
    return Shape([[polar(cx, cy, r, 90 * quarter + step * 90 / 8)
                   for quarter, (cx, cy) in enumerate(corners) for step in range(9 if r else 1)]])


def star(x, y, radius, points=5, inner=0.5):
    return polygon(*(polar(x, y, radius * (inner if i % 2 else 1), 180 * i / points) for i in range(points * 2)))


def regular(x, y, radius, sides):
    return polygon(*(polar(x, y, radius, 360 * i / sides) for i in range(sides)))


def twinkle(x, y, radius):
    """A four-pointed glint."""
    return path("M0 -1 Q.1 -.1 1 0 Q.1 .1 0 1 Q-.1 .1 -1 0 Q-.1 -.1 0 -1").scaled(radius).moved(x, y)


def _spline(points, closed):
    """Points along the Catmull-Rom curve through points of any dimension."""
    padded = [points[-1], *points, *points[:2]] if closed else [points[0], *points, points[-1]]
    curve = []
    for quad in zip(padded, padded[1:], padded[2:], padded[3:]):
        for t in (step / 10 for step in range(10)):
            curve.append(tuple(b + t * (c - a + t * (2 * a - 5 * b + 4 * c - d + t * (3 * (b - c) + d - a))) / 2
                               for a, b, c, d in zip(*quad)))
    return curve if closed else curve + [points[-1]]


def blob(*points):
    """A smooth closed curve through the points."""
    return polygon(*_spline(points, closed=True))


def limb(*joints):
    """A smooth stroke of changing thickness through (x, y, radius) joints: a tail, a horn, a branch, a line."""
    spine = _spline(joints, closed=False)
    left, right = [], []
    for i, (x, y, radius) in enumerate(spine):
        (x0, y0, _), (x1, y1, _) = spine[max(i - 1, 0)], spine[min(i + 1, len(spine) - 1)]
        scale = max(radius, 0) / (math.hypot(x1 - x0, y1 - y0) or 1)
        left.append((x + (y1 - y0) * scale, y - (x1 - x0) * scale))
        right.append((x - (y1 - y0) * scale, y + (x1 - x0) * scale))
    return polygon(*left, *reversed(right)) + union(circle(*end) for end in (joints[0], joints[-1]) if end[2] > 0)


def line(width, *points):
    """Straight strokes with round ends from point to point."""
    return union(limb((*a, width / 2), (*b, width / 2)) for a, b in zip(points, points[1:]))


def _bezier(points, t):
    while len(points) > 1:
        points = [(x0 + (x1 - x0) * t, y0 + (y1 - y0) * t) for (x0, y0), (x1, y1) in zip(points, points[1:])]
    return points[0]


def path(data):
    """Closed outlines from the absolute commands M, L, Q, C and Z of SVG path data."""
    contours = []
    for command, arguments in re.findall(r"([A-Za-z])([^A-Za-z]*)", data):
        numbers = [float(number) for number in re.findall(r"-?(?:\d+\.?\d*|\.\d+)", arguments)]
        points = list(zip(numbers[::2], numbers[1::2]))
        if command == "M":
            contours.append(points)
        elif command == "L":
            contours[-1] += points
        elif command in "QC":
            count = 2 if command == "Q" else 3
            for i in range(0, len(points), count):
                controls = [contours[-1][-1], *points[i:i + count]]
                contours[-1] += [_bezier(controls, step / _CURVE_STEPS) for step in range(1, _CURVE_STEPS + 1)]
        elif command != "Z":
            raise ContentError(f"path() knows M, L, Q, C and Z, not {command}")
    return Shape(_clockwise(contour) for contour in contours)


def symmetric(data, axis=0):
    """One outline from the path data of its half, mirrored about the upright line x = axis."""
    half = path(data).contours[0]
    return polygon(*half, *((2 * axis - x, y) for x, y in reversed(half)))
