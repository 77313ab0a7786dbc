"""What the widget test scenes show: the skill dialog's paper, and its words."""

from kit.art import *
from kit.texts import texts


def build_skill_dialog():
    parchment(530, 140, ornate=False).save("stateless/Grimoire/SkillPaper.png")
    # The frame is all that its picture holds, so that it stays below the skill's name, which stands right above it.
    Picture(392, 68).fill(rect(0, 0, 392, 68, 8), rgba(PARCHMENT.dark, 0.45)).save("stateless/Grimoire/StatusFrame.png")
    Picture(530, 140).fill(rect(0, 0, 530, 140, 12), rgba(NIGHT.ink, 0.6)).save("stateless/Battle/SkillPaper_Dark.png")


def build_texts():
    texts(MESSAGE_BATTLE_MISS_SKILL_COST=("スキルポイントが足りません。", "Not enough skill points.",
                                          "스킬 포인트가 부족합니다.", "技能點數不足。"),
          MESSAGE_BATTLE_REQ_SKILL_COST=("必要 %d", "Needs %d", "필요 %d", "需要 %d"),
          MESSAGE_BATTLE_HAS_SKILL_COST=("所持 %d", "Has %d", "보유 %d", "持有 %d"))
