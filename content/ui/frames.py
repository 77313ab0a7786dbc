"""The nine-slice frames. Each is as large as its caps, with the row and the column that stretch between them."""

from kit.art import *

PALE_NIGHT = NIGHT.mixed(BLUE, 0.22).mixed(IVORY, 0.12)
TILE = 106


def strip(width, height, trim=GOLD):
    """A dark bar between two fine lines, for a title or as a separator."""
    picture = Picture(width, height)
    body = picture.area(2, 7)
    picture.fill(body, linear(rgba(NIGHT.ink, 0.9), rgba(NIGHT.dark, 0.9)))
    return picture.stroke(body, rgba(trim, 0.75), 1.5)


def build_boards():
    boards = {
        "FrameA_Base_Black": panel(107, 107, thickness=3),
        "FrameA_Base_Light": panel(107, 107, PALE_NIGHT, thickness=3),
        "FrameA_Border": strip(107, 34),
        "FrameB_Base_Black": panel(129, 129, ornate=True, opacity=1),
        "FrameB_Base_Light": panel(129, 129, PALE_NIGHT, ornate=True, opacity=1),
        "FrameB_Border": strip(129, 35),
        "FrameC_Base_Black": panel(129, 129, trim=SILVER, thickness=3),
        "FrameC_Base_Light": panel(129, 129, PALE_NIGHT, SILVER, thickness=3),
        "FrameC_Border": Picture(129, 30).fill(rect(5, 26, 119, 2), rgba(SILVER, 0.8)),
        "FrameC_Half_Black": Picture(129, 82).fill(rect(5, 5, 119, 100, 9), rgba(NIGHT.ink, 0.85)),
        "FrameD": panel(24, 24, radius=6, thickness=2),
        "FrameD_Purple": panel(24, 24, PURPLE.mixed(NIGHT, 0.7), radius=6, thickness=2),
        "FrameE": panel(43, 43, opacity=1),
        "LargeButton": button(None, 200, 90, NIGHT),
        "WindowTextBig": panel(560, 320, ornate=True),
        "Bar_Progress": frame(400, 36, radius=12, thickness=5),
    }
    for name, picture in boards.items():
        picture.save(f"stateless/Base/{name}.png")


def build_header():
    frame(51, 49, radius=8, thickness=2.5).save("stateless/Header/header_right_top.png")
    Picture(51, 49).fill(rect(2, 2, 47, 45, 8), rgba(NIGHT.ink, 0.88)).save("stateless/Header/header_right_under.png")
    panel(51, 49, radius=8, thickness=2.5, opacity=1).save("stateless/Header/header_left.png")
    for name, mark in (("ChocolateFrame", "crystal"), ("ManaFrame", "mana")):
        panel(141, 156).put(icon(mark, 40), 34, 30).save(f"stateless/Header/{name}.png")


def build_tiles():
    """What surrounds a grimoire's thumbnail."""
    frames = {
        "GrimoireFrameBase.png": panel(TILE, TILE, trim=None, radius=10, opacity=1),
        "GrimoireOut.png": Picture(TILE).fill(rect(1, 1, TILE - 2, TILE - 2, 10), rgba(INK, 0.7)),
        "GrimoireCheck.png": Picture(TILE).put(icon("check", 76, GREEN).shadowed()),
        "StarSilver.png": icon("star", 32, SILVER),
        "StarGold.png": icon("star", 32, GOLD),
    }
    for colour in range(1, 7):
        border = frame(TILE, TILE, ELEMENTS[colour], 10, 5).put(emblem(ELEMENT_ICONS[colour], 28), 15, 15)
        frames[f"GrimoireFrame{colour}.png"] = border
        frames[f"GrimoireHlFrame{colour}.png"] = border.pressed().glowing(ELEMENTS[colour].light, 6, 2.2).masked(border.area(0, 12))
    sheet("stateless/Grimoire/ThumbBig.plist", frames)
    Picture(210, 280).fill(rect(4, 4, 202, 272, 14), WHITE).save("stateless/Grimoire/GrimoireFrame_mask.png")


def build_gacha_cells():
    trims = {"day_fre": PINK, "normal": GOLD, "red": RED, "green": GREEN, "blue": BLUE, "purple": PURPLE, "yellow": YELLOW}
    sheet("stateless/Gacha/GachaFrame.plist",
          {f"fra_{name}.png": panel(60, 60, NIGHT.mixed(trim, 0.15), trim, thickness=5) for name, trim in trims.items()})


def build_backgrounds():
    wallpaper(640, 1136).save("stateless/Base/Background.jpg")
    wallpaper(1136, 640).save("stateless/Base/BackgroundLS.jpg")
