/*
 * Gives the party as a whole, or its block selector, a status and shows the effect at the HP bar.
 * Both classes fetch the bar's layer in Create, so the bar must exist before a skill is created.
 * SetSkillStatusID then switches on the granting and stores the variant, which decides the status
 * and the effect. Several variants have no effect of their own here.
 */
#include "game/battle/units/skills/PartyStatusSkills.h"

#include "engine/core/Saturating.h"
#include "game/battle/units/core/UnitData.h"
#include "game/battle/units/effects/EffectCatalog.h"
#include "game/battle/units/party/PlayerHpBar.h"
#include "game/battle/units/party/PlayerManager.h"
#include "game/ui/audio/AudioManager.h"
#include "game/ui/effects/CCAnimationSprite.h"

using namespace engine;
using Factory = UnitStatusFactory;

namespace {

constexpr SheetAnimation kGreyFog{"SkillNoColor", "SkillNoColor_%02d.png", 15, 25};
constexpr int kGreyFogZ = 100;
/// Flattens the fog into a strip.
constexpr Point kGreyFogScale{1.4f, 0.35f};

}  // namespace

void PlayerMasterVestStatusSkill::Create(SkillData* record) {
    Initialize(record);
    m_isPartyTarget = true;
    effectLayer_ = playerManager().getHpBar()->getLayer();
}

void PlayerMasterVestStatusSkill::SetSkillStatusID(int variant) {
    SkillBase::SetSkillStatusID(variant);
    m_isGrantStatus = true;
    // The colour comes from the second value, as 3 for colour 3, and replaces the one in the
    // record. This is the sole difference from kUpDefenceRate, since both build the same status
    // below.
    if (variant == kUpDefenceRateByValue) record_->effectColor = engine::saturatingCast(record_->effectValue2);
}

std::unique_ptr<UnitStatus> PlayerMasterVestStatusSkill::CreateStatus(const UnitBase&) const {
    switch (GetSkillStatusID()) {
        case kUpDefenceRate:
        case kUpDefenceRateByValue: return newStatus(&Factory::CreateUpDefenceRate);
        case kDamageRate: return newStatus(&Factory::CreateDamageRate, Skip::TurnAndEffect);
        // This factory method takes no record, so it cannot go through newStatus like the others,
        // and the record's values do not reach the status.
        case kOneSafeLife: return Factory::GetInstance()->CreateOneSafeLife();
        case kExtendTimeRate: return newStatus(&Factory::CreateExtendTimeRate);
        case kReductionTimeRate: return newStatus(&Factory::CreateReductionTimeRate, Skip::Turn);
        case kExtendHPRate: return newStatus(&Factory::CreateExtendHPRate);
        case kReductionHPRate: return newStatus(&Factory::CreateReductionHPRate, Skip::Turn);
        case kUpDefenceRateWhenMaxHP: return newStatus(&Factory::CreateUpDefenceRateWhenMaxHP);
        case kExtendTimeRateMaxHP: return newStatus(&Factory::CreateExtendTimeRateMaxHP);
        case kIgnoreOneWay: return newStatus(&Factory::CreateIgnoreOneWay, Skip::TurnAndEffect);
        case kIgnorePlural: return newStatus(&Factory::CreateIgnorePlural, Skip::TurnAndEffect);
        case kAddSelectBlockCnt: return newStatus(&Factory::CreateAddSelectBlockCnt, Skip::TurnAndEffect);
        case kScreenInterference: return newStatus(&Factory::CreateScreenInterference, Skip::Turn);
        default: return nullptr;
    }
}

void PlayerMasterVestStatusSkill::SetParticleEffect(Point) {
    // Read before the switch, so the layer must have a parent even for variants that draw nothing.
    // The position passed in is ignored, because the effect belongs to the bar and not to a unit.
    const Point onBar = effectLayer_->getParent()->getPosition();
    switch (GetSkillStatusID()) {
        case kUpDefenceRate:
        case kUpDefenceRateByValue:
            effects_.addParticles("SkillDefenseUpParticle.plist", effectLayer_, onBar);
            AudioManager::getInstance()->playSE("sounds/SkillDefenceUpSE");
            break;
        case kDamageRate: effects_.addParticles(battleEffect::kPartyPoisonParticles, effectLayer_, onBar); break;
        // Placed at the layer's origin, unlike the two effects above, which use the position of
        // the layer's parent.
        case kReductionTimeRate: effects_.addParticles("SkillReductionTime.plist", effectLayer_, {}); break;
    }
}

void BlockMasterVestStatusSkill::Create(SkillData* record) {
    Initialize(record);
    m_isPartyTarget = true;
    effectLayer_ = playerManager().getHpBar()->getLayer();
}

void BlockMasterVestStatusSkill::SetSkillStatusID(int variant) {
    SkillBase::SetSkillStatusID(variant);
    // Both flags are needed: the party carries the status, while what it changes is the selection
    // of blocks.
    m_isGrantStatus = m_isBlockOperation = true;
}

std::unique_ptr<UnitStatus> BlockMasterVestStatusSkill::CreateStatus(const UnitBase&) const {
    switch (GetSkillStatusID()) {
        case kNoColor: return newStatus(&Factory::CreateNoColorSkill);
        case kNoSelect: return newStatus(&Factory::CreateNoSelectSkill);
        default: return nullptr;
    }
}

void BlockMasterVestStatusSkill::SetAnimationEffect(Point) {
    if (GetSkillStatusID() != kNoColor) return;
    // The animation may come back null, in which case there is nothing to scale and the status
    // works without its fog.
    if (Node* fog = effects_.addAnimation(kGreyFog, effectLayer_, {}, kGreyFogZ)) {
        fog->setScale(kGreyFogScale.x, kGreyFogScale.y);
    }
}
