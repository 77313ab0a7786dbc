"""The bitmap fonts of tiles and status figures, and the words that are set in them: a font holds only their characters."""

from kit.art import *
from kit.texts import texts

# Set in Fnt_StatusLabel.
STATUS_WORDS = {
    "WORD_COST": ("コスト", "Cost", "코스트", "消耗"),
    "WORD_HIT_POINT": ("HP", "HP", "HP", "HP"),
    "WORD_MAX_LV": ("Lv", "Lv", "Lv", "Lv"),
    "WORD_ATTACK_POINT": ("攻撃", "Attack", "공격", "攻擊"),
    "WORD_HEAL_POINT": ("回復", "Heal", "회복", "回復"),
    "WORD_SKILL": ("スキル", "Skill", "스킬", "技能"),
    "WORD_SKILL_LEVEL": ("スキルLv", "Skill Lv", "스킬 Lv", "技能Lv"),
    "WORD_PARTY_SKILL": ("パーティスキル", "Party Skill", "파티 스킬", "隊伍技能"),
    "WORD_MP": ("MP", "MP", "MP", "MP"),
    "MESSAGE_PROF_TITLE_PLAYERNAME": ("プレイヤー名", "Player name", "플레이어 이름", "玩家名稱"),
    "MESSAGE_PROF_TITLE_EXP": ("経験値", "Experience", "경험치", "經驗值"),
    "MESSAGE_PROF_TITLE_FRIENDPT": ("フレンドポイント", "Friend points", "친구 포인트", "好友點數"),
    "MESSAGE_PROF_TITLE_GROUP": ("グループ", "Group", "그룹", "組別"),
}

# Set in FNT_thumbnailFont, as a tile's header or bonus.
TILE_WORDS = {
    "WORD_MEMBER": ("メンバー", "Member", "멤버", "成員"),
    "WORD_POWERUP": ("強化対象", "Base", "강화 대상", "強化對象"),
    "MESSAGE_POWERUP_SAME_BONUS": ("ボーナス", "Bonus", "보너스", "屬性加成"),
    "MESSAGE_EVO_CANNOT_EVOLUTION": ("進化不可", "Final", "진화 불가", "無法進化"),
    "WORD_LESS_LEVEL": ("Lv不足", "Low Lv", "Lv 부족", "等級不足"),
    "WORD_LESS_MATERIAL": ("素材不足", "Lacking", "재료 부족", "素材不足"),
}


def _characters(words):
    return ASCII + "".join(text for translations in words.values() for text in translations)


def build():
    texts(STATUS_WORDS | TILE_WORDS)
    bitmap_font("font/Fnt_StatusLabel.fnt", 36, _characters(STATUS_WORDS))
    bitmap_font("font/FNT_thumbnailFont.fnt", 22, _characters(TILE_WORDS))
