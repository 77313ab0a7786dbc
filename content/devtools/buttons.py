"""The button words that only the developers' button checker shows, beside the words of the screens: each is the caption
that the game frames itself, as the screens' own are, and a switched-off one is the same caption greyed."""

from kit.art import *

# By picture: the words and the width of the button that carries them.
CAPTIONS = {
    "Challenge_10": (("10回", "10 times", "10회", "10次"), 140),
    "Close": (("閉じる", "Close", "닫기", "關閉"), 140),
    "Equipment": (("装備", "Equip", "장착", "裝備"), 140),
    "Favorite": (("お気に入り", "Favorite", "즐겨찾기", "最愛"), 160),
}

# Switched off, by picture: the words of the button that is switched on.
GREYED = {
    "Button_Invite_disable": (("招待", "Invite", "초대", "邀請"), 120),
    "Challenge_10_disable": (CAPTIONS["Challenge_10"][0], 140),
    "ResetOff": (("リセット", "Reset", "리셋", "重設"), 140),
}


def build():
    for name, (words, width) in CAPTIONS.items():
        localized(f"Button/{name}.png", words, caption, width)
    for name, (words, width) in GREYED.items():
        localized(f"Button/{name}.png", words, lambda text, width=width: caption(text, width).disabled())
