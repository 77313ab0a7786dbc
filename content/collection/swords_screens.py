"""The sword list, the sword's detail and sale, its powerup and its limit break."""

from kit.art import *
from kit.texts import texts

# By the order in which a sword's bonuses are listed: the five colours, then HP.
BONUS_ICONS = {"Red": 1, "Blue": 2, "Green": 3, "Yellow": 4, "Purple": 5, "Hp": 6}

BUTTONS = {
    "Sell": ("売却", "Sell", "판매", "出售"),
    "OverTheLimit": ("限界突破", "Break Limit", "한계 돌파", "突破極限"),
}


def build_texts():
    texts(
        WORD_NONE=("なし", "None", "없음", "無"),
        MESSAGE_SELL_CONFIRM=("売却しますか？", "Sell this?", "판매하시겠습니까?", "確定要出售嗎？"),
        MESSAGE_SELL_VALUE=("売却額", "Price", "판매액", "售價"),
        MESSAGE_POWERUP_REQ_SWORD=("強化に必要な素材", "Materials for the next level", "강화에 필요한 재료", "強化所需素材"),
        MESSAGE_POWERUP_REQ_MATERIAL=("素材が足りないか、これ以上強化できません。", "Materials are missing, or the sword is at its limit.",
                                      "재료가 부족하거나 더 이상 강화할 수 없습니다.", "素材不足，或已無法再強化。"),
        MESSAGE_POWERUP_EXEC_QUESTION=("素材を使って剣を強化しますか？", "Use these materials to power up the sword?",
                                       "재료를 사용해 검을 강화하시겠습니까?", "要使用素材強化劍嗎？"),
        MESSAGE_OVERLIMIT_REQ_SWORD=("限界突破に必要な剣", "Sword needed to break the limit", "한계 돌파에 필요한 검", "突破極限所需的劍"),
        MESSAGE_OVERLIMIT_BASE_LV_UNACHIEVED=("レベルが上限に達していません。", "The sword has not reached its limit yet.",
                                              "레벨이 상한에 도달하지 않았습니다.", "等級尚未達到上限。"),
        MESSAGE_OVERLIMIT_MATERIAL_LV_UNACHIEVED=("素材にする剣のレベルが足りません。", "The other sword has not reached the same limit.",
                                                  "재료로 쓸 검의 레벨이 부족합니다.", "作為素材的劍等級不足。"),
        MESSAGE_OVERLIMIT_REQ_MATERIAL=("限界突破できません。", "The limit cannot be broken.", "한계 돌파할 수 없습니다.", "無法突破極限。"),
        MESSAGE_OVERLIMIT_EXEC_QUESTION=("同じ剣を1本使って限界突破しますか？", "Use up a copy of this sword to break its limit?",
                                         "같은 검 1개를 사용해 한계 돌파하시겠습니까?", "要消耗一把相同的劍來突破極限嗎？"),
    )


def build_pictures():
    for name, colour in BONUS_ICONS.items():
        emblem(ELEMENT_ICONS[colour], 40, ELEMENTS[colour]).save(f"stateless/Base/attr_{name}.png")
    emblem("swords", 36, BLUE).save("stateless/Base/IconEquipment.png")
    icon("unlock", 36).shadowed().save("stateless/Grimoire/IconUnlocked.png")
    for name, words in BUTTONS.items():
        localized(f"Button/{name}.png", words, caption, 240)
