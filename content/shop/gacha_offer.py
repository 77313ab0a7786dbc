"""What the stand-in server offers at the gacha: its tables, and the pictures that it names on the CDN.

A picture name with "{lang}" is sent with the player's locale code in its place. A monthly list runs from the first to
the last day of the server's month."""

from kit.art import *
from kit.files import cdn, server, write_json
from collection.portraits.grimoires import creature

FOLDER = "Images/GachaLayout/"
LANGUAGES = ("ja", "en", "ko", "zh-Hant")

# The premium pool: every grimoire that a summon can give, by weight. Legends are rare; the common starters are not.
PREMIUM_POOL = {3: 3, 7: 3, 11: 3, 14: 4, 18: 4, 301: 1, 302: 1, 303: 1, 304: 1, 305: 1,
                2: 12, 6: 12, 10: 12, 13: 12, 17: 12, 201: 6, 202: 6}
FRIEND_POOL = {101: 10, 103: 10, 105: 10, 107: 10, 109: 10, 102: 4, 104: 4, 106: 4, 108: 4, 110: 4,
               121: 3, 122: 3, 123: 3, 124: 3, 125: 3, 1: 2, 5: 2, 9: 2}
DAILY_POOL = {101: 4, 103: 4, 105: 4, 107: 4, 109: 4, 121: 1, 122: 1, 123: 1, 124: 1, 125: 1, 2: 1, 6: 1, 10: 1}

LISTS = [
    {"view_id": "premium", "priority": 10, "title_img": "TitlePremium_{lang}.png", "tab": "grimoires", "gacha_type": "premium",
     "frame_color": 5, "pool": "premium", "animation_interval": 2.5, "monthly": 1,
     "comment_ja": "伝説の魔導書が眠る召喚。11回召喚ならお得！", "comment_en": "Legends sleep in these pages. Summon eleven for the price of ten!",
     "comment_ko": "전설의 마도서가 잠든 소환. 11회 소환이 이득!", "comment_zh-Hant": "沉睡著傳說魔導書的召喚。11連抽更划算！"},
    {"view_id": "friend", "priority": 20, "title_img": "TitleFriend_{lang}.png", "view_img": "ViewFriend.png", "tab": "grimoires",
     "gacha_type": "friend", "frame_color": 1, "pool": "friend"},
    {"view_id": "daily", "priority": 30, "title_img": "TitleDaily_{lang}.png", "view_img": "ViewDaily.png", "tab": "grimoires",
     "gacha_type": "daily", "frame_color": 3, "pool": "daily"},
    {"view_id": "arms", "priority": 40, "title_img": "TitleArms_{lang}.png", "tab": "arms", "gacha_type": "premium",
     "frame_color": 2, "pool": "daily"},
]
BUTTONS = [
    {"view_id": "premium", "config_id": "premium", "config_sub_id": 1, "use_item": "crystal", "draw_cost": 5, "draw_count": 1,
     "btn_img": "ButtonOnce_{lang}.png"},
    {"view_id": "premium", "config_id": "premium", "config_sub_id": 2, "use_item": "crystal", "draw_cost": 50, "draw_count": 11,
     "btn_img": "ButtonEleven_{lang}.png"},
    {"view_id": "friend", "config_id": "friend", "config_sub_id": 1, "use_item": "friend", "draw_cost": 200, "draw_count": 1,
     "btn_img": "ButtonFriend_{lang}.png"},
    {"view_id": "daily", "config_id": "daily", "config_sub_id": 1, "use_item": "free", "draw_cost": 0, "draw_count": 1,
     "btn_img": "ButtonDaily_{lang}.png"},
]
BANNERS = [{"priority": 1, "tab": "none", "banner_img": "BannerWelcome_{lang}.png"}]

TITLES = {"Premium": ("魔導書召喚", "Grimoire Summon", "마도서 소환", "魔導書召喚"),
          "Friend": ("フレンド召喚", "Friend Summon", "친구 소환", "好友召喚"),
          "Daily": ("ランチタイム召喚", "Lunchtime Summon", "점심시간 소환", "午餐時間召喚"),
          "Arms": ("剣の召喚（準備中）", "Sword Summon (soon)", "검 소환 (준비 중)", "劍召喚（準備中）")}
BUTTON_WORDS = {"Once": (("1回召喚", "Summon 1", "1회 소환", "召喚1次"), RED),
                "Eleven": (("11回召喚", "Summon 11", "11회 소환", "召喚11次"), RED),
                "Friend": (("召喚する", "Summon", "소환하기", "召喚"), BLUE),
                "Daily": (("無料召喚", "Free Summon", "무료 소환", "免費召喚"), GREEN)}


def _rows(pool, weights):
    return [{"pool": pool, "grimoire_id": grimoire, "weight": weight} for grimoire, weight in weights.items()]


def build_tables():
    lists = [{key: value for key, value in row.items()} for row in LISTS]
    write_json(server("gacha.json"), {
        "gacha_banners": BANNERS, "gacha_lists": lists, "gacha_buttons": BUTTONS,
        "gacha_pool": _rows("premium", PREMIUM_POOL) + _rows("friend", FRIEND_POOL) + _rows("daily", DAILY_POOL)})


def _each_language(name, words, draw):
    for language, text in zip(LANGUAGES, words):
        draw(text).save(cdn(FOLDER + name.format(lang=language)))


# The game writes a summon's price in crystals centred this far left of a button's right edge and above its bottom.
PRICE_FROM_RIGHT, PRICE_ABOVE = 30, 20


def _priced_button(text, colour, width=230, height=84):
    """A summon button whose caption stands above a slot at its lower right, where the price goes, with a crystal
    before it."""
    picture = button(None, width, height, colour)
    paint_icon(picture, "orb", 14 + 24, height / 2, 48)
    slot_width, slot_height = 56, 28
    slot_x, slot_y = width - PRICE_FROM_RIGHT, height - PRICE_ABOVE
    picture.fill(rect(slot_x - slot_width / 2, slot_y - slot_height / 2, slot_width, slot_height, 8), "#14102ab0")
    paint_icon(picture, "crystal", slot_x - slot_width / 2 - 14, slot_y, 22)
    left = 14 + 48 + 6
    paint_label(picture, text_shape(text, 30, (left + width - 12) / 2, 27, fit=(width - 12 - left, 36)), 30)
    return picture


def build_pictures():
    for name, words in TITLES.items():
        _each_language(f"Title{name}_{{lang}}.png", words, lambda text: ribbon(text, 520, 52, PURPLE if name == "Premium" else BLUE))
    for name, (words, colour) in BUTTON_WORDS.items():
        if name in ("Once", "Eleven"):
            _each_language(f"Button{name}_{{lang}}.png", words, lambda text: _priced_button(text, colour))
        else:
            _each_language(f"Button{name}_{{lang}}.png", words, lambda text: button(text, 220, 84, colour, icon="orb"))
    # Low enough that the summon buttons of the cell below it show whole in a short window upright.
    _each_language("BannerWelcome_{lang}.png", ("ようこそ召喚の間へ", "Welcome to the Summoning Hall", "소환의 방에 오신 것을 환영합니다", "歡迎來到召喚之間"),
                   lambda text: banner(text, backdrop("library", 600, 100, "night", 8), icon="book", note="Zarkenfall"))
    friend = backdrop("meadow", 310, 150, "day", 5).put(creature("otter", 2, 1), 90, 80, 0.45).put(creature("deer", 3, 1), 220, 80, 0.45)
    friend.save(cdn(FOLDER + "ViewFriend.png"))
    daily = backdrop("town", 310, 150, "dawn", 6).put(icon("clock", 96, GOLD), 80, 75).put(creature("dragon", 1, 1), 220, 80, 0.45)
    daily.save(cdn(FOLDER + "ViewDaily.png"))
