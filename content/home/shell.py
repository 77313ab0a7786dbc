"""The header's pictures, the tabs and the buttons of their sheets, and the home scene's texts."""

from kit.art import *
from kit.lettering import LOCALE_FOLDERS, Words, by_language
from kit.texts import texts

TAB_SIDE = 107
ITEM_SIDE = 112

TABS = {
    "Map": ("map", ("マップ", "Map", "지도", "地圖")),
    "Grimoire": ("book", ("魔導書", "Grimoire", "마도서", "魔導書")),
    "Gacha": ("orb", ("ガチャ", "Gacha", "뽑기", "轉蛋")),
    "Shop": ("shop", ("ショップ", "Shop", "상점", "商店")),
    "Friend": ("people", ("フレンド", "Friends", "친구", "好友")),
    "Home": ("house", ("ホーム", "Home", "마을", "家園")),
    "Menu": ("gear", ("メニュー", "Menu", "메뉴", "選單")),
}

# The buttons of each sheet, by the sheet's colour.
SHEETS = {
    BLUE: {
        "Party": ("swords", ("パーティ", "Party", "파티", "隊伍")),
        "Powerup": ("arrow_up", ("強化", "Power Up", "강화", "強化")),
        "Evolution": ("wing", ("進化", "Evolution", "진화", "進化")),
        "Mana": ("mana", ("売却", "Sell", "판매", "出售")),
        "BookShelf": ("book", ("本棚", "Bookshelf", "책장", "書架")),
        "Dictionary": ("open_book", ("図鑑", "Compendium", "도감", "圖鑑")),
        "SwordList": ("sword", ("剣", "Swords", "검", "劍")),
        "Material": ("ore", ("素材", "Materials", "재료", "素材")),
    },
    RED: {
        "Present": ("gift", ("プレゼント", "Gifts", "선물", "禮物")),
        "Buy": ("crystal", ("クリスタル", "Crystals", "크리스탈", "水晶")),
        "RecoveryStamina": ("potion", ("スタミナ回復", "Stamina", "스태미나", "回復體力")),
        "ExpandBookshelf": ("book", ("本棚拡張", "Shelf +", "책장 확장", "擴充書架")),
        "Expandfriendlimit": ("people", ("フレンド枠", "Friends +", "친구 확장", "擴充好友")),
    },
    GREEN: {
        "FriendList": ("people", ("フレンド一覧", "List", "친구 목록", "好友列表")),
        "FriendApplying": ("hourglass", ("申請中", "Sent", "신청 중", "申請中")),
        "FriendApproval": ("mail", ("承認待ち", "Requests", "받은 신청", "待確認")),
        "FriendSearch": ("magnifier", ("検索", "Search", "검색", "搜尋")),
        "FriendInvitation": ("speech", ("招待", "Invite", "초대", "邀請")),
        "FriendCodeinput": ("ticket", ("招待コード", "Code", "초대 코드", "邀請碼")),
    },
    PURPLE: {
        "Notice": ("bell", ("お知らせ", "News", "공지", "公告")),
        "Help": ("question", ("ヘルプ", "Help", "도움말", "說明")),
        "Option": ("gear", ("設定", "Options", "설정", "設定")),
        "SNS": ("chain", ("SNS連携", "Account", "SNS 연동", "帳號連結")),
        "Rename": ("pencil", ("名前変更", "Profile", "이름 변경", "更改名稱")),
        "Special": ("key", ("特典コード", "Promo", "특전 코드", "特典序號")),
        "Achievement_Android": ("trophy", ("実績", "Trophies", "업적", "成就")),
        "Walkthrough": ("compass", ("攻略", "Guide", "공략", "攻略")),
        "ReturnTitle": ("door", ("タイトルへ", "Title", "타이틀로", "回標題")),
    },
}

CHOICES = {
    "Expand": (160, ("本棚拡張", "Expand", "확장", "擴充")),
    "Powerup": (160, ("強化", "Power Up", "강화", "強化")),
    "Reduce": (160, ("売却", "Sell", "판매", "出售")),
    "ArmList": (260, ("剣の一覧へ", "Sword List", "검 목록", "劍列表")),
}


def tile(text, mark, side, colour, lit=False):
    picture = panel(side, side, colour, radius=14, thickness=3, opacity=1)
    with picture.clipped(picture.area(6, 10)):
        picture.glow(side / 2, side * 0.4, side * 0.6, GOLD.light if lit else colour.light, 1 if lit else 0.6)
    picture.put(icon(mark, side * 0.56).padded(4).shadowed(), side / 2, side * 0.39)
    return picture.put(label(text, 20, YELLOW if lit else IVORY, (side - 6, 32)), side / 2, side * 0.79)


def localized_sheet(path, draw_frames):
    """`draw_frames` gets a function that picks its language's words out of four."""
    for language, folder in LOCALE_FOLDERS.items():
        sheet(f"{folder}/{path}", draw_frames(lambda words: Words.of(by_language(words, path)[language], language)))


def tab_frames(pick, suffix, colour):
    frames = {}
    for name, (mark, words) in TABS.items():
        picture = tile(pick(words), mark, TAB_SIDE, colour, lit=bool(suffix))
        frames[f"TabMenu{name}{suffix}.png"] = picture
        frames[f"TabMenu{name}_Disable{suffix}.png"] = picture.disabled()
    return frames


def build_tabs():
    localized_sheet("Base/TabMenuTexture.plist", lambda pick: tab_frames(pick, "", NIGHT))
    localized_sheet("Base/TabMenuTextureOn.plist", lambda pick: tab_frames(pick, "On", NIGHT.mixed(BLUE, 0.65)))


def build_sheet_buttons():
    localized_sheet("Base/TabMenuIemTexture.plist", lambda pick: {
        f"Menu{name}.png": tile(pick(words), mark, ITEM_SIDE, NIGHT.mixed(colour, 0.42))
        for colour, buttons in SHEETS.items() for name, (mark, words) in buttons.items()})
    badge(None, 42, 34).save("stateless/Base/Icon_Badge.png")
    round_button("cross", 84, RED).save("webView/WebView_CloseButton.png")


def header_bar(colour):
    """Inset from the frame's rim, since it is as long as the frame's inside."""
    body = rect(2, 2, 296, 35, 6)
    return Picture(298, 39).fill(body, linear(colour.light, (0.2, colour.mid), (0.55, mix(colour.mid, colour.dark)), colour.dark))


def build_header():
    # The same in every language, so the rank and the stamina are told by their emblems and not by words.
    icon("medal", 30).save("stateless/Header/rank.png")
    Picture(52, 36).put(icon("bolt", 32), 26).save("stateless/Header/stamina.png")
    header_bar(BLUE).save("stateless/Header/expBar.png")
    header_bar(GREEN.mixed(NIGHT, 0.15)).save("stateless/Header/staminaBar.png")
    icon("crystal", 36).save("stateless/Header/ThumbnailChocolate.png")
    icon("mana", 36).save("stateless/Header/ThumbnailMana.png")


def build_choices():
    for name, (width, words) in CHOICES.items():
        localized(f"Button/{name}.png", words, caption, width)


def build_texts():
    texts(
        MESSAGE_LOGIN_EXIST_PRESENT_TITLE=("プレゼントが%d件届いています。\n", "Gifts waiting for you: %d\n", "선물이 %d개 도착했습니다.\n", "您有%d份禮物。\n"),
        MESSAGE_LOGIN_EXIST_PRESENT=("「ショップ」の「プレゼント」から受け取れます。", "Collect them under Shop, Gifts.",
                                     "상점의 선물에서 받을 수 있습니다.", "請至「商店」的「禮物」領取。"),
        MESSAGE_INVALID_ACCESSTOKEN=("ログインの有効期限が切れました。\nタイトルに戻ります。", "Your login has expired.\nReturning to the title.",
                                     "로그인이 만료되었습니다.\n타이틀로 돌아갑니다.", "登入已過期。\n即將返回標題畫面。"),
        MESSAGE_ERROR_NOT_SIGNING_IN_GOOGLE_PLUS=("実績を見るにはGoogle+でログインしてください。", "Sign in with Google+\nto see your trophies.",
                                                  "업적을 보려면 Google+로 로그인하세요.", "請以Google+登入以查看成就。"),
        MESSAGE_TOO_MANY_ARMS=("これ以上剣を持てません。\n", "You cannot carry more swords.\n", "더 이상 검을 가질 수 없습니다.\n", "無法持有更多的劍。\n"),
        MESSAGE_TOO_MANY_ARMS_WHAT_YOU_SHOULD_DO=("剣の一覧で売却してください。", "Sell some from the sword list.",
                                                  "검 목록에서 판매해 주세요.", "請至劍列表出售。"),
    )
