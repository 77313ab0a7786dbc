"""Creatures on four legs."""

from kit.icons import CRESCENT
from kit.picture import linear, radial
from kit.shapes import circle, ellipse, limb, path, polar, polygon, rect, symmetric, union
from kit.style import (BLUE, GOLD, GREEN, ICE, INK, IVORY, ORANGE, PINK, PURPLE, RED, SILVER,
                       TEAL, WOOD, YELLOW, Tone, rgba, tone)

from .figure import CHEEKED_HEAD, ROUND_HEAD, fur, petal, puffs

CREAM = Tone("#fffbe6", "#ffe7b0", "#e0ac6a", "#4a2410")
FAWN = Tone("#ffd9a0", "#dc9a55", "#9a5a2e", "#38190c")
SHADOW = Tone("#9a80dc", "#553d96", "#2c1d5c", "#100824")
ASH = Tone("#d5d5e2", "#8b8ca3", "#51506b", "#1a1826")
MOONLIT = Tone("#ffffff", "#efe6ff", "#ab98dc", "#2b1a52")


def dragon(f):
    height, scale, fierce = f.by_stage((70, 1.1, 0), (104, 0.9, 0.45), (122, 0.88, 0.8))
    neck = -height - 22 * scale
    if f.stage == 3:
        f.halo(-150, 104, ORANGE)
    f.leathery_wings(22, -height * 0.66, f.by_stage(0.46, 0.85, 1.3), f.body, f.by_stage(ORANGE, ORANGE, tone(f.body.dark)), -8)
    reach = f.by_stage(0.8, 1, 1.25)
    with f.placed(0, 0, reach):
        f.solid(limb((20, -18, 17), (66, -14, 12), (92, -34, 8), (92, -58, 4)), f.body, depth=5)
        f.flame(92, -54, 42, 8)
    width = f.by_stage(36, 40, 48)
    f.seated(f.body, CREAM, height, width, forelegs=False)
    for step in range(1, 5):
        y, half = -height * 0.16 * step, width * (0.5 - 0.05 * (step - 2.5) ** 2)
        f.stroke((-half, y), (0, y + 4), (half, y), colour=CREAM.dark)
    for _ in f.sides():
        f.solid(union(petal(width * 0.5 + dx, -height * 0.4, 13, 6, 200) for dx in (-4, 2, 8)), IVORY, 0.6, 0)
        f.solid(limb((width * 0.72, -height * 0.66, 9), (width * 0.84, -height * 0.5, 9), (width * 0.55, -height * 0.42, 8)), f.body, depth=3)
    with f.head(0, neck, scale, f.by_stage(-7, 5, 0)):
        for angle in (-105, 105, -70, 70, -35, 35, 0) if f.stage == 3 else ():
            f.flame(*polar(0, 0, 34, angle), 70, angle * 0.8)
        for _ in f.sides():
            f.solid(path("M42 -16 L78 -24 Q68 -12 76 -2 Q64 2 68 16 L44 16").scaled(f.by_stage(0.88, 1)), ORANGE)
            horn = f.by_stage(((26, -34, 9), (32, -48, 6), (33, -58, 1)), ((26, -32, 10), (44, -54, 8), (48, -84, 0)),
                              ((26, -30, 12), (54, -50, 10), (62, -80, 6), (50, -104, 0)))
            f.solid(limb(*horn), f.by_stage(CREAM, CREAM, GOLD), depth=4)
        f.solid(petal(0, -36, 24, 16, 0), ORANGE)
        f.solid(ROUND_HEAD + ellipse(0, 26, 34, 23), f.body)
        f.marking(ellipse(0, 33, 32, 21), ellipse(0, 26, 34, 23), CREAM)
        f.eyes(-3, 26, 12, f.by_stage(ORANGE, YELLOW), fierce)
        f.fill(ellipse(9, 20, 2.2, 3).paired(), INK)
        f.grin(29, f.by_stage(10, 13, 16), fangs=True)
        if f.stage == 1:
            f.blush(16, 41)
        if f.stage == 3:
            f.crown(-40, 50)


def _wave(f, size):
    with f.placed(0, 0, size):
        crest = path("M20 -6 C90 6 128 -30 122 -78 C118 -118 66 -126 56 -92 C74 -102 90 -90 84 -70 C78 -48 50 -44 20 -44")
        f.solid(crest, TEAL.mixed(BLUE, 0.3))
        f.stroke((50, -22), (92, -38), (106, -78), width=5, colour=ICE.light)
        f.solid(union(circle(x, y, r) for x, y, r in ((58, -94, 8), (69, -107, 10), (86, -112, 11), (103, -107, 9), (115, -95, 7))), IVORY, 0.7, 3)


def otter(f):
    height, scale, fierce = f.by_stage((72, 1.1, 0), (108, 0.92, 0.25), (122, 0.9, 0.55))
    if f.stage == 1:
        f.solid(limb((20, -16, 16), (62, -16, 14), (84, -44, 2)), f.body, depth=5)
    elif f.stage == 2:
        _wave(f, 0.95)
    else:
        f.halo(-146, 96, ICE)
        for _ in f.sides():
            _wave(f, 1.3)
        f.solid(ellipse(0, -4, 112, 20), TEAL.mixed(BLUE, 0.3))
        f.stroke((-92, -2), (-40, 10), (40, 10), (92, -2), width=4, colour=ICE.light)
    f.seated(f.body, IVORY, height, 37, forelegs=False)
    if f.stage == 3:
        f.solid(rect(-67, -190, 6, 186, 3) + limb((-84, -212, 0), (-83, -184, 4), (-64, -172, 4), (-45, -184, 4), (-44, -212, 0))
                + petal(-64, -180, 48, 13, 0), GOLD, 0.8, 2)
        f.solid(limb((-26, -84, 10), (-46, -72, 9), (-63, -80, 9)), f.body, depth=3)
        f.solid(limb((28, -84, 10), (44, -64, 9), (30, -50, 8)), f.body, depth=3)
        f.collar(-96, 27, TEAL)
    else:
        f.icon(f.by_stage("water", "mana"), 0, -height * 0.42, f.by_stage(46, 38), f.by_stage(ICE, TEAL))
        for _ in f.sides():
            f.solid(limb((28, -height * 0.62, 9), (30, -height * 0.44, 9), (18, -height * 0.38, 8)), f.body, depth=3)
    with f.head(0, -height - 20 * scale, scale, f.by_stage(8, -6, 0)):
        for _ in f.sides():
            if f.stage == 1:
                f.solid(circle(45, -26, 13), f.body)
                f.fill(circle(46, -27, 6), f.body.dark)
            else:
                for angle in (100, 70, 40):
                    f.solid(petal(40, -14, f.by_stage(0, 42, 50), 18, angle), TEAL, 0.8)
            if f.stage == 3:
                f.solid(limb((12, -38, 5), (20, -58, 4.5), (16, -76, 3)) + limb((19, -54, 4), (32, -60, 3.5), (36, -70, 3)), PINK, 0.8, 2)
        head = ROUND_HEAD.scaled(1.04, 0.95)
        f.solid(head, f.body)
        f.marking(ellipse(22, 30, 34, 23).paired() + circle(0, 18, 16), head, IVORY)
        f.fill(ellipse(22, -22, 6, 3.5).paired(), f.body.light)
        f.eyes(-3, 25, 10.5, TEAL, fierce)
        f.muzzle(13, 1.1)
        f.whiskers(22)
        f.blush(18, 39)
        if f.stage == 3:
            f.solid(limb((-24, -37, 4), (0, -41, 5), (24, -37, 4)), GOLD, 0.8, 2)
            f.solid(circle(0, -50, 9), IVORY, 0.8)
    f.bubbles((-74, -60, 9), (-86, -86, 6), (74, -140, 7))


def _antlers(f):
    if f.stage == 1:
        f.solid(limb((12, -38, 3.5), (20, -60, 3.5), (32, -70, 3.5), (39, -60, 3), (31, -56, 2.5)), GREEN, 0.8, 2)
        f.solid(petal(17, -52, 20, 12, -25), GREEN, 0.7)
        return
    with f.placed(14, -36, f.by_stage(0, 0.9, 1.45)):
        if f.stage == 3:
            f.solid(puffs(40, -66, 36, 17), GREEN, depth=7)
        f.solid(limb((0, 0, 5), (16, -24, 4.5), (44, -40, 3.5), (62, -66, 1)) + limb((12, -20, 4), (8, -44, 3), (14, -64, 1))
                + limb((32, -35, 3.5), (32, -56, 2.6), (38, -76, 1)) + limb((42, -39, 3), (60, -38, 2.4), (74, -46, 1)), f.by_stage(0, CREAM, WOOD), 0.8, 2)
        for x, y, angle in ((14, -62, -20), (38, -74, 10), (62, -64, 35), (72, -45, 70)):
            if f.stage == 3:
                f.icon("flower", x, y - 3, 19)
            else:
                f.solid(petal(x, y, 22, 14, angle), GREEN, 0.7)


def deer(f):
    leg, length, girth, scale = f.by_stage((36, 62, 22, 1), (58, 82, 27, 0.82), (62, 94, 32, 0.8))
    coat, back = f.by_stage(FAWN, FAWN, CREAM.mixed(IVORY, 0.5)), -leg - girth * 0.7
    with f.placed(f.by_stage(6, 10, 22), 0):
        f.solid(petal(length - 14, back - girth * 0.4, 32, 20, 40), GREEN)
        f.standing(coat, IVORY, leg, length, girth, tone(WOOD.dark), hooves=True)
        for dx, dy in ((0.3, -0.4), (0.5, -0.5), (0.42, -0.1), (0.66, -0.25)):
            f.fill(petal(length * dx - 8, back + girth * dy + 5, 11, 8, 30), f.by_stage(IVORY, IVORY, GREEN))
        neck = back - girth * 1.25
        if f.stage > 1:
            f.solid(fur(-25, neck + 14, girth * 0.95, girth * 0.72, 6, 0.3), GREEN)
        if f.stage == 3:
            f.gem(-26, neck + 28, 7, PINK)
        with f.head(-26, neck - 26 * scale, scale, f.by_stage(-8, -4, 0)):
            for _ in f.sides():
                _antlers(f)
            f.ears(34, -18, 52, 28, 68, coat, PINK.light)
            head = symmetric("M0 -42 C32 -42 48 -22 46 2 C44 24 24 30 18 41 Q10 50 0 50")
            f.solid(head, coat)
            f.marking(ellipse(0, 40, 22, 20) + ellipse(24, 2, 15, 17).paired(), head, IVORY)
            f.fill(petal(0, -14, 22, 13, 0), GREEN)
            f.eyes(2, 24, 11, GREEN, f.by_stage(0, 0.2, 0.45))
            f.muzzle(29, 0.85)
            f.blush(21, 31, 6)


def _cat_head(f, coat, fierce):
    f.ears(28, -20, 60, 44, 24, coat, PINK.mixed(PURPLE, 0.4))
    f.solid(CHEEKED_HEAD, coat)
    f.marking(ellipse(0, 32, 22, 18), CHEEKED_HEAD, MOONLIT)
    f.eyes(1, 25, 12, YELLOW, fierce)
    f.muzzle(19, 0.85, PINK.dark, fangs=fierce > 0.5)
    f.whiskers(24, MOONLIT.mid)


def _smoky_tail(f, *joints):
    shape = limb(*joints)
    f.glow(*joints[-2][:2], 44, PURPLE, 0.7)
    f.solid(shape, SHADOW, depth=5)
    f.fill(shape, linear(PURPLE.light, (0.3, rgba(PURPLE, 0.8)), (0.7, rgba(PURPLE, 0))))


def cat(f):
    if f.stage < 3:
        _smoky_tail(f, (24, -14, 8), (70, -24, 9), (70, -70, 13), (90, -104, 15), (78, -142, 0))
        f.seated(SHADOW, MOONLIT, 96, 31, MOONLIT)
        f.collar(-76, 22, PURPLE)
        with f.head(0, -118, 0.95, -8):
            _cat_head(f, SHADOW, 0.25)
            f.solid(CRESCENT.moved(-50, -50).scaled(0.24).moved(0, -25), GOLD, 0.5, 0)
        return
    _smoky_tail(f, (80, -84, 8), (122, -96, 10), (124, -140, 15), (146, -176, 12), (138, -206, 0))
    _smoky_tail(f, (76, -90, 8), (84, -128, 10), (66, -164, 15), (84, -200, 12), (74, -230, 0))
    f.standing(SHADOW, MOONLIT, 54, 108, 36, SILVER)
    for x in (52, 30, 8):
        f.solid(path("M-16 -34 Q2 -42 20 -33 Q20 -6 2 6 Q-14 -8 -16 -34").moved(x, -78), SILVER)
        f.gem(x + 2, -96, 4.5, PURPLE)
    f.solid(symmetric("M0 -112 L34 -112 Q34 -72 0 -54").moved(-30, 0), SILVER)
    f.solid(CRESCENT.moved(-50, -50).scaled(0.26).moved(-30, -77), GOLD, 0.5, 0)
    with f.head(-32, -138, 0.95, 4):
        _cat_head(f, SHADOW, 0.85)
        f.solid(symmetric("M0 -66 L11 -42 L38 -44 Q34 -22 14 -18 L0 -2"), SILVER, 0.8)
        f.gem(0, -29, 7, PURPLE)


def _canine_head(f, coat, mask, iris, fierce):
    f.ears(27, -20, 68, 42, 20, coat, f.body.dark)
    head = CHEEKED_HEAD + ellipse(0, 34, 20, 19)
    f.solid(head, coat)
    f.marking(path("M0 6 Q10 8 16 18 Q40 16 70 0 L70 60 L0 60").paired(), head, mask)
    f.eyes(-1, 25, 10.5, iris, fierce)
    f.muzzle(28, 1.05, fangs=fierce > 0.6)


def wolf(f):
    f.flame(94, -112, 44, 10)
    f.solid(limb((56, -72, 8), (86, -84, 17), (96, -116, 6)), ASH, depth=6)
    for x, y, angle in ((18, -92, 55), (6, -116, 40), (-62, -108, -45), (-4, -140, 30)):
        f.flame(x, y, 52, angle, (RED, ORANGE))
    f.standing(ASH, IVORY, 48, 88, 30)
    f.solid(fur(-26, -94, 36, 32, 6, 0.3), ASH.mixed(IVORY, 0.6))
    with f.head(-28, -126, 0.88, 5):
        _canine_head(f, ASH, IVORY, ORANGE, 0.8)
        f.fill(petal(0, -10, 28, 12, 0), RED)


def fox(f):
    f.fill(circle(0, -176, 106), radial((0.8, PURPLE.light), (1, rgba(PURPLE, 0))))
    f.fill(circle(0, -176, 92), radial("#fffdf0", (0.85, "#fff0c0"), "#f5d690"))
    for angle in (-36, 36, -56, 56, -76, 76, -96, 96):
        with f.placed(0, -34, 1, angle, flip=angle < 0):
            tail = limb((0, 0, 8), (6, -60, 20), (2, -108, 24), (-8, -138, 11), (-2, -162, 0))
            f.solid(tail, MOONLIT, depth=7)
            f.marking(polygon((-40, -170), (40, -170), (40, -104), (14, -120), (4, -100), (-8, -120), (-40, -100)), tail, PURPLE)
    f.seated(MOONLIT, IVORY, 112, 35, PURPLE)
    f.solid(fur(0, -92, 25, 24, 5, 0.32), IVORY, 0.8)
    f.collar(-94, 25, PURPLE)
    with f.head(0, -140, 0.88, -5):
        _canine_head(f, MOONLIT, IVORY, PURPLE, 0.55)
        f.fill(CRESCENT.moved(-50, -50).scaled(0.24).moved(0, -25) + petal(34, 14, 20, 6, 75).paired(), PURPLE)
    for _ in f.sides():
        f.flame(128, -186, 34, 0, (PURPLE, ICE))


def lion(f):
    f.halo(-150, 122)
    f.solid(limb((40, -16, 7), (98, -18, 6), (116, -52, 5)), YELLOW.mixed(FAWN, 0.4), depth=3)
    f.flame(116, -48, 44, 10)
    f.seated(YELLOW.mixed(FAWN, 0.4), CREAM, 124, 54)
    with f.head(0, -150, 1):
        for material, length, turn in ((RED.mixed(ORANGE, 0.55), 108, 0), (ORANGE.mixed(YELLOW, 0.3), 88, 12.86)):
            for i in range(14):
                f.solid(petal(0, 0, length, 46, turn + i * 360 / 14), material, 0.8, 4)
        for _ in f.sides():
            f.solid(circle(39, -36, 15), YELLOW)
            f.fill(circle(40, -37, 8), ORANGE.dark)
        head = ROUND_HEAD.scaled(0.94, 1.05) + ellipse(0, 36, 23, 19)
        f.solid(head, YELLOW.mixed(FAWN, 0.25))
        f.marking(ellipse(13, 28, 17, 14).paired() + circle(0, 44, 15), head, IVORY)
        f.eyes(-4, 23, 10, RED, 0.7)
        f.muzzle(19, 1.4, WOOD.ink, fangs=True)
        f.crown(-42, 46)
    f.glints((-120, -60, 10), (128, -220, 9))


def turtle(f):
    skin = GREEN.mixed(CREAM, 0.4)
    f.halo(-150, 112, GREEN)
    for x, shade in ((-38, tone(skin.dark)), (56, tone(skin.dark)), (-60, skin), (92, skin)):
        f.solid(limb((x + 4, -50, 22), (x, -17, 19)) + rect(x - 22, -16, 44, 17, 7), shade, depth=6)
        f.solid(union(ellipse(x + dx, -4, 5, 5) for dx in (-13, 0, 13)), IVORY, 0.6, 0)
    shell = path("M-84 -50 C-80 -170 124 -170 130 -50 Q24 -22 -84 -50")
    f.solid(shell, WOOD)
    with f.clipped(shell):
        for x in range(-56, 130, 40):
            f.solid(polygon(*(polar(x, -68, 21, 60 * i) for i in range(6))), FAWN, 0.6)
    f.solid(limb((-86, -50, 8), (24, -36, 9), (132, -50, 8)), CREAM, depth=4)
    f.solid(path("M-66 -98 C-40 -162 90 -162 112 -98 Q100 -82 84 -96 Q66 -76 46 -94 Q24 -76 4 -94 Q-16 -78 -32 -96 Q-52 -82 -66 -98"), GREEN)
    f.solid(limb((28, -136, 15), (34, -164, 9), (26, -200, 8)) + limb((34, -170, 6), (60, -196, 4)), WOOD, depth=4)
    for x, y, rx, ry in ((-14, -204, 26, 14), (72, -204, 26, 14), (28, -226, 42, 22)):
        f.solid(puffs(x, y, rx, ry), GREEN, depth=8)
    for x, y in ((6, -230), (50, -238), (76, -202), (-18, -202), (30, -212)):
        f.solid(circle(x, y, 5), GOLD, 0.6)
    f.icon("house", 76, -138, 34, angle=14)
    f.icon("flower", -22, -122, 16)
    f.icon("mushroom", -2, -146, 22)
    f.solid(limb((-66, -56, 22), (-98, -78, 21)), skin, depth=6)
    with f.head(-104, -96, 0.82, -6):
        f.solid(petal(0, 30, 48, 34, 180), IVORY)
        f.solid(ROUND_HEAD, skin)
        f.eyes(0, 25, 10, WOOD)
        for _ in f.sides():
            f.solid(limb((12, -20, 4), (32, -22, 7), (54, -6, 1)), IVORY, 0.7, 2)
        f.smile(22, 15)
        f.blush()
        f.fill(circle(5, 13, 1.6).paired(), INK)
