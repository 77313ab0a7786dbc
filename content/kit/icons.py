"""Icons and emblems. Each is a stack of layers in a box of 100 by 100, of which the first material is its own colour."""

from .errors import ContentError
from .picture import Picture, radial
from .shapes import (arc, blob, circle, ellipse, limb, line, path, polygon, rect, regular, ring, star, symmetric,
                     twinkle, union)
from .style import (BLUE, BRONZE, GOLD, GREEN, GREY, ICE, INK, IRON, IVORY, NIGHT, ORANGE, PARCHMENT, PINK, PURPLE,
                    RAINBOW, RED, SILVER, SKIN, STONE, TEAL, WOOD, YELLOW, Tone, rgba, tone)

_MIDDLE = (50, 50)
_SHINE = "#ffffffb0"
# Marks on a layer in the shades of the icon's own colour.
_LIGHT, _DARK, _INK = "light", "dark", "ink"

FLAME = path("M52 5 C56 24 72 28 72 44 Q79 40 79 31 C96 56 86 94 50 94 C16 94 7 62 25 37 Q26 48 33 51 C29 30 42 20 52 5")
DROP = symmetric("M50 5 C57 24 82 42 82 64 C82 83 67 94 50 94", 50)
LEAF = path("M88 9 C94 56 74 88 30 80 C4 44 36 12 88 9")
CRESCENT = path("M56 7 C22 6 6 32 8 54 C12 96 76 108 93 62 C58 84 24 40 56 7")
HEART = symmetric("M50 28 C60 4 94 10 94 38 C94 62 66 76 50 91", 50)
BOLT = polygon((60, 5), (18, 57), (44, 57), (36, 95), (82, 39), (55, 39))
SHIELD = symmetric("M50 6 Q68 19 88 18 C90 58 78 80 50 95", 50)
_ARROW = polygon((50, 8), (90, 52), (66, 52), (66, 90), (34, 90), (34, 52), (10, 52))
_CHEVRON = polygon((28, 20), (42, 7), (84, 50), (42, 93), (28, 80), (56, 50))
_TRIANGLE = polygon((22, 10), (88, 50), (22, 90))
_PLUS = rect(38, 10, 24, 80, 5) + rect(10, 38, 80, 24, 5)
_SPEECH = rect(7, 13, 86, 58, 20) + polygon((26, 66), (20, 92), (52, 66))
_QUESTION = limb((30, 32, 7), (37, 17, 7.5), (55, 13, 8), (70, 28, 8.5), (54, 48, 8), (50, 62, 7)) + circle(50, 86, 9)
_EXCLAMATION = limb((50, 18, 12), (50, 60, 6)) + circle(50, 85, 10)
_KEYHOLE = circle(50, 62, 7) + polygon((47, 62), (53, 62), (56, 81), (44, 81))
_ZED = polygon((0, 0), (40, 0), (40, 9), (16, 33), (40, 33), (40, 44), (0, 44), (0, 35), (24, 11), (0, 11))


def _turned(layers, degrees, scale=1.0):
    return [(shape.rotated(degrees, _MIDDLE).scaled(scale, about=_MIDDLE), paint) for shape, paint in layers]


def _placed(layers, scale, dx, dy):
    return [(shape.scaled(scale, about=_MIDDLE).moved(dx, dy), paint) for shape, paint in layers]


def _directions(name, shape, material, points_to=0):
    sides = ("up", "right", "down", "left")
    return {f"{name}_{side}": [(shape.rotated(90 * i - points_to, _MIDDLE), material)] for i, side in enumerate(sides)}


def _person(material):
    return [(symmetric("M50 50 C76 50 86 68 86 91 L50 91", 50), material), (circle(50, 31, 21), material)]


def _lock(shackle):
    return [(rect(18, 44, 64, 48, 9), GOLD), (shackle, SILVER), (rect(18, 44, 64, 48, 9), GOLD), (_KEYHOLE, _INK)]


_SWORD = [(symmetric("M50 -8 L60 8 L59 68 L50 68", 50), SILVER), (polygon((50, -6), (59, 8), (58, 68), (50, 68)), "#5a689060"),
          (rect(45, 72, 10, 22), WOOD), (circle(50, 98, 7), GOLD), (limb((29, 67, 5), (50, 72, 5.5), (71, 67, 5)), GOLD),
          (circle(50, 72, 4), "#ee4b38")]
_CHEST = [(rect(10, 48, 80, 40, 4), RED), (symmetric("M50 18 L70 18 Q91 20 91 50 L50 50", 50), RED),
          (rect(20, 18, 10, 70, 2).paired(50), GOLD), (rect(8, 46, 84, 8, 2), GOLD), (rect(40, 41, 20, 25, 5), GOLD),
          (circle(50, 52, 3.5) + rect(48.5, 52, 3, 9), INK)]

ICONS = {
    "fire": [(FLAME, RED), (path("M50 48 C54 62 68 66 66 78 C64 93 36 93 34 78 C33 66 46 62 50 48"), "#ffe27a")],
    "water": [(DROP, BLUE), (limb((34, 54, 1.5), (30, 66, 3.5), (37, 79, 1.5)), _SHINE)],
    "leaf": [(LEAF + limb((34, 74, 4), (14, 92, 3)), GREEN),
             (limb((26, 80, 2.5), (52, 48, 2.2), (76, 22, 0.5)) + line(3, (42, 38), (43, 59), (66, 61)), _DARK)],
    "sun": [(polygon((50, 3), (61, 26), (39, 26)).around(8, _MIDDLE), YELLOW), (circle(50, 50, 26), YELLOW)],
    "moon": [(CRESCENT, PURPLE), (twinkle(72, 32, 20), YELLOW)],
    "heart": [(HEART, PINK), (limb((19, 40, 2), (22, 28, 4), (33, 24, 2)), _SHINE)],
    "rainbow": [(circle(50, 50, 43), IVORY),
                *((arc(50, 50, 43, 43, 60 * i, 60 * i + 60.5), colour.mid) for i, colour in enumerate(RAINBOW)),
                (twinkle(50, 50, 34), "#ffffff")],
    "star": [(star(50, 54, 47), GOLD), (polygon((50, 54), (50, 9), (61, 38)).around(5, (50, 54)), "#a0500040")],
    "sparkle": [(twinkle(44, 56, 40), YELLOW), (twinkle(78, 24, 18), YELLOW)],
    "bolt": [(BOLT, YELLOW)],
    "snow": [((line(7, (50, 50), (50, 8)) + line(5, (39, 16), (50, 27), (61, 16))).around(6, _MIDDLE), ICE)],
    "coin": [(circle(50, 50, 43), GOLD), (ring(50, 50, 34, 3), _DARK), (star(51, 54, 24), _DARK), (star(50, 52, 24), _LIGHT)],
    "mana": [(circle(50, 50, 42), TEAL), (limb((50, 54, 3), (60, 50, 4), (52, 36, 4.5), (34, 50, 5), (48, 71, 4.5),
                                               (70, 64, 3), (77, 46, 1)), _LIGHT),
             (ellipse(33, 26, 11, 6).rotated(-35, (33, 26)), _SHINE)],
    "crystal": [(polygon((27, 16), (73, 16), (95, 41), (50, 92), (5, 41)), ICE),
                (polygon((68, 41), (95, 41), (50, 92)) + polygon((50, 16), (73, 16), (68, 41)), "#2f6fd070"),
                (polygon((27, 16), (32, 41), (5, 41)) + polygon((50, 16), (68, 41), (32, 41)), _SHINE),
                (polygon((32, 41), (50, 92), (5, 41)), "#6fb8ff60"), (twinkle(28, 24, 15), "#ffffff")],
    "gem": [(regular(50, 50, 45, 6), RED), (polygon((50, 50), (89, 28), (89, 72), (50, 95)), "#20004040"),
            (regular(50, 50, 26, 6), _LIGHT), (regular(51, 52, 23, 6), "#ffffff20"), (twinkle(33, 30, 14), "#ffffff")],
    "shard": [(polygon((50, 5), (68, 28), (62, 92), (38, 92), (32, 28)), PURPLE),
              (polygon((50, 5), (68, 28), (62, 92), (50, 92)), "#20004040"),
              (polygon((12, 42), (32, 52), (45, 92), (27, 92), (12, 62)).paired(50), PURPLE), (twinkle(42, 28, 12), "#ffffff")],
    "ore": [(polygon((8, 72), (20, 36), (48, 18), (78, 30), (93, 66), (72, 88), (28, 88)), STONE),
            (polygon((48, 18), (78, 30), (93, 66), (72, 88), (56, 52)), "#20103038"),
            (regular(36, 56, 12, 5) + regular(68, 50, 8, 4) + regular(58, 75, 7, 5), GOLD)],
    "ingot": [(polygon((6, 74), (18, 46), (66, 26), (86, 34), (95, 56), (38, 84)), GOLD),
              (polygon((18, 46), (66, 26), (86, 34), (38, 56)), _LIGHT), (polygon((38, 56), (86, 34), (95, 56), (38, 84)), "#40200040")],
    "log": [(rect(14, 32, 76, 38, 12).rotated(-22, _MIDDLE), WOOD), (line(2.5, (42, 46), (72, 34)) + line(2.5, (50, 59), (80, 47)), _DARK),
            (ellipse(24, 62, 15, 19), PARCHMENT), (ring(24, 62, 9, 2), "#a5763c")],
    "herb": [(LEAF.scaled(0.5).moved(46, 30) + LEAF.scaled(0.5).moved(46, 30).flipped(50), GREEN),
             (limb((50, 40, 3), (50, 92, 4)), GREEN), (DROP.scaled(0.5, 0.58).moved(25, 2), GREEN)],
    "flower": [(ellipse(50, 27, 16, 21).around(5, _MIDDLE), PINK), (circle(50, 50, 13), YELLOW)],
    "mushroom": [(symmetric("M50 06 C80 6 94 36 92 56 L50 58", 50), RED), (symmetric("M50 56 L63 56 Q74 94 50 93", 50), IVORY),
                 (circle(34, 32, 8) + circle(62, 22, 6) + circle(74, 43, 7), "#fff6e4")],
    "feather": [(path("M90 7 C90 34 80 44 66 50 L76 52 C64 72 46 78 28 74 C20 44 50 14 90 7"), IVORY),
                (limb((12, 92, 2.5), (42, 54, 2), (76, 20, 0.6)), _INK)],
    "fang": [(path("M20 18 Q40 2 62 14 C72 44 74 70 86 93 C48 82 24 54 20 18"), IVORY), (limb((22, 22, 5), (42, 20, 5), (61, 15, 5)), BRONZE)],
    "egg": [(symmetric("M50 6 C70 6 84 42 84 62 C84 84 68 94 50 94", 50), IVORY), (circle(38, 38, 7) + circle(64, 58, 9) + circle(36, 72, 6), "#7fcf9a")],
    "sword": _turned(_SWORD, 45),
    "swords": _turned(_SWORD, -42, 0.96) + _turned(_SWORD, 42, 0.96),
    "shield": [(SHIELD, BLUE), (SHIELD - SHIELD.scaled(0.78, about=_MIDDLE), GOLD), (twinkle(50, 48, 22), "#fff3b8")],
    "book": [(rect(17, 8, 66, 84, 7), RED), (rect(24, 76, 59, 11, 3), PARCHMENT), (rect(26, 8, 3, 67), _DARK),
             (ring(55, 41, 19, 3), GOLD.mid), (twinkle(55, 41, 15), GOLD.light), (rect(76, 33, 12, 16, 3), GOLD)],
    "open_book": [(rect(4, 28, 92, 56, 5), RED), (path("M50 27 Q70 12 90 20 L90 74 Q70 68 50 80").paired(50), PARCHMENT),
                  (union(limb((57, y + 4, 1.2), (70, y - 1, 1.2), (83, y - 1, 1.2)) for y in (35, 47, 59)).paired(50)
                   + rect(49, 27, 2, 53), "#a5763c")],
    "scroll": [(rect(22, 16, 56, 68), PARCHMENT), (rect(14, 8, 72, 15, 7) + rect(14, 77, 72, 15, 7), PARCHMENT),
               (union(line(3.5, (33, y), (67, y)) for y in (37, 50, 63)), "#a5763c")],
    "check": [(line(19, (17, 54), (39, 78), (84, 22)), GREEN)],
    "cross": [(_PLUS.rotated(45, _MIDDLE).scaled(1.08, about=_MIDDLE), IVORY)],
    "plus": [(_PLUS, GREEN)],
    "minus": [(rect(10, 38, 80, 24, 5), RED)],
    "lock": _lock(arc(50, 32, 23, 10, -90, 90) + rect(27, 32, 10, 14).paired(50)),
    "unlock": _lock(arc(50, 27, 23, 10, -90, 80) + rect(27, 27, 10, 20)),
    "key": _turned([(ring(50, 20, 21, 11) + rect(45, 38, 10, 62, 3) + rect(50, 76, 19, 8) + rect(50, 90, 22, 9), GOLD)], -40),
    "chest": _CHEST,
    "open_chest": [(rect(14, 10, 72, 44, 10), RED), (rect(22, 18, 56, 34, 5), _INK),
                   (blob((16, 56), (32, 40), (52, 34), (70, 41), (84, 56)), YELLOW), (rect(10, 54, 80, 36, 4), RED),
                   (rect(20, 54, 10, 36).paired(50) + rect(8, 52, 84, 8, 2) + rect(41, 52, 18, 20, 4), GOLD), (twinkle(62, 30, 17), "#ffffff")],
    "gift": [(rect(17, 46, 66, 45, 4), RED), (rect(11, 32, 78, 17, 4), RED), (rect(43, 32, 14, 59), GOLD),
             (path("M50 31 C58 4 84 6 78 22 Q74 32 50 31").paired(50), GOLD), (circle(50, 29, 6), GOLD)],
    "ticket": _turned([(symmetric("M50 26 L94 26 L94 41 C83 42 83 58 94 59 L94 74 L50 74", 50), GOLD),
                       (rect(22, 33, 56, 34, 3), "#b32438"), (star(50, 51, 15), _LIGHT)], -18),
    "crown": [(polygon((16, 78), (9, 30), (33, 50), (50, 18), (67, 50), (91, 30), (84, 78)), GOLD), (rect(14, 73, 72, 13, 4), GOLD),
              (circle(50, 16, 6) + circle(10, 28, 5).paired(50), GOLD), (regular(50, 58, 8, 4), RED)],
    "trophy": [((ring(76, 31, 16, 6)).paired(50), GOLD), (symmetric("M50 10 L75 10 C76 44 68 56 56 61 L56 74 L66 82 L50 82", 50), GOLD),
               (rect(27, 80, 46, 13, 3), WOOD), (star(50, 33, 14), _LIGHT)],
    "medal": [(polygon((22, 6), (42, 6), (58, 42), (40, 46)).paired(50), RED), (circle(50, 64, 29), GOLD), (star(50, 66, 19), GOLD.dark)],
    "skull": [(blob((50, 8), (80, 19), (88, 50), (70, 70), (30, 70), (12, 50), (20, 19)) + rect(31, 62, 38, 29, 8), IVORY),
              (ellipse(33, 47, 11, 12).paired(50) + polygon((50, 58), (56, 69), (44, 69)) + rect(42, 79, 3, 12).paired(50), _INK)],
    "hourglass": [(symmetric("M50 14 L74 14 C74 38 56 42 55 50 C56 58 74 62 74 86 L50 86", 50), ICE),
                  (polygon((35, 30), (65, 30), (50, 48)) + symmetric("M50 62 Q66 72 69 84 L50 84", 50), GOLD.mid),
                  (rect(18, 7, 64, 10, 4) + rect(18, 83, 64, 10, 4), GOLD)],
    "clock": [(circle(50, 50, 43), GOLD), (circle(50, 50, 33), IVORY), (line(6, (50, 27), (50, 51), (66, 60)), INK)],
    "calendar": [(rect(12, 16, 76, 74, 8), RED), (rect(12, 38, 76, 52, 6), IVORY), (rect(28, 7, 8, 19, 4).paired(50), SILVER), (star(50, 66, 19), "#ee4b38")],
    "potion": [(circle(50, 63, 30) + rect(40, 18, 20, 24), GREEN), (rect(40, 18, 20, 20), "#e8fbff"), (rect(42, 5, 16, 13, 3), WOOD),
               (rect(35, 16, 30, 8, 4), SILVER), (circle(40, 56, 6) + circle(60, 70, 4), _SHINE)],
    "poison": [(circle(44, 60, 32), PURPLE), (circle(78, 26, 13), PURPLE), (circle(34, 14, 7), PURPLE),
               (ellipse(33, 57, 7, 8).paired(44) + rect(35, 73, 18, 5, 2), _INK)],
    "sleep": [(_ZED.moved(12, 46), ICE), (_ZED.scaled(0.78).moved(56, 10), ICE)],
    "chain": _turned([(rect(-2, 33, 46, 34, 17) - rect(8, 43, 26, 14, 7), SILVER), (rect(56, 33, 46, 34, 17) - rect(66, 43, 26, 14, 7), SILVER),
                      (rect(28, 44, 44, 12, 6), SILVER)], -45),
    "swirl": [(limb((52, 50, 4), (58, 40, 5), (44, 32, 5.5), (30, 52, 6), (52, 72, 6.5), (77, 50, 6.5), (58, 14, 6), (20, 22, 4), (9, 52, 2)), YELLOW)],
    "gear": [(ring(50, 50, 33, 20) + polygon((43, 6), (57, 6), (60, 22), (40, 22)).around(8, _MIDDLE), SILVER)],
    "house": [(polygon((50, 10), (95, 52), (5, 52)), RED), (rect(19, 52, 62, 38), PARCHMENT), (rect(40, 63, 20, 27, 4), WOOD), (circle(50, 37, 6), YELLOW)],
    "shop": [(rect(16, 40, 68, 50), WOOD), (rect(25, 52, 50, 20, 2), "#ffe9a8"),
             *((polygon((16 + 13.6 * i, 12), (29.6 + 13.6 * i, 12), (24 + 17.2 * i, 38), (7 + 17.2 * i, 38)) + circle(15.6 + 17.2 * i, 38, 8.6),
                IVORY if i % 2 else RED) for i in range(5))],
    "castle": [(rect(24, 48, 52, 43) + rect(37, 28, 26, 30), STONE), (rect(9, 42, 20, 49).paired(50), STONE),
               (polygon((5, 42), (19, 17), (33, 42)).paired(50) + polygon((33, 29), (50, 4), (67, 29)), BLUE),
               (symmetric("M50 64 Q60 65 60 78 L60 91 L50 91", 50) + rect(16, 52, 6, 11, 3).paired(50) + rect(47, 37, 6, 11, 3), INK)],
    "door": [(symmetric("M50 6 Q85 8 85 46 L85 92 L50 92", 50), STONE), (symmetric("M50 18 Q73 20 73 48 L73 92 L50 92", 50), WOOD),
             (rect(49, 18, 2, 74), INK), (circle(42, 60, 3.5).paired(50), GOLD.mid)],
    "map": [(polygon((7, 22), (35, 13), (64, 23), (93, 13), (93, 78), (64, 88), (35, 78), (7, 88)), PARCHMENT),
            (polygon((35, 13), (64, 23), (64, 88), (35, 78)), "#80501830"),
            (union(circle(x, y, 2.6) for x, y in ((19, 70), (27, 60), (38, 56), (49, 59), (59, 53))), _INK),
            (line(5, (67, 31), (82, 46)) + line(5, (82, 31), (67, 46)), "#d8322a")],
    "compass": [(circle(50, 50, 43), GOLD), (circle(50, 50, 33), NIGHT), (star(50, 50, 31, 4, 0.28), IVORY.mid), (polygon((50, 19), (57, 48), (43, 48)), RED.mid)],
    "flag": [(path("M26 14 C46 2 62 28 90 16 L80 36 L90 56 C62 66 46 42 26 54"), RED), (rect(19, 8, 8, 85, 4), GOLD)],
    "pin": [(DROP.rotated(180, _MIDDLE), RED), (circle(50, 36, 12), "#ffffff")],
    "person": _person(BLUE),
    "people": _placed(_person(GREEN), 0.72, 19, -6) + _placed(_person(ORANGE), 0.82, -13, 5),
    "mail": [(rect(7, 21, 86, 60, 6), PARCHMENT), (polygon((9, 23), (91, 23), (50, 58)), PARCHMENT), (circle(50, 55, 9), RED)],
    "magnifier": [(limb((64, 64, 6), (86, 86, 8)), WOOD), (circle(41, 41, 33), GOLD), (circle(41, 41, 23), ICE), (arc(41, 41, 18, 5, -80, -10), _SHINE)],
    "bell": [(symmetric("M50 12 C80 12 70 56 88 72 L88 78 L50 78", 50) + circle(50, 11, 6), GOLD), (arc(50, 80, 12, 12, 90, 270), BRONZE)],
    "info": [(circle(50, 50, 43), BLUE), (circle(50, 28, 7) + rect(44, 41, 12, 36, 4), "#ffffff")],
    "question": [(_QUESTION, GOLD)],
    "exclamation": [(_EXCLAMATION, RED)],
    "warning": [(polygon((50, 9), (94, 87), (6, 87)), YELLOW), (_EXCLAMATION.scaled(0.52, about=(50, 68)), _INK)],
    "forbidden": [(ring(50, 50, 43, 13) + line(13, (26, 26), (74, 74)), RED)],
    "speech": [(_SPEECH, IVORY), (union(circle(x, 42, 6) for x in (30, 50, 70)), _DARK)],
    "pencil": _turned([(rect(39, 8, 22, 68), ORANGE), (rect(39, -4, 22, 14, 4), PINK), (polygon((39, 76), (61, 76), (50, 103)), PARCHMENT),
                       (polygon((46, 93), (54, 93), (50, 103)), INK)], 45),
    "hammer": _turned([(rect(22, 6, 56, 30, 5), SILVER), (rect(44, 36, 12, 64, 5), WOOD), (rect(42, 4, 16, 34, 2), GOLD)], 38, 0.95),
    "anvil": [(path("M4 28 L92 28 L92 44 Q68 48 68 62 Q70 72 82 74 L82 86 L26 86 L26 74 Q40 72 40 60 Q16 52 4 28"), IRON), (twinkle(60, 20, 16), "#ffe27a")],
    "bag": [(symmetric("M50 12 L70 8 L61 30 C92 50 98 92 62 92 L50 92", 50), BRONZE), (rect(35, 26, 30, 8, 4), GOLD), (circle(50, 64, 14), GOLD)],
    "trash": [(polygon((22, 30), (78, 30), (72, 92), (28, 92)), SILVER), (rect(15, 18, 70, 12, 4) + rect(39, 9, 22, 12, 4), SILVER),
              (union(line(4, (x, 43), (x, 80)) for x in (38, 50, 62)), _DARK)],
    "music": [(ellipse(27, 78, 15, 12) + ellipse(71, 69, 15, 12) + rect(34, 22, 8, 56) + rect(78, 12, 8, 57)
               + polygon((34, 20), (86, 8), (86, 27), (34, 39)), GOLD)],
    "speaker": [(polygon((8, 36), (27, 36), (52, 13), (52, 87), (27, 64), (8, 64)), GOLD), (arc(50, 50, 24, 7, 48, 132) + arc(50, 50, 42, 7, 48, 132), GOLD)],
    "refresh": [((arc(50, 50, 38, 14, -70, 45) + polygon((58, 38), (88, 12), (91, 47))).around(2, _MIDDLE), GREEN)],
    "undo": [(arc(54, 58, 33, 17, 0, 180) + rect(36, 25, 19, 17) + rect(26, 74, 29, 17) + polygon((7, 33), (38, 8), (38, 58)), IVORY)],
    "sort": [(_ARROW.scaled(0.52, 0.9, _MIDDLE).moved(-23, 0).around(2, _MIDDLE), IVORY)],
    "target": [(ring(50, 50, 36, 8) + rect(46, 4, 8, 28, 3).around(4, _MIDDLE) + circle(50, 50, 6), RED)],
    "eye": [(path("M4 50 Q50 0 96 50 Q50 100 4 50"), IVORY), (circle(50, 50, 20), BLUE), (circle(50, 50, 9), INK), (circle(43, 42, 5), "#ffffff")],
    "wing": [(path("M12 80 C8 40 44 26 94 10 Q92 30 72 38 L84 40 Q78 56 58 58 L68 63 Q58 76 42 73 Q34 90 12 80"), IVORY),
             (limb((24, 68, 2), (38, 50, 2), (62, 38, 0.6)), _DARK)],
    "hand": [(limb((41, 13, 8), (41, 58, 9)) + limb((56, 44, 8), (56, 60, 8)) + limb((69, 48, 7.5), (69, 62, 8)) + limb((80, 54, 6.5), (78, 68, 7))
              + limb((17, 55, 7), (38, 76, 10)) + rect(33, 54, 51, 34, 16), IVORY), (rect(38, 84, 42, 11, 3), GOLD),
             (union(line(2, (x, y), (x, y + 11)) for x, y in ((49, 43), (63, 46), (75, 51))), _DARK)],
    "face": [(circle(50, 50, 42), SKIN), (ellipse(36, 43, 5, 8).paired(50) + arc(50, 52, 22, 5, 125, 235), _INK)],
    "orb": [(circle(50, 44, 37), PURPLE), (symmetric("M50 76 L70 74 L80 93 L50 93", 50), GOLD), (twinkle(50, 44, 22), _LIGHT), (circle(32, 26, 6), _SHINE)],
    "seal": [(ring(50, 50, 45, 6) + (star(50, 50, 41, 8, 0.5) - circle(50, 50, 11)), GOLD)],
    "block": [(rect(12, 12, 76, 76, 12), GREY), (rect(25, 25, 50, 50, 6), "#ffffff38")],
    "slash": [(path("M6 92 Q30 26 94 8 Q50 44 6 92"), ICE), (twinkle(66, 62, 18), YELLOW)],
    "menu": [(union(rect(12, y, 76, 15, 7) for y in (16, 42.5, 69)), IVORY)],
    "play": [(_TRIANGLE, IVORY)],
    "pause": [(rect(20, 12, 22, 76, 5).paired(50), IVORY)],
    "skip": [(_TRIANGLE.scaled(0.6, 0.8, _MIDDLE).moved(-24, 0) + _TRIANGLE.scaled(0.6, 0.8, _MIDDLE).moved(8, 0) + rect(80, 18, 11, 64, 3), IVORY)],
    **_directions("arrow", _ARROW, GOLD),
    **_directions("chevron", _CHEVRON, GOLD, points_to=90),
    **_directions("triangle", _TRIANGLE, GOLD, points_to=90),
    **_directions("double", union(_CHEVRON.scaled(0.8, about=_MIDDLE).moved(dx, 0) for dx in (-22, 12)), GOLD, points_to=90),
}


def _layers(name):
    if name not in ICONS:
        raise ContentError(f"there is no icon {name}; there are {', '.join(sorted(ICONS))}")
    return ICONS[name]


def icon_shape(name, size=100, x=0, y=0):
    """An icon's silhouette, centred on x, y."""
    shapes = union(shape for shape, paint in _layers(name) if isinstance(paint, Tone))
    return shapes.moved(-50, -50).scaled(size / 100).moved(x, y)


def paint_icon(picture, name, x, y, size, colour=None, outline=None):
    layers = _layers(name)
    own = layers[0][1]
    chosen = tone(colour or own)
    outline = outline or min(4.0, 1.6 + 70 / size)
    with picture.placed(x - size / 2, y - size / 2, size / 100):
        for shape, paint in layers:
            if isinstance(paint, Tone):
                picture.solid(shape, chosen if paint is own else paint, outline)
            else:
                picture.fill(shape, getattr(chosen, paint) if paint in Tone._fields else paint)
    return picture


def icon(name, size=64, colour=None, glow=None):
    """A square picture of an icon, in another colour or with a halo if asked."""
    picture = paint_icon(Picture(size), name, size / 2, size / 2, size * (0.74 if glow else 0.96), colour)
    return picture.glowing(glow, size * 0.055) if glow else picture


def emblem(name, size=96, colour=NIGHT, trim=GOLD, icon_colour=None, square=False):
    """An icon on a round (or square) medallion with a metal rim."""
    picture, material = Picture(size), tone(colour)
    outer, inner = (rect(4, 4, 92, 92, 18), rect(11, 11, 78, 78, 12)) if square else (circle(50, 50, 46), circle(50, 50, 39))
    with picture.placed(0, 0, size / 100):
        picture.solid(outer, trim, 2.5, 4).stroke(inner, tone(trim).ink, 3)
        picture.fill(inner, radial(material.light, (0.55, material.mid), material.dark, centre=(0.5, 0.35), radius=0.7))
        picture.edge(inner, 0, 4, rgba(material.ink, 0.4))
    return paint_icon(picture, name, size / 2, size / 2, size * (0.66 if square else 0.6), icon_colour)
