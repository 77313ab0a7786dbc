#pragma once

#include "game/battle/units/skills/SkillBase.h"

/// Gives enemies a status.
class EnemyVestStatusSkill : public SkillBase {
public:
    enum Variant {
        kUpAttackRate,
        kParalyze,
        kBindAttack,
        kBindSkill,
        /// Poison as a share of the enemy's maximum HP.
        kDamageRate,
        /// For the enemies of the colour in the second value.
        kDownDefence,
        /// Poison as a multiple of the user's attack.
        kDamagePoint,
    };

    void Create(SkillData* record) override;
    void SetSkillStatusID(int variant) override;

protected:
    std::unique_ptr<UnitStatus> CreateStatus(const UnitBase& user) const override;
    void SetParticleEffect(engine::Point position) override;
    void SetAnimationEffect(engine::Point position) override;
};
