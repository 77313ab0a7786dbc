"""Selling grimoires and materials for mana."""

from kit.art import *
from kit.texts import texts


def build_texts():
    texts(MESSAGE_REDUCE_TOTAL_MANA=("獲得マナ", "Mana", "획득 마나", "獲得魔力"),
          MESSAGE_REDUCE_TOTAL_SELECT=("選択数", "Chosen", "선택 수", "已選擇"),
          MESSAGE_REDUCE_CONFIRM=("%dマナで売却しますか？", "Sell them for %d mana?", "%d마나에 판매하시겠습니까?", "要以%d魔力出售嗎？"),
          MESSAGE_REDUCE_RARE=("レアな魔導書が含まれています。\n%dマナで売却しますか？",
                               "A rare grimoire is among them.\nSell them for %d mana?",
                               "희귀한 마도서가 포함되어 있습니다.\n%d마나에 판매하시겠습니까?",
                               "其中包含稀有魔導書。\n要以%d魔力出售嗎？"),
          MESSAGE_REDUCE_EVOL_SACRIFICE=("進化素材が含まれています。\n%dマナで売却しますか？",
                                         "An evolution material is among them.\nSell them for %d mana?",
                                         "진화 재료가 포함되어 있습니다.\n%d마나에 판매하시겠습니까?",
                                         "其中包含進化素材。\n要以%d魔力出售嗎？"),
          MESSAGE_DESCRIPTION_TAP_MATERIAL_SELL_TARGET=("売却する素材をタップしてください", "Tap a material to sell it.",
                                                        "판매할 재료를 탭하세요", "請點擊要出售的素材"),
          MESSAGE_MATERIAL_NONE=("素材を持っていません。\n村で集めましょう。", "You hold no materials.\nGather them in the village.",
                                 "재료가 없습니다.\n마을에서 모읍시다.", "沒有素材。\n到村莊收集吧。"),
          MESSAGE_SELL_ITEMS=("売却数", "To sell", "판매 수", "出售數量"),
          MESSAGE_SELL_TOTAL=("合計", "Total", "합계", "合計"))


def build_pictures():
    panel(380, 100, NIGHT.mixed(PURPLE, 0.3), radius=14).save("stateless/Grimoire/GuidWindow.png")
