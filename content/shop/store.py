"""The shop, the spending screens, the review prompt and the login bonus: their pictures, words and the server's
products, bonuses and codes."""
from kit.art import *
from kit.files import server, write_json
from kit.texts import texts

LANGUAGES = ("ja", "en", "ko", "zh-Hant")

BUTTONS = {
    "Buy001": (120, ("購入", "Buy", "구매", "購買")),
    "Buy": (170, ("購入する", "Buy", "구매하기", "購買")),
    "Reward": (120, ("無料で獲得", "Get free", "무료 획득", "免費獲得")),
    "ButtonReviewWrite": (240, ("レビューを書く", "Write a review", "리뷰 쓰기", "撰寫評論")),
    "ButtonLater": (170, ("あとで", "Later", "나중에", "稍後")),
    "Receive": (120, ("受け取る", "Collect", "받기", "領取")),
    "ReceiveLump": (140, ("一括受取", "Collect all", "모두 받기", "全部領取")),
    "Send": (170, ("送信", "Send", "보내기", "送出")),
}

# Each product's id, the crystals it gives, the price that the server shows, and its name.
PRODUCTS = [
    ("zarkenfall.crystal.1", 1, "$0.99", ("クリスタル1個", "1 Crystal", "크리스탈 1개", "水晶1個")),
    ("zarkenfall.crystal.6", 6, "$4.99", ("クリスタル6個", "6 Crystals", "크리스탈 6개", "水晶6個")),
    ("zarkenfall.crystal.13", 13, "$9.99", ("クリスタル13個", "13 Crystals", "크리스탈 13개", "水晶13個")),
    ("zarkenfall.crystal.30", 30, "$19.99", ("クリスタル30個", "30 Crystals", "크리스탈 30개", "水晶30個")),
    ("zarkenfall.crystal.85", 85, "$49.99", ("クリスタル85個", "85 Crystals", "크리스탈 85개", "水晶85個")),
]

GIFT_KINDS = {
    "grimoire": ("魔導書", "Grimoire", "마도서", "魔導書"),
    "chocolate": ("クリスタル", "Crystals", "크리스탈", "水晶"),
    "mana": ("マナ", "Mana", "마나", "魔力"),
    "gacha": ("友情ポイント", "Friend points", "우정 포인트", "友情點數"),
}

GIFT_NOTES = {
    "gacha": ("召喚で本棚に入りきらなかった魔導書です。", "Summoned while your bookshelf was full.",
              "책장이 가득 차서 들어가지 못한 마도서입니다.", "召喚時書架已滿的魔導書。"),
    "login": ("ログインボーナスです。", "Your login bonus.", "로그인 보너스입니다.", "登入獎勵。"),
    "code": ("シリアルコードの特典です。", "A promotion code reward.", "시리얼 코드 특전입니다.", "活動序號的獎勵。"),
    "review": ("レビューのお礼です。", "Thank you for your review.", "리뷰 감사 선물입니다.", "感謝您的評論。"),
    "event": ("イベントの報酬です。", "An event reward.", "이벤트 보상입니다.", "活動獎勵。"),
    "operators": ("運営からの贈り物です。", "A gift from the team.", "운영팀의 선물입니다.", "營運團隊的禮物。"),
}

# Day by day, and again from the first after the last.
LOGIN_BONUSES = [("mana", 500), ("gacha", 100), ("mana", 1000), ("gacha", 200), ("chocolate", 1), ("mana", 2000),
                 ("chocolate", 2)]

# Codes that the operators have handed out: each gives what its rows list, once to each player.
PROMOTION_CODES = {"WELCOME2026": [("chocolate", 5), ("mana", 3000)], "LIBRARY": [("grimoire", 106)]}

# Two lines that fit the width of the prompt's board.
REVIEW_MESSAGE = ("ザルケンフォールは楽しいですか？\nレビューでクリスタルを贈ります！",
                  "Enjoying Zarkenfall?\nWrite a review and get crystals.",
                  "잘켄폴을 즐기고 계신가요?\n리뷰를 써 주시면 크리스탈을 드립니다.",
                  "喜歡札肯瀑布嗎？\n撰寫評論即可獲得水晶。")


def named(words, column="name"):
    return {f"{column}_{language}": text for language, text in zip(LANGUAGES, words)}


def build_server():
    write_json(server("shop.json"), {
        "products": [{"product_id": pid, "qty": qty, "price": price} | named(words) for pid, qty, price, words in PRODUCTS],
        "gift_kinds": [{"kind": kind} | named(words) for kind, words in GIFT_KINDS.items()],
        "gift_notes": [{"reason": reason} | named(words) for reason, words in GIFT_NOTES.items()],
        "login_bonuses": [{"day": day, "kind": kind, "amount": amount} for day, (kind, amount) in enumerate(LOGIN_BONUSES, 1)],
        "promotion_codes": [{"code": code, "kind": kind, "amount": amount}
                            for code, rewards in PROMOTION_CODES.items() for kind, amount in rewards],
        "review_reward": 5,
        "review_waits": {"written": 365, "reminded": 3, "canceled": 30},
        "review_message": named(REVIEW_MESSAGE, "text"),
    })


def thumbnail(mark, colour):
    """The mark stands in the upper three quarters: the gift box lays the count's plate over the lowest quarter."""
    picture = panel(124, 124, NIGHT.mixed(colour, 0.25), GOLD, radius=16, opacity=1)
    return picture.put(glow(104, colour.light).faded(0.5), 62, 50).put(icon(mark, 74).shadowed(), 62, 50)


def build_pictures():
    thumbnail("crystal", ICE).save("stateless/Shop/ThumbnailChocolate.png")
    thumbnail("mana", BLUE).save("stateless/Shop/ThumbnailMana.png")
    thumbnail("ticket", PINK).save("stateless/Shop/ThumbnailTiket.png")
    icon("cross", 40, IVORY).save("stateless/Map/CloseNoticeButton.png")
    for name, (width, words) in BUTTONS.items():
        localized(f"Button/{name}.png", words, caption, width)
    localized("Friend/SNSFriendBanner.png", ("友達を招待してクリスタルをもらおう", "Invite friends, earn crystals",
                                             "친구를 초대하고 크리스탈을 받자", "邀請朋友獲得水晶"),
              lambda text: banner(text, backdrop("library", 560, 150, "dusk", 7), icon="people"))


def build_login_digits():
    sheet("texPack/countDown.plist",
          {f"countDown_{digit:02}.png": title(str(digit), 120, GOLD, box=(92, 130), rim=ORANGE) for digit in range(10)})


def build_texts():
    texts(
        WORD_CHOCOLATE=("無料クリスタル", "Free crystals", "무료 크리스탈", "免費水晶"),
        WORD_AGREEMENT=("利用規約", "Terms of use", "이용 약관", "使用條款"),
        WORD_LIMIT=("未成年の方のご購入について", "Purchases by minors", "미성년자의 구매에 대하여", "關於未成年人購買"),
        WORD_PRIVACY=("プライバシーポリシー", "Privacy policy", "개인정보 처리방침", "隱私權政策"),
        WORD_COMMERCIAL=("特定商取引法に基づく表記", "Legal notice on sales", "특정 상거래법에 따른 표기", "特定商業交易法標示"),
        WORD_SETTLEMENT=("資金決済法に基づく表示", "Legal notice on payments", "자금 결제법에 따른 표시", "資金結算法標示"),
        MESSAGE_END_RECOVERY_STAMINA=("スタミナが回復しました。", "Your stamina is full again.", "스태미나가 회복되었습니다.",
                                      "體力已回復。"),
        MESSAGE_END_EXPAND_FRIENDS=("フレンド枠が%dになりました。", "You can now have %d friends.", "친구 한도가 %d명이 되었습니다.",
                                    "好友上限已變為%d人。"),
        MESSAGE_ERROR_SHORTFALL_CRYSTAL=("クリスタルが足りません。\nショップで購入しますか？",
                                         "You do not have enough crystals.\nVisit the shop?",
                                         "크리스탈이 부족합니다.\n상점에서 구매하시겠습니까?", "水晶不足。\n要前往商店購買嗎？"),
        MESSAGE_TOTAL_LOGIN_DATE=("日目", "day(s)", "일째", "天"),
        WORD_GET=("獲得", "received", "획득", "獲得"),
        MESSAGE_TOTAL_LOGIN_GET_PRESENT=("プレゼントボックスに届いています", "It waits in your gift box.",
                                         "선물함에 도착했습니다", "已送至禮物箱"),
    )


def build_login_banner():
    rays(300, GOLD).faded(0.6).save("view/Startdashbonus/Rays.png")
    localized("view/Startdashbonus/Title.png", ("ログインボーナス", "LOGIN BONUS", "로그인 보너스", "登入獎勵"), ribbon, 460, 96, RED)
