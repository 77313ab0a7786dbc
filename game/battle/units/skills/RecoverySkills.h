#pragma once

#include "game/battle/units/skills/SkillBase.h"

/// Heals the party by the user's heal times the value.
class PlayerRecoverySkill : public SkillBase {
public:
    void Create(SkillData* record) override;
    int CreateRecoveryPoint(const UnitData& user) override;

protected:
    void SetCCBIEffect(engine::Point position) override;
};

/// Also cures what its effect id stands for.
class PlayerRecoveryVestStatusSkill : public PlayerRecoverySkill {
public:
    int GetRecoveryStatus() const override;
};

/// Heals by the user's heal times the second value, and multiplies the members' attack by the first.
class RecoveryAttackUpSkill : public PlayerRecoverySkill {
public:
    void Create(SkillData* record) override;
    int CreateRecoveryPoint(const UnitData& user) override;
    NewStatuses CreateMultiStatusForPlayer(const UnitBase& user) const override;

protected:
    void SetAnimationEffect(engine::Point position) override;
};
