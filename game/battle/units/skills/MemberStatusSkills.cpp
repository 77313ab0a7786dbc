/*
 * Gives statuses to party members, with the choice of members kept apart from the choice of
 * status. Flags set in Create and SetSkillStatusID say who is aimed at, and the colour field of
 * the record narrows it by colour or type. CreateStatus or CreateMultiStatus then builds what they
 * receive. Skills aimed at members with visible effects draw them on the members' layer, which
 * Create fetches from the party, so the party must exist by then.
 */
#include "game/battle/units/skills/MemberStatusSkills.h"

#include "engine/core/Saturating.h"
#include "game/battle/units/core/UnitData.h"
#include "game/battle/units/effects/EffectCatalog.h"
#include "game/battle/units/party/PlayerManager.h"
#include "game/ui/audio/AudioManager.h"

using namespace engine;
using Factory = UnitStatusFactory;

namespace {

// Takes the sheet, frame names and last frame from the shared paralysis animation, so changes to
// these carry over. The last number is set here on its own.
constexpr SheetAnimation kSlowParalysis{battleEffect::kParalysis.sheet, battleEffect::kParalysis.frameFormat,
                                        battleEffect::kParalysis.lastFrame, 20};

}  // namespace

void PlayerVestStatusSkill::Create(SkillData* record) {
    Initialize(record);
    m_isMemberTarget = true;
    effectLayer_ = playerManager().getMemberLayer();
}

void PlayerVestStatusSkill::SetSkillStatusID(int variant) {
    SkillBase::SetSkillStatusID(variant);
    m_isGrantStatus = true;
    m_isExceptAttributeTarget = variant == kBindOtherColors;
    // Relies on the four helper variants standing next to each other in the enum, as 10 to 13. A
    // variant inserted between them would become helper-only too.
    m_isHelperOnly = variant >= kHelperAllUp && variant <= kHelperResilienceUp;
    if (variant == kBindOtherColors || variant == kBindColor) {
        // For these two variants the value is a colour and no strength: 2 stores colour 2, which
        // kBindOtherColors spares and kBindColor binds.
        record_->effectColor = engine::saturatingCast(record_->effectValue);
    } else if (variant == kBattleAbility) {
        record_->effectColor = engine::saturatingCast(record_->effectValue2);
    }
}

std::unique_ptr<UnitStatus> PlayerVestStatusSkill::CreateStatus(const UnitBase&) const {
    switch (GetSkillStatusID()) {
        case kUpAttackRate: return newStatus(&Factory::CreateUpAttackRate);
        case kParalyze: return newStatus(&Factory::CreateParalyze);
        case kBindAttack:
        case kBindOtherColors:
        // All three variants yield the same status. They differ in whom it reaches, which
        // SetSkillStatusID has settled through the flags and the colour.
        case kBindColor: return newStatus(&Factory::CreateBindAttack, Skip::Turn);
        case kBindSkill: return newStatus(&Factory::CreateBindSkill, Skip::Turn);
        case kUpAtkWhenCritical: return newStatus(&Factory::CreateUpAtkWhenCritical);
        case kUpAtkWhenPerfect: return newStatus(&Factory::CreateUpAtkWhenPerfect);
        case kUpAtkWhenMaxHP: return newStatus(&Factory::CreateUpAtkWhenMaxHP);
        case kBattleAbility: return newStatus(&Factory::CreateBattleAbility);
        case kHelperAllUp: return newStatus(&Factory::CreateHelperAllUp);
        case kHelperAtkUp: return newStatus(&Factory::CreateHelperAtkUp);
        case kHelperHpUp: return newStatus(&Factory::CreateHelperHpUp);
        case kHelperResilienceUp: return newStatus(&Factory::CreateHelperResilienceUp);
        default: return nullptr;
    }
}

void PlayerVestStatusSkill::SetParticleEffect(Point position) {
    using namespace battleEffect;
    switch (GetSkillStatusID()) {
        case kBindAttack:
        case kBindOtherColors:
        case kBindColor: effects_.addParticles(kSleepParticles, effectLayer_, position); break;
        case kBindSkill: effects_.addParticles(kSealParticles, effectLayer_, position + kSealOffset); break;
    }
}

void PlayerVestStatusSkill::SetAnimationEffect(Point position) {
    switch (GetSkillStatusID()) {
        case kUpAttackRate:
        case kUpAtkWhenCritical:
        case kUpAtkWhenPerfect:
        case kUpAtkWhenMaxHP: battleEffect::playAttackUp(effects_, effectLayer_, position); break;
        case kParalyze:
            effects_.addAnimation(kSlowParalysis, effectLayer_, position, battleEffect::kFrontZ);
            // Played along with the animation, so it sounds again for each position that this
            // method is called with.
            AudioManager::getInstance()->playSE("sounds/SkillParalyzeSE");
            break;
    }
}

void PlayerHealWithAttackSkill::Create(SkillData* record) {
    Initialize(record);
    m_isMemberTarget = m_isSelfTarget = m_isGrantStatus = true;
}

std::unique_ptr<UnitStatus> PlayerHealWithAttackSkill::CreateStatus(const UnitBase&) const {
    return newStatus(&Factory::CreateHealAttack);
}

void OverLimitSkill::Create(SkillData* record) {
    Initialize(record);
    // m_isGrantStatus has to be set here, because this class overrides SetSkillStatusID to do
    // nothing.
    m_isMemberTarget = m_isPartyTarget = m_isGrantStatus = true;
    effectLayer_ = playerManager().getMemberLayer();
}

std::unique_ptr<UnitStatus> OverLimitSkill::CreateStatus(const UnitBase&) const {
    return newStatus(&Factory::CreateOverLimit);
}

void TypeStatusUpSkill::Create(SkillData* record) {
    Initialize(record);
    m_isMemberTarget = m_isTypeTarget = m_isGrantStatus = true;
    effectLayer_ = playerManager().getMemberLayer();
}

int TypeStatusUpSkill::GetTargetType() const {
    // The colour field serves as a type number. Subclasses whose records lack the field override
    // this with a constant.
    return record_->effectColor;
}

NewStatuses TypeStatusUpSkill::CreateMultiStatus(const UnitBase&) const {
    const int stats = engine::saturatingCast(record_->effectValue2);
    NewStatuses statuses;
    // The bits add up to 7 at most, so a larger sum is taken as invalid and gives no status at
    // all. A sum of 5 is kHp + kHeal: the first and third tests below pass, and two statuses are
    // returned.
    if (stats > kHp + kAttack + kHeal) return statuses;
    if (stats & kHp) statuses.push_back(newStatus(&Factory::CreateTypeExtendHPRate));
    if (stats & kAttack) statuses.push_back(newStatus(&Factory::CreateTypeUpAttackRate));
    if (stats & kHeal) statuses.push_back(newStatus(&Factory::CreateResilienceUp));
    return statuses;
}

void TypeStatusUpSkill::SetAnimationEffect(Point position) {
    battleEffect::playAttackUp(effects_, effectLayer_, position);
}

void GroupAttributeStatusUpSkill::Create(SkillData* record) {
    TypeStatusUpSkill::Create(record);
    // Must follow the base Create, which sets the flag. With it still set, the record's colour
    // would be used as a grimoire type.
    m_isTypeTarget = false;
}
