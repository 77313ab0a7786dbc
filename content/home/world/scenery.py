"""The things that stand on the world map. Each is a picture whose foot is the middle of its lower edge, less `FOOT`."""

from kit.art import *

FOOT = 12
SANDSTONE = STONE.mixed(PARCHMENT, 0.55)
OBSIDIAN = Tone("#8d7fb8", "#4c4170", "#2a2248", "#120c22")


def _standing(width, height, draw):
    """Draws around the foot, over its shadow."""
    picture = Picture(width, height + FOOT)
    picture.fill(ellipse(width * 0.54, height, width * 0.45, FOOT), radial(rgba(INK, 0.42), (0.6, rgba(INK, 0.3)), rgba(INK, 0)))
    with picture.placed(width / 2, height):
        draw(picture)
    return picture


def tree(rng, leaves, scale=1):
    def draw(picture):
        with picture.placed(0, 0, scale):
            picture.solid(limb((0, -2, 6), (rng.uniform(-2, 2), -16, 4), (0, -30, 4)), WOOD, 1.5 / scale ** 0.5)
            for x, y, radius, shade in ((-15, -33, 15, 0.3), (15, -33, 15, 0.34), (0, -31, 15, 0.2), (-8, -49, 16, 0.06), (10, -48, 14, 0.12),
                                        (0, -58, 13, 0)):
                x, y = x + rng.uniform(-2, 2), y + rng.uniform(-2, 2)
                tuft = circle(x, y, radius * 0.9) + circle(x, y - radius * 0.62, radius * 0.42).around(7, (x, y))
                picture.solid(tuft, leaves.mixed(NIGHT, shade), 1.1 / scale ** 0.5, 3)
    return _standing(76 * scale, 80 * scale, draw)


def pine(rng, needles):
    def draw(picture):
        picture.solid(rect(-3, -14, 6, 14), WOOD, 1.3)
        lean = rng.uniform(-2, 2)
        for tier, (half, base) in enumerate(((23, -12), (18, -30), (13, -46))):
            bough = symmetric(f"M0 {base - 30} Q{half * 0.4} {base - 12} {half} {base - 2} Q{half / 2} {base + 4} 0 {base + 3}")
            picture.solid(bough.moved(lean * tier, 0), needles.mixed(NIGHT, 0.2 - tier * 0.1), 1.2, 4)
    return _standing(58, 80, draw)


def dead_tree(rng):
    def draw(picture):
        boughs = [limb((0, -12 - 9 * i, 3), (side * 11, -20 - 10 * i, 2), (side * rng.uniform(13, 22), -34 - 9 * i, 0.6))
                  for i, side in enumerate((1, -1, 1, -1))]
        picture.solid(union([limb((0, -2, 5), (rng.uniform(-4, 4), -28, 3), (0, -60, 1))] + boughs), OBSIDIAN.mixed(WOOD, 0.15), 1.2, 0)
    return _standing(56, 68, draw)


def mountain(rng, rock, cap=None, width=220, height=170):
    def slope(start, end, jitter):
        return [(start[0] + (end[0] - start[0]) * t + rng.uniform(-jitter, jitter), start[1] + (end[1] - start[1]) * t)
                for t in (0.2, 0.38, 0.6, 0.8)]

    half, peak = width / 2 - 6, (rng.uniform(-0.07, 0.07) * width, 6 - height)
    left, right = slope(peak, (-half, 0), width * 0.04), slope(peak, (half, 0), width * 0.04)
    ridge = slope(peak, (half * 0.2, FOOT), width * 0.07)
    body = polygon(peak, *right, (half, 0), (half * 0.2, FOOT), (-half * 0.4, FOOT * 0.7), (-half, 0), *left[::-1])
    picture = Picture(width, height + FOOT)
    with picture.placed(width / 2, height):
        picture.stroke(body, rock.ink, 3.5).fill(body, linear(rock.light, rock.mid))
        with picture.clipped(body):
            if cap:
                hem = [(-half + i * width / 14, -height * (0.6 + 0.07 * (-1) ** i + rng.uniform(-0.03, 0.03))) for i in range(15)]
                picture.fill(polygon(*hem, (half, -height), (-half, -height)), cap)
            picture.fill(polygon(peak, *ridge, (half * 0.2, FOOT), (width, FOOT), (width, -height)), rgba(mix(rock.dark, NIGHT.mid, 0.4), 0.62))
            for x, y in left[:3] + ridge[1:3]:
                picture.fill(polygon((x, y), (x + 7, y + height * 0.2), (x - 5, y + height * 0.3), (x - 1, y + height * 0.17)), rgba(rock.dark, 0.4))
    return picture.masked(picture.area(), linear((0.8, BLACK), (1, CLEAR)))


def boulder(rng, rock):
    def draw(picture):
        for x, size in ((-5, rng.uniform(13, 17)), (13, 8)):
            picture.solid(polygon((x - size, 1), (x - size * 0.8, -size * 0.8), (x, -size * 1.3), (x + size * 0.8, -size * 0.9), (x + size, 1)), rock, 1.2)
    return _standing(52, 28, draw)


def crystals(rng, colour):
    def draw(picture):
        picture.glow(0, -24, 36, colour.light, 0.8)
        for angle, length in ((-28, 30), (26, 34), (rng.uniform(-6, 6), 50)):
            picture.solid(polygon((-5, 0), (-8, -length * 0.75), (0, -length), (8, -length * 0.75), (5, 0)).rotated(angle), colour, 1.2, 4)
    return _standing(76, 62, draw)


def _pillar(picture, x, height, whole):
    picture.solid(rect(x - 12, -7, 24, 8, 2), SANDSTONE, 1.2, 2)
    picture.solid(polygon((x - 8, -7), (x - 8, -height), (x, -height + (0 if whole else 7)), (x + 8, -height + (0 if whole else 3)), (x + 8, -7)), SANDSTONE, 1.2, 4)
    picture.fill(rect(x - 3, -height + 9, 1.4, height - 18) + rect(x + 2, -height + 9, 1.4, height - 18), rgba(SANDSTONE.dark, 0.7))
    if whole:
        picture.solid(rect(x - 12, -height - 6, 24, 7, 2), SANDSTONE, 1.2, 2)


def column(rng):
    return _standing(40, 76, lambda picture: _pillar(picture, 0, rng.uniform(26, 64), rng.random() < 0.4))


def temple(columns):
    half = columns * 19

    def draw(picture):
        picture.solid(rect(-half - 12, -8, 2 * half + 24, 12, 2), SANDSTONE, 1.4, 3)
        picture.fill(rect(-half + 14, -76, 2 * half - 28, 68), linear(NIGHT.dark, TEAL.dark)).glow(0, -30, half * 0.7, TEAL.light)
        with picture.placed(0, -8):
            for i in range(columns):
                _pillar(picture, -half + 19 + 38 * i, 62, True)
        picture.solid(polygon((-half - 6, -76), (-half - 6, -86), (0, -86 - half * 0.36), (half * 0.45, -86 - half * 0.2), (half * 0.55, -88), (half, -86), (half, -76)), SANDSTONE, 1.4, 3)
        picture.solid(circle(0, -84 - half * 0.14, 5), TEAL, 1)
    return _standing(2 * half + 40, 96 + half * 0.4, draw)


def cottage(roof):
    def draw(picture):
        picture.solid(rect(12, -62, 9, 22), STONE, 1.3).solid(rect(-25, -30, 50, 31), PARCHMENT, 1.4, 3)
        picture.solid(polygon((-32, -27), (-20, -54), (20, -54), (32, -27)), roof, 1.4)
        picture.solid(rect(-16, -18, 12, 19, 3), WOOD, 1, 0).solid(rect(5, -20, 12, 10, 1), YELLOW, 1, 0)
    return _standing(76, 68, draw)


def windmill():
    def draw(picture):
        picture.solid(polygon((-24, 0), (-15, -72), (15, -72), (24, 0)), PARCHMENT, 1.5).solid(polygon((-20, -70), (0, -96), (20, -70)), RED, 1.5)
        picture.solid(rect(-6, -20, 12, 20, 4), WOOD, 1, 0).solid(rect(0, -124, 13, 44).rotated(28, (0, -70)).around(4, (0, -70)), IVORY, 1.3, 2)
        picture.solid((rect(-1.5, -126, 3, 112) + rect(-56, -71.5, 112, 3)).rotated(28, (0, -70)), WOOD, 0.8, 0)
    return _standing(130, 134, draw)


def sheep():
    def draw(picture):
        picture.fill(rect(-7, -6, 3, 7) + rect(4, -6, 3, 7), INK)
        picture.solid(ellipse(0, -12, 10, 7) + circle(0, -17, 4).around(8, (0, -12)).scaled(1.3, 0.9, (0, -12)), IVORY, 1, 2).solid(ellipse(-12, -14, 4.5, 4), IRON, 1, 0)
    return _standing(38, 24, draw)


def _spire(picture, x, base, width, height, roof=PURPLE):
    top = base - height
    picture.solid(rect(x - width / 2, top, width, height), OBSIDIAN, 2, width * 0.2)
    picture.solid(symmetric(f"M0 {-width * 1.5} Q{width * 0.2} {-width * 0.4} {width * 0.68} 0 Q{width * 0.3} 6 0 6").moved(x, top), roof.mixed(NIGHT, 0.25), 2)
    for y in range(int(top + 20), int(base - 24), 40):
        picture.glow(x, y + 8, 20, ORANGE, 0.7).fill(rect(x - 4, y, 8, 17, 4), YELLOW.mid)


def tower(height=110):
    return _standing(76, height + 70, lambda picture: _spire(picture, 0, 0, 42, height, RED))


def keep():
    def draw(picture):
        picture.glow(0, -150, 250, PINK, 0.55)
        for x, width, height in ((-62, 44, 150), (62, 44, 150), (0, 62, 176)):
            _spire(picture, x, -20, width, height)
        picture.solid(union([rect(-170, -70, 340, 70)] + [rect(-170 + 24 * i, -80, 14, 12) for i in range(15)]), OBSIDIAN, 2, 5)
        for x, height in ((-115, 104), (115, 104), (-180, 84), (180, 84)):
            _spire(picture, x, 2, 40, height)
        picture.solid(rect(-24, -56, 48, 40, 20) + rect(-24, -34, 48, 34), PINK.mixed(PURPLE), 2, 0)
    return _standing(520, 400, draw)


def ship():
    picture = Picture(110, 110).fill(ellipse(55, 96, 52, 8), rgba(WHITE, 0.45)).solid(rect(53, 12, 4, 70), WOOD, 1)
    picture.solid(path("M34 20 L78 20 Q90 44 78 68 L34 68 Q44 44 34 20"), IVORY, 1.4).solid(polygon((57, 8), (76, 12), (57, 17)), RED, 1, 0)
    return picture.solid(path("M8 70 L30 78 L84 78 L104 68 Q96 96 80 97 L28 97 Q14 92 8 70"), WOOD, 1.5)


def cloud(rng):
    picture = Picture(420, 190)
    puffs = union(ellipse(70 + 280 * t, 116 - rng.uniform(0, 44) * (1 - abs(2 * t - 1)), rng.uniform(36, 54), rng.uniform(24, 38))
                  for t in (i / 8 for i in range(9)))
    return picture.fill(puffs, linear(WHITE, (0.55, WHITE), "#bcd2f2")).blurred(3)
