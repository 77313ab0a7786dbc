/*
 * Changes things other than HP: the colours of the selector, the counters of units and the
 * critical gauge. The block and gauge skills act directly when Process is called, while the unit
 * skill hands out an amount through CreateVariousPoint. Statuses come into play for delayed
 * enemies and for the gauge factor.
 */
#include "game/battle/units/skills/OperationSkills.h"

#include "engine/core/Saturating.h"
#include "game/battle/board/selector/SelectBlockUI4.h"
#include "game/battle/flow/BattleManager.h"
#include "game/battle/units/core/UnitData.h"
#include "game/battle/units/party/PlayerManager.h"

using namespace engine;

namespace {

constexpr SheetAnimation kDelay{"SkillExtendAttackDelay", "SkillExtendAttackDelay_%02d.png", 15, 15, true};
constexpr SheetAnimation kPointDrain{"SkillSkillPointDamage", "SkillSkillPointDamage_%02d.png", 15, 15, true};

}  // namespace

void BlockOperationSkill::Create(SkillData* record) {
    Initialize(record);
    m_isBlockOperation = true;
}

void BlockOperationSkill::Process() const {
    if (GetSkillStatusID() != kChangeColor) return;
    // With a value of 2 and an effectTurn of 5, blocks of colour 2 become colour 5. The turn field
    // holds no duration here.
    battle().getSelectBlockUI()->ChangeBlockKind(engine::saturatingCast(record_->effectValue), record_->effectTurn);
}

void UnitVariousPointSkill::Create(SkillData* record) {
    Initialize(record);
    m_isTurnCountChange = true;
}

void UnitVariousPointSkill::SetSkillStatusID(int variant) {
    SkillBase::SetSkillStatusID(variant);
    // The two variants exclude each other: a delay aims at enemies and leaves a status, a drain
    // aims at members and leaves none. Any other variant aims at nobody.
    m_isEnemyTarget = m_isGrantStatus = variant == kDelayEnemies;
    m_isMemberTarget = variant == kDrainSkillPoints;
}

int UnitVariousPointSkill::CreateVariousPoint() const {
    return engine::saturatingCast(record_->effectValue);
}

std::unique_ptr<UnitStatus> UnitVariousPointSkill::CreateStatus(const UnitBase&) const {
    if (GetSkillStatusID() != kDelayEnemies) return nullptr;
    // The mark stays until the enemy attacks, so that it cannot be held off for ever.
    return UnitStatusFactory::GetInstance()->CreateDeleyAttack(*record_, true);
}

void UnitVariousPointSkill::SetAnimationEffect(Point position) {
    switch (GetSkillStatusID()) {
        case kDelayEnemies: effects_.addAnimation(kDelay, effectLayer_, position); break;
        // Drawn on the members' layer, because this variant hits the party while effectLayer_
        // serves the delay on enemies.
        case kDrainSkillPoints: effects_.addAnimation(kPointDrain, playerManager().getMemberLayer(), position); break;
    }
}

void CCGageOperationSkill::Create(SkillData* record) {
    Initialize(record);
    m_isGageOperation = true;
}

void CCGageOperationSkill::SetSkillStatusID(int variant) {
    SkillBase::SetSkillStatusID(variant);
    m_isGrantStatus = true;
}

void CCGageOperationSkill::Process() const {
    // The value counts gauge steps, 20 to a level: raising by 30 from 15 leads to 45, which is
    // level 2. With None neither line applies.
    if (operation_ == CCGOperationType::Raise) playerManager().AddCombo(record_->effectValue);
    if (operation_ == CCGOperationType::Lower) playerManager().SubCombo(record_->effectValue);
}

std::unique_ptr<UnitStatus> CCGageOperationSkill::CreateStatus(const UnitBase&) const {
    // Other variants return null even though m_isGrantStatus is set for them; their work is done
    // in Process.
    return GetSkillStatusID() == kGaugeFactor ? newStatus(&UnitStatusFactory::CreateCCGageFactor) : nullptr;
}
