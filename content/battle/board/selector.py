"""The block queue, the hints around it, and the rainbow cut-in."""

from kit.art import *

TEXTURES = "battle/texture/"
EFFECTS = "view/BattleEffect/"
CELL_WORDS = {1: "red", 2: "blue", 3: "green", 4: "white", 5: "black", 6: "heart"}


def _cell(material, mark):
    """Low in its picture, because the cells run a little above the middle of the strip."""
    gem = Picture(80).solid(rect(6, 9, 68, 68, 14), material, depth=5)
    gem.fill(rect(12, 14, 56, 26, 10), linear("#ffffff70", "#ffffff00"))
    return gem.put(icon(mark, 50, IVORY), y=43)


def build_cells():
    cells = {word: _cell(ELEMENTS[colour], ELEMENT_ICONS[colour]) for colour, word in CELL_WORDS.items()}
    cells["question"] = _cell(GREY, "question")
    sheet(TEXTURES + "SelectIcon.plist", {f"SelectorIcon_{word}.png": cell for word, cell in cells.items()})
    particles("battle/particle/SkillChangeBlock.plist", "burst", maxParticles=12, speed=(70, 30), radialAcceleration=-60,
              startSize=(34, 10), attached=True)


def build_strip():
    """The game turns the strip and its buttons by a quarter."""
    panel(84, 560, radius=6, thickness=2, opacity=0.9).save(TEXTURES + "BlockSelector.png")
    arrow = panel(84, 40, radius=6, thickness=2).put(icon("triangle_up", 30, GOLD))
    save_states(arrow, TEXTURES + "SelectorUp.png", TEXTURES + "SelectorUp_Selected.png")
    for name, metal_kind in (("SelectFrame", GOLD), ("SelectFrame_Gray", GREY)):
        rim = Picture(120, 100).put(frame(96, 90, metal_kind, 12, 5))
        rim.solid(polygon((1, 50), (14, 38), (14, 62)).paired(60), metal_kind, 1.5)
        rim.save(f"{TEXTURES}{name}.png")


def build_hints():
    """Signs instead of words, so that they need no translation."""
    chevron = Picture(56, 30).solid(polygon((4, 24), (28, 5), (52, 24), (44, 27), (28, 16), (12, 27)), GOLD, 1.5)
    chevron.glowing(GOLD, 2).save(EFFECTS + "SlashChance/Chevron.png")

    banner_strip = panel(640, 84, RED, radius=6, thickness=3)
    banner_strip.put(title("CRITICAL SHOT", 50, box=(440, 72), slant=0.2))
    for x in (62, 578):
        banner_strip.put(icon("swords", 62, glow=GOLD), x)
    banner_strip.save(EFFECTS + "SlashBall/Banner.png")
    beam(90, 110, GOLD).save(EFFECTS + "SlashBall/Glint.png")


def build_rainbow():
    folder = EFFECTS + "Cutin/LuckyRainbow/"
    bow = Picture(620, 320)
    for step, colour in enumerate(RAINBOW):
        bow.fill(ring(310, 316, 296 - 24 * step, 25), colour.mid)
    bow.masked(bow.area(), linear(BLACK, (0.7, BLACK), CLEAR)).save(folder + "Bow.png")
    title("LUCKY", 84, rim=PINK, arch=16).save(folder + "Lucky.png")
    title("RAINBOW!", 104, IVORY, box=(600, 150), rim=PURPLE, glow=WHITE).save(folder + "Rainbow.png")
    rays(512, IVORY).save(folder + "Rays.png")
    particles(folder + "Glitter.plist", "sparkle", x=(0, 300), y=(0, 200), maxParticles=40, startColorVariance=[0.6, 0.6, 0.6, 0])
