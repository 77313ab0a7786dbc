#pragma once

#include <string>

#include "engine/Engine.h"
#include "game/battle/units/statuses/StatusList.h"
#include "game/collection/records/ColorAttribute.h"

class BattleGrimoireModel;
class BattleMonsterModel;

/// One skill of a unit: a member's active or leader skill, or an enemy's.
struct SkillData {
    /// The `spEffect` of a skill that fires once, soon after its enemy has appeared.
    static constexpr int kPreemptive = 10;

    /// The skill acts in the current turn.
    bool isActivated = false;
    /// The master's "valid_flg". The battle does not read it; the developer's skill editor shows and sets it.
    bool isEnable = false;
    int skillId = 0;
    /// An active skill is ready when `point` has reached `cost`.
    int cost = 0;
    int point = 0;
    /// Selects the skill's class.
    int effectId = 0;
    float effectValue = 0;
    float effectValue2 = 0;
    int effectTurn = 0;
    std::string name;
    std::string comment;
    int effectColor = 0;

    // Only of an enemy's skill

    int attackType = 0;
    int changeType = 0;
    /// In percent, for each attack.
    int probability = 0;
    int spEffect = 0;
};

/// What an enemy leaves behind. A rarity above 0 marks a rare drop.
struct DropMonsterData {
    static constexpr int kNone = -1;

    bool hasGrimoire() const { return dropGrimoireId != kNone; }
    bool hasSword() const { return dropSwordId != kNone; }

    int experience = 0;
    int mana = 0;
    int dropGrimoireId = 0;
    int dropGrimoireColor = 0;
    int dropGrimoireLevel = 0;
    int dropGrimoireRare = 0;
    int dropSwordId = 0;
    int dropSwordColor = 0;
    int dropSwordLevel = 0;
    int dropSwordRare = 0;
};

/// The battle record of a party member or an enemy. It is also the message of a hit, in which `attackPoint` is the
/// amount to deal.
struct UnitData {
    /// The bit of `attackFlags` that sends a hit to every enemy.
    static constexpr int kAttackAll = 1;

    /// What is left once the damage on its way has been taken off.
    int remainingHp() const { return currentHp - pendingDamage; }

    /// The place in its manager's list.
    int index = 0;
    /// The id of the grimoire or the monster.
    int unitId = 0;
    int currentHp = 0;
    int maxHp = 0;
    /// With the sword's bonus; `baseAttack` is without.
    int attack = 0;
    int defense = 0;
    int heal = 0;
    /// A `ColorAttribute`.
    int colorAttr = kColorNone;
    int pendingDamage = 0;
    int attackFlags = 0;
    int attackPoint = 0;
    /// How far a member's label has counted up towards `attackPoint`.
    int shownPoint = 0;
    /// An enemy's turns between two attacks, and before the next.
    int maxAttackTurn = 0;
    int attackTurn = 0;

    /// A member's count-up, and an enemy's turns left.
    engine::Ref<engine::LabelBMFont> valueLabel;
    engine::Ref<engine::LabelBMFont> subLabel;
    engine::Ref<engine::Sprite> sprite;

    /// An enemy's size class.
    int size = 1;
    /// A member that is bound or paralysed for this turn.
    bool cannotAct = false;
    bool isUsedFirstSkill = false;
    int grimoireType = 0;
    SkillData skill;
    /// The leader skill.
    SkillData groupSkill;
    DropMonsterData drop;
    StatusList statuses;
    bool isFriendHelper = false;
    bool isHelper = false;
    int baseAttack = 0;
};

/// These fill a record, with a new picture. They answer false for a null model.
bool SetPlayerUnitData(UnitData* out, const BattleGrimoireModel* grimoire);
bool SetEnemyUnitData(UnitData* out, const BattleMonsterModel* monster);
