"""The backgrounds of the stories, and the parts of the talk window."""

import random

from kit.art import *

from script.assets import SHARED, scenery_path

# Square, so that one picture fills the window either way up, with room for a shake.
SIZE = 1200


def _paint(place, scene, mood=None, seed=1):
    backdrop(scene, SIZE, SIZE, mood, seed).save(scenery_path(place))


def build_town():
    _paint("old_town", "town", "dusk", 4)
    _paint("library", "library")


def build_forest():
    _paint("forest", "forest", "day", 3)
    _paint("glade", "forest", "gloom", 8)
    scatter_sparks(backdrop("forest", SIZE, SIZE, "night", 5), 70, YELLOW.light, 22).save(scenery_path("hollow"))


def build_north():
    _paint("highland", "mountains", "dawn", 2)
    _paint("throne", "castle", "gloom", 3)


def build_fall():
    """The night on which the books came down."""
    picture, dice = backdrop("town", SIZE, SIZE, "night", 7), random.Random(11)
    for size in sorted(dice.randint(28, 96) for _ in range(46)):
        x, y, colour = dice.uniform(0, SIZE), dice.uniform(0, SIZE * 0.7), ELEMENTS[dice.randint(1, 5)]
        picture.glow(x, y, size * 1.1, colour, 0.7)
        picture.put(icon(dice.choice(("book", "open_book")), size, colour), x, y, angle=dice.uniform(-50, 50))
    scatter_sparks(picture, 90, GOLD.light, 18).save(scenery_path("fall"))


def build_window():
    panel(120, 120, radius=18, opacity=1).save(f"{SHARED}/Assets/Dialog/dialog_box.png")
    icon("triangle_up", 40, GOLD).save(f"{SHARED}/Assets/Dialog/dialog_arrow.png")
    band(900, 120).save(f"{SHARED}/Assets/Dialog/title_band.png")
