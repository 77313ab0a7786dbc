"""The nine-slice frames. Each is as large as its caps, with the row and the column that stretch between them."""

from kit.art import *

PALE_NIGHT = NIGHT.mixed(BLUE, 0.22).mixed(IVORY, 0.12)
TILE = 106


def strip(width, height, trim=GOLD):
    """A dark bar between two fine lines, for a title or as a separator. Its body is opaque: a title on it hides the
    words behind it."""
    picture = Picture(width, height)
    body = picture.area(2, 7)
    picture.fill(body, linear(NIGHT.ink, NIGHT.dark))
    return picture.stroke(body, rgba(trim, 0.75), 1.5)


def rule(width, height, trim=GOLD, clear=26, fade=27, lift=6):
    """A fine line `lift` above the strip's lower edge: laid over a board, it sets off what stands over it as an
    underline does, with room for a name's descenders, and parts it from what stands below. Its ends fade out within
    the caps and stop `clear` short of the edge, so that a strip laid flush with the frame beneath it leaves the
    frame's trim whole, and one that ends on a strip turned across it (the sword row's) stops at that one's line, 26
    in from its edge, instead of crossing it."""
    picture = Picture(width, height)
    ends = [(0, CLEAR), (clear / width, CLEAR), ((clear + fade) / width, None), (1 - (clear + fade) / width, None),
            (1 - clear / width, CLEAR), (1, CLEAR)]
    line = height - lift
    for top, thickness, colour, alpha in ((line - 1.5, 1, tone(trim).light, 0.6), (line - 0.5, 1.5, trim, 1),
                                          (line + 1, 1.5, INK, 0.8)):
        paint = linear(*((place, rgba(colour, alpha) if shade is None else shade) for place, shade in ends), angle=90)
        picture.fill(rect(0, top, width, thickness), paint)
    return picture


def fitted_board(width, height, stretch):
    """A board for dialogs that fit one picture to their size, most of them about `stretch` times taller than the
    picture: it is drawn as it looks at that height and pressed to its own, so that shown so its rims and corners come
    out even, and near it no more than a little off."""
    return panel(width, height * stretch, ornate=True, opacity=1).resized(width, height)


def build_boards():
    boards = {
        "FrameA_Base_Black": panel(107, 107, thickness=3, opacity=1),
        "FrameA_Base_Light": panel(107, 107, PALE_NIGHT, thickness=3),
        "FrameA_Border": rule(107, 34),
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
        # The result dialogs show it 1.25 to 1.5 times taller, and the friend request stands it upright at 1.5 on a
        # window 960 high and turned at 1.3 on one 640 high.
        "BlackWindow": fitted_board(600, 400, 1.4),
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
        # The colour's badge stands at the left edge, between the header along the top ("Member") and the bonus line
        # across the middle, clear of both.
        border = frame(TILE, TILE, ELEMENTS[colour], 10, 5).put(emblem(ELEMENT_ICONS[colour], 22), 13, 41)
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
