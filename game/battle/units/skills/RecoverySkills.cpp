/*
 * Supplies the numbers and statuses of healing skills; nothing here applies them. The functions of
 * SkillExecution.cpp ask for the heal, the cure id and the members' statuses, and pass them to the
 * party. `RecoveryAttackUpSkill` builds on the plain heal by widening its flags and reading its
 * values in another order.
 */
#include "game/battle/units/skills/RecoverySkills.h"

#include "engine/core/Saturating.h"
#include "game/battle/units/core/UnitData.h"
#include "game/battle/units/effects/EffectCatalog.h"
#include "game/battle/units/party/PlayerHpBar.h"
#include "game/battle/units/party/PlayerManager.h"

using namespace engine;

void PlayerRecoverySkill::Create(SkillData* record) {
    Initialize(record);
    m_isPartyTarget = true;
    // Has to follow `Initialize`, which points the layer at the enemies.
    effectLayer_ = playerManager().getHpBar()->getLayer();
}

int PlayerRecoverySkill::CreateRecoveryPoint(const UnitData& user) {
    // With a heal of 200 and a value of 1.5 the party gets 300. A result of 0 makes `actOnParty`
    // skip the recovery.
    return engine::saturatingCast(user.heal * record_->effectValue);
}

void PlayerRecoverySkill::SetCCBIEffect(Point) {
    battleEffect::playHeal();
}

int PlayerRecoveryVestStatusSkill::GetRecoveryStatus() const {
    switch (record_->effectId) {
        case 1000: return static_cast<int>(StatusKind::BindAttack);
        case 2000: return static_cast<int>(StatusKind::BindSkill);
        case 2800: return static_cast<int>(StatusKind::ScreenInterference);
        case 4000: return static_cast<int>(StatusKind::ReductionTimeRate);
        case 5000: return static_cast<int>(StatusKind::NoColorSkill);
        case 6000: return static_cast<int>(StatusKind::NoSelectSkill);
        case 7000: return PlayerManager::kCureAll;
        case 8000: return static_cast<int>(StatusKind::Damage);
        default: return 0;
    }
}

void RecoveryAttackUpSkill::Create(SkillData* record) {
    PlayerRecoverySkill::Create(record);
    // Set after the base `Create`, which resets the flags. The party flag stays on, so the members
    // get their boost first and the heal follows.
    m_isMemberTarget = m_isGrantStatus = true;
}

int RecoveryAttackUpSkill::CreateRecoveryPoint(const UnitData& user) {
    return engine::saturatingCast(user.heal * record_->effectValue2);
}

NewStatuses RecoveryAttackUpSkill::CreateMultiStatusForPlayer(const UnitBase&) const {
    NewStatuses statuses;
    statuses.push_back(newStatus(&UnitStatusFactory::CreateUpAttackRate));
    return statuses;
}

void RecoveryAttackUpSkill::SetAnimationEffect(Point position) {
    battleEffect::playAttackUp(effects_, playerManager().getMemberLayer(), position);
}
