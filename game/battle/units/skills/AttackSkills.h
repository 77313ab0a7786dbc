#pragma once

#include "game/battle/units/skills/SkillBase.h"

/// Hits for the user's attack times the value, in the user's colour.
class AttackPointAttackSkill : public SkillBase {
public:
    void Create(SkillData* record) override;
    int CreateAttackPoint(const UnitData& user, const UnitData& target) override;

protected:
    void SetCCBIEffect(engine::Point position) override;
    void SetAllTargetEffect(engine::Point position) override;
};

/// Hits for the value itself, through any defence.
class FixedAttackSkill : public AttackPointAttackSkill {
public:
    void Create(SkillData* record) override;
    int CreateAttackPoint(const UnitData& user, const UnitData& target) override;
};

/// Takes a share of the HP that the target has left, whatever its defence and colour.
class AttackRateAttackSkill : public SkillBase {
public:
    void Create(SkillData* record) override;
    int CreateAttackPoint(const UnitData& user, const UnitData& target) override;

protected:
    void SetAnimationEffect(engine::Point position) override;
};

/// Hits for the HP that the party has lost, times the value.
class AttackPointHpRateSkill : public SkillBase {
public:
    void Create(SkillData* record) override;
    int CreateAttackPoint(const UnitData& user, const UnitData& target) override;

protected:
    void SetAnimationEffect(engine::Point position) override;
};

/// Hits for the user's attack times the value. The second value is the share of the damage that heals the party.
class DrainAttackSkill : public SkillBase {
public:
    void Create(SkillData* record) override;
    int CreateAttackPoint(const UnitData& user, const UnitData& target) override;
    /// Counts all damage that the enemies have pending, that of earlier hits too.
    int CreateRecoveryPoint(const UnitData& user) override;

protected:
    void SetParticleEffect(engine::Point position) override;
    void SetCCBIEffect(engine::Point position) override;

private:
    int drained_ = 0;
};
