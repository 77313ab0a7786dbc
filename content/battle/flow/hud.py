"""The battle's header and time bar, and the pictures of the effects of a cut."""

from kit.art import *
from kit.files import write

TEXTURES = "battle/texture/"
EFFECTS = "view/BattleEffect/"


def build_header():
    button(None, 116, 50, NIGHT).put(icon("pause", 28, IVORY), 38).put(icon("gear", 32, GOLD), 76).save(TEXTURES + "HlSettingOption.png")
    icon("book", 46).save(TEXTURES + "BattleHeaderGrimoire.png")
    icon("mana", 46).save(TEXTURES + "BattleHeaderMana.png")


def build_time_bar():
    """White, because the game tints it."""
    bar = Picture(640, 22, INK)
    bar.fill(rect(0, 0, 640, 19), linear("#d0d0d0", (0.3, WHITE), "#909090")).save(TEXTURES + "TimeBar.png")


def build_combo_font():
    """The letter "a" is the whole word."""
    glyphs = {"a": title("COMBO", 24, IVORY, rim=BLUE, slant=0.2).trimmed()}
    glyphs |= {digit: title(digit, 46, rim=RED, slant=0.2).trimmed() for digit in DIGITS}
    height = max(glyph.height for glyph in glyphs.values())
    page = Picture(sum(glyph.width + 2 for glyph in glyphs.values()), height)
    lines, x = [f"common lineHeight={height}", 'page file="ComboFont.png"'], 0
    for character, glyph in glyphs.items():
        page.put(glyph, x, 0, anchor=(0, 0))
        lines.append(f"char id={ord(character)} x={x} y=0 width={glyph.width} height={glyph.height} xoffset=0 "
                     f"yoffset={height - glyph.height} xadvance={glyph.width - 5}")
        x += glyph.width + 2
    page.save(EFFECTS + "HitTitles/ComboFont.png")
    write(EFFECTS + "HitTitles/ComboFont.fnt", "\n".join(lines) + "\n")


def _streak(colour, width):
    """The mark of a blade, upright and pointed at both ends."""
    blade = path("M.5 .03 Q.62 .5 .5 .97 Q.38 .5 .5 .03").scaled(width, 440)
    return Picture(width, 440).put(beam(width, 440, colour), opacity=0.6).fill(blade, WHITE)


def build_cut_effects():
    title("CRITICAL", 26, rim=RED, slant=0.2).save(EFFECTS + "HitTitles/Critical.png")
    _streak(ICE, 70).save(EFFECTS + "Blade/Streak.png")
    _streak(GOLD, 110).save(EFFECTS + "Blade/StreakCritical.png")
    spark(192, GOLD).save(EFFECTS + "Blade/Spark.png")
    shockwave(256, GOLD).save(EFFECTS + "Blade/Wave.png")


def build_time_warp():
    folder = EFFECTS + "HitEffects/TimeWrap/"
    dial = Picture(256).fill(ring(128, 128, 112, 6) + rect(125, 24, 6, 22, 3).around(12, (128, 128)), TEAL.light)
    dial.glowing(TEAL, 5).save(folder + "Dial.png")
    Picture(256).fill(polygon((128, 52), (136, 128), (128, 142), (120, 128)), WHITE).glowing(TEAL, 5).save(folder + "Hand.png")
    shockwave(256, TEAL).save(folder + "Wave.png")


def build_perfect():
    title("PERFECT!", 96, box=(600, 150), rim=RED, glow=GOLD, slant=0.15).save(EFFECTS + "Titles/Perfect.png")
    rays(400).save(EFFECTS + "Titles/PerfectRays.png")
    particles(EFFECTS + "Titles/PerfectSparks.plist", "burst", GOLD, x=(0, 200))


def build_guide_line():
    """The ribbon that lessons draw over a stroke. It repeats along its length, so its sides are powers of two."""
    Picture(32, fill=radial(WHITE, (0.45, GOLD.light), (0.7, GOLD.mid), rgba(GOLD, 0))).save(TEXTURES + "line2_ptrn1_light.png")
