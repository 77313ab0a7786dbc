"""Creatures with wings, and those that need none to float."""

from kit.picture import linear
from kit.shapes import circle, ellipse, limb, path, polygon, rect, ring, symmetric, union
from kit.style import (BLUE, BRONZE, GOLD, ICE, INK, IRON, IVORY, NIGHT, ORANGE, PARCHMENT, PINK, PURPLE, RED, TEAL, WOOD,
                       YELLOW, tone)

from .beasts import CREAM, FAWN, SHADOW
from .figure import ROUND_HEAD, fur, petal, puffs

_PHOENIX_COLOUR = 1


def _talons(f, x, top, size=1.0):
    for _ in f.sides():
        toes = union(limb((x, -7, 3.5 * size), (x + dx * size, -1, 2.6 * size)) for dx in (-11, 0, 11))
        f.solid(limb((x, top, 4 * size), (x, -7, 3.5 * size)) + toes, ORANGE, 0.8, 1.5)


def _beak(f, y, size=1.0, hooked=False):
    with f.placed(0, y, size):
        f.solid(symmetric("M0 0 L10 2 Q7 15 0 16"), tone(ORANGE.dark), 0.8, 0)
        f.solid(symmetric("M0 -9 Q11 -8 13 2 Q6 8 0 24" if hooked else "M0 -7 Q9 -6 13 2 Q6 8 0 10"), GOLD if hooked else ORANGE, 0.8)


def _breast(f, top, rows, colour):
    for row in range(rows):
        for column in range(-1, 2 - row % 2):
            x, y = 17 * (column + row % 2 / 2), top + 12 * row
            f.stroke((x - 5, y), (x, y + 5), (x + 5, y), width=2.6, colour=colour)


def _chick(f):
    _talons(f, 18, -24)
    f.icon("bolt", 4, -128, 52, ORANGE, 8)
    for _ in f.sides():
        f.solid(petal(44, -62, 40, 26, 70), f.body)
    with f.head(0, -64, 1, -5):
        body = fur(0, 0, 52, 48, 9, 0.07)
        f.solid(body, f.body)
        f.marking(ellipse(0, 42, 34, 22), body, IVORY)
        f.eyes(-6, 22, 10, WOOD)
        f.blush(11, 35)
        _beak(f, 7, 0.9)


def _rooster(f):
    for angle, material in ((85, TEAL), (55, BLUE), (25, TEAL)):
        with f.placed(26, -66, 1, angle):
            f.solid(polygon((-8, 0), (-20, -48), (-4, -44), (-16, -84), (0, -78), (2, -122), (22, -62), (8, -66), (18, -30), (6, -32), (10, 0)), material)
    _talons(f, 16, -40, 1.1)
    f.solid(ellipse(0, -70, 44, 42), f.body)
    _breast(f, -66, 3, f.body.dark)
    for _ in f.sides():
        for angle in (165, 145, 125):
            f.solid(petal(34, -92, 54, 22, angle), ORANGE, 0.8)
    f.solid(fur(0, -108, 33, 27, 6, 0.35), IVORY)
    with f.head(0, -140, 0.76, -6):
        f.solid(union(petal(0, -30, 54 - abs(angle) / 3, 26, angle) for angle in (-42, -12, 18, 48)), RED)
        f.solid(ROUND_HEAD.scaled(0.9, 1), IVORY)
        f.solid(ellipse(7, 36, 8, 14).paired(), RED, 0.8)
        f.eyes(-4, 24, 11, ORANGE, 0.6)
        _beak(f, 14, 1.25)


def _raptor(f, coat, tips, hood, crest):
    f.feathered_wings(22, -124, 1.28, coat, tips, -6)
    _talons(f, 20, -44, 1.3)
    body = symmetric("M0 -160 C52 -156 50 -80 30 -42 Q16 -30 0 -38")
    f.solid(body, coat)
    f.marking(ellipse(0, -90, 28, 48), body, CREAM)
    _breast(f, -98, 3, CREAM.dark)
    f.solid(fur(0, -138, 33, 26, 6, 0.35), hood)
    with f.head(0, -168, 0.76):
        crest()
        f.solid(symmetric("M0 -44 C26 -44 38 -34 64 -40 Q58 -24 50 -16 L60 -10 C52 28 24 44 0 46"), hood)
        f.eyes(-2, 24, 11, TEAL, 0.8)
        _beak(f, 16, 1.35, hooked=True)
        f.gem(0, -26, 6, TEAL)


def _roc(f):
    for angle in (-32, 32, -12, 12):
        f.solid(petal(0, -64, 66, 26, 180 + angle), WOOD, 0.8)
    for _ in f.sides():
        f.icon("bolt", 112, -24, 54, angle=-10)
        f.solid(puffs(100, -66, 42, 15), IRON.mixed(ICE, 0.25), depth=8)
    _raptor(f, FAWN.mixed(YELLOW, 0.5), WOOD, IVORY, lambda: f.solid(union(petal(0, -30, 50, 20, angle) for angle in (-24, 0, 24)), YELLOW))


def _phoenix(f):
    f.halo(-166, 104, ORANGE)
    for _ in f.sides():
        for x, y in ((136, -34), (82, -14)):
            f.solid(limb((6, -66, 8), (x * 0.4, y + 8, 8), (x * 0.8, y + 12, 6), (x, y, 4)), RED, 0.8, 3)
            f.flame(x - 4, y + 4, 50, 50)

    def crest():
        for angle in (-38, 38, 0):
            f.flame(angle * 0.4, -32, 72 - abs(angle) / 2, angle)

    _raptor(f, RED, YELLOW.mixed(ORANGE, 0.4), RED.mixed(ORANGE, 0.4), crest)


def bird(f):
    f.by_stage(_chick, _rooster, _phoenix if f.colour == _PHOENIX_COLOUR else _roc)(f)


def owl(f):
    coat, grand = f.by_stage(FAWN, FAWN.mixed(YELLOW, 0.55), CREAM), f.stage == 3
    if grand:
        f.halo(-150, 106)
        f.icon("sun", 0, -152, 190)
        f.feathered_wings(30, -88, 1.2, IVORY, GOLD)
    _talons(f, 20, -20, 1.1)
    body = ellipse(0, -62, 52, 54)
    f.solid(body, coat)
    f.marking(ellipse(0, -50, 36, 42), body, IVORY)
    _breast(f, -58, 3, GOLD.dark)
    for _ in f.sides():
        if grand:
            robe = path("M10 -100 L44 -104 Q68 -50 70 -8 Q46 0 28 -8 Q32 -60 10 -100")
            f.solid(robe, NIGHT.mixed(BLUE, 0.4))
            f.solid(limb((10, -98, 3), (26, -56, 3.5), (28, -8, 3.5)), GOLD, 0.6, 0)
            f.icon("star", 48, -34, 18)
        else:
            f.solid(petal(42, -98, 78, 36, 166), WOOD.mixed(coat, 0.4))
    with f.head(0, -124, 1.08, 0 if grand else 8):
        f.solid(ROUND_HEAD + petal(30, -22, 50, 28, 42).paired(), coat)
        f.solid(circle(22, 2, 26).paired(), IVORY, 0, 3)
        for _ in f.sides():
            f.glow(23, 1, 30, YELLOW)
            f.solid(limb((4, -14, 2), (24, -24, 5), (52, -34, 0)), GOLD if grand else WOOD, 0.6, 0)
        f.eyes(2, 23, 14.5, YELLOW, 0.35 if grand else 0)
        _beak(f, 16, 0.7, hooked=True)
        if grand:
            f.gem(0, -32, 7, BLUE)


def bat(f):
    f.leathery_wings(34, -70, f.by_stage(0.52, 0.88), SHADOW, f.by_stage(PURPLE.mixed(PINK, 0.4), PURPLE.mixed(RED, 0.4)))
    for _ in f.sides():
        f.solid(limb((14, -36, 6), (17, -12, 4)) + union(petal(17, -14, 14, 6, angle) for angle in (150, 180, 210)), SHADOW, 0.8, 0)
    if f.stage > 1:
        f.solid(ellipse(0, -52, 30, 32), SHADOW)
        f.solid(fur(0, -62, 28, 18, 5, 0.35), PURPLE.mixed(IVORY, 0.6), 0.8)
    with f.head(0, f.by_stage(-70, -104), f.by_stage(1, 0.92), f.by_stage(7, 0)):
        coat = f.by_stage(f.body, SHADOW)
        f.ears(24, -22, f.by_stage(66, 78), 46, 24, coat, PINK)
        f.solid(fur(0, 0, 47, 41, 8, 0.13), coat)
        f.eyes(-2, 22, 11.5, f.by_stage(YELLOW, RED), f.by_stage(0, 0.85))
        f.fill(ellipse(0, 11, 4.5, 3), PINK)
        f.grin(19, f.by_stage(9, 15), fangs=True)


def _wisp(f):
    mist = ICE.mixed(IVORY, 0.35)
    f.solid(path("M4 -176 C2 -150 54 -152 54 -98 C54 -56 30 -44 36 -26 Q42 -14 60 -16 C30 10 -54 -16 -54 -96 C-54 -136 -26 -140 4 -176"), mist)
    f.solid(limb((44, -78, 9), (66, -84, 6)), mist, depth=3)
    f.glow(-76, -42, 46, YELLOW)
    f.solid(ring(-76, -70, 9, 2.5), BRONZE, 0.6, 0)
    f.solid(rect(-88, -56, 24, 28, 5), YELLOW, 0.8)
    f.solid(polygon((-76, -66), (-60, -54), (-92, -54)) + rect(-90, -30, 28, 6, 2), BRONZE, 0.7, 0)
    f.flame(-76, -33, 17)
    f.solid(limb((-42, -72, 9), (-70, -80, 6)), mist, depth=3)
    with f.head(0, -100, 0.95, -6):
        f.eyes(0, 21, 10.5, BLUE)
        f.blush(17, 33)
        f.grin(16, 7)


def _sorcerer(f):
    f.halo(-160, 116, PURPLE)
    hem = "L108 -14 L88 -26 L80 2 L60 -18 L46 6 L28 -14 L14 8 L0 -8"
    f.solid(symmetric(f"M0 -180 L58 -166 Q104 -110 128 -40 {hem}"), NIGHT.mixed(PURPLE, 0.35))
    for y, reach in ((-70, 4), (-104, 3), (-138, 2)):
        for i in sorted(range(-reach, reach + 1), key=abs, reverse=True):
            with f.placed(i * 17, y - abs(i) * 3, 1, -i * 9):
                f.solid(polygon((-12, 0), (12, 0), (13, 50), (6, 44), (1, 54), (-5, 45), (-13, 51)), PARCHMENT.mixed(IVORY, 0.5), 0.7, 3)
    for _ in f.sides():
        f.solid(path("M20 -150 Q60 -170 92 -196 Q92 -150 70 -128 Q40 -122 20 -150"), SHADOW)
        f.stroke((32, -146), (66, -142), (86, -180), width=4, colour=GOLD.mid)
        f.solid(union(limb((122, -104, 6), (122 + dx, -116, 3.5), (122 + dx * 1.2, -130, 1)) for dx in (-15, -5, 6, 16)), IVORY, 0.8, 2)
        f.flame(122, -132, 48, 0, (PURPLE, PINK))
        with f.placed(138, -226, 1, 24):
            f.solid(rect(-11, -14, 22, 28, 1), IVORY, 0.7, 3)
    f.collar(-140, 30, PURPLE)
    with f.head(0, -186, 0.88):
        f.solid(symmetric("M0 -56 C40 -52 54 -10 56 26 Q30 46 0 52"), SHADOW)
        f.fill(symmetric("M0 -28 C26 -26 38 0 38 18 Q20 36 0 42"), linear("#05020c", INK))
        f.lights(6, 17, 10, PINK)
        f.solid(symmetric("M0 -98 L11 -58 L26 -84 L31 -52 L52 -72 L42 -28 Q20 -38 0 -37"), GOLD, 0.9, 3)
        f.gem(0, -52, 7, PURPLE)


def ghost(f):
    (_sorcerer if f.stage == 3 else _wisp)(f)


def quill(f):
    f.glow(0, -110, 100, GOLD, 0.7)
    f.solid(limb((-34, -4, 1), (-6, 0, 4), (26, -8, 3), (52, -2, 1)), NIGHT, 0.5, 0)
    with f.placed(-34, -6, 1, 18):
        f.solid(symmetric("M0 0 L12 -26 L7 -46 L0 -46"), IRON.mixed(IVORY, 0.6), 0.9)
        f.fill(rect(-0.8, -24, 1.6, 22) + circle(0, -26, 2.6), INK)
        f.solid(path("M0 -44 C30 -50 46 -76 48 -100 L36 -102 L48 -116 C46 -160 24 -190 6 -214 C-14 -190 -34 -170 -42 -140 "
                     "L-30 -134 L-46 -122 C-50 -80 -30 -52 0 -44"), GOLD)
        f.stroke((0, -128), (2, -165), (6, -200), width=4, colour=GOLD.dark)
        with f.head(0, -98, 0.82):
            f.eyes(0, 23, 12, BLUE)
            f.blush(20, 35)
            f.smile(20)
    f.glints((-56, -150, 10), (64, -70, 8))
