"""The party page, the party review before a dungeon, and their words."""

from kit.art import *
from kit.texts import texts

# Where a page's parts stand, in the boards' own points from the lower left (the game's y runs up).
REVIEW_SIZE = (640, 285)
PAGE_SIZE = (640, 420)
SWORD_ROW_SIZE = (640, 124)


def build_texts():
    texts(WORD_HELPER_SKILL=("助っ人スキル", "Helper Skill", "조력자 스킬", "助陣技能"),
          WORD_SET_OUT=("出撃", "Set Out", "출격", "出擊"),
          MESSAGE_MAP_HELPER_NO_PARTYSKILL=("パーティスキルなし", "No party skill", "파티 스킬 없음", "無隊伍技能"),
          MESSAGE_MAP_HELPER_CANNOT_PARTYSKILL=("フレンドでない助っ人のパーティスキルは発動しません",
                                                 "A helper who is not your friend lends no party skill.",
                                                 "친구가 아닌 조력자의 파티 스킬은 발동하지 않습니다",
                                                 "非好友助陣者的隊伍技能不會發動"),
          MESSAGE_PARTY_COST_OVER=("コストが上限を超えています", "This party would cost more than you can lead.",
                                   "코스트가 상한을 넘습니다", "隊伍消耗超過上限"))


def _slots(picture, count, first, step, y, side=90):
    """Wells for the member tiles; y is the tiles' lower edge in the game's points."""
    top = picture.height - y - side
    for index in range(count):
        x = first + step * index
        picture.put(well(side + 8, side + 8, 12), x + side / 2, top + side / 2)


def build_boards():
    width, height = REVIEW_SIZE
    review = panel(width, height, ornate=True)
    review.put(divider(width - 60), width / 2, height - 104)
    # The leader stands at 30, each other member 93 apart from 134; the helper at 517, with its lines below.
    _slots(review, 1, 30, 0, 111)
    _slots(review, 4, 134, 93, 111)
    review.put(well(98, 98, 12), 517 + 45, height - 111 - 45)
    review.put(well(width - 60, 90, 12), width / 2, height - 53)
    review.save("stateless/Grimoire/AssaultView.png")

    width, height = PAGE_SIZE
    page = panel(width, height, ornate=True)
    _slots(page, 1, 32, 0, 228)
    _slots(page, 4, 162, 120, 228)
    page.put(well(width - 40, 190, 14), width / 2, height - 113)
    page.save("stateless/Grimoire/PartyView.png")

    width, height = SWORD_ROW_SIZE
    row = panel(width, height, BRONZE.mixed(NIGHT, 0.7))
    row.put(well(106, 106, 12), 25 + 49, height - 19 - 49)
    row.save("stateless/Grimoire/SwordListItem.png")


def build_marks():
    # The game writes the word between the two icons, in the player's language.
    Picture(500, 50).put(icon("swords", 44), 40).put(icon("play", 36, IVORY), 470).save(
        "stateless/Button/Button_StartDungeon.png")
    localized("Base/PartyReview_Helper.png", ("助っ人", "Helper", "조력자", "助陣"),
              lambda text: badge(text, 96, 30, GREEN))
