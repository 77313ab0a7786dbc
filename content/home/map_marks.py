"""What stands on the world map: the floors' markers, forts and chests, the people's icons, the bonuses and the light of a reveal."""

from kit.art import *
from kit.files import server, write_json

# By area. The game writes a floor's stamina and battles 55 and 113 points from the left, 12 above the lower edge.
AREAS = {1: GREEN, 2: ORANGE, 3: TEAL, 4: PURPLE}
WIDTH, MARKER_HEIGHT, FORT_HEIGHT = 146, 132, 176
MIDDLE = WIDTH / 2

BONUSES = {
    "Exp": (BLUE, ("経験値", "EXP", "경험치", "經驗值")),
    "Mana": (PURPLE, ("マナ", "Mana", "마나", "瑪那")),
    "Drop": (RED, ("ドロップ", "Drops", "드롭", "掉落")),
    "Stamina": (GREEN, ("スタミナ", "Stamina", "스태미나", "體力")),
}
MULTIPLIERS = {"15": "1.5", "20": "2"}

# The week's bonuses, from Monday: the dungeon, the kind (1 experience, 2 mana, 3 drops, 4 stamina) and its factor.
WEEK = ((2, 2, 1.5), (3, 1, 1.5), (2, 4, 0.5), (3, 2, 2.0), (4, 3, 1.5), (2, 1, 2.0), (4, 4, 0.5))


def with_plaque(picture):
    y = picture.height - 13
    picture.put(panel(WIDTH - 22, 28, radius=12, thickness=1.5, opacity=1), MIDDLE, y)
    return picture.put(icon("bolt", 19), 31, y).put(icon("swords", 19), 90, y)


def pedestal(height):
    picture, y = Picture(WIDTH, height), height - 42
    picture.fill(ellipse(MIDDLE + 3, y + 9, 66, 24), radial(rgba(INK, 0.6), (0.7, rgba(INK, 0.4)), rgba(INK, 0)))
    picture.solid(ellipse(MIDDLE, y + 6, 54, 18), STONE.mixed(NIGHT, 0.35), depth=0)
    return picture.solid(ellipse(MIDDLE, y - 2, 54, 17), STONE, outline=1.5)


def marker(colour):
    picture, y = pedestal(MARKER_HEIGHT), MARKER_HEIGHT / 2 - 10
    picture.solid(star(MIDDLE, y, 52, 8, 0.78), GOLD).solid(circle(MIDDLE, y, 42), GOLD, outline=1.5)
    picture.solid(circle(MIDDLE, y, 36), colour.mixed(NIGHT, 0.2), outline=1.5)
    return with_plaque(picture.fill(ellipse(MIDDLE - 6, y - 21, 19, 9), linear(rgba(WHITE, 0.6), rgba(WHITE, 0))))


def side_marker(colour):
    picture, y = pedestal(MARKER_HEIGHT), MARKER_HEIGHT / 2 - 12
    picture.solid(regular(MIDDLE, y, 46, 4), SILVER).solid(regular(MIDDLE, y, 36, 4), colour, outline=1.5)
    return with_plaque(picture.fill(twinkle(MIDDLE, y, 22), IVORY.mid))


def battlement(x, top, width, height, merlons):
    step = width / (2 * merlons - 1)
    return union([rect(x - width / 2, top, width, height)] +
                 [rect(x - width / 2 + 2 * i * step, top - 8, step, 10) for i in range(merlons)])


def fort(colour):
    picture, wall = pedestal(FORT_HEIGHT), STONE.mixed(colour, 0.14)
    picture.solid(rect(MIDDLE - 1.5, 4, 3, 30), WOOD, 1.5).solid(polygon((MIDDLE + 2, 5), (MIDDLE + 30, 12), (MIDDLE + 2, 20)), RED, 1.5)
    picture.solid(rect(MIDDLE - 20, 56, 40, 50), wall).solid(polygon((MIDDLE, 20), (MIDDLE + 27, 60), (MIDDLE - 27, 60)), colour)
    picture.fill(rect(MIDDLE - 5, 67, 10, 16, 5), YELLOW.mid).solid(battlement(MIDDLE, 96, 72, 44, 5), wall, depth=3)
    for x in (MIDDLE - 43, MIDDLE + 43):
        picture.solid(rect(x - 14, 82, 28, 58, 3), wall).solid(polygon((x, 50), (x + 20, 85), (x - 20, 85)), colour)
        picture.fill(rect(x - 4, 97, 8, 14, 4), YELLOW.mid)
    return picture.solid(rect(MIDDLE - 14, 108, 28, 20, 10) + rect(MIDDLE - 14, 120, 28, 20), WOOD, 2, 2)


def closed(picture):
    return picture.disabled().tinted(NIGHT, 0.2).put(icon("lock", 40), MIDDLE, 122)


def photo_frame(trim):
    picture = Picture(53, 66).solid(polygon((16, 48), (37, 48), (26.5, 63)), trim, 1.5, 0)
    return picture.solid(rect(1.5, 1.5, 50, 50, 5), trim, 1.5, 2).fill(rect(5, 5, 43, 43), NIGHT.dark)


def multiplier(text):
    return panel(68, 26, radius=11, thickness=1.5, opacity=1).put(label(text, 20, YELLOW, (60, 26), font=PLAIN))


def build_floors():
    sheet("texPack/mapmark.plist", {f"mi{n:02}.png": marker(colour) for n, colour in AREAS.items()})
    sheet("texPack/mapmark_mondan.plist", {f"r{n:02}.png": side_marker(colour) for n, colour in AREAS.items()})
    sheet("texPack/toridePack.plist", {f"toride{10 + n}{state}.png": finish(fort(colour)) for n, colour in AREAS.items()
                                       for state, finish in (("", with_plaque), ("_off", closed))})
    with_plaque(fort(BLUE)).save("stateless/Map/toride.png")
    closed(fort(BLUE)).save("stateless/Map/toride_off.png")
    with_plaque(pedestal(MARKER_HEIGHT).put(icon("chest", 92, RED), MIDDLE, 56)).save("stateless/Map/takarabako_red.png")
    badge("NEW", 62, 26).save("stateless/Map/NewDungeon.png")


def build_people():
    photo_frame(GOLD).save("stateless/Map/mif01.png")
    photo_frame(SILVER).save("stateless/Map/mif02.png")
    Picture(50, 50, linear(BLUE.mid, NIGHT.mid)).put(icon("person", 46, IVORY), 25, 29).save("MessageFacebookImage.png")


def build_bonuses():
    for name, (colour, words) in BONUSES.items():
        localized(f"Map/Bonus{name}.png", words, ribbon, 150, 42, colour)
    multiplier("×0.5").save("stateless/Map/BonusNumber05.png")
    for name, factor in MULTIPLIERS.items():
        localized(f"Map/BonusNumber{name}.png", (f"{factor}倍", f"×{factor}", f"{factor}배", f"{factor}倍"), multiplier)
    write_json(server("map.json"), {"dungeon_benefits": [
        {"weekday": day, "dungeon_id": dungeon, "benefit_type": kind, "benefit_value": factor}
        for day, (dungeon, kind, factor) in enumerate(WEEK, 1)]})


def build_effects():
    rays(420, GOLD).save("stateless/Map/shine_rotate.png")
    spark(360, GOLD).save("stateless/Map/map_stoneFlare.png")
    particles("stateless/Map/TreasureChest_PassAway.plist", "rise", GOLD, maxParticles=60, attached=True)
    particles("stateless/Map/diaRised.plist", "rise", ICE, maxParticles=50, attached=True,
              x=(0, 230), speed=(460, 160), startSize=(110, 40))
