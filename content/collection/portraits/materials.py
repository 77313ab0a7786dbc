"""The materials' pictures on the CDN: a thumbnail, and the bare thing that jumps out of a kiln."""

from kit.files import cdn
from kit.icons import emblem, icon
from kit.picture import Picture
from kit.shapes import circle, path, polygon, union
from kit.style import ELEMENT_ICONS, ELEMENTS, IRON, IVORY, SILVER, STONE, TEAL
from master.reader import read

from .tiles import save_tile, tile

_SIZE = 84
_SHARD_RARITY = 2


def _iron_sand():
    picture = Picture(_SIZE).solid(path("M5 68 Q22 56 34 26 Q42 12 50 26 Q62 56 79 68 Q42 84 5 68"), IRON)
    return picture.fill(union(circle(x, y, 1.7) for x, y in ((40, 32), (34, 50), (48, 46), (24, 64), (42, 62), (58, 62), (50, 70))), SILVER)


def _whetstone():
    picture = Picture(_SIZE).solid(polygon((5, 46), (54, 20), (79, 30), (79, 46), (30, 72), (5, 62)), STONE.mixed(TEAL, 0.3))
    return picture.fill(polygon((6, 46), (54, 21), (78, 30), (30, 56)), "#ffffff70")


def _star_steel():
    return icon("ingot", _SIZE, SILVER).put(icon("star", 40), 58, 26)


_UNIQUE = {1: _iron_sand, 2: _whetstone, 13: _star_steel}


def _elemental(row):
    material = ELEMENTS[row["color"]]
    if row["rare"] <= _SHARD_RARITY:
        return icon("shard", _SIZE, material)
    return emblem(ELEMENT_ICONS[row["color"]], _SIZE, material, icon_colour=material.mixed(IVORY, 0.55))


def build():
    for row in read("mst_materials"):
        number = row["material_id"]
        thing = _UNIQUE[number]() if number in _UNIQUE else _elemental(row)
        thing.save(cdn(f"Images/Materials/ThumbMaterial{number:04}S.png"))
        thumbnail = tile(ELEMENTS[row["color"]], row["rare"]).put(thing, scale=0.92)
        save_tile(thumbnail, cdn(f"Images/Materials/ThumbMaterial{number:04}.png"))
