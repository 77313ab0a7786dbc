"""The easel for creatures, and the parts that they share.

A creature stands on the origin and is drawn upwards (negative y), about 200 units tall. Heads are drawn around their
own origin at a radius of about 50. Paired parts are described for the right side.
"""

import math
from contextlib import contextmanager

from kit.icons import FLAME, paint_icon
from kit.picture import Picture, linear, radial
from kit.shapes import blob, circle, ellipse, limb, path, polar, polygon, ring, symmetric, twinkle, union
from kit.style import ELEMENTS, GOLD, INK, IVORY, ORANGE, RED, WHITE, YELLOW, mix, rgba, tone

_PIXELS_PER_UNIT = 2.2
_ROOM = (400, 350)
_BELOW_FEET = 30
_OUTLINE = 2.1

ROUND_HEAD = blob((0, -44), (38, -34), (54, 2), (38, 34), (0, 43), (-38, 34), (-54, 2), (-38, -34))
CHEEKED_HEAD = symmetric("M0 -44 C30 -44 48 -28 50 -4 L67 7 L55 12 L62 25 L44 27 C30 40 14 46 0 46")


def petal(x, y, length, width, angle):
    """A pointed oval that grows from x, y: a feather, a leaf, an ear, a lock of fur."""
    return symmetric("M0 0 C.75 -.15 .7 -.65 0 -1").scaled(width, length).rotated(angle).moved(x, y)


def fur(x, y, rx, ry, locks, depth=0.2):
    """An oval with a shaggy edge."""
    step = 180 / locks
    half = "M0 -1 " + " ".join("Q%f %f %f %f Q%f %f %f %f" % (
        *polar(0, 0, 1 + depth * 0.5, (i + 0.2) * step), *polar(0, 0, 1 + depth, (i + 0.8) * step),
        *polar(0, 0, 1 + depth * 0.3, (i + 0.8) * step), *polar(0, 0, 1, (i + 1) * step)) for i in range(locks))
    return symmetric(half).scaled(rx, ry).moved(x, y)


def puffs(x, y, rx, ry, count=9):
    """A cloud or the crown of a tree."""
    places = (polar(0, 0, 1, 360 * i / count) for i in range(count))
    return ellipse(x, y, rx, ry) + union(circle(x + dx * rx, y + dy * ry, (rx + ry) * (1.75 + 0.4 * (i % 2)) / count)
                                         for i, (dx, dy) in enumerate(places))


class Figure:
    def __init__(self, colour, stage):
        self.colour, self.stage, self.body = colour, stage, ELEMENTS[colour]
        self.picture = Picture(*(side * _PIXELS_PER_UNIT for side in _ROOM))
        self.picture.context.translate(self.picture.width / 2, self.picture.height - _BELOW_FEET * _PIXELS_PER_UNIT)
        self.picture.context.scale(_PIXELS_PER_UNIT, _PIXELS_PER_UNIT)
        self.face = None  # centre and radius in pixels, for the thumbnail
        self.fill, self.glow, self.placed, self.clipped = self.picture.fill, self.picture.glow, self.picture.placed, self.picture.clipped

    def by_stage(self, *values):
        return values[min(self.stage, len(values)) - 1]

    def _pixels(self, length):
        return math.hypot(*self.picture.context.user_to_device_distance(length, 0))

    def solid(self, shape, material, line=1.0, depth=None):
        """Outlines keep one weight however a part is scaled."""
        self.picture.solid(shape, material, line * _OUTLINE * _PIXELS_PER_UNIT / self._pixels(1), depth)

    def marking(self, shape, within, colour):
        """A patch of another colour on a part."""
        material = tone(colour)
        with self.clipped(within):
            self.fill(shape, linear(mix(material.mid, material.light, 0.4), material.mid, mix(material.mid, material.dark, 0.55)))

    def stroke(self, *points, width=2.2, colour=INK):
        """A brush line that thins at both ends."""
        last = len(points) - 1
        self.fill(limb(*((x, y, width * (0.25 if i in (0, last) else 0.55)) for i, (x, y) in enumerate(points))), colour)

    def sides(self):
        """Runs the loop's body for the right side and then mirrored."""
        for flip in (False, True):
            with self.placed(0, 0, flip=flip):
                yield

    def look_at(self, x, y, radius):
        self.face = (*self.picture.context.user_to_device(x, y), self._pixels(radius))

    @contextmanager
    def head(self, x, y, scale=1.0, tilt=0):
        with self.placed(x, y, scale, tilt):
            self.look_at(0, -6, 70)
            yield

    def icon(self, name, x, y, size, colour=None, angle=0):
        with self.placed(x, y, angle=angle):
            paint_icon(self.picture, name, 0, 0, size, colour, 0.8 * _OUTLINE * _PIXELS_PER_UNIT * 100 / self._pixels(size))

    def eyes(self, y=0, apart=23, size=11, iris=None, fierce=0.0, x=0):
        """Large glossy eyes; `fierce` (up to 1) lowers the lids towards the nose."""
        material = tone(iris or self.body)
        for side in (1, -1):
            with self.placed(x + side * apart, y, size):
                lid = -1.3 + fierce * 0.95
                with self.clipped(polygon((-1.5 * side, lid + fierce * 0.6), (1.5 * side, lid - fierce * 0.6), (1.5 * side, 2), (-1.5 * side, 2))):
                    self.fill(ellipse(0, -0.03, 1.04, 1.2), INK)
                    self.fill(ellipse(0, 0.06, 0.84, 0.98), linear(material.ink, (0.5 - fierce * 0.3, material.mid), material.light))
                    self.fill(ellipse(0, 0, 0.46 - fierce * 0.2, 0.6), INK)
                self.fill(circle(-0.32, -0.42 + fierce * 0.45, 0.33 - fierce * 0.12) + circle(0.38, 0.5, 0.14), WHITE)
                if fierce:
                    self.fill(limb((-1.15 * side, lid + fierce * 0.46, 0.06), (0, lid, 0.17), (1.3 * side, lid - fierce * 0.52, 0.08)), INK)

    def lights(self, y, apart, size, colour=YELLOW):
        """Eyes that burn in the dark."""
        for _ in self.sides():
            self.glow(apart, y, size * 2.4, colour)
            self.fill(path("M-1 .3 L1.1 -.6 Q1 .8 0 .7 Q-.6 .7 -1 .3").scaled(size).moved(apart, y), tone(colour).light)

    def blush(self, y=18, apart=36, size=8):
        for _ in self.sides():
            self.fill(ellipse(apart, y, size * 1.3, size * 0.85), radial("#ff6f8fb0", "#ff6f8f00"))

    def smile(self, y, width=8, x=0):
        self.stroke((x - width, y), (x, y + width * 0.5), (x + width, y), width=2.8)

    def grin(self, y, width=11, fangs=False):
        mouth = symmetric("M0 .12 Q.6 .12 1 -.08 C.95 .8 .45 1.1 0 1.1").scaled(width).moved(0, y)
        self.picture.stroke(mouth, INK, 2.6).fill(mouth, "#6b1630")
        self.marking(ellipse(0, y + width, width * 0.6, width * 0.45), mouth, "#ff8497")
        if fangs:
            self.fill(polygon((0.35, 0.08), (0.8, 0), (0.56, 0.6)).scaled(width).moved(0, y).paired(), WHITE)

    def muzzle(self, y=16, size=1.0, nose=INK, fangs=False):
        with self.placed(0, y, size):
            for _ in self.sides():
                if fangs:
                    self.solid(polygon((6, 11), (12, 10), (9.5, 19)), IVORY, 0.5, 0)
                self.stroke((0, 3), (1.5, 9), (7, 11.5), (14, 8))
            self.fill(symmetric("M0 -4 Q9 -4 6 1 Q3 5 0 5.5"), nose)
            self.fill(ellipse(-1.5, -1.8, 2.4, 1.1), "#ffffff90")

    def whiskers(self, y=20, colour=INK):
        for _ in self.sides():
            for rise in (-6, 5):
                self.stroke((36, y + rise * 0.3), (54, y + rise * 0.6 - 2), (72, y + rise * 1.4), width=1.6, colour=colour)

    def ears(self, x, y, length, width, angle, material, inner):
        for _ in self.sides():
            self.solid(petal(x, y, length, width, angle), material)
            self.fill(petal(*polar(x, y, length * 0.18, angle), length * 0.64, width * 0.55, angle), inner)

    def flame(self, x, y, size, angle=0, colours=(ORANGE, YELLOW)):
        """Rooted at x, y."""
        shape = FLAME.moved(-50, -88)
        with self.placed(x, y, size / 88, angle):
            self.glow(0, -32, 75, colours[0], 0.6)
            self.solid(shape, colours[0], 0.7, 4)
            self.fill(shape.scaled(0.6).flipped(), linear(colours[1].mid, colours[1].light))

    def feathered_wings(self, x, y, size, material, tips, angle=0):
        for _ in self.sides():
            with self.placed(x, y, size, angle):
                for row, reach in ((tips, 1), (material, 0.62)):
                    for i in range(8):
                        along = i / 7
                        self.solid(petal(6 + 56 * along, -62 * along ** 0.7, (48 + 26 * along) * reach, 21, 158 - 112 * along), row, 0.8, 3)
                self.solid(limb((0, 0, 14), (24, -36, 13), (52, -58, 9), (76, -76, 1)), material, 0.8, 4)

    def leathery_wings(self, x, y, size, bone, skin, angle=0):
        tips = ((122, -22), (92, 0), (58, 14))
        for _ in self.sides():
            with self.placed(x, y, size, angle):
                self.solid(path("M0 0 Q20 -60 56 -76 Q102 -68 122 -22 Q100 -30 92 0 Q72 -16 58 14 Q36 -4 10 26"), skin, depth=5)
                fingers = union(limb((56, -74, 4), ((56 + tx) / 2 + 7, (ty - 74) / 2 - 7, 2.6), (tx, ty, 0.8)) for tx, ty in tips)
                self.solid(limb((56, -76, 4), (58, -86, 2.5), (66, -93, 0)), IVORY, 0.7, 0)
                self.solid(fingers + limb((0, 0, 8), (22, -44, 6), (56, -75, 6)), bone, 0.7, 2)

    def crown(self, y, size=44, material=GOLD, x=0):
        self.icon("crown", x, y - size * 0.3, size, material)

    def gem(self, x, y, size, material=RED):
        self.solid(polygon((x, y - size * 1.3), (x + size, y), (x, y + size * 1.3), (x - size, y)), material, 0.7)
        self.fill(twinkle(x - size * 0.25, y - size * 0.3, size * 0.7), WHITE)

    def collar(self, y, width, jewel=RED, x=0):
        self.solid(limb((x - width, y - 10, 4), (x, y + 4, 6), (x + width, y - 10, 4)), GOLD, 0.8, 2)
        self.gem(x, y + 8, 8, jewel)

    def halo(self, y, radius, material=GOLD):
        """The mark of a legend."""
        self.fill(circle(0, y, radius + 8), radial(rgba(material, 0.6), (0.85, rgba(material, 0.25)), rgba(material, 0)))
        self.fill(ring(0, y, radius, 2.5) + ring(0, y, radius - 7, 1)
                  + twinkle(0, y - radius + 1, 9).around(12, (0, y)), rgba(material.light, 0.9))

    def glints(self, *places):
        for x, y, size in places:
            self.glow(x, y, size * 1.5, self.body.light, 0.8)
            self.fill(twinkle(x, y, size), WHITE)

    def bubbles(self, *places):
        for x, y, size in places:
            self.fill(circle(x, y, size), radial("#bfefff20", (0.8, "#bfefff70"), "#ffffffe0"))
            self.fill(circle(x - size * 0.35, y - size * 0.35, size * 0.22), WHITE)

    def seated(self, material, belly, height=90, width=38, paws=None, forelegs=True):
        """The body of a sitting animal, up to the neck."""
        for _ in self.sides():
            self.solid(ellipse(width * 0.85, -26, width * 0.58, 27).rotated(14, (width, -26)), material)
            self.paw(width * 1.15, 15, paws or material)
        trunk = symmetric(f"M0 {-height} C{width * 0.8} {-height} {width * 1.25} -22 {width * 0.6} -5 L0 -3")
        self.solid(trunk, material)
        self.marking(ellipse(0, -height * 0.42, width * 0.58, height * 0.42), trunk, belly)
        for _ in self.sides() if forelegs else ():
            leg = limb((width * 0.52, -height * 0.58, 11), (width * 0.42, -height * 0.3, 10), (width * 0.36, -8, 9))
            with self.clipped(polygon((-5, -height * 0.46), (80, -height * 0.62), (80, 20), (-5, 20))):
                self.solid(leg, material, 0.9, 3)
            self.paw(width * 0.37, 12, paws or material)

    def standing(self, material, belly, leg=50, length=80, girth=30, paws=None, hooves=False):
        """The body of an animal that stands with its chest at x = -25 and its rump to the right."""
        back, rump, thick = -leg - girth * 0.7, length - 25, girth * (0.2 if hooves else 0.31)

        def foot(x, shade):
            if hooves:
                self.solid(polygon((x - thick, -11), (x + thick, -11), (x + thick + 1, 0), (x - thick - 3, 0)), paws, depth=2)
            else:
                self.paw(x - 3, thick * 1.45, paws or shade)

        def legs(front, hind):
            return (limb((front + 4, back, girth * 0.55), (front, -leg * 0.6, thick * 1.15), (front - 2, -9, thick))
                    + limb((hind - 6, back, girth * 0.75), (hind, -leg * 0.8, girth * 0.42), (hind + 11, -leg * 0.45, thick), (hind + 8, -9, thick)))

        far = material.mixed(tone(material.dark), 0.6)
        self.solid(legs(-40, rump - 22), far, depth=3)
        foot(-42, far)
        foot(rump - 14, far)
        trunk = limb((-24, back - girth * 0.9, girth * 0.72), (-22, back, girth), (rump / 2, back + 2, girth * 0.82), (rump - 4, back, girth * 0.85))
        self.solid(trunk + legs(-10, rump), material, depth=6)
        self.marking(ellipse(-34, back - girth * 0.3, girth * 0.6, girth * 1.05), trunk, belly)
        foot(-12, material)
        foot(rump + 8, material)

    def paw(self, x, size, material):
        self.solid(blob((x - size, -3), (x - size * 0.6, -size), (x + size * 0.6, -size), (x + size, -3), (x, 1)), material, 0.9)
        for toe in (-0.3, 0.3):
            self.stroke((x + size * toe, -size * 0.45), (x + size * toe * 1.15, -size * 0.2), (x + size * toe, 1), width=1.7, colour=tone(material).ink)
