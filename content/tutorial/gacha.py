"""The end of the first run: the summary of the lessons, which the player taps for the tutorial's one premium draw."""

from kit.art import *
from kit.lettering import Words

# Each language's lines, in order: the heading, four lessons, and the invitation to draw. A long lesson breaks where
# its halves read as one, so that no word is left alone on a line.
SUMMARY = (
    "ここまでのおさらい|剣をかまえて、\nブロックを斬る|同じ色のブロックは、\nまとめて斬る|パーティは五冊まで、\nリーダーが左端|"
    "合成で魔導書を強く|タップして、はじめての召喚！",
    "What You Have Learned|Hold the sword,\nthen cut the blocks|Cut blocks of one\ncolour together|"
    "A party of up to five,\nleader on the left|Fuse grimoires\nto make them stronger|Tap for your first summon!",
    "지금까지의 복습|검을 겨누고 블록을 베기|같은 색 블록은 한꺼번에 베기|파티는 다섯 권까지,\n리더는 맨 왼쪽|"
    "합성으로 마도서를 강하게|눌러서 첫 소환!",
    "到目前為止的複習|舉起劍，斬開方塊|同色的方塊要一起斬|隊伍最多五本，隊長在最左邊|用合成強化魔導書|點一下，進行第一次召喚！",
)
LESSON_ICONS = ("sword", "block", "people", "sparkle")


def summary(words, width, height):
    language = words.language
    heading, *lessons, invitation = (Words.of(line, language) for line in words.split("|"))
    picture = Picture(width, height).put(backdrop("library", width, height, "night", seed=11), width / 2, height / 2)
    board_width, board_height = min(width - 60, 600), min(height - 150, 620)
    board_top = (height - board_height - 140) / 2
    picture.put(parchment(board_width, board_height), width / 2, board_top + board_height / 2)
    picture.put(title(heading, 46, box=(board_width - 60, 70), rim=NIGHT), width / 2, board_top + 60)
    row_height = (board_height - 130) / len(lessons)
    for row, (line, name) in enumerate(zip(lessons, LESSON_ICONS)):
        y = board_top + 120 + row_height * (row + 0.5)
        left = width / 2 - board_width / 2 + 40
        picture.put(emblem(name, 76), left + 38, y)
        words = label(line, 30, NIGHT.ink, outline=None, wrap=board_width - 170, align="left")
        picture.put(words, left + 86, y, anchor=(0, 0.5))
    call = button(invitation, min(width - 80, 560), 96, GREEN, icon="crystal", size=30)
    picture.put(call.glowing(GOLD, 10), width / 2, board_top + board_height + 80)
    # The summary is the draw's button, centred on the window, and so no larger than the short window. In the long one
    # the library fades into the dark beyond its ends.
    dark, clear = rgba(BLACK, 1), rgba(BLACK, 0)
    ends = linear((0, dark), (0.07, clear), (0.93, clear), (1, dark), angle=0 if height > width else 90)
    return picture.put(Picture(width, height, ends), width / 2, height / 2)


def build_summary():
    localized("Tutorial/SummaryPL.jpg", SUMMARY, summary, 640, 960)
    localized("Tutorial/SummaryLS.jpg", SUMMARY, summary, 960, 640)
