"""The workshop's yard and its four kilns."""
import random

from kit.art import *

YARD_WIDTH, YARD_HEIGHT = 1160, 1140
KILN_SIZE = 150, 160
# Each kiln's body and what boils in it.
KILNS = ((tone("#c4713f"), GREEN), (BRONZE, BLUE), (SILVER, PURPLE), (GOLD, RED))
# Where the game stands them: the middles of their feet, from the middle of the yard.
STANDS = ((28, 70), (168, -70), (-112, -70), (28, -210))


def kiln(metal_tone, brew):
    picture, x = Picture(*KILN_SIZE), KILN_SIZE[0] / 2
    picture.glow(x, 44, 62, brew.light, 0.8)
    picture.solid(limb((x - 32, 108, 8), (x - 44, 130, 6)).paired(x), IRON, 2)
    picture.stroke(circle(x - 58, 70, 11).paired(x), metal_tone.ink, 8).stroke(circle(x - 58, 70, 11).paired(x), metal_tone.mid, 4)
    picture.solid(ellipse(x, 82, 55, 42), metal_tone)
    picture.solid(ellipse(x, 50, 50, 16), metal_tone, depth=3)
    picture.fill(ellipse(x, 50, 41, 10.5), radial(brew.light, brew.mid, brew.dark, radius=0.7))
    for dx, y, radius in ((-16, 44, 7), (12, 46, 5), (4, 28, 6), (24, 18, 4), (-14, 13, 3)):
        picture.solid(circle(x + dx, y, radius), brew, 1.2)
    picture.solid(regular(x, 88, 13, 4), brew, 2)
    return picture.glow(x, 126, 34, ORANGE, 0.9).put(icon("fire", 34), x, 118)


def build_kilns():
    for index, look in enumerate(KILNS):
        kiln(*look).save(f"stateless/Home/homeCollect{index}.png")
    gauge = Picture(128, 24)
    gauge.stroke(gauge.area(3, 9).moved(0, 1), GOLD.ink, 5).stroke(gauge.area(3, 9).moved(0, 1), GOLD.mid, 2.5)
    gauge.save("stateless/BattleResult/BattleResultExpBorder.png")
    gauge_bar(118, 14, GREEN).save("stateless/BattleResult/BattleResultExpBar.png")


def tree(picture, x, y, size):
    picture.fill(ellipse(x, y, size * 0.7, size * 0.2), rgba(GREEN.ink, 0.3))
    picture.solid(limb((x, y, size * 0.13), (x, y - size, size * 0.09)), WOOD, 2)
    crown = circle(x, y - size * 1.35, size * 0.55) + circle(x - size * 0.42, y - size * 0.95, size * 0.42).paired(x)
    picture.solid(crown, GREEN.mixed(TEAL, 0.25), 2)


def cottage(picture, x, y, roof):
    with picture.placed(x, y):
        picture.fill(ellipse(0, 0, 115, 24), rgba(GREEN.ink, 0.3)).solid(rect(36, -196, 26, 70), STONE, 2)
        picture.solid(polygon((-80, 0), (-80, -100), (0, -170), (80, -100), (80, 0)), PARCHMENT, 2, depth=6)
        picture.fill(rect(-80, -98, 160, 7) + rect(-80, -100, 7, 100).paired(), WOOD.dark)
        picture.solid(symmetric("M0 -196 L104 -100 L88 -84 L0 -162"), roof, 2, depth=5)
        picture.solid(rect(-56, -66, 44, 66, 6), WOOD, 2, depth=4)
        for window in (rect(14, -70, 40, 36, 4), circle(0, -126, 14)):
            picture.stroke(window, WOOD.ink, 6).fill(window, radial(GOLD.light, GOLD.mid))


def build_yard():
    rng, picture = random.Random(4), Picture(YARD_WIDTH, YARD_HEIGHT)
    cx, cy = picture.centre
    picture.put(backdrop("meadow", YARD_WIDTH, 340), 0, 0, anchor=(0, 0))
    lawn = texture(YARD_WIDTH, YARD_HEIGHT - 230, tone("#6cb454"), 150)
    picture.put(lawn.masked(lawn.area(), linear(CLEAR, (0.05, BLACK), BLACK)), 0, 230, anchor=(0, 0))

    x, y = cx + 28, cy - 70
    road = limb((x, y, 70), (x - 40, y + 330, 62), (x + 20, YARD_HEIGHT + 40, 84))
    picture.stroke(road, rgba(WOOD.mid, 0.5), 10).fill(road, linear("#d9bd8a", "#c9a46c"))
    square = ellipse(x, y, 262, 214)
    picture.stroke(square, STONE.ink, 18).stroke(square, STONE.mid, 13).fill(square, STONE.dark)
    with picture.clipped(square):
        for row in range(-8, 9):
            for column in range(-6, 7):
                stone = rect(x + (column + row % 2 / 2) * 48 - 22, y + row * 28 - 12, 44, 24, 8)
                picture.fill(stone, mix(STONE.mid, PARCHMENT.mid, rng.uniform(0.15, 0.6)))
    picture.put(magic_circle(400, TEAL).resized(440, 360), x, y, opacity=0.55)
    for dx, dy in STANDS:
        picture.solid(ellipse(cx + dx, cy + dy, 66, 25), STONE, 2, depth=6)

    for _ in range(110):
        fx, fy = rng.uniform(0, YARD_WIDTH), rng.uniform(340, YARD_HEIGHT)
        if abs(fx - x) > 290 or (fy > y + 250 and abs(fx - x + 15) > 115):
            petals = rng.choice((WHITE, PINK.light, YELLOW.mid))
            picture.fill(star(fx, fy, 7, 5, 0.6), petals).fill(circle(fx, fy, 2.2), ORANGE.mid)
    # The side cottages stand clear of what an upright window shows, roofs included, so that no corner peeks in at its
    # edges; a window on its side shows them.
    cottage(picture, cx - 430, cy - 110, RED)
    cottage(picture, cx + 440, cy - 120, BLUE)
    cottage(picture, cx - 210, cy + 330, PURPLE)
    for dx, dy, size in ((-250, -215, 62), (285, -225, 58), (-560, -30, 74), (540, 10, 78), (-380, 130, 70), (390, 170, 66),
                         (250, 300, 76), (-470, 400, 84), (470, 440, 88), (215, 520, 70), (-250, 550, 74)):
        tree(picture, cx + dx, cy + dy, size)
    picture.put(vignette(YARD_WIDTH, YARD_HEIGHT, GREEN.ink, 0.4)).save("stateless/Home/homeBackground.jpg")
