"""The splash and the title: their pictures, the logo and the login buttons."""
import random

from collection.portraits.grimoires import creature
from kit.art import *
from kit.texts import texts

NAME = "Zarkenfall"
SUBTITLE = ("ザーケンフォール", "Blade of the Grimoires", "자켄폴", "札肯瀑境")
LOGO_SIZE = 620, 220


def logo():
    """The name in gold over a sword that has just cut through it."""
    picture = Picture(*LOGO_SIZE)
    middle, y = picture.width / 2, 168
    picture.solid(polygon((128, y - 11), (560, y - 9), (606, y), (560, y + 9), (128, y + 11)), SILVER, 2)
    picture.fill(polygon((128, y), (606, y), (560, y + 9), (128, y + 11)), rgba(SILVER.dark, 0.55))
    picture.solid(rect(48, y - 7, 70, 14, 5), RED, 2).solid(circle(40, y, 13), GOLD, 2)
    picture.solid(limb((112, y - 36, 4), (124, y - 18, 7), (124, y + 18, 7), (112, y + 36, 4)), GOLD, 2)
    picture.solid(regular(124, y, 11, 4), BLUE, 2)
    picture.put(title(NAME, 124, GOLD, (610, 190), rim=PURPLE, arch=12), middle, 92)
    return picture.glowing(NIGHT.ink, 7, 1.1).put(spark(70), 540, y - 6)


def build_logo():
    gold = logo()
    localized("Base/Tile_Logo.png", SUBTITLE, lambda _: gold)
    white = gold.tinted(WHITE)
    localized("Base/Tile_Logo_w.png", SUBTITLE, lambda _: white)
    localized("Base/kana.png", SUBTITLE, lambda text: band(480, 52).put(label(text, 32, IVORY, (400, 48))))
    slash(900, 110, ICE).save("view/Title/Slash.png")
    magic_circle(560, GOLD).save("view/Title/Circle.png")
    particles("view/Title/Sparkle.plist", "sparkle", GOLD.light, x=(0, 280), y=(0, 80), maxParticles=14)


def loose_block(colour, size):
    """A block of the board, cut in two."""
    whole = Picture(size * 2).glow(size, size, size, ELEMENTS[colour].light, 0.7)
    face = Picture(size * 2).solid(rect(size * 0.5, size * 0.5, size, size, size * 0.18), ELEMENTS[colour], 2)
    face.put(icon(ELEMENT_ICONS[colour], size * 0.66, IVORY))
    for side in (-1, 1):
        half = polygon((0, size * 1.3), (size * 2, size * 0.7), (size * 2, size * (1 + side)), (0, size * (1 + side)))
        whole.put(face.masked(half), size + side * size * 0.07, size + side * size * 0.05)
    return whole


def title_scene(width, height, dragon, beasts, blocks):
    """The castle at dusk, with the three first grimoires at their grandest. Places are (x, y, scale)."""
    picture, rng = backdrop("castle", width, height, "dusk", seed=3), random.Random(2)
    x, y, scale = dragon
    picture.put(rays(620 * scale, ORANGE), x, y, opacity=0.35)
    picture.put(creature("dragon", 1, 3).padded(24).glowing(ORANGE, 12, 0.9), x, y, scale)
    for (kind, colour), (x, y, scale) in zip((("otter", 2), ("deer", 3)), beasts):
        beast = creature(kind, colour, 3).padded(24).glowing(ELEMENTS[colour].light, 12, 0.7)
        picture.put(beast.flipped() if x < width / 2 else beast, x, y, scale)
    for colour, (x, y, size) in enumerate(blocks, 1):
        picture.put(loose_block(colour, size), x, y, angle=rng.uniform(-35, 35))
    scatter_sparks(picture, 30, GOLD.light, 9)
    return picture.fill(rect(0, height * 0.7, width, height * 0.3), linear(rgba(NIGHT.ink, 0), rgba(NIGHT.ink, 0.6)))


def build_portrait():
    title_scene(640, 1136, (320, 225, 0.78), ((96, 735, 0.52), (552, 715, 0.62)),
                ((70, 250, 44), (575, 290, 38), (245, 610, 30), (560, 175, 26), (405, 590, 26))).save("stateless/Base/Title.jpg")


def build_landscape():
    title_scene(1136, 640, (568, 105, 0.52), ((180, 340, 0.72), (956, 330, 0.76)),
                ((270, 120, 44), (850, 130, 40), (130, 150, 28), (1020, 130, 28), (370, 60, 24))).save("stateless/Base/TitleLS.jpg")


def build_splash():
    for name, size in {"Default-568h@2x": (640, 1136), "Default@2x": (640, 960),
                       "Phone-Landscape-568h@2x": (1136, 640), "Phone-Landscape@2x": (960, 640)}.items():
        picture = Picture(*size, radial(NIGHT.mid, NIGHT.ink, radius=0.7))
        x, y = picture.centre
        picture.put(magic_circle(400, GOLD), x, y - 50, opacity=0.35).put(icon("open_book", 190, glow=GOLD), x, y - 50)
        picture.put(label("ORVANE", 56, GOLD, font=DISPLAY), x, y + 200).save(f"{name}.png")


def build_buttons():
    button("START", 360, 100, RED, radius=50, size=52).padded(14).glowing(GOLD, 7, 0.9).save("stateless/Button/Button_Start.png")
    # The sign-in panels stack the two 80 points apart, so they are lower than that.
    button("Google+", 310, 72, RED, "people").save("stateless/Button/Button_Googlelogin.png")
    button("Facebook", 310, 72, BLUE, "people").save("stateless/Button/Button_Facebooklogin.png")
    # The word is the game's, in the player's language.
    guest = button(None, 280, 80, GREEN)
    paint_icon(guest, "person", 18 + 25, 40, 50)
    guest.save("stateless/Button/Button_Guestlogin.png")
    round_button("info", 68).padded(10).save("Base/Info.png")


def _login_texts(key, name):
    return {
        f"MESSAGE_FAIL_{key}_LOGIN": (
            f"{name}へのログインに失敗しました。", f"Could not log in to {name}.", f"{name} 로그인에 실패했습니다.", f"無法登入{name}。"),
        f"MESSAGE_CANCEL_{key}_LOGIN": (
            f"{name}へのログインをキャンセルしました。", f"The {name} login was cancelled.",
            f"{name} 로그인을 취소했습니다.", f"已取消登入{name}。"),
    }


def build_texts():
    texts(
        _login_texts("FACEBOOK", "Facebook") | _login_texts("GOOGLEPLUS", "Google+"),
        WORD_GUEST_LOGIN=("ゲスト", "Guest", "게스트", "訪客"),
        MESSAGE_NEED_UPDATE_VALUE=(
            "新しいバージョンがあります。\nストアでアプリを更新してください。", "A new version is out.\nPlease update the game in the store.",
            "새 버전이 있습니다.\n스토어에서 업데이트해 주세요.", "已有新版本。\n請至商店更新遊戲。"),
        MESSAGE_RESTART_BATTLE=(
            "中断したバトルがあります。\n再開しますか？", "A battle was interrupted.\nDo you want to resume it?",
            "중단된 배틀이 있습니다.\n이어서 하시겠습니까?", "有一場中斷的戰鬥。\n要繼續嗎？"),
        MESSAGE_GAME_END=("ゲームを終了しますか？", "Do you want to quit the game?", "게임을 종료하시겠습니까?", "要結束遊戲嗎？"),
    )
