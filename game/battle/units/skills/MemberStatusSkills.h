#pragma once

#include "game/battle/units/skills/SkillBase.h"

/// Gives members a status: a boon when a member uses it, an ailment when an enemy does.
class PlayerVestStatusSkill : public SkillBase {
public:
    enum Variant {
        kUpAttackRate,
        kParalyze,
        kBindAttack,
        kBindSkill,
        kUpAtkWhenCritical,
        kUpAtkWhenPerfect,
        kUpAtkWhenMaxHP,
        /// The value is the colour that is spared, or the one that is bound.
        kBindOtherColors,
        kBindColor,
        /// For the members of the colour in the second value.
        kBattleAbility,
        kHelperAllUp,
        kHelperAtkUp,
        kHelperHpUp,
        kHelperResilienceUp,
    };

    void Create(SkillData* record) override;
    void SetSkillStatusID(int variant) override;

protected:
    std::unique_ptr<UnitStatus> CreateStatus(const UnitBase& user) const override;
    void SetParticleEffect(engine::Point position) override;
    void SetAnimationEffect(engine::Point position) override;
};

/// Lets its user heal the party with every cut of the record's colour.
class PlayerHealWithAttackSkill : public SkillBase {
public:
    void Create(SkillData* record) override;

protected:
    std::unique_ptr<UnitStatus> CreateStatus(const UnitBase& user) const override;
};

/// Trades cutting time for attack. The members' copy of the status raises their attack; the party's changes the time.
class OverLimitSkill : public SkillBase {
public:
    void Create(SkillData* record) override;
    void SetSkillStatusID(int /*variant*/) override {}

protected:
    std::unique_ptr<UnitStatus> CreateStatus(const UnitBase& user) const override;
};

/// Multiplies the HP, attack or heal of the members of one grimoire type by the value. The second value is a sum of
/// `Stat`s, and the record's colour field holds the type.
class TypeStatusUpSkill : public SkillBase {
public:
    enum Stat { kHeal = 1, kAttack = 2, kHp = 4 };

    void Create(SkillData* record) override;
    int GetTargetType() const override;

protected:
    NewStatuses CreateMultiStatus(const UnitBase& user) const override;
    void SetAnimationEffect(engine::Point position) override;
};

// An active skill's record has no colour field, so each type has a class.

class AttackTypeStatusUpSkill : public TypeStatusUpSkill {
public:
    int GetTargetType() const override { return 1; }
};

class HpTypeStatusUpSkill : public TypeStatusUpSkill {
public:
    int GetTargetType() const override { return 2; }
};

class HealTypeStatusUpSkill : public TypeStatusUpSkill {
public:
    int GetTargetType() const override { return 3; }
};

class BalanceTypeStatusUpSkill : public TypeStatusUpSkill {
public:
    int GetTargetType() const override { return 4; }
};

/// The same for the members of the record's colour.
class GroupAttributeStatusUpSkill : public TypeStatusUpSkill {
public:
    void Create(SkillData* record) override;
};
