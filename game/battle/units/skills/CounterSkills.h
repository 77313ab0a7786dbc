#pragma once

#include "game/battle/units/skills/SkillBase.h"

/// Using it gives its user the counter status. While that lasts the skill is in its counter mode, and at each status
/// step it hits the turn's attackers for the user's attack times the value.
///
/// The second value is the chance of a counter. With a variant it is also the only colour that is answered.
class PlayerCounterSkill : public SkillBase {
public:
    enum Variant { kCounterOneColor = 2, kReflectOneColor = 3 };

    void Create(SkillData* record) override;
    void SetSkillStatusID(int variant) override;
    bool IsCanEmitterSkill() const override;
    int CreateAttackPoint(const UnitData& user, const UnitData& target) override;
    int GetCounterTargetAttribute() const override { return counterColor_; }
    void PlayEffectAnimation(EmitterData emission) override;

protected:
    std::unique_ptr<UnitStatus> CreateStatus(const UnitBase& user) const override;
    void SuperUpdate() override;
    void EmitterEffects(const EmitterData& emission) override;

private:
    void setCounterMode(bool on);
    void SetEnemyAnimation(engine::Point position);
    void SetPlayerAnimation(engine::Point position);

    int counterColor_ = 0;
};

/// Counters for the damage that the party has taken, times the value.
class PlayerReflectionSkill : public PlayerCounterSkill {
public:
    int CreateAttackPoint(const UnitData& user, const UnitData& target) override;

protected:
    std::unique_ptr<UnitStatus> CreateStatus(const UnitBase& user) const override;
};
