"""The world map: a continent painted around the floors of the master data, and cut into tiles for the CDN."""

import math
import random

from home.world import scenery
from home.world.terrain import HEIGHT, WIDTH, Terrain
from kit.art import *
from kit.files import cdn, write_plist
from master.reader import read

TILE = 512
COARSE_WIDTH = 640
FOLDER = "Images/MapTiles"
VILLAGE = (1010, 3940)

# From north to south: the road's surface in each quarter of the map.
ROADS = (STONE.mixed(PURPLE, 0.2), scenery.SANDSTONE, PARCHMENT.mixed(WOOD, 0.25), PARCHMENT.mixed(WOOD, 0.15))


def floor_places():
    return {(row["scenario_id"], row["branch"]): (row["x_coordinate"], HEIGHT - row["y_coordinate"] + 24)
            for row in read("mst_dungeons_layers") if row["dungeon_id"] > 0}


def leg(start, end, sway):
    """Points a few apart along a gentle S from one place to the next."""
    dx, dy = end[0] - start[0], end[1] - start[1]
    steps = int(math.hypot(dx, dy) / 6)
    bends = ((i / steps, math.sin(2 * math.pi * i / steps) * sway) for i in range(steps + 1))
    return [(start[0] + dx * t - dy * bend, start[1] + dy * t + dx * bend) for t, bend in bends]


def road_points(places):
    """Every point of every road, with the road's half width there."""
    points = []
    for (scenario, branch), place in places.items():
        origin = places.get((scenario, branch - 1) if branch else (scenario - 1, 0), VILLAGE)
        points += [(x, y, 11 if branch else 17) for x, y in leg(origin, place, 0.06 * (-1) ** scenario)]
    return points


def paint_roads(picture, terrain, points, places, rng):
    surface = lambda y: ROADS[min(int(y / (HEIGHT / 4)), 3)]
    spots = [(x, y, half + rng.uniform(-1, 1.5), half) for x, y, half in points] + [(x, y, 78, 40) for x, y in places.values()]
    for margin, shade in ((7, lambda road: rgba(road.ink, 0.05)), (2.5, lambda road: road.dark), (0, lambda road: road.mid)):
        for x, y, rx, ry in spots:
            if terrain.is_land(x, y):
                picture.fill(ellipse(x, y, rx + margin, ry + margin), shade(surface(y)))
    for (x, y, half), (next_x, next_y, _) in zip(points, points[1:]):
        if not all(terrain.is_land(x, y + dy) for dy in (-34, 0, 16)):
            plank = rect(x - half - 9, y - 3, 2 * half + 18, 6).rotated(math.degrees(math.atan2(next_y - y, next_x - x)) + 90, (x, y))
            picture.solid(plank, WOOD.mixed(PARCHMENT, rng.uniform(0, 0.3)), 0.9, 0)
        elif rng.random() < 0.5:
            pebble = ellipse(x + rng.uniform(-0.7, 0.7) * half, y + rng.uniform(-0.6, 0.6) * half, rng.uniform(2, 4.5), 2)
            picture.fill(pebble, rgba(rng.choice((surface(y).dark, surface(y).light)), 0.7))


def paint_details(picture, terrain, rng):
    """Grass, flowers and embers on the land, and ripples on the sea."""
    tuft, ripple = path("M-5 0 L-7 -7 L-2 -3 L0 -10 L2 -3 L7 -7 L5 0"), path("M-18 0 Q-9 -8 0 -1 Q9 -8 18 0 Q9 -4 0 2 Q-9 -4 -18 0")
    for _ in range(9000):
        x, y = rng.uniform(0, WIDTH), rng.uniform(0, HEIGHT)
        if terrain.is_open_sea(x, y) and rng.random() < 0.14:
            picture.fill(ripple.moved(x, y), rgba(ICE, rng.uniform(0.15, 0.4)))
        elif not terrain.is_inland(x, y):
            continue
        elif y < HEIGHT / 4:
            if rng.random() < 0.07:
                crack = limb(*((x + 15 * i, y + rng.uniform(-9, 9), radius) for i, radius in enumerate((0.4, 2, 2.4, 0.4))))
                picture.glow(x + 22, y, 44, RED, 0.5).stroke(crack, RED.dark, 2).fill(crack, ORANGE.mid)
        elif y > HEIGHT * 0.6 and rng.random() < 0.25:
            petals = rng.choice((WHITE, PINK.light, YELLOW.mid))
            for _ in range(4):
                picture.fill(circle(x + rng.uniform(-14, 14), y + rng.uniform(-8, 8), 2.3), petals)
        else:
            picture.fill(tuft.moved(x, y), rgba(GREEN.dark, 0.35))


def landmarks(rng):
    """(picture, x, y of its foot), each near the floor that is named after it."""
    x, y = VILLAGE
    return [
        (scenery.cottage(RED), x - 70, y - 10), (scenery.cottage(BLUE), x + 5, y - 48), (scenery.cottage(ORANGE), x + 90, y + 36),
        (scenery.cottage(RED), x - 130, y - 70), (scenery.tree(rng, GREEN.mixed(TEAL, 0.3), 3), 1130, 3300),
        (scenery.windmill(), 1390, 2900), (scenery.cottage(ORANGE), 1480, 2910), (scenery.windmill(), 1900, 2830),
        *((scenery.sheep(), x + rng.uniform(-70, 70), y + rng.uniform(-36, 36)) for x, y in ((960, 2860), (1700, 2880), (1440, 2520)) * 4),
        (scenery.mountain(rng, STONE.mixed(ORANGE, 0.25), WHITE, 360, 290), 1060, 2170),
        (scenery.temple(5), 1070, 1385), (scenery.temple(3), 700, 1230), (scenery.temple(4), 1680, 1490),
        (scenery.keep(), 1302, 300), (scenery.tower(170), 1800, 330), (scenery.tower(), 930, 890), (scenery.tower(), 1260, 930),
        (scenery.ship(), 330, 2720), (scenery.ship(), 2330, 3300),
    ]


def flora(rng):
    """For each quarter from north to south: what stands in its thickets, in its open land, and along its far edges."""
    def some(draw, *materials, **options):
        return [draw(rng, material, **options) for material in materials for _ in range(3)]

    dead, ruins = [scenery.dead_tree(rng) for _ in range(5)], [scenery.column(rng) for _ in range(8)]
    firs = some(scenery.pine, GREEN.mixed(TEAL, 0.45).mixed(NIGHT, 0.2))
    return (
        (dead * 2 + some(scenery.pine, ICE.mixed(PURPLE, 0.3)), dead + some(scenery.crystals, PURPLE) + some(scenery.boulder, scenery.OBSIDIAN),
         some(scenery.mountain, scenery.OBSIDIAN, cap="#e6e2ff", height=200)),
        (some(scenery.tree, TEAL.mixed(GREEN, 0.25), TEAL.mixed(BLUE, 0.3)) + ruins[:2], ruins + some(scenery.crystals, ICE) + some(scenery.boulder, STONE),
         some(scenery.mountain, STONE.mixed(TEAL, 0.2), width=170, height=110)),
        (firs * 2 + some(scenery.tree, ORANGE, YELLOW.mixed(ORANGE, 0.4)), some(scenery.boulder, STONE) + firs,
         some(scenery.mountain, STONE.mixed(ORANGE, 0.25), cap=WHITE)),
        (some(scenery.tree, GREEN, GREEN.mixed(YELLOW, 0.25), GREEN.mixed(TEAL, 0.35)) + firs,
         some(scenery.tree, PINK.mixed(IVORY, 0.3), GREEN) + some(scenery.boulder, STONE), []),
    )


def scatter(terrain, clearings, rng):
    """Woods, rocks and mountains wherever they hide no clearing, which is (x, y, radius)."""
    def is_free(thing, x, y):
        reach, middle = thing.width * 0.42, y - thing.height * 0.35
        return all(terrain.is_inland(x + dx, y) for dx in (-reach * 0.7, reach * 0.7)) and not any(
            abs(cx - x) < radius + reach and abs(cy - middle) < radius + thing.height * 0.4 for cx, cy, radius in clearings)

    kinds, things = flora(rng), []
    for spacing, are_peaks in ((105, True), (40, False)):
        for row in range(0, HEIGHT, int(spacing * 0.8)):
            for column in range(0, WIDTH, spacing):
                x, y = column + rng.uniform(0, spacing * 0.8), row + rng.uniform(0, spacing * 0.6)
                quarter = min(max(int((y + rng.uniform(-50, 50)) / (HEIGHT / 4)), 0), 3)
                thicket, open_land, peaks = kinds[quarter]
                if are_peaks:
                    choices = peaks if abs(y - HEIGHT * 0.51) < 130 or abs(x - WIDTH * 0.51) > 430 + terrain.clump(x, y) * 500 else []
                elif terrain.clump(x, y) > (0.3, 0.14, 0.22, -0.2)[quarter]:
                    choices = thicket
                else:
                    choices = open_land if rng.random() < (0.14, 0.24, 0.1, 0.2)[quarter] else []
                if choices and is_free(thing := rng.choice(choices), x, y):
                    things.append((thing, x, y))
        clearings = clearings + [(x, y - 30, 50) for _, x, y in things]
    return things


def paint_world():
    rng, terrain, places = random.Random(7), Terrain(7), floor_places()
    picture, roads, sights = terrain.paint(), road_points(places), landmarks(rng)
    paint_details(picture, terrain, rng)
    paint_roads(picture, terrain, roads, places, rng)

    clearings = [(x, y, half) for x, y, half in roads[::4]] + [(x, y - 20, 70) for x, y in places.values()]
    clearings += [(x, y - sight.height * 0.25, sight.width * 0.36) for sight, x, y in sights]
    for thing, x, y in sorted(sights + scatter(terrain, clearings, rng), key=lambda entry: entry[2]):
        picture.put(thing, x, y + scenery.FOOT, anchor=(0.5, 1))

    for y in range(120, HEIGHT, 330):
        cloud, x = scenery.cloud(rng), rng.choice((rng.uniform(0, 330), WIDTH - rng.uniform(0, 330)))
        picture.put(cloud.tinted(INK), x + 30, y + 60, opacity=0.16).put(cloud.tinted(PURPLE, 0.4 * (y < HEIGHT / 4)), x, y, opacity=0.85)
    return picture.put(icon("compass", 170), 2330, 2080, opacity=0.85)


def build():
    world, tiles = paint_world(), []
    for y in range(0, HEIGHT, TILE):
        for x in range(0, WIDTH, TILE):
            name = f"map_{y // TILE}_{x // TILE}.jpg"
            world.cropped(x, y, TILE, TILE).save(cdn(f"{FOLDER}/{name}"))
            tiles.append({"Name": name, "Rect": f"{{{{{x}, {y}}}, {{{TILE}, {TILE}}}}}"})
    write_plist(cdn(f"{FOLDER}/mapImage.plist"), {"Source": {"Size": f"{{{WIDTH}, {HEIGHT}}}"}, "Tiles": tiles})
    world.resized(COARSE_WIDTH).save(cdn(f"{FOLDER}/mapImageLow.png"))
