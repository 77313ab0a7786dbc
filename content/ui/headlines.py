"""The title frame of the menu screens, and the name of every one of them."""

from kit.art import *

# The frame leaves room on its right for a sort button and the count badge; the back button covers its first 85 points.
FRAME_SIZE = 410, 76
NAME_SIZE = 296, 60

HEADLINES = {
    "HlBonus": ("シリアルコード", "Promotion Code", "프로모션 코드", "活動序號"),
    "HlBookGrimoire": ("図鑑", "Compendium", "도감", "圖鑑"),
    "HlContact": ("お問い合わせ", "Contact Us", "문의하기", "聯絡我們"),
    "HlEvent": ("イベント", "Events", "이벤트", "活動"),
    "HlExpandfriendlimit": ("フレンド枠拡張", "More Friend Slots", "친구 한도 확장", "擴充好友上限"),
    "HlFriendApply": ("申請中", "Sent Requests", "보낸 신청", "申請中"),
    "HlFriendApprove": ("フレンド承認", "Friend Requests", "친구 승인", "好友邀請"),
    "HlFriendInvitation": ("友達を招待", "Invite Friends", "친구 초대", "邀請朋友"),
    "HlFriendList": ("フレンド一覧", "Friends", "친구 목록", "好友列表"),
    "HlFriendSearch": ("フレンド検索", "Find Friends", "친구 검색", "搜尋好友"),
    "HlGrimoireEditParty": ("パーティ", "Party", "파티", "隊伍"),
    "HlGrimoireEvolution": ("進化", "Evolution", "진화", "進化"),
    "HlGrimoireHelper": ("助っ人選択", "Choose a Helper", "도우미 선택", "選擇幫手"),
    "HlGrimoireList": ("本棚", "Bookshelf", "책장", "書架"),
    "HlGrimoirePowerup": ("強化", "Power Up", "강화", "強化"),
    "HlGrimoireReduce": ("売却", "Sell", "판매", "出售"),
    "HlInputName": ("名前の入力", "Your Name", "이름 입력", "輸入名稱"),
    "HlItems": ("素材", "Materials", "재료", "素材"),
    "HlLimitBreak": ("限界突破", "Limit Break", "한계 돌파", "界限突破"),
    "HlMergeWeapon": ("剣の強化", "Sword Power Up", "검 강화", "強化劍"),
    "HlPicturebookGrimoire": ("魔導書の詳細", "Grimoire Details", "마도서 정보", "魔導書詳情"),
    "HlSettingOption": ("設定", "Options", "설정", "設定"),
    "HlShopBuyChocolate": ("クリスタル購入", "Buy Crystals", "크리스탈 구매", "購買水晶"),
    "HlShopExpandBookshelf": ("本棚の拡張", "Expand Bookshelf", "책장 확장", "擴充書架"),
    "HlShopReceivePresent": ("プレゼント", "Gift Box", "선물함", "禮物箱"),
    "HlShopRecoveryStamina": ("スタミナ回復", "Refill Stamina", "스태미나 회복", "回復體力"),
    "HlSummon": ("召喚", "Summon", "소환", "召喚"),
    "HlWeapons": ("剣", "Swords", "검", "劍"),
    "HlWorkshop": ("工房", "Workshop", "공방", "工房"),
    "Headline_PartyReview": ("パーティ確認", "Your Party", "파티 확인", "確認隊伍"),
}


def screen_name(text):
    picture, size = Picture(*NAME_SIZE), 38
    shape = text_shape(text, size, 0, picture.height / 2 + 2, DISPLAY, (picture.width - 26, 42))
    return paint_label(picture, shape.moved(12 - shape.bounds()[0], 0), size, GOLD.mixed(IVORY, 0.35), GOLD.ink)


def build_frame():
    width, height = FRAME_SIZE
    middle, point = height / 2, width - 28
    plaque = polygon((-10, 6), (point, 6), (width - 6, middle), (point, height - 6), (-10, height - 6))
    picture = Picture(width, height).stroke(plaque, GOLD.ink, 7)
    picture.fill(plaque, linear(NIGHT.dark, NIGHT.light, NIGHT.dark, angle=90)).stroke(plaque, metal(GOLD), 3.5)
    picture.save("stateless/Grimoire/TitleFrameLarge.png")


def build_names():
    for name, words in HEADLINES.items():
        localized(f"Text/Headline/{name}.png", words, screen_name)
