/*
 * Runs a skill that first gives its user a status and later, while that status lasts, strikes back
 * at enemies. SuperUpdate looks for the status and sets the mode; the mode flags then steer
 * targeting, the check whether the skill may fire, and the choice of effect. The reflection
 * variant inherits this whole cycle and replaces just the amount and the status.
 */
#include "game/battle/units/skills/CounterSkills.h"

#include <algorithm>

#include "engine/core/Saturating.h"
#include "game/battle/units/core/UnitBase.h"
#include "game/battle/units/effects/EffectCatalog.h"
#include "game/battle/units/party/PlayerManager.h"

using namespace engine;

void PlayerCounterSkill::Create(SkillData* record) {
    Initialize(record);
    m_isUseDefence = m_isUseAttribute = true;
    setCounterMode(false);
}

void PlayerCounterSkill::SetSkillStatusID(int variant) {
    SkillBase::SetSkillStatusID(variant);
    // Until this runs the colour stays at its initial 0, so it must come before CreateStatus and
    // the colour test in IsCanEmitterSkill.
    counterColor_ = engine::saturatingCast(record_->effectValue2);
}

void PlayerCounterSkill::SuperUpdate() {
    // The mode is derived afresh from the status on each call, so it falls back by itself when the
    // status is gone. Without a user the skill stays in its granting mode.
    setCounterMode(user_ && hasStatus(user_->data.statuses, StatusKind::Counter));
}

// The two groups of flags are strict opposites. A flag left out of its group would have the skill
// aim at enemies and at its user at once.
void PlayerCounterSkill::setCounterMode(bool on) {
    m_isEnemyTarget = m_isCounterAttack = m_isTurnStartAction = on;
    m_isMemberTarget = m_isSelfTarget = m_isGrantStatus = !on;
}

bool PlayerCounterSkill::IsCanEmitterSkill() const {
    if (!m_isCounterAttack) return true;
    // Using the skill again by hand is no counter.
    if (user_->is(UnitState::SkillEffect)) return false;

    const auto isAnswered = [this](const UnitBase* attacker) { return attacker->data.colorAttr == counterColor_; };
    // One attacker of the right colour is enough. The test comes before the draw, so no random
    // number is used up when nobody qualifies.
    if (counterColor_ != kColorNone && std::ranges::none_of(playerManager().getAttackers(), isAnswered)) return false;
    // A value of 0.3 lets the counter through when the draw is 0.3 or less.
    return record_->effectValue2 >= randomUnit();
}

int PlayerCounterSkill::CreateAttackPoint(const UnitData& user, const UnitData&) {
    record_->effectColor = user.colorAttr;
    // An attack of 200, a status rate of 1.5 and a value of 2 give 600.
    return engine::saturatingCast(user.attack * GetStatusAttackRate(user.statuses) * record_->effectValue);
}

std::unique_ptr<UnitStatus> PlayerCounterSkill::CreateStatus(const UnitBase&) const {
    auto counter = newStatus(&UnitStatusFactory::CreateCounter);
    counter->m_attribute = counterColor_;
    counter->tintIcon();
    return counter;
}

void PlayerCounterSkill::PlayEffectAnimation(EmitterData emission) {
    // Replaces whatever kind the caller passed, so that EmitterEffects can tell a counter from the
    // granting of the status. The emission is a copy, so the caller's stays as it was.
    emission.kind = m_isCounterAttack ? EmissionKind::Hit : EmissionKind::Unit;
    SkillBase::PlayEffectAnimation(emission);
}

void PlayerCounterSkill::EmitterEffects(const EmitterData& emission) {
    if (emission.allTargets) return;
    if (emission.kind == EmissionKind::Hit) {
        SetEnemyAnimation(emission.position);
    } else {
        SetPlayerAnimation(emission.position);
    }
}

void PlayerCounterSkill::SetEnemyAnimation(Point position) {
    battleEffect::playStrike(record_->effectColor, effectLayer_, position);
}

void PlayerCounterSkill::SetPlayerAnimation(Point position) {
    battleEffect::playAttackUp(effects_, playerManager().getMemberLayer(), position);
}

int PlayerReflectionSkill::CreateAttackPoint(const UnitData& user, const UnitData&) {
    // The user supplies just the colour of the strike; its attack has no part in the amount. With
    // 300 damage taken and a value of 1.5 the result is 450.
    record_->effectColor = user.colorAttr;
    const int color = GetCounterTargetAttribute();
    const int taken =
        color == kColorNone ? playerManager().getShownDamage() : playerManager().GetTotalDamageWithAttribute(color);
    return engine::saturatingCast(taken * record_->effectValue);
}

std::unique_ptr<UnitStatus> PlayerReflectionSkill::CreateStatus(const UnitBase&) const {
    // The same factory call as in the base class keeps the mode switch working, but the status
    // gets no colour or tint here.
    return newStatus(&UnitStatusFactory::CreateCounter);
}
