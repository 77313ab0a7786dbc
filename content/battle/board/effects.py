"""The marks on the blocks, the blade's trails, and the pictures and particles of a break."""

from kit.art import *
from kit.files import write

TEXTURES = "battle/texture/"
EFFECTS = "view/BattleEffect/"
COLOURS = {1: RED, 2: BLUE, 3: GREEN, 4: YELLOW, 5: PURPLE, 6: PINK, 7: SILVER, 8: SILVER}

# By the sword's colour: its name, and the presets of its types.
BLADES = {1: ("Fire", ("flame", "trail")), 2: ("Water", ("trail", "swirl")), 3: ("Leaf", ("swirl", "trail")),
          4: ("Sun", ("rise", "trail")), 5: ("Moon", ("trail", "swirl"))}


def build_marks():
    Picture(4).save(TEXTURES + "Dummy.png")
    Picture(48).solid(polygon((4, 17), (22, 17), (22, 5), (45, 24), (22, 43), (22, 31), (4, 31)), IVORY, outline=3).save(TEXTURES + "arrow.png")
    emblem("hourglass", 56, TEAL).save(TEXTURES + "timer.png")
    bitmap_font("font/blockCount3.fnt", 54, "-123", GOLD, grand=True)

    spark(32).save(TEXTURES + "icon_point.png")
    emblem("swords", 48, ORANGE).save(TEXTURES + "all_atk_icon.png")
    icon("heart", 48).save(TEXTURES + "heart_icon.png")
    emblem("check", 64, GREEN).save(TEXTURES + "block_message1.png")
    emblem("chain", 64, BLUE).save(TEXTURES + "block_message2.png")


def ribbon_picture(*across):
    """A trail's picture: the same all the way along, with these colours from its edge to its middle."""
    picture = Picture(32)
    return picture.fill(picture.area(), linear(*across, *across[-2::-1], angle=90))


def build_trails():
    ribbon_picture("#7fd4ff00", "#7fd4ff50", "#bfeaffb0", WHITE).save(TEXTURES + "line.png")
    ribbon_picture("#14245a00", "#2f7dffc0", "#d6f3ff", WHITE).save(TEXTURES + "line2.png")
    ribbon_picture("#ffffff00", "#ffffff50", "#ffffffd0").save(TEXTURES + "glowDiaMore.png")

    particles("battle/particle/BladeSparks.plist", "sparkle", IVORY, maxParticles=20, life=(0.45, 0.15), x=(0, 12), y=(0, 12),
              angle=(0, 180), speed=(60, 40), startSize=(26, 10))
    lines = ["// The blade's effects, by the sword's attribute and type."]
    for attribute, (name, presets) in BLADES.items():
        for kind, preset in enumerate(presets):
            file = f"Blade{name}{kind}.plist"
            particles("battle/particle/" + file, preset, COLOURS[attribute], maxParticles=36, life=(0.35, 0.1), x=(0, 6), y=(0, 6),
                      startSize=(34, 10), endSize=4)
            lines += ["", f"ATTRIBUTE {attribute} TYPE {kind} // {name.lower()}", file, "BladeSparks.plist"]
    write("battle/particle/particle_list.txt", "\n".join(lines) + "\n")


def build_breaks():
    for number, colour in COLOURS.items():
        glow(96, colour).put(spark(56)).save(f"{TEXTURES}Flare_{number}.png")
    for number, word in enumerate(("red", "blue", "green", "yellow", "purple", "heal"), 1):
        rays(256, COLOURS[number], 12).put(glow(220, COLOURS[number])).save(f"{EFFECTS}Flare_{word}.png")
    shockwave(192).save(EFFECTS + "BreakRing.png")
    particles(EFFECTS + "BlockCrack.plist", "shards", ICE, maxParticles=16, angle=(90, 180), speed=(300, 140), startSize=(18, 8))


def headline_picture(text, colour, emblem_name):
    # It stands over the enemies' heads, whose labels must not show through it in part.
    picture = band(440, 54, colour, opaque=True)
    return picture.put(icon(emblem_name, 46), 70).put(title(text, 38, IVORY, box=(290, 54), slant=0.2), 245)


def build_headlines():
    chain = "カラーチェイン", "Color Chain", "컬러 체인", "同色連鎖"
    for number, colour in COLOURS.items():
        emblem_name = ELEMENT_ICONS[number] if number <= 5 else "heart" if number == 6 else "rainbow"
        localized(f"BattleTitles/ColorChain_{number}.png", chain, headline_picture, colour, emblem_name)
    localized("BattleTitles/RainbowSlash.png", ("レインボースラッシュ", "Rainbow Slash", "레인보우 슬래시", "彩虹斬"), headline_picture, TEAL, "rainbow")
    localized("BattleTitles/StraightSlash.png", ("ストレートスラッシュ", "Straight Slash", "스트레이트 슬래시", "直線斬"), headline_picture, ORANGE, "sword")
