"""The powerup of a grimoire, its level-up windows, and the expansion of the box."""

from kit.art import *
from kit.lettering import Words
from kit.texts import texts

WINDOW = (600, 300)
BOARD = (600, 280)
# The rows of the level-up boards, from their lower edge: level, HP, attack, heal.
ROWS = (224, 165, 106, 47)
LEVEL_CAPTIONS = ("Lv|HP|攻撃|回復", "Lv|HP|Attack|Heal", "Lv|HP|공격|회복", "Lv|HP|攻擊|回復")


def build_texts():
    texts(MESSAGE_DESCRIPTION_HOLD_SWIPE=("長押しで詳細、スワイプでページ送り", "Hold for details. Swipe to turn the page.",
                                          "길게 누르면 상세 정보, 스와이프하면 페이지 이동", "長按查看詳情，滑動翻頁"),
          MESSAGE_DESCRIPTION_HOLD=("長押しで詳細", "Hold for details.", "길게 누르면 상세 정보", "長按查看詳情"),
          MESSAGE_POWERUP_SYNTHESIS=("合成中…", "Merging…", "합성 중…", "合成中…"),
          MESSAGE_POWERUP_GET_EXP=("獲得経験値", "Experience", "획득 경험치", "獲得經驗值"),
          MESSAGE_POWERUP_REQ_MANA=("必要マナ", "Mana cost", "필요 마나", "所需瑪那"),
          MESSAGE_CONTAINTS_RARE=("レアな魔導書が含まれています。\n強化しますか？", "A rare grimoire is among them.\nPower up anyway?",
                                  "희귀한 마도서가 포함되어 있습니다.\n강화하시겠습니까?", "其中含有稀有魔導書。\n確定要強化嗎？"),
          MESSAGE_CONTAINTS_EVOL_SACRIFICE=("進化素材が含まれています。\n強化しますか？",
                                            "An evolution material is among them.\nPower up anyway?",
                                            "진화 재료가 포함되어 있습니다.\n강화하시겠습니까?", "其中含有進化素材。\n確定要強化嗎？"),
          MESSAGE_START_EXPAND_BOOKSHELF=("クリスタル%d個で本棚を\n%d冊分拡張しますか？\n（現在%d冊）",
                                          "Spend %d crystals on\n%d more places?\n(Now: %d)",
                                          "크리스탈 %d개로 책장을\n%d권 확장할까요?\n(현재 %d권)",
                                          "要用%d個水晶將書架\n擴充%d格嗎？\n（目前%d格）"),
          MESSAGE_END_EXPAND_BOOKSHELF=("本棚が%d冊分になりました。", "Your bookshelf now holds %d.",
                                        "책장이 %d권이 되었습니다.", "書架擴充為%d格。"))


def _board(captions=()):
    width, height = BOARD
    board = panel(width, height, ornate=True, opacity=1)
    for row, text in zip(ROWS, captions):
        board = board.put(label(text, 30, GOLD.light), 70, height - row)
    for row in ROWS[:len(captions) or 2]:
        board = board.put(icon("arrow_right", 34, GOLD), 340, height - row)
    return board


def build_pictures():
    # The game lays the experience gauge's black track, 225 by 15, with its lower left corner at (355, 100) of the
    # window: the window gives it a rim, so that an empty gauge reads as one and not as a bare black bar.
    track = rect(355 - 3, WINDOW[1] - 100 - 15 - 3, 225 + 6, 15 + 6, 5)
    window = panel(*WINDOW, ornate=True).fill(track, rgba(NIGHT.ink, 0.9))
    window.stroke(track, rgba(GOLD.light, 0.85), 2).save("stateless/Grimoire/PowerupWindow.png")
    frame(WINDOW[0] + 20, WINDOW[1] + 20, GOLD.light, 18, 6).glowing(GOLD.light, 10).save("stateless/Grimoire/frameGlow.png")
    gauge_bar(225, 36, ORANGE).save("stateless/Base/staminaBar.png")
    localized("Grimoire/ShlUpgradeMonster.png", ("魔導書を強化", "Power up a grimoire", "마도서 강화", "強化魔導書"),
              caption, 440, 60)
    localized("Grimoire/LevelupBord.png", LEVEL_CAPTIONS,
              lambda words: _board([Words.of(part, words.language) for part in words.split("|")]))
    _board().save("stateless/Base/StatusBord.png")
    title("LEVEL UP!", 96, rim=RED, glow=GOLD.light).save("view/LevelUp/Title.png")
    title("SKILL UP!", 96, rim=BLUE, glow=ICE.light).save("view/SkillLvUp/Title.png")
    rays(520, GOLD).save("view/LevelUp/Rays.png")
