/*
 * Keeps what all skills share: the reset of their flags, the building of statuses, and a queue of
 * delayed effects. `Update` ages the queue, and an emission whose delay has passed goes to the
 * virtual `Set...Effect` members, which the skill classes override.
 */
#include "game/battle/units/skills/SkillBase.h"

#include "game/battle/flow/BattleManager.h"
#include "game/battle/units/core/UnitData.h"
#include "game/battle/units/enemies/EnemyManager.h"

void SkillBase::Initialize(SkillData* record) {
    // Replaces the flags alone, so `m_isDamageTarget` is true again. A flag set before this call
    // is lost.
    static_cast<SkillFlags&>(*this) = {};
    record_ = record;
    effectLayer_ = enemyManager().getEnemyLayer();
}

void SkillBase::Update() {
    EffectUpdate();
    SuperUpdate();
}

void SkillBase::CheckEnableSkill() {
    record_->isActivated = record_->point == record_->cost;
}

NewStatuses SkillBase::CreateMultiStatus(const UnitBase& user) const {
    NewStatuses statuses;
    if (auto status = CreateStatus(user)) statuses.push_back(std::move(status));
    return statuses;
}

std::unique_ptr<UnitStatus> SkillBase::newStatus(UnitStatusFactory::Creator create, Skip skip) const {
    auto status = (UnitStatusFactory::GetInstance()->*create)(*record_, m_isEndlessStatus);
    if (skip != Skip::Nothing) status->m_isSkipFirstCounter = true;
    if (skip == Skip::TurnAndEffect) status->m_isSkipFirstEffect = true;
    return status;
}

void SkillBase::EffectUpdate() {
    // `removeFinished` is not called in a step that began with queued emissions; such a step
    // counts as playing.
    m_isEffectPlaying = DelayEmitter() || effects_.removeFinished();
}

bool SkillBase::DelayEmitter() {
    if (pending_.empty()) return false;

    const auto seconds = static_cast<float>(battle().getSubStepTime());
    // The queue is emptied first, so waiting emissions can be put back without disturbing the
    // loop. With a delay of 0.1 and steps of 0.04, an emission plays in the third step, at 0.12.
    for (EmitterData& emission : std::exchange(pending_, {})) {
        emission.elapsed += seconds;
        if (emission.elapsed < emission.delay) {
            pending_.push_back(emission);
        } else {
            emissionKind_ = emission.kind;
            EmitterEffects(emission);
        }
    }
    return true;
}

void SkillBase::EmitterEffects(const EmitterData& emission) {
    if (emission.allTargets) {
        SetAllTargetEffect(emission.position);
    } else if (!m_isWideEffectOnly) {
        SetParticleEffect(emission.position);
        SetAnimationEffect(emission.position);
        SetCCBIEffect(emission.position);
    }
}
