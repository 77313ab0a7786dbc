"""The backgrounds of thumbnails, and the pictures that stand in for one that could not be fetched."""

from kit.effects import rays
from kit.icons import icon
from kit.picture import Picture, radial
from kit.style import GREY, NIGHT, mix

THUMBNAIL = 106
CUT_IN = (640, 140)
_RADIANT_RARITY = 4


def tile(element, rarity=1):
    """Dusky, so that a thing of the element's own colour stands out on it."""
    material = element.mixed(NIGHT, 0.35)
    picture = Picture(THUMBNAIL)
    picture.fill(picture.area(), radial(mix(material.light, material.mid, 0.3), (0.6, material.dark), material.ink, radius=0.85))
    if rarity >= _RADIANT_RARITY:
        picture.put(rays(THUMBNAIL * 2, element), opacity=0.6)
    return picture


def save_tile(picture, path):
    """Rounds the corners to stay under the frame that the game lays over a thumbnail."""
    picture.masked(picture.area(2, 12)).save(path)


def build_placeholders():
    def unknown(size):
        return icon("book", size, GREY).put(icon("question", size * 0.4), size * 0.8, size * 0.76)

    unknown(200).save("stateless/Grimoire/Noimage.png")
    save_tile(tile(NIGHT).put(unknown(72)), "stateless/Grimoire/ThumbNoimage.png")
    Picture(*CUT_IN, NIGHT.dark).put(unknown(110)).save("stateless/Grimoire/CutInNoimage.png")
