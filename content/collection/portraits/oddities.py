"""Creatures of jelly, shell, scale, wood, stone and ink."""

from kit.icons import DROP
from kit.picture import linear
from kit.shapes import blob, circle, ellipse, limb, line, path, polygon, rect, ring, symmetric, union
from kit.style import (BRONZE, GOLD, GREEN, ICE, INK, IRON, IVORY, ORANGE, PARCHMENT, PINK, PURPLE, RED, SILVER, TEAL,
                       WOOD, YELLOW, Tone, tone)

from .beasts import CREAM
from .figure import ROUND_HEAD, petal, puffs

BASALT = Tone("#86687a", "#4d3645", "#2a1a28", "#120810")
SANDSTONE = Tone("#fff0bd", "#e3ba6e", "#a87838", "#40260e")


def slime(f):
    jelly = f.body.mixed(ORANGE, 0.35)
    body = symmetric("M0 -100 C44 -98 70 -54 70 -26 C70 0 36 2 0 2")
    if f.stage > 1:
        body += ellipse(56, -8, 30, 10).paired()
        for _ in f.sides():
            f.solid(limb((36, -80, 12), (60, -98, 9), (62, -126, 0)), CREAM, depth=4)
    f.flame(0, -92, f.by_stage(52, 58), 6)
    f.solid(body, jelly)
    f.glow(0, -22, 48, YELLOW, 0.8)
    if f.stage > 1:
        for crust in (path("M-58 -62 Q-44 -98 -8 -103 L-4 -84 L-20 -72 L-36 -76 L-46 -58"),
                      path("M2 -103 Q44 -98 60 -60 L44 -62 L34 -76 L16 -72 L5 -84")):
            f.solid(crust, BASALT, 0.8, 3)
    else:
        f.fill(limb((-50, -52, 2), (-40, -72, 5), (-24, -85, 2)), "#ffffffb0")
    with f.head(0, -46, 1.05):
        f.eyes(0, 23, 11, YELLOW if f.stage > 1 else WOOD, f.by_stage(0, 0.7))
        f.blush(16, 40)
        f.grin(17, f.by_stage(9, 16), fangs=f.stage > 1)


def _claw(f, x, y, size):
    f.solid(limb((44, -46, 7), (x - 4, -52, 7), (x, y, 6)), f.body, depth=3)
    with f.placed(x, y, size, 12):
        f.solid(path("M-6 -8 Q-26 -20 -16 -46 Q-12 -28 2 -22"), f.body.mixed(ICE, 0.5))
        f.solid(path("M0 6 C-22 2 -18 -18 -2 -22 Q8 -34 0 -56 C34 -44 34 2 0 6"), f.body.mixed(ICE, 0.25))


def crab(f):
    for _ in f.sides():
        for i in range(3):
            f.solid(limb((30, -30, 6), (72 - i * 14, -30 + i * 5, 6), (82 - i * 20, 0, 1.5)), tone(f.body.dark).mixed(f.body, 0.5), depth=2)
    _claw(f, 72, -68, 0.8)
    with f.placed(0, 0, flip=True):
        _claw(f, *f.by_stage((72, -68, 0.8), (80, -72, 1.65)))
    if f.stage > 1:
        f.solid(limb((14, -84, 7), (20, -112, 6), (12, -136, 4)) + limb((19, -106, 5), (38, -116, 5), (42, -132, 4))
                + limb((-10, -84, 5), (-16, -112, 4)), PINK, depth=3)
    shell = blob((0, -92), (44, -82), (62, -52), (40, -22), (0, -16), (-40, -22), (-62, -52), (-44, -82))
    f.solid(shell, f.body)
    f.marking(ellipse(0, -16, 50, 22), shell, IVORY)
    f.fill(circle(-26, -80, 4) + circle(-12, -84, 2.5) + circle(30, -78, 3), f.body.light)
    with f.head(0, -58, 1):
        f.eyes(0, 22, 10.5, TEAL, f.by_stage(0, 0.6))
        f.blush(13, 39)
        f.smile(13)
    if f.stage > 1:
        f.icon("star", 42, -82, 24, ORANGE, 15)
    else:
        f.bubbles((14, -108, 10), (-8, -126, 7), (22, -140, 5))


def mushroom(f):
    old = f.stage > 1
    if old:
        f.solid(limb((-66, 0, 3), (-68, -60, 3.5), (-76, -84, 5), (-64, -90, 4)), WOOD, depth=2)
    for _ in f.sides():
        f.paw(20, 16, WOOD)
        f.solid(limb((32, -46, 8), (f.by_stage(52, 64), -40, 7)), CREAM, depth=3)
    f.solid(symmetric("M0 -104 L30 -104 C44 -60 52 -10 0 -10"), CREAM)
    with f.head(0, -62, 0.85):
        f.look_at(0, -26, 84)
        if old:
            f.solid(symmetric("M0 14 L36 10 Q40 40 22 48 L18 42 Q12 62 0 68"), IVORY)
            f.solid(petal(0, 15, 38, 17, 105).paired(), IVORY, 0.7)
        f.eyes(0, 21, f.by_stage(11, 9), WOOD, f.by_stage(0, 0.3))
        if not old:
            f.blush(18, 33)
            f.grin(17, 7)
    with f.placed(0, -94, f.by_stage(1, 1.3), f.by_stage(-7, 4)):
        cap = symmetric("M0 -66 C44 -66 72 -26 74 -6 Q72 8 44 5 Q20 0 0 0").scaled(1, f.by_stage(1, 0.85))
        f.solid(cap, f.body)
        f.marking(ellipse(-30, -36, 14, 11) + ellipse(16, -52, 11, 8) + ellipse(44, -20, 13, 10) + circle(2, -20, 7) + circle(-60, -10, 8), cap, IVORY)
        if old:
            f.icon("mushroom", 36, -56, 26, angle=24)


def beetle(f):
    for _ in f.sides():
        for i in range(3):
            f.solid(limb((36, -50 + i * 8, 6), (88 - i * 18, -52 + i * 14, 5.5), (98 - i * 26, 0, 2)), BASALT, depth=2)
        f.solid(path("M1 -140 C60 -142 84 -90 72 -40 Q40 -24 1 -36"), f.body)
        for x, y, angle in ((30, -122, 10), (54, -108, 40), (72, -84, 70)):
            f.solid(petal(x, y, 22, 11, angle), CREAM, 0.7, 0)
        f.solid(limb((6, -116, 3), (34, -120, 4), (60, -100, 4), (76, -66, 3)), WOOD, 0.7, 2)
    f.icon("flower", 56, -102, 26, RED)
    with f.head(0, -56, 0.92):
        f.look_at(0, -22, 82)
        f.solid(ROUND_HEAD, TEAL.mixed(GREEN, 0.5))
        f.solid(symmetric("M0 -112 Q10 -118 14 -140 Q34 -116 9 -92 Q8 -50 17 -24 Q10 -12 0 -12"), BRONZE, depth=4)
        f.eyes(4, 26, 11, YELLOW, 0.55)
        f.smile(25, 9)


def golem(f):
    def block(x, y, width, height, angle=0):
        with f.placed(x, y, 1, angle):
            f.solid(rect(-width / 2, -height / 2, width, height, 9), SANDSTONE)
            f.fill(line(1.6, (width * 0.2, -height / 2), (width * 0.12, -height * 0.3), (width * 0.26, -height * 0.18)), SANDSTONE.dark)

    for _ in f.sides():
        block(26, -36, 30, 30)
        block(30, -13, 44, 26)
        block(76, -92, 28, 36, -10)
        block(84, -54, 46, 50, -4)
    block(0, -56, 66, 28)
    block(0, -102, 104, 76)
    for _ in f.sides():
        block(68, -128, 48, 42, 14)
    f.fill(circle(0, -98, 24), SANDSTONE.ink)
    f.glow(0, -98, 52, YELLOW)
    f.icon("sun", 0, -98, 40)
    with f.head(0, -158, 0.85):
        f.look_at(0, 14, 78)
        f.icon("herb", -18, -44, 34)
        block(0, 0, 76, 60)
        f.fill(rect(-30, -8, 60, 22, 8), SANDSTONE.ink)
        f.lights(2, 15, 8)


def knight(f):
    steel = SILVER.mixed(IRON, 0.45)
    f.solid(symmetric("M0 -124 L40 -120 Q66 -70 74 -12 L54 -22 L42 -6 L22 -20 L0 -10"), tone(f.body.dark))
    for _ in f.sides():
        f.solid(rect(10, -46, 22, 34, 6), steel)
        f.solid(path("M8 0 L8 -18 Q36 -26 42 0"), steel)
        f.solid(path("M2 -66 L32 -68 L40 -42 L6 -36"), steel)
    f.solid(symmetric("M0 -122 L38 -120 Q42 -84 26 -66 L0 -60"), steel)
    f.gem(0, -92, 8, f.body)
    f.icon("sword", -70, -116, 104, angle=-52)
    for _ in f.sides():
        f.solid(path("M28 -124 Q64 -138 68 -98 Q44 -94 28 -124"), steel)
    f.solid(circle(-64, -72, 11), steel)
    f.icon("shield", 58, -68, 70, f.body, 6)
    with f.head(0, -152, 0.8, -5):
        f.solid(limb((0, -44, 6), (12, -70, 15), (48, -68, 14), (72, -36, 0)), f.body, depth=6)
        f.solid(symmetric("M0 -50 C36 -48 48 -20 46 22 Q24 40 0 46"), steel)
        f.fill(symmetric("M0 -2 L38 -14 L36 10 L8 16 L6 36 L0 38"), INK)
        f.solid(limb((-44, -18, 3), (0, -6, 4), (44, -18, 3)) + rect(-3.5, -50, 7, 44, 3), GOLD, 0.6, 0)
        f.lights(5, 20, 7.5, PINK)


def tree(f):
    for _ in f.sides():
        f.solid(limb((40, -110, 16), (92, -92, 11), (124, -116, 8), (130, -146, 1)) + limb((118, -108, 6), (146, -116, 4), (158, -132, 1))
                + limb((108, -100, 6), (108, -126, 4), (102, -142, 1)), WOOD, depth=5)
        f.solid(petal(146, -116, 24, 14, 130), GREEN, 0.7)
    f.solid(symmetric("M0 -190 L56 -190 C46 -130 54 -70 66 -42 Q80 -16 104 -2 Q76 4 58 -12 L56 4 Q30 0 20 -22 L0 -18"), WOOD)
    for _ in f.sides():
        f.stroke((46, -104), (48, -64), (64, -24), width=3, colour=WOOD.dark)
    for x, y, rx, ry, shade in ((-84, -190, 38, 22, 0.5), (84, -190, 38, 22, 0.5), (0, -226, 62, 26, 0.2), (-42, -188, 32, 14, 0), (44, -190, 32, 14, 0)):
        f.solid(puffs(x, y, rx, ry), GREEN.mixed(tone(GREEN.dark), shade), depth=9)
    for x, y in ((-88, -196), (-20, -232), (36, -222), (92, -184)):
        f.solid(circle(x, y, 6.5), RED, 0.7)
    with f.head(0, -116, 1.1):
        f.fill(path("M6 -12 L42 -30 Q46 2 24 2 Q12 2 6 -12").paired(), WOOD.ink)
        f.lights(-11, 26, 9)
        f.fill(symmetric("M0 18 L10 26 L18 14 L28 22 L38 10 Q42 56 22 64 L14 54 L6 68 L0 62"), linear(INK, "#1d3a18"))
        f.glow(0, 46, 26, GREEN, 0.8)
        f.solid(puffs(0, 72, 26, 5), GREEN, 0.7, 3)
    f.icon("mushroom", -72, -30, 30, angle=-24)


def serpent(f):
    f.solid(limb((70, -24, 16), (124, -40, 12), (136, -80, 7), (122, -106, 1)), f.body, depth=5)
    f.gem(122, -110, 10, PINK)
    for y, half in ((-20, 82), (-52, 60)):
        f.solid(limb((-half, y - 6, 20), (0, y + 2, 22), (half, y - 6, 20)), f.body, depth=9)
        for i, x in enumerate(range(-half + 6, half, 36)):
            f.gem(x, y - 3, 6.5, (GOLD, PINK, TEAL)[i % 3])
    hood = symmetric("M0 -244 C60 -246 100 -206 88 -166 C78 -134 36 -116 22 -90 L0 -90")
    f.solid(hood, f.body)
    f.marking(hood.scaled(0.8, about=(0, -160)), hood, TEAL.mixed(ICE, 0.3))
    for _ in f.sides():
        f.gem(58, -184, 9, PINK)
        f.gem(46, -148, 6, GOLD)
    spine = ((0, -180), (-6, -130), (8, -96), (0, -70))
    f.solid(limb(*((x, y, 23) for x, y in spine)), f.body, depth=5)
    f.fill(limb(*((x, y, 14) for x, y in spine)), linear(CREAM.dark, CREAM.mid, CREAM.light))
    for x, y in ((-6, -134), (-2, -118), (6, -102), (7, -86), (2, -72)):
        f.stroke((x - 13, y), (x, y + 4), (x + 13, y), colour=CREAM.dark)
    with f.head(0, -194, 0.9):
        f.solid(symmetric("M0 -42 C34 -42 54 -22 50 4 C46 26 28 48 0 50"), f.body)
        f.eyes(-4, 26, 11, YELLOW, 0.85)
        f.grin(22, 17, fangs=True)
        f.solid(line(3.5, (0, 36), (0, 56), (-6, 66)) + line(3.5, (0, 56), (6, 66)), RED, 0.5, 0)
        f.fill(circle(7, 13, 2).paired(), INK)
        f.crown(-38, 42)
    for x in (-112, -92, 104):
        f.icon("coin", x, -6 - x % 7, 22)


def whale(f):
    f.halo(-132, 116, ICE)
    for x, y, size, angle in ((70, -122, 48, 34), (-70, -158, 52, -28), (38, -144, 70, 20), (-38, -168, 78, -10), (2, -164, 96, 6)):
        with f.placed(x, y + 8, size / 100, angle):
            f.solid(polygon((0, -100), (20, -68), (15, 10), (-15, 10), (-20, -68)), ICE, depth=0)
            f.fill(polygon((0, -100), (20, -68), (15, 10), (2, 10)), "#3f86dc60")
    f.solid(petal(-104, -60, 56, 32, 235), tone(f.body.dark))
    f.solid(petal(134, -142, 58, 36, -28) + petal(134, -142, 58, 36, 62), f.body)
    body = path("M-134 -96 C-134 -186 10 -190 66 -124 C96 -92 122 -110 126 -148 L144 -142 C156 -60 80 -22 -20 -22 C-90 -22 -134 -44 -134 -96")
    f.solid(body, f.body)
    f.marking(path("M-140 -88 Q-60 -58 10 -84 Q50 -50 130 -70 L130 0 L-140 0"), body, IVORY.mixed(ICE, 0.35))
    for x in (-96, -70, -44, -18):
        f.stroke((x, -64), (x + 6, -46), (x + 20, -30), colour=ICE.dark)
    f.solid(petal(26, -66, 72, 38, 140), f.body)
    with f.head(-58, -106, 1.2):
        f.eyes(0, 33, 9.5, ICE, 0.2)
        f.blush(15, 47)
        f.grin(18, 13)
        f.icon("snow", 0, -30, 26)
    for _ in f.sides():
        f.solid(puffs(74, -10, 46, 8, 11), ICE.mixed(IVORY, 0.5), 0.8, 5)
    f.glints((-130, -186, 11), (96, -214, 9))


def inkpot(f):
    glass = ICE.mixed(IVORY, 0.5)
    splash = union(DROP.moved(-50, -5).scaled(size * 0.7, size).rotated(180 + angle).moved(0, -100) for angle, size in ((-48, 0.5), (42, 0.46), (-4, 0.66)))
    f.solid(splash + circle(-44, -150, 5) + circle(36, -156, 6), f.body, depth=5)
    for _ in f.sides():
        f.paw(26, 14, f.body)
    bottle = symmetric("M0 -104 L22 -104 L22 -90 Q58 -88 58 -58 L58 -24 Q58 -8 40 -8 L0 -8")
    f.solid(bottle, glass)
    f.marking(path("M-60 -72 Q-30 -84 0 -74 Q30 -66 60 -78 L60 0 L-60 0"), bottle.scaled(0.9, about=(0, -52)), f.body)
    f.fill(limb((-46, -30, 1.5), (-47, -58, 3.5), (-36, -77, 1.5)), "#ffffffc0")
    f.solid(rect(-29, -110, 58, 14, 6), GOLD)
    with f.head(0, -48, 0.95):
        f.look_at(0, -28, 84)
        f.eyes(0, 21, 11)
        f.blush(16, 36)
        f.grin(16, 7)


def worm(f):
    f.solid(rect(-96, -16, 192, 16, 5), RED)
    for _ in f.sides():
        f.solid(path("M0 -8 Q40 -20 90 -12 L80 -44 Q36 -54 0 -36"), PARCHMENT)
        for y in (-36, -26):
            f.stroke((16, y + 4), (44, y - 3), (74, y), colour=PARCHMENT.dark)
    for x, y, radius in ((66, -54, 14), (46, -48, 18), (20, -46, 21), (-8, -52, 24), (-20, -78, 25)):
        f.solid(circle(x, y, radius), f.body)
        f.fill(circle(x + 4, y + 2, radius * 0.24), YELLOW)
    with f.head(-18, -122, 0.88, -8):
        f.solid(ROUND_HEAD, f.body)
        f.eyes(2, 23, 10, WOOD)
        f.blush(25, 36)
        f.smile(26)
        f.solid(ring(23, 2, 19, 2.5).paired() + rect(-5, -2, 10, 2.5), GOLD, 0.5, 0)
        f.solid(rect(-26, -54, 52, 20, 6) + polygon((0, -72), (56, -56), (0, -42), (-56, -56)), IRON.mixed(PURPLE, 0.2), depth=4)
        f.solid(line(2, (0, -58), (46, -52), (47, -34)) + petal(47, -18, 18, 9, 0), GOLD, 0.5, 0)
