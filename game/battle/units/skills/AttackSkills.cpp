/*
 * Turns a skill record into damage, and for the drain also into healing, and draws the matching
 * strikes. Create marks in flags what the skill aims at and whether defence and colour count.
 * CreateAttackPoint then works out the raw amount and leaves the strength of the target's defence
 * to those flags. Two of the classes share state between steps: the strike takes its colour from
 * the record, where CreateAttackPoint put it, and the drain's heal effect depends on the amount
 * that CreateRecoveryPoint stored.
 */
#include "game/battle/units/skills/AttackSkills.h"

#include "engine/core/Saturating.h"
#include "game/battle/units/core/UnitData.h"
#include "game/battle/units/effects/EffectCatalog.h"
#include "game/battle/units/enemies/EnemyManager.h"
#include "game/battle/units/party/PlayerManager.h"

using namespace engine;

namespace {

constexpr SheetAnimation kGravity{"SkillGravity", "SkillGravity%02d.png", 6, 20, true};
constexpr SheetAnimation kVengeance{"SkillRateHpRestAttack", "SkillRateHpRestAttack_%02d.png", 15, 15};

}  // namespace

void AttackPointAttackSkill::Create(SkillData* record) {
    Initialize(record);
    m_isEnemyTarget = m_isUseDefence = m_isUseAttribute = true;
}

int AttackPointAttackSkill::CreateAttackPoint(const UnitData& user, const UnitData&) {
    // Written before any strike is drawn, because both effect methods below read the colour from
    // the record and not from the user.
    record_->effectColor = user.colorAttr;
    return engine::saturatingCast(user.attack * record_->effectValue);
}

void AttackPointAttackSkill::SetCCBIEffect(Point position) {
    battleEffect::playStrike(record_->effectColor, effectLayer_, position);
}

void AttackPointAttackSkill::SetAllTargetEffect(Point position) {
    battleEffect::playWideStrike(record_->effectColor, effectLayer_, position);
}

void FixedAttackSkill::Create(SkillData* record) {
    Initialize(record);
    // m_isUseDefence is left out here, which is what lets the value through a defence. The strikes
    // are inherited, so the colour must still be set below.
    m_isEnemyTarget = m_isUseAttribute = true;
}

int FixedAttackSkill::CreateAttackPoint(const UnitData& user, const UnitData&) {
    record_->effectColor = user.colorAttr;
    return engine::saturatingCast(record_->effectValue);
}

void AttackRateAttackSkill::Create(SkillData* record) {
    Initialize(record);
    m_isEnemyTarget = true;
}

int AttackRateAttackSkill::CreateAttackPoint(const UnitData&, const UnitData& target) {
    // Depends on the HP left at the moment of the call: with a value of 0.25, a target with 800 HP
    // left gives 200, and one with 400 left gives 100.
    return engine::saturatingCast(target.remainingHp() * record_->effectValue);
}

void AttackRateAttackSkill::SetAnimationEffect(Point position) {
    effects_.addAnimation(kGravity, effectLayer_, position);
}

void AttackPointHpRateSkill::Create(SkillData* record) {
    Initialize(record);
    m_isEnemyTarget = m_isUseDefence = m_isUseAttribute = true;
}

int AttackPointHpRateSkill::CreateAttackPoint(const UnitData&, const UnitData&) {
    // With a maximum of 1000, 400 HP left and a value of 2 this gives 600 * 2 = 1200. At full HP
    // it gives 0.
    return engine::saturatingCast((playerManager().getMaxHp() - playerManager().getHp()) * record_->effectValue);
}

void AttackPointHpRateSkill::SetAnimationEffect(Point position) {
    effects_.addAnimation(kVengeance, effectLayer_, position);
}

void DrainAttackSkill::Create(SkillData* record) {
    Initialize(record);
    m_isEnemyTarget = m_isPartyTarget = m_isUseDefence = m_isUseAttribute = true;
}

int DrainAttackSkill::CreateAttackPoint(const UnitData& user, const UnitData&) {
    record_->effectColor = user.colorAttr;
    return engine::saturatingCast(user.attack * record_->effectValue);
}

int DrainAttackSkill::CreateRecoveryPoint(const UnitData&) {
    // Needs the enemies' damage to be pending already, so it must run after the hits are counted.
    // Pending damage of 600 and a second value of 0.5 give 300, which is kept for SetCCBIEffect.
    drained_ = engine::saturatingCast(enemyManager().GetEnemyTotalDamage() * record_->effectValue2);
    return drained_;
}

void DrainAttackSkill::SetParticleEffect(Point position) {
    if (emissionKind_ != EmissionKind::Hit) return;
    effects_.addParticles("battle/particle/SkillDrainAttack01.plist", effectLayer_, position);
    effects_.addParticles("battle/particle/SkillDrainAttack02.plist", effectLayer_, position);
}

void DrainAttackSkill::SetCCBIEffect(Point) {
    // One heal for the whole group instead of one for each hit, and none when the last recovery
    // came to 0.
    if (emissionKind_ == EmissionKind::Group && drained_ > 0) battleEffect::playHeal();
}
