"""The event dungeons: the server's list of them, their banners and tower, the event tab and the tower's effects."""
from kit.art import *
from kit.files import cdn, server, write_json
from kit.texts import texts
from home.shell import localized_sheet, tile
from master import data

LANGUAGES = ("ja", "en", "ko", "zh-Hant")
ACHIEVEMENT = 92
# Each event floor's first clear gives twice its experience in mana.
MANA_TREASURE = 3
# The list writes the time left and the drops left in the bottom 40 points of a banner.
FOOT = 50

# id: (kind, type, the days of the week on which it is open (1 Monday), benefit type and value, drop limit, scene, mood,
# emblem, name)
EVENTS = {
    101: ("event", 1, "", 1, 1.5, None, "library", "night", "open_book",
          ("月下の書庫", "Moonlit Archive", "달빛 서고", "月下書庫")),
    192: ("event", ACHIEVEMENT, "", 0, 0, None, "arcane", "gloom", "crown",
          ("インクの塔", "Tower of Ink", "잉크의 탑", "墨水之塔")),
    151: ("guerilla", 2, "", 2, 2.0, 480, "cave", "ember", "coin",
          ("マナ鉱脈", "Mana Vein", "마나 광맥", "魔力礦脈")),
    152: ("guerilla", 3, "", 3, 2.0, 0, "sea", "dusk", "chest",
          ("沈没船の宝", "Sunken Treasure", "침몰선의 보물", "沉船寶藏")),
    171: ("weekly", 4, "1357", 4, 0.5, None, "meadow", "dawn", "bolt",
          ("朝露の泉", "Dawn Spring", "새벽 샘", "晨露之泉")),
    172: ("weekly", 4, "246", 1, 2.0, None, "forest", "day", "leaf",
          ("精霊の森", "Spirit Grove", "정령의 숲", "精靈森林")),
}

# Each floor's (battles, stamina, experience, boss, its colour, block colours, name). A tower is climbed from its last
# floor to its first, which is the top.
FLOORS = {
    101: [(3, 5, 200, 103, 2, "123", ("静かな閲覧室", "Quiet Reading Room", "조용한 열람실", "安靜閱覽室")),
          (4, 6, 320, 123, 2, "1234", ("禁書の棚", "Forbidden Shelves", "금서의 서가", "禁書架")),
          (5, 8, 500, 201, 2, "12345", ("月光の書見台", "Moonlit Lectern", "달빛 독서대", "月光書檯"))],
    192: [(6, 12, 1500, 202, 1, "12345", ("塔の頂", "The Summit", "탑의 정상", "塔頂")),
          (5, 10, 900, 124, 2, "12345", ("嵐の階", "Storm Floor", "폭풍의 층", "風暴層")),
          (4, 8, 600, 122, 3, "1234", ("蔦の階", "Ivy Floor", "덩굴의 층", "藤蔓層")),
          (3, 6, 400, 121, 1, "123", ("炎の階", "Flame Floor", "불꽃의 층", "火焰層")),
          (3, 4, 250, 110, 1, "123", ("入口の階", "Entrance Floor", "입구의 층", "入口層"))],
    151: [(3, 5, 150, 107, 4, "1234", ("浅い坑道", "Shallow Shaft", "얕은 갱도", "淺坑道")),
          (4, 7, 260, 125, 4, "12345", ("輝く鉱脈", "Shining Vein", "빛나는 광맥", "閃耀礦脈"))],
    152: [(3, 5, 150, 104, 2, "123", ("難破船", "The Wreck", "난파선", "沉船"))],
    171: [(2, 3, 120, 105, 3, "123", ("泉のほとり", "By the Spring", "샘가", "泉邊"))],
    172: [(2, 4, 140, 106, 3, "123", ("木漏れ日の道", "Sunlit Path", "햇살 길", "林蔭小道"))],
}


def named(words, column="name"):
    return {f"{column}_{language}": text for language, text in zip(LANGUAGES, words)}


def build_server():
    events = []
    for dungeon, (kind, type_id, days, benefit, value, limit, *_rest, words) in EVENTS.items():
        row = {"dungeon_id": dungeon, "kind": kind, "type_id": type_id, "weekdays": days, "benefit_type": benefit,
               "benefit_value": value} | named(words)
        if limit is not None:
            row["drop_limit"] = limit
        events.append(row)
    floors = [{"dungeon_id": dungeon, "dungeon_layer_id": layer, "scenario_id": 0, "branch": 0, "treasure_type": MANA_TREASURE,
               "treasure_value": exp * 2, "img_path": 23, "battles": battles,
               "stamina": stamina, "rank_exp": exp, "boss_id": boss, "boss_color": colour, "colors": colours} | named(words)
              for dungeon, rows in FLOORS.items()
              for layer, (battles, stamina, exp, boss, colour, colours, words) in enumerate(rows, 1)]
    # The first clear of the forest's boss announces the tower.
    openers = [{"dungeon_id": 1, "dungeon_layer_id": 4, "event_id": ACHIEVEMENT + 100}]
    write_json(server("events.json"),
               {"events": events, "event_floors": floors, "event_openers": openers} | battles_of(floors))


# The main road's floor whose battles an event floor borrows, by its place in the dungeon.
TEMPLATES = [(1, 1), (1, 2), (1, 3), (2, 1), (2, 2)]


def battles_of(floors):
    """The enemies and the block order of each event floor, those of a floor of the main road; its drops and kilns
    are left out."""
    tables = data.tables()
    enemies, secrets = [], []
    for floor in floors:
        template = TEMPLATES[min(floor["dungeon_layer_id"], len(TEMPLATES)) - 1]
        place = {"dungeon_id": floor["dungeon_id"], "dungeon_layer_id": floor["dungeon_layer_id"]}
        waves = 0
        for row in tables["floor_enemies"]:
            if (row["dungeon_id"], row["dungeon_layer_id"]) == template:
                enemies.append(row | place)
                waves = max(waves, row["wave"])
        floor["battles"] = waves
        for row in tables["floors"]:
            if (row["dungeon_id"], row["dungeon_layer_id"]) == template:
                secrets.append(row | place | {"opens_spot": 0, "drop_arm_id": 0, "drop_arm_rate": 0})
    return {"floor_enemies": enemies, "floors": secrets}


def build_banners():
    for dungeon, (kind, _type, _days, _benefit, _value, _limit, scene, mood, mark, words) in EVENTS.items():
        localized(cdn(f"Images/Event/Event{dungeon:04}_{{}}.png"), words,
                  lambda text: banner(text, backdrop(scene, 560, 160, mood, dungeon), icon=mark, foot=FOOT))
    tower = EVENTS[ACHIEVEMENT + 100]
    # Low enough that the first floor under it shows whole in a window on its side.
    localized(cdn(f"Images/Event/EventDetail{ACHIEVEMENT + 100:04}_{{}}.png"), tower[-1],
              lambda text: banner(text, backdrop("arcane", 560, 220, "gloom", 11), icon="crown"))
    localized(cdn(f"Images/Event/EventDialog{ACHIEVEMENT + 100:04}_{{}}.png"), tower[-1],
              lambda text: banner(text, backdrop("castle", 560, 400, "dusk", 12), icon="crown"))


def build_marks():
    icon("swords", 34, SILVER).save("stateless/Map/RequiredBattle.png")
    icon("bolt", 34, GREEN).save("stateless/Map/RequiredStamina.png")
    # The same in every language, so it has no words: laid over a banner, it locks the emblem at the banner's left
    # and leaves the name readable.
    closed, side = Picture(560, 160), 160 * 0.72
    closed.put(emblem("lock", side, GREY), 20 + side / 2).save("stateless/Map/Dungeon_Closed.png")
    badge("CLEAR", 110, 38, GOLD).save("stateless/Map/ClearAchieveDungeon.png")
    icon("check", 84, RED).shadowed().save("stateless/Map/DefeatMark.png")
    localized_sheet("Base/EventTab.plist", lambda pick: {
        "TabMenuEventOn.png": tile(pick(("イベント", "Events", "이벤트", "活動")), "flag", 107, NIGHT.mixed(ORANGE, 0.5), lit=True),
        "TabMenuEvent_DisableOn.png": tile(pick(("イベント", "Events", "이벤트", "活動")), "flag", 107, NIGHT).disabled(),
    })


def build_effect_pictures():
    badge("NEW", 70, 28, RED).save("view/DungeonView/Effect/TowerNew.png")
    burst(220, GOLD, 0.5).save("view/DungeonView/Effect/TowerBurst.png")
    rays(420, GOLD).faded(0.7).save("view/DungeonView/Effect/TowerRays.png")
    title("COMPLETE!", 76, GOLD, rim=RED).save("view/DungeonView/Effect/TowerComplete.png")
    icon("check", 96, RED).shadowed().save("view/DungeonView/Effect/TowerDefeat.png")


def build_texts():
    texts(
        WORD_REST_DAYS=("残り%d日", "%d days left", "%d일 남음", "剩餘%d天"),
        WORD_REST_HOUR=("残り%d時間", "%d hours left", "%d시간 남음", "剩餘%d小時"),
        WORD_REST_MINUTES=("残り%d分", "%d minutes left", "%d분 남음", "剩餘%d分鐘"),
        WORD_DROP_REMAINDER=("ドロップ残り%s", "Drops left: %s", "남은 드롭 %s", "剩餘掉落%s"),
        MESSAGE_NO_EVENT=("開催中のイベントはありません。", "No events are on at the moment.", "진행 중인 이벤트가 없습니다.",
                          "目前沒有舉辦中的活動。"),
        MASSAGE_EVENT_DIALOG_TITLE=("新しいイベントが始まりました！", "A new event has begun!", "새 이벤트가 시작되었습니다!",
                                    "新活動開始了！"),
    )
