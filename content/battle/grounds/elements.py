"""How the six elements colour the grounds: each one's palette, floors and skies, and the areas' configuration files."""

import random
from collections import namedtuple

import numpy
from PIL import Image

from battle.grounds.modelling import MATERIALS, folder
from kit.art import *
from kit.backdrops import MOODS, noise
from kit.files import write

DUNGEON, FOREST, HIGHLAND, CASTLE = range(4)

Element = namedtuple("Element", "name mood accent leaf needle grass earth rock")

ELEMENT_LOOKS = {
    1: Element("RED", "ember", RED, "#e0592a", "#8c3226", "#a8702f", "#b07a52", "#86564e"),
    2: Element("BLUE", "frost", BLUE, "#4fb4c8", "#2b7591", "#b4d8ea", "#8fa4c0", "#62799e"),
    3: Element("GREEN", "day", GREEN, "#58b544", "#26794a", "#6cb548", "#c9a56a", "#6c7f6c"),
    4: Element("YELLOW", "sand", YELLOW, "#f0bc34", "#7f8c34", "#c4b44c", "#d9ac6c", "#a08258"),
    5: Element("PURPLE", "gloom", PURPLE, "#9a55c8", "#41367f", "#55488f", "#8a76a0", "#62527f"),
    6: Element("WHITE", "dawn", ICE, "#f5aec6", "#3f7f68", "#84b868", "#dcc296", "#85818f"),
}


def _palette(look):
    mood = MOODS[look.mood]
    colours = {"leaf": look.leaf, "needle": look.needle, "bark": WOOD, "grass": look.grass, "rock": look.rock,
               "stone": mix(STONE.mid, look.rock, 0.45), "shadow": NIGHT, "crystal": look.accent, "cloth": tone(look.accent.dark),
               "snow": mix(WHITE, mood.haze, 0.3), "flame": Tone("#fffbd0", "#ff9a2e", "#c4501a", INK), "iron": IRON,
               "blossom": PINK if look.accent is GREEN else look.accent, "far": mix(look.rock, mood.sky, 0.55),
               "roof": mix(look.accent.dark, NIGHT.mid, 0.4), "gold": GOLD}
    picture = Picture(64, 8 * len(MATERIALS))
    for row, material in enumerate(MATERIALS):
        shades = tone(colours[material])
        for x in range(64):
            share = x / 31.5
            colour = mix(shades.dark, shades.mid, share) if share < 1 else mix(shades.mid, shades.light, share - 1)
            picture.fill(rect(x, row * 8, 1, 8), colour)
    return picture


def _tiled(picture, shape, draw):
    """Draws a shape so that the picture continues into the next road piece."""
    for shift in (-picture.height, 0, picture.height):
        draw(shape.moved(0, shift))


def _trail(look, seed):
    rng, earth = random.Random(seed), tone(look.earth)
    picture = Picture(256, 256, mix(tone(look.grass).mid, tone(look.grass).light, 0.16))
    for y in range(0, 256, 16):
        _tiled(picture, ellipse(128 + rng.uniform(-6, 6), y, rng.uniform(74, 88), 22), lambda shape: picture.fill(shape, earth.mid))
    for _ in range(46):
        radius, colour = rng.uniform(3, 12), mix(earth.mid, rng.choice((earth.light, earth.dark)), rng.uniform(0.15, 0.4))
        stone = regular(rng.uniform(64, 192), rng.uniform(0, 256), radius, rng.choice((5, 6)))
        _tiled(picture, stone, lambda shape: picture.fill(shape, colour))
    return picture


def _paving(look):
    rng, stone, cloth = random.Random(3), tone(mix(STONE.mid, look.rock, 0.45)), look.accent
    picture = Picture(256, 256, stone.dark)
    for row in range(8):
        for x in range(-16 * (row % 2), 256, 32):
            picture.fill(rect(x + 1, row * 32 + 1, 30, 30, 3), mix(stone.mid, rng.choice((stone.light, stone.dark)), rng.uniform(0, 0.3)))
    picture.fill(rect(88, 0, 80, 256), mix(cloth.dark, NIGHT.mid, 0.25)).fill(rect(92, 0, 3, 256).paired(128), GOLD.mid)
    for y in (64, 192):
        picture.stroke(polygon((128, y - 36), (148, y), (128, y + 36), (108, y)), GOLD.dark, 2.5)
    return picture


def _sky(mood):
    picture = Picture(512).fill(rect(0, 0, 512, 512), linear((0, mood.zenith), (0.5, mood.sky), (0.8, mood.haze), (1, mood.haze)))
    rng = random.Random(5)
    for _ in range(150 if mood.stars else 0):
        picture.fill(circle(rng.uniform(0, 512), rng.uniform(0, 330), rng.uniform(0.4, 0.9)), rgba(WHITE, rng.uniform(0.4, 1)))
    return picture.glow(206, 205, 110, mood.light, 0.5).fill(ellipse(206, 205, 19, 20.5), mood.light)


def _clouds(mood):
    heights = numpy.sin(numpy.linspace(0, numpy.pi, 128))[:, None]
    density = numpy.clip((noise(512, 512, 128, 4, seed=4)[::4] * heights - 0.45) * 4, 0, 0.8)
    clouds = Image.new("RGBA", (512, 128), tuple(round(255 * part) for part in rgba(mix(mood.light, mood.haze, 0.4))))
    clouds.putalpha(Image.fromarray((density * 255).astype(numpy.uint8)))
    return Picture.from_image(clouds)


def _band(look):
    dark, bright = rgba(look.accent.mid, 0), rgba(look.accent.mid, 0.85)
    return Picture(8, 128).fill(rect(0, 0, 8, 128), linear((0, dark), (0.4, dark), (0.5, bright), (0.6, dark), (1, dark)))


def build_textures():
    for element, look in ELEMENT_LOOKS.items():
        mood = MOODS[look.mood]
        palette, sky, clouds = _palette(look), _sky(mood), _clouds(mood)
        areas = {
            DUNGEON: {"band": _band(look)},
            FOREST: {"floor": _trail(look, 1), "sky": sky, "clouds": clouds},
            HIGHLAND: {"floor": _trail(look, 2), "sky": sky, "clouds": clouds},
            CASTLE: {"floor": _paving(look), "sky": sky},
        }
        for area, pictures in areas.items():
            for name, picture in {"palette": palette, **pictures}.items():
                picture.save(f"{folder(area, element)}bg{area:02}_{name}.png")


def _bytes(colour):
    return ",".join(str(round(255 * part)) for part in rgba(colour)[:3])


def _fog_colours(darkness):
    moods = {look.name: MOODS[look.mood] for look in ELEMENT_LOOKS.values()}
    return {f"FOG_COLOR_{name}": _bytes(mix(mix(mood.haze, mood.sky, 0.45), mood.shade, darkness)) for name, mood in moods.items()}


def build_configurations():
    lantern = {"PLIGHT_COLOR": "255,236,205", "PLIGHT_INTENSITY": 0.6}
    boss_light = {"PLIGHT_COLOR": "255,140,120", "PLIGHT_INTENSITY": 1.3, "PLIGHT_Z_MAX": 1600, "PLIGHT_SPEED": 14}
    outdoor_boss = {**boss_light, **_fog_colours(0.55), "MODEL_COLOR": "235,205,235,255"}
    skies = {"SKY_SCROLL_1": 0, "SKY_SCROLL_2": -0.00006, "SKY_SCROLL_3": -0.00012}
    areas = {
        DUNGEON: ({"FOG_COLOR": "6,4,14,255", "FOG_BEGIN": 800, "FOG_DISTANCE": 2250},
                  {"PLIGHT_COLOR": "255,205,150", "PLIGHT_INTENSITY": 0.9}, {**boss_light, "PLIGHT_Z_MIN": -3400}),
        FOREST: ({"FOG_BEGIN": 800, "FOG_DISTANCE": 3300, **skies}, {**lantern, **_fog_colours(0.08)}, {**outdoor_boss, "PLIGHT_Z_BEGIN": -3400}),
        HIGHLAND: ({"FOG_BEGIN": 900, "FOG_DISTANCE": 5000, **skies}, {**lantern, **_fog_colours(0)}, {**outdoor_boss, "PLIGHT_Z_MIN": -3400}),
        CASTLE: ({"FOG_BEGIN": 900, "FOG_DISTANCE": 5200}, {**lantern, **_fog_colours(0.2)}, {**outdoor_boss, "PLIGHT_Z_MIN": -3400}),
    }
    for area, sections in areas.items():
        shared, normal, boss = ("".join(f"{key} : {value}\n" for key, value in section.items()) for section in sections)
        write(folder(area) + "config.cnf", f"{shared}\n#Begin NORMAL\n{normal}#End\n\n#Begin BOSS\n{boss}#End\n")
