"""The evolution list, its confirmation and their words."""

from kit.art import *
from kit.texts import texts


def build_texts():
    texts(MESSAGE_EVO_REQ_GRIMOIRE=("必要な魔導書", "Grimoires needed", "필요한 마도서", "所需魔導書"),
          MESSAGE_EVO_REQ_MANA=("必要マナ: %d", "Mana needed: %d", "필요 마나: %d", "所需魔力：%d"),
          MESSAGE_EVO_ERR_LESS_LEVEL=("レベルが最大になっていません。", "It has not reached its highest level.",
                                      "레벨이 최대가 아닙니다.", "等級尚未達到上限。"),
          MESSAGE_EVO_ERR_CONTAIN_MEMBER=("パーティのメンバーが素材に含まれています。", "A party member is among the materials.",
                                          "파티 멤버가 재료에 포함되어 있습니다.", "素材中包含隊伍成員。"),
          MESSAGE_EVO_ERR_CONTAIN_FAVORITE=("ロック中の魔導書が素材に含まれています。", "A locked grimoire is among the materials.",
                                            "잠긴 마도서가 재료에 포함되어 있습니다.", "素材中包含已鎖定的魔導書。"),
          MESSAGE_EVO_QUESTION=("進化させますか？", "Evolve it?", "진화시키겠습니까?", "要進化嗎？"))


def build_pictures():
    icon("arrow_right", 64, GOLD, glow=GOLD.light).save("stateless/Grimoire/evolution_arrow.png")
