"""What the battle scene itself shows: the corner's colour wheel, the footer, and the smoke of screen interference."""

import math

from kit.art import *
from kit.texts import texts

TEXTURES = "battle/texture/"


def build_texts():
    texts(MESSAGE_MAP_LESS_STAMINA=("スタミナが足りません。", "You do not have enough stamina.", "스태미나가 부족합니다.", "體力不足。"))


def build_pixel():
    Picture(1, fill=WHITE).save(TEXTURES + "one_pixel.png")


def _arrow(source, target):
    """Points from one emblem of the wheel at the one that it beats."""
    middle = [(a + b) / 2 for a, b in zip(source, target)]
    heading = math.degrees(math.atan2(target[1] - source[1], target[0] - source[0]))
    return polygon((-8, -9), (10, 0), (-8, 9), (-4, 0)).rotated(heading).moved(*middle)


def build_wheel():
    """Twice the size at which it is shown."""
    red, blue, green, yellow, purple = range(1, 6)
    places = {red: (88, 34), green: (136, 100), blue: (40, 100), yellow: (38, 164), purple: (138, 164)}
    wheel = panel(176, 200, radius=24, thickness=3, opacity=0.7)
    for colour, beaten in ((red, green), (green, blue), (blue, red)):
        wheel.solid(_arrow(places[colour], places[beaten]), IVORY, 1.5)
    wheel.solid(_arrow((88, 164), (110, 164)) + _arrow((88, 164), (66, 164)), IVORY, 1.5)
    for colour, place in places.items():
        wheel.put(emblem(ELEMENT_ICONS[colour], 52, ELEMENTS[colour], icon_colour=IVORY), *place)
    wheel.save(TEXTURES + "element_icon.png")


def build_footer():
    panel(640, 488).save(TEXTURES + "FooterBG_PL.png")
    panel(1136, 222).save(TEXTURES + "FooterBG_LS.png")
    icon("double_up", 96, glow=GOLD).save(TEXTURES + "AttackArrow.png")
    band(220, 44).save(TEXTURES + "ATKBonus_BG.png")


def build_smoke():
    """The two are added up, and the board shows through wherever the sum is bright."""
    Picture(128, fill=BLACK).fill(circle(64, 64, 63), radial(WHITE, (0.55, WHITE), BLACK)).save(TEXTURES + "hole.jpg")
    texture(256, 256, NIGHT).save(TEXTURES + "smoke_loop.jpg")


def build_curtain():
    """One leaf of the door that closes before a battle; it covers half the window either way up."""
    leaf = wallpaper(600, 1200).fill(rect(0, 0, 600, 1200), linear("#000000a0", CLEAR, angle=90))
    leaf.fill(rect(588, 0, 12, 1200), linear(GOLD.dark, GOLD.light, GOLD.mid, angle=90))
    leaf.save("view/Transition/Leaf.jpg")
    magic_circle(420).save("view/Transition/Seal.png")
    emblem("swords", 168).save("view/Transition/Crest.png")


def build_lesson_mark():
    mark = Picture(360).solid(ring(180, 180, 150, 30), GREEN).put(title("OK!", 120, rim=GREEN))
    mark.save("view/BattleTutorial/OKMark.png")
    shockwave(400, GREEN).save("view/BattleTutorial/OKMarkWave.png")
