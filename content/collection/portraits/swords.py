"""The swords' pictures on the CDN. A sword is drawn upright with its guard on the origin."""

from kit.errors import ContentError
from kit.files import cdn
from kit.icons import CRESCENT
from kit.picture import Picture, linear
from kit.shapes import circle, limb, line, path, polygon, rect, ring, symmetric, union
from kit.style import (BLUE, BRONZE, GOLD, GREEN, ICE, INK, IRON, IVORY, NIGHT, ORANGE, PURPLE, RAINBOW, RED, SILVER, TEAL, WOOD,
                       YELLOW, rgba)
from master.reader import read

from .figure import Figure, petal
from .oddities import BASALT
from .tiles import THUMBNAIL, save_tile, tile

_HEIGHT = 380
_GLOWING_RARITY = 4


def _blade(f, shape, material):
    f.solid(shape, material, depth=2.5)
    with f.clipped(shape):
        f.fill(rect(0, -260, 60, 270), rgba(material.dark, 0.45))
        f.fill(polygon((-50, -110), (50, -150), (50, -134), (-50, -94)), "#ffffff48")


def _straight(half, length):
    return symmetric(f"M0 {-length} L{half} {half * 1.7 - length} L{half * 0.85} 0 L0 0")


def _grip(f, wrap=WOOD, pommel=GOLD, length=42):
    f.solid(rect(-5.5, 0, 11, length, 3), wrap)
    f.fill(union(line(1.4, (-5, y), (5, y + 3)) for y in range(10, length - 4, 7)), wrap.ink)
    if pommel:
        f.solid(circle(0, length + 4, 8.5), pommel)


def _guard(f, material, half=32, sweep=0, jewel=None):
    f.solid(limb((-half, sweep, 4), (-half / 2, 1, 5.5), (0, 0, 7.5), (half / 2, 1, 5.5), (half, sweep, 4)), material, depth=3)
    if jewel:
        f.gem(0, 0, 8, jewel)


def apprentice(f):
    _blade(f, _straight(13, 140), SILVER)
    _grip(f, pommel=IRON)
    _guard(f, IRON, 27)


def kindling(f):
    _blade(f, _straight(21, 160), ORANGE)
    f.solid(_straight(11, 138), IRON, 0, 3)
    _grip(f, RED, BRONZE)
    _guard(f, BRONZE, 34, -10, RED)


def brookblade(f):
    _blade(f, limb((0, 0, 10), (-4, -34, 10), (4, -68, 10), (-4, -102, 9), (4, -136, 8), (0, -178, 0)), ICE)
    _grip(f, BLUE, SILVER)
    _guard(f, SILVER, 28, 12, BLUE)


def briar(f):
    _blade(f, symmetric("M0 -170 C34 -120 24 -60 8 0 L0 0"), GREEN)
    f.fill(union(line(1.6, (0, y), (12, y - 16)) for y in (-60, -84, -108)).paired(), GREEN.light)
    _grip(f, pommel=GREEN)
    for _ in f.sides():
        f.solid(petal(14, 2, 26, 15, 140), GREEN, 0.7)
        f.solid(limb((0, 0, 6), (24, 0, 4.5), (36, -12, 3.5), (27, -21, 2.5), (23, -13, 1.5)), WOOD, depth=2)
    f.icon("flower", 0, 0, 24)


def sunsliver(f):
    _blade(f, _straight(6.5, 190), IVORY)
    _grip(f, IVORY, length=50)
    f.icon("sun", 0, -2, 62)


def nightpick(f):
    _blade(f, path("M-10 0 C-22 -50 -14 -100 26 -138 C10 -90 20 -50 11 0"), PURPLE)
    _grip(f, NIGHT, None)
    _guard(f, SILVER, 24, 8, PURPLE)
    f.solid(CRESCENT.moved(-50, -50).rotated(135).scaled(0.36).moved(0, 55), GOLD)


def caldera(f):
    for _ in f.sides():
        f.flame(22, -12, 52, 28)
    _blade(f, symmetric("M0 -206 L29 -168 L24 -120 L30 -112 L22 -62 L28 -54 L18 0 L0 0"), BASALT)
    crack = line(5, (0, -6), (-6, -44), (6, -76), (-6, -112), (5, -144), (0, -180)) + line(3, (6, -76), (16, -94)) + line(3, (-6, -112), (-16, -136))
    f.picture.stroke(crack, rgba(RED, 0.8), 5).fill(crack, linear(ORANGE.mid, YELLOW.light))
    _grip(f, RED, BASALT, 52)
    _guard(f, BASALT, 44, -16, ORANGE)


def deepwinter(f):
    _blade(f, symmetric("M0 -210 L15 -168 L11 -146 L24 -156 L15 -104 L29 -114 L17 -58 L32 -68 L14 0 L0 0"), ICE)
    _grip(f, BLUE, ICE, 48)
    for angle in (115, 60, 88):
        f.solid(polygon((0, 0), (8, -30), (0, -54), (-8, -30)).rotated(angle).paired(), ICE.mixed(BLUE, 0.3), 0.8, 2)
    f.icon("snow", 0, 0, 38)


def heartwood(f):
    _blade(f, symmetric("M0 -204 Q30 -176 26 -130 L19 0 L0 0"), WOOD.mixed(GOLD, 0.3))
    f.solid(limb((-20, -14, 3.5), (22, -48, 3.5), (-24, -92, 3), (24, -134, 2.6), (-10, -170, 1.5)), GREEN, 0.7, 1.5)
    _grip(f, GREEN, WOOD, 52)
    _guard(f, WOOD, 44, -14, TEAL)
    for x, y in ((22, -48), (-24, -92), (24, -134), (-44, -16), (44, -16)):
        f.solid(petal(x, y, 26, 14, 50 if x > 0 else -50), GREEN, 0.7)
        f.icon("flower", x, y, 22)


def stormcrown(f):
    _blade(f, polygon((-12, 0), (-24, -74), (-8, -68), (-22, -144), (-6, -138), (2, -212), (22, -112), (8, -118), (24, -46), (10, -52), (14, 0)), YELLOW)
    _grip(f, BLUE, length=54)
    f.icon("crown", 0, -8, 68)


def last_page(f):
    _blade(f, symmetric("M0 -204 Q8 -150 32 -108 Q14 -70 18 0 L0 0"), NIGHT.mixed(PURPLE, 0.4))
    f.fill(rect(-1.2, -196, 2.4, 90) + ring(0, -100, 9, 2.5) + limb((12, -10, 1), (11, -66, 1.4), (24, -108, 1.4), (6, -156, 0.5)).paired(), GOLD)
    f.fill(circle(0, -100, 6.5), INK)
    _grip(f, PURPLE, length=52)
    f.icon("open_book", 0, 0, 70, PURPLE)
    f.icon("water", 30, -160, 18, PURPLE)
    f.icon("water", 46, -132, 13, PURPLE)


def prism_sovereign(f):
    f.feathered_wings(8, 6, 0.5, IVORY, GOLD, 12)
    blade = symmetric("M0 -216 L23 -176 L17 -40 L24 -26 L10 0 L0 0")
    _blade(f, blade, IVORY)
    f.fill(blade, linear(*(rgba(colour, 0.42) for colour in RAINBOW)))
    for i, jewel in enumerate((RED, BLUE, GREEN, YELLOW, PURPLE)):
        f.gem(0, -160 + 29 * i, 7, jewel)
    _grip(f, BLUE, length=52)
    _guard(f, GOLD, 30, -8, ICE)


DESIGNS = dict(enumerate((apprentice, kindling, brookblade, briar, sunsliver, nightpick, caldera, deepwinter, heartwood,
                          stormcrown, last_page, prism_sovereign), 101))


def build():
    for row in read("mst_arms"):
        number = row["arm_id"]
        if number not in DESIGNS:
            raise ContentError(f"sword {number} has no design")
        figure = Figure(row["color"], 1)
        with figure.placed(-50, -50, 1.1, 36):
            DESIGNS[number](figure)
        drawing = figure.picture.trimmed()
        thumbnail = tile(figure.body, row["rare"]).put(drawing, scale=THUMBNAIL * 0.88 / drawing.height)
        save_tile(thumbnail, cdn(f"Images/Swords/ThumbSword{number:03}.png"))
        whole = Picture(_HEIGHT).put(drawing, scale=min(0.7, _HEIGHT * 0.88 / drawing.height))
        if row["rare"] >= _GLOWING_RARITY:
            whole = whole.glowing(figure.body, 9, 1.4)
        whole.save(cdn(f"Images/Swords/Sword{number:03}.png"))
