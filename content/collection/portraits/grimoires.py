"""The grimoires' pictures on the CDN: whole, as a thumbnail and as a cut-in strip. Enemies use the same ones."""

from kit.errors import ContentError
from kit.files import cdn
from kit.picture import Picture, linear
from kit.shapes import limb
from kit.style import CLEAR, INK, rgba
from master.reader import by, read

from . import beasts, fliers, oddities
from .figure import Figure
from .tiles import CUT_IN, THUMBNAIL, save_tile, tile

PLANS = {plan.__name__: plan for plan in (
    beasts.cat, beasts.deer, beasts.dragon, beasts.fox, beasts.lion, beasts.otter, beasts.turtle, beasts.wolf,
    fliers.bat, fliers.bird, fliers.ghost, fliers.owl, fliers.quill,
    oddities.beetle, oddities.crab, oddities.golem, oddities.inkpot, oddities.knight, oddities.mushroom,
    oddities.serpent, oddities.slime, oddities.tree, oddities.whale, oddities.worm)}

# The room that a picture may take, by stage. A battle shows it unscaled, standing on its lower edge, 400 points below
# the top of a landscape screen.
ROOM = {1: (240, 230), 2: (310, 290), 3: (500, 370)}


def _figure(kind, colour, stage):
    if kind not in PLANS:
        raise ContentError(f"there is no creature of the kind {kind}; there are {', '.join(PLANS)}")
    figure = Figure(colour, stage)
    PLANS[kind](figure)
    return figure


def creature(kind, colour, stage):
    """The whole picture, for other areas to put on banners and title pictures."""
    return _whole(_figure(kind, colour, stage))


def _whole(figure):
    drawing = figure.picture.trimmed()
    width, height = ROOM[figure.stage]
    return drawing.resized(drawing.width * min(width / drawing.width, height / drawing.height)).padded(2)


def _close_up(figure, background, radius):
    """The face, with that radius, in the middle of a background."""
    face_x, face_y, face_radius = figure.face
    anchor = face_x / figure.picture.width, face_y / figure.picture.height
    return background.put(figure.picture, scale=radius / face_radius, anchor=anchor)


def _cut_in(figure):
    (width, height), material = CUT_IN, figure.body
    strip = Picture(width, height, linear(material.ink, material.dark, material.ink))
    for i in range(9):
        x, y = i * 173 % width, height * (i + 0.5) / 9
        strip.fill(limb((x - 160, y, 0), (x, y, 2), (x + 160, y, 0)), rgba(material.light, 0.4))
    _close_up(figure, strip.glow(width / 2, height / 2, width / 3, material), height * 0.62)
    return strip.masked(strip.area(), linear(CLEAR, (0.15, INK), (0.85, INK), CLEAR, angle=90))


def _draw(colours):
    looks = by("grimoire_id", read("grimoire_looks"))
    for row in read("mst_grimoires"):
        if row["color"] not in colours:
            continue
        number = row["grimoire_id"]
        if number not in looks:
            raise ContentError(f"grimoire {number} has no look")
        figure = _figure(looks[number]["kind"], row["color"], looks[number]["stage"])
        _whole(figure).save(cdn(f"Images/Grimoires/Girl{number:03}.png"))
        thumbnail = _close_up(figure, tile(figure.body, row["rare"]), THUMBNAIL / 2)
        save_tile(thumbnail, cdn(f"Images/Grimoires/ThumbGirl{number:03}.png"))
        _cut_in(figure).save(cdn(f"Images/Grimoires/CutInGirl{number:03}.png"))


def build_warm():
    _draw((1, 4))


def build_cool():
    _draw((2, 3, 5))
