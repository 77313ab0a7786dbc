/*
 * Builds an ailment or other status for enemies and draws its effect. Create aims the skill at
 * enemies, but the skill grants nothing until SetSkillStatusID has stored the variant, which the
 * three switches below then read. A variant may have particles, an animation or neither, so a new
 * one needs a case in CreateStatus and, if it is to be seen, in one of the effect methods.
 */
#include "game/battle/units/skills/EnemyVestStatusSkill.h"

#include "engine/core/Saturating.h"
#include "game/battle/units/core/UnitBase.h"
#include "game/battle/units/effects/EffectCatalog.h"

using namespace engine;
using Factory = UnitStatusFactory;

void EnemyVestStatusSkill::Create(SkillData* record) {
    Initialize(record);
    m_isEnemyTarget = true;
}

void EnemyVestStatusSkill::SetSkillStatusID(int variant) {
    SkillBase::SetSkillStatusID(variant);
    m_isGrantStatus = true;
    m_isAttributeEnemyTarget = variant == kDownDefence;
    // A second value of 3 makes 3 the colour that is aimed at. This overwrites the record's own
    // colour; the other variants leave it alone.
    if (m_isAttributeEnemyTarget) record_->effectColor = engine::saturatingCast(record_->effectValue2);
}

std::unique_ptr<UnitStatus> EnemyVestStatusSkill::CreateStatus(const UnitBase& user) const {
    switch (GetSkillStatusID()) {
        case kUpAttackRate: return newStatus(&Factory::CreateUpAttackRate);
        case kParalyze: return newStatus(&Factory::CreateParalyze);
        case kBindAttack: return newStatus(&Factory::CreateBindAttack);
        case kBindSkill: return newStatus(&Factory::CreateBindSkill);
        case kDamageRate: return newStatus(&Factory::CreateDamageRate);
        case kDownDefence: return newStatus(&Factory::CreateDownDefence);
        case kDamagePoint: {
            auto poison = newStatus(&Factory::CreateDamagePoint);
            // Scales the factory's figure by the user's attack at the time of casting: 0.5 with an
            // attack of 400 becomes 200. Later changes to the attack do not reach a status that
            // was already made.
            poison->m_damage_point *= static_cast<float>(user.data.attack);
            return poison;
        }
        default: return nullptr;
    }
}

void EnemyVestStatusSkill::SetParticleEffect(Point position) {
    switch (GetSkillStatusID()) {
        case kUpAttackRate: effects_.addParticles("SkillAttackUpParticle.plist", effectLayer_, position); break;
        case kBindAttack: effects_.addParticles(battleEffect::kSleepParticles, effectLayer_, position); break;
        case kBindSkill: effects_.addParticles(battleEffect::kSealParticles, effectLayer_, position); break;
    }
}

void EnemyVestStatusSkill::SetAnimationEffect(Point position) {
    switch (GetSkillStatusID()) {
        case kParalyze: effects_.addAnimation(battleEffect::kParalysis, effectLayer_, position); break;
        case kDamageRate:
        case kDamagePoint: effects_.addAnimation(battleEffect::kPoison, effectLayer_, position); break;
    }
}
