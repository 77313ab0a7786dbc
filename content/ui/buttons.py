"""The frames that the game puts around a button's words, and the words of the buttons that every area uses."""

from kit.art import *

ANSWERS = {
    "Yes": ("はい", "Yes", "예", "是"),
    "No": ("いいえ", "No", "아니요", "否"),
    "OK": ("OK", "OK", "확인", "確定"),
    "Cancel": ("キャンセル", "Cancel", "취소", "取消"),
    "Action": ("決定", "Go", "결정", "決定"),
    "Reset": ("リセット", "Reset", "리셋", "重設"),
}

SORT_ORDERS = {
    "REG": ("入手順", "Obtained", "입수순", "取得順序"),
    "ATTR": ("属性", "Element", "속성", "屬性"),
    "ATK": ("攻撃力", "Attack", "공격력", "攻擊力"),
    "REC": ("回復力", "Heal", "회복력", "回復力"),
    "HP": ("HP", "HP", "HP", "HP"),
    "Rare": ("レア度", "Rarity", "희귀도", "稀有度"),
    "Cost": ("コスト", "Cost", "코스트", "成本"),
    "Level": ("レベル", "Level", "레벨", "等級"),
    "FAV": ("お気に入り", "Favorite", "즐겨찾기", "最愛"),
    "AMOUNT": ("所持数", "Amount", "보유 수", "持有數"),
}

ARROWS = {"Left": "triangle_left", "Right": "triangle_right", "LastLeft": "double_left", "LastRight": "double_right"}


def build_frames():
    # The middle third stretches, so the corners must end within a third of the height. A clear rim keeps buttons
    # that are set side by side at their full size from touching.
    for name, colour in (("ButtonBase", NIGHT.mixed(PURPLE, 0.4)), ("ButtonFrame", BLUE), ("ButtonFrame2", RED)):
        states = (f"stateless/Base/{name}{state}.png" for state in ("Active", "Selected", "NonActive"))
        save_states(button(None, 54, 54, colour).padded(3), *states)


def build_words():
    for name, words in ANSWERS.items():
        localized(f"Button/{name}.png", words, caption)
    for name, words in SORT_ORDERS.items():
        localized(f"Button/{name}.png", words, caption, 98, 38)
    localized("Button/Back.png", ("戻る", "Back", "뒤로", "返回"),
              lambda text: Picture(66).put(icon("arrow_left", 42, GOLD), 33, 21).put(caption(text, 64, 30), 33, 51))

    caption("OK").save("stateless/Button/OK.png")
    icon("cross", 32, IVORY).save("stateless/Button/CloseNoticeButton.png")


def build_older_dialogs():
    caption("OK").save("OK.png")
    icon("cross", 52, IVORY).save("CloseNoticeButton.png")
    for name in ("Yes", "No"):
        localized_button(f"Button_{name}.png", ANSWERS[name], 160, 60, pressed=f"Button_{name}on.png")


def build_arrows():
    frames = {}
    for name, mark in ARROWS.items():
        arrow = icon(mark, 48, GOLD)
        frames |= {f"Arrow{name}.png": arrow, f"Arrow{name}Disable.png": arrow.disabled()}
    sheet("texPack/ArrowImageTexture.plist", frames)
