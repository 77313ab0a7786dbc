"""What the party and the enemies are drawn with: frames, HP bars, numbers, hits and drops."""

from kit.art import *
from kit.texts import texts

TEXTURES = "battle/texture/"
TILE = 106
TURNS_LEFT = ("あと", "Turn", "남은 턴", "剩餘")


def build_texts():
    texts(WORD_TURN_LEFT=TURNS_LEFT)


def build_fonts():
    # The game tints all of these, or a part of them.
    # Each member's attack is scaled to the member's width, and the members stand side by side.
    bitmap_font("font/FNT_NumberBlackBordered.fnt", 50, "0123456789+-,./x% ", WHITE, BLACK, slant=0.12, contained=True)
    bitmap_font("font/Fnt_WhiteLine.fnt", 32, ASCII, WHITE)
    bitmap_font("font/attack_turn_font.fnt", 36, "0123456789- " + "".join(TURNS_LEFT), WHITE)


def build_members():
    panel(TILE, TILE, trim=None, radius=10, opacity=1).save(TEXTURES + "GrimoireFrameBase.png")
    sheet(TEXTURES + "GrimoireFrames.plist",
          {f"GrimoireFrame{colour}.png": frame(TILE, TILE, ELEMENTS[colour], 10, 5).put(emblem(ELEMENT_ICONS[colour], 30), 16, 16)
           for colour in range(1, 6)})
    panel(TILE, TILE, trim=None, radius=10, opacity=1).put(icon("question", 64, GREY)).save("noimage106.png")


def build_hp_bars():
    well(96, 34, 10, 0.95).save(TEXTURES + "HPBar_BG.png")
    frame(96, 34, GOLD, 10, 3.5).save(TEXTURES + "HPBar_Frame.png")
    icon("heart", 40, PINK).save(TEXTURES + "HPBar_Heart.png")
    well(72, 30, 9, 0.9).save(TEXTURES + "MonsterBorder_BG.png")
    frame(72, 30, SILVER, 9, 3).save(TEXTURES + "MonsterBorder_Frame.png")
    # Grey, to be tinted; the enemies' bars squeeze it to their width.
    shading = linear("#ffffff", (0.4, "#e0e0e0"), (0.8, "#8c8c8c"), "#b4b4b4")
    Picture(624, 22).fill(rect(0, 0, 624, 22, 5), shading).save(TEXTURES + "HPBar_Gauge.png")


def build_enemies():
    Picture(220).fill(circle(110, 110, 108), radial("#000000b0", (0.55, "#00000080"), CLEAR)).resized(220, 56) \
        .save(TEXTURES + "Shadow.png")
    # It is drawn as light, which is lost on a pale creature, so it reaches beyond the small ones.
    sight = ring(0, 0, 116, 7) + ring(0, 0, 100, 2) + polygon((-18, -142), (18, -142), (0, -86)).around(4)
    Picture(300).fill(sight.moved(150, 150), "#ff5a28").glowing("#ff0000", 5, 1.5).save(TEXTURES + "target_circle.png")


def build_drops():
    icon("mana", 64).save(TEXTURES + "Mana.png")
    icon("book", 72, SILVER).save("stateless/BattleResult/BattleGrimoire.png")
    icon("book", 72, GOLD, glow=GOLD).save("stateless/BattleResult/BattleGoldGrimoire.png")


def build_hits():
    # A hit is on stage for 0.3 s. The red one is also the endless aura of the starter choice, so it emits steadily.
    for colour, name in enumerate(("Red", "Blue", "Green", "White", "Purple"), 1):
        particles(f"battle/particle/Attack{name}.plist", "burst", ELEMENTS[colour], maxParticles=28, duration=0.1,
                  emissionRate=260, life=(0.24, 0.06), speed=(640, 260), startSize=(72, 28), endSize=14)


def build_skill_charge():
    folder = "view/BattleEffect/SkillCharge/"
    shockwave(192, GOLD).save(folder + "Wave.png")
    spark(48, GOLD).save(folder + "Glint.png")
    emblem("sparkle", 40, ORANGE).save(folder + "Ready.png")


def build_life_saving():
    emblem("shield", 112, RED).save("stateless/BattleEffect/Skill/GutsShield.png")
    rays(320, GOLD).save("stateless/BattleEffect/Skill/GutsRays.png")


def build_critical_gauge():
    folder = "view/BattleEffect/SlashCounter/"
    for level, (colour, trim) in enumerate(((NIGHT, IRON), (BLUE, SILVER), (PURPLE, GOLD), (RED, GOLD)), 1):
        dial = Picture(120).solid(circle(60, 60, 55), trim).fill(circle(60, 60, 47), radial(colour.mid, colour.dark))
        dial.stroke(circle(60, 60, 47), trim.ink, 3).put(icon("swords", 84).tinted(colour.light, 1), opacity=0.35)
        dial.save(folder + f"Level{level}.png")
    bitmap_font(folder + "Level.fnt", 62, "0123", GOLD, grand=True)
    gauge_frame(148, 24).save(folder + "Trough.png")
    gauge_bar(138, 14, ORANGE, 3).save(folder + "Bar.png")
    Picture(138, 14).fill(rect(45, 0, 2, 14) + rect(91, 0, 2, 14), rgba(IVORY, 0.8)).save(folder + "Marks.png")
    rays(200, ORANGE, 12).faded(0.7).save(folder + "Rays.png")
    shockwave(170, ORANGE).faded(0.7).save(folder + "Wave.png")
    icon("hand", 52, IVORY).save(folder + "Tap.png")
