/*
 * Builds the timed effects that skills put on units, mapping skill numbers onto status fields.
 * Each creator settles the kind, the icon and the few fields that differ from neutral, and the
 * shared `build` turns these into a finished object that the caller owns. The factory keeps no
 * state, so one constant instance serves all callers. Several creators share a kind and differ
 * only in the fields they fill, so a reader of a status must look at the kind and the fields
 * together. `build` also decides from the kind alone whether a status stacks.
 */
#include "game/battle/units/statuses/UnitStatusFactory.h"

#include <algorithm>
#include <bit>

#include "engine/core/Saturating.h"
#include "game/battle/units/core/UnitData.h"

using namespace engine;
using enum StatusKind;
using Status = UnitStatusFactory::Status;

namespace {

constexpr const char* kAttackIcon = "atk_up_icon.png";
constexpr const char* kDefenceIcon = "defence_up_icon.png";
constexpr const char* kHpIcon = "hp_up_icon.png";
constexpr const char* kRecoveryIcon = "recovery_up_icon.png";
constexpr const char* kHelperIcon = "helper_status_up_icon.png";
constexpr const char* kTimeIcon = "time_extension_icon.png";

/// A holder has at most one status of each of these. All others stack.
constexpr StatusKind kExclusiveKinds[] = {
    BindSkill,        BindAttack,       Paralyze,          Damage,        NoColorSkill, NoSelectSkill,      DeleyAttack,
    IgnoreOneWay,     IgnorePlural,     AddSelectBlockCnt, BattleAbility, Counter,      ScreenInterference, HealAttack,
    ChangeBlockShape, CertainlyRainbow, IgnoreTime,
};

/// `record` holds the fields in which the status differs from a neutral one.
Status build(StatusKind kind, const std::string& icon, const SkillData& skill, bool endless, StatusRecord record = {}) {
    // These three fields are written after the caller's record arrives, so a creator that set them
    // itself would be overruled. Creators therefore pass kind and icon as arguments.
    record.m_status_flag = kind;
    record.m_icon_filename = icon;
    // Membership in the list decides this, so Paralyze gives true and UpAttackRate gives false. A
    // new kind stacks until it is added to the list.
    record.m_is_mutual_status = std::ranges::count(kExclusiveKinds, kind) > 0;

    auto status = std::make_unique<UnitStatus>(icon);
    // Only the `StatusRecord` part is replaced; what `UnitStatus` adds to it stays as constructed.
    // The assignment overwrites the whole record, which is why the icon name must be in `record`
    // too and not just in the constructor call. `record` is moved from and must not be read below
    // this line.
    static_cast<StatusRecord&>(*status) = std::move(record);
    // Comes after the assignment, so that the final record is in place, attribute included.
    status->tintIcon();
    status->InitTurnCounter(skill.effectTurn);
    // Follows the turn counter, so that an endless status is marked as such whatever `effectTurn`
    // held.
    if (endless) status->SetEndlessTurn();
    return status;
}

}  // namespace

// The instance is built on the first call, which C++ guarantees to happen once even with several
// threads. The pointer stays owned by this function, so callers must not delete it.
const UnitStatusFactory* UnitStatusFactory::GetInstance() {
    static const UnitStatusFactory instance;
    return &instance;
}

// Ailments

Status UnitStatusFactory::CreateBindSkill(const SkillData& skill, bool endless) const {
    // Carries no strength: the kind and its duration are the whole effect, and `effectValue` is
    // not read.
    return build(BindSkill, "bind_skill_icon.png", skill, endless);
}

Status UnitStatusFactory::CreateBindAttack(const SkillData& skill, bool endless) const {
    // As with the skill bind, only the kind and the turns count.
    return build(BindAttack, "bind_atk_icon.png", skill, endless);
}

Status UnitStatusFactory::CreateParalyze(const SkillData& skill, bool endless) const {
    // The value is copied without scaling, so the record must already use the unit that
    // `m_atk_fail_rate` expects.
    return build(Paralyze, "paralyze_icon.png", skill, endless, {.m_atk_fail_rate = skill.effectValue});
}

Status UnitStatusFactory::CreateDamageRate(const SkillData& skill, bool endless) const {
    // Shares the kind Damage with `CreateDamagePoint`. As that kind is exclusive, a holder has one
    // or the other, not both. Here `m_damage_point` stays neutral, which is how the two forms can
    // be told apart.
    return build(Damage, "virus.png", skill, endless, {.m_damage_rate = skill.effectValue});
}

Status UnitStatusFactory::CreateDamagePoint(const SkillData& skill, bool endless) const {
    // The counterpart of `CreateDamageRate`: the same value field lands in `m_damage_point`, and
    // `m_damage_rate` stays neutral.
    return build(Damage, "poison_icon.png", skill, endless, {.m_damage_point = skill.effectValue});
}

Status UnitStatusFactory::CreateDownDefence(const SkillData& skill, bool endless) const {
    // Writes the same field as `CreateUpDefenceRate` and does not change the sign, so the
    // direction of the change rests on the kind. Unlike most ailments here it is not exclusive, so
    // several can add up.
    return build(DownDefence, "defence_down_icon.png", skill, endless, {.m_defence_rate = skill.effectValue});
}

Status UnitStatusFactory::CreateDeleyAttack(const SkillData& skill, bool endless) const {
    return build(DeleyAttack, "monster_delay_icon.png", skill, endless);
}

// Attack

Status UnitStatusFactory::CreateUpAttackRate(const SkillData& skill, bool endless) const {
    // `effectColor` goes into `m_attribute`, which ties the raise to a colour.
    return build(UpAttackRate, kAttackIcon, skill, endless,
                 {.m_attribute = skill.effectColor, .m_attack_rate = skill.effectValue});
}

Status UnitStatusFactory::CreateTypeUpAttackRate(const SkillData& skill, bool endless) const {
    // Same kind as `CreateUpAttackRate`, but `m_attribute` is left neutral. The number in
    // `effectColor` is not a colour here, and copying it would make it read as one.
    return build(UpAttackRate, kAttackIcon, skill, endless, {.m_attack_rate = skill.effectValue});
}

Status UnitStatusFactory::CreateUpAtkWhenCritical(const SkillData& skill, bool endless) const {
    // The record looks like that of a plain raise; the condition is held by the kind alone.
    return build(UpAtkWhenCritical, kAttackIcon, skill, endless, {.m_attack_rate = skill.effectValue});
}

Status UnitStatusFactory::CreateUpAtkWhenPerfect(const SkillData& skill, bool endless) const {
    return build(UpAtkWhenPerfect, kAttackIcon, skill, endless, {.m_attack_rate = skill.effectValue});
}

Status UnitStatusFactory::CreateUpAtkWhenMaxHP(const SkillData& skill, bool endless) const {
    // Mind the crossed order: with values 50 and 2, `m_hp_percentage` becomes 50 and
    // `m_attack_rate` becomes 2.
    return build(UpAtkWhenMaxHP, kAttackIcon, skill, endless,
                 {.m_attack_rate = skill.effectValue2, .m_hp_percentage = skill.effectValue});
}

Status UnitStatusFactory::CreateBattleAbility(const SkillData& skill, bool endless) const {
    // The floor of 1 makes sure that at least one bit is set and that the cast to unsigned never
    // sees a negative number. A value of 6 is binary 110, whose width is 3, so the icon is
    // battleAbility3.png; 0 becomes 1 and gives battleAbility1.png.
    const int bits = std::max(engine::saturatingCast(skill.effectValue), 1);
    // The icon is that of the highest bit.
    const std::string icon = format("battleAbility%d.png", std::bit_width(static_cast<unsigned>(bits)));
    // All the bits are kept, although the icon stands for one of them. The attribute comes from
    // `effectValue2`, not from `effectColor` as in the other creators.
    return build(BattleAbility, icon, skill, endless,
                 {.m_attribute = engine::saturatingCast(skill.effectValue2), .m_battleAbility = bits});
}

Status UnitStatusFactory::CreateOverLimit(const SkillData& skill, bool endless) const {
    // Both effects sit in one status, so they start and run out together.
    return build(OverLimit, "over_limit_icon.png", skill, endless,
                 {.m_attack_rate = skill.effectValue2, .m_rate_time = skill.effectValue});
}

Status UnitStatusFactory::CreateCCGageFactor(const SkillData& skill, bool endless) const {
    return build(CCGageFactor, "ccGage_factor_up_icon.png", skill, endless, {.m_ccGageFactor = skill.effectValue});
}

Status UnitStatusFactory::CreateCounter(const SkillData& skill, bool endless) const {
    // Exclusive and without a strength; `effectValue` is not read.
    return build(Counter, "counter_icon.png", skill, endless);
}

Status UnitStatusFactory::CreateReflection(const SkillData& skill, bool endless) const {
    // A reflection is stored as a Counter. The two therefore exclude each other on a holder, and
    // nothing in the finished status tells them apart.
    return CreateCounter(skill, endless);
}

// Defence, HP and recovery

Status UnitStatusFactory::CreateOneSafeLife() const {
    // `build` needs a record for the turn count, so a default one is passed; the endless flag then
    // makes its turns irrelevant.
    return build(OneSafeLife, kDefenceIcon, SkillData{}, true);
}

Status UnitStatusFactory::CreateUpDefenceRate(const SkillData& skill, bool endless) const {
    return build(UpDefenceRate, kDefenceIcon, skill, endless,
                 {.m_attribute = skill.effectColor, .m_defence_rate = skill.effectValue});
}

Status UnitStatusFactory::CreateUpDefenceRateWhenMaxHP(const SkillData& skill, bool endless) const {
    // Crossed like `CreateUpAtkWhenMaxHP`: the threshold comes first in the record and the rate
    // second.
    return build(
        UpDefenceRateWhenMaxHP, kDefenceIcon, skill, endless,
        {.m_attribute = skill.effectColor, .m_defence_rate = skill.effectValue2, .m_hp_percentage = skill.effectValue});
}

Status UnitStatusFactory::CreateExtendHPRate(const SkillData& skill, bool endless) const {
    // Turns a percentage into a factor: 30 gives 30 / 100 + 1 = 1.3, and 0 gives 1, which changes
    // nothing.
    return build(ExtendHPRate, kHpIcon, skill, endless, {.m_rate_hp = skill.effectValue / 100 + 1});
}

Status UnitStatusFactory::CreateTypeExtendHPRate(const SkillData& skill, bool endless) const {
    // No conversion here, unlike in `CreateExtendHPRate`: the record must already hold the factor.
    // A value of 1.3 gives the same `m_rate_hp` as 30 does there.
    return build(ExtendHPRate, kHpIcon, skill, endless, {.m_rate_hp = skill.effectValue});
}

Status UnitStatusFactory::CreateAttriExtendHPRate(const SkillData& skill, bool endless) const {
    // Takes a finished factor as well, and adds the colour.
    return build(ExtendHPRate, kHpIcon, skill, endless,
                 {.m_attribute = skill.effectColor, .m_rate_hp = skill.effectValue});
}

Status UnitStatusFactory::CreateReductionHPRate(const SkillData& skill, bool endless) const {
    return build(ReductionHPRate, kAttackIcon, skill, endless, {.m_rate_hp = skill.effectValue});
}

Status UnitStatusFactory::CreateResilienceUp(const SkillData& skill, bool endless) const {
    return build(ResilienceUp, kRecoveryIcon, skill, endless, {.m_resilience_rate = skill.effectValue});
}

Status UnitStatusFactory::CreateAttriResilienceUp(const SkillData& skill, bool endless) const {
    // The kind is HelperUp, with the recovery icon and only the recovery rate filled in.
    return build(HelperUp, kRecoveryIcon, skill, endless,
                 {.m_attribute = skill.effectColor, .m_resilience_rate = skill.effectValue});
}

Status UnitStatusFactory::CreateHealAttack(const SkillData& skill, bool endless) const {
    // The icon depends on the colour, padded to two digits: colour 3 gives
    // heal_attack_03_icon.png. The kind is exclusive, so a holder has this effect for one colour
    // at a time.
    return build(HealAttack, format("heal_attack_%02d_icon.png", skill.effectColor), skill, endless,
                 {.m_attribute = skill.effectColor, .m_attack_resilience_rate = skill.effectValue});
}

// For the helper

Status UnitStatusFactory::CreateHelperAllUp(const SkillData& skill, bool endless) const {
    const float rate = skill.effectValue;
    // One value feeds all three rates. HelperUp stacks, so this can stand beside the single-rate
    // versions below.
    return build(
        HelperUp, kHelperIcon, skill, endless,
        {.m_attribute = skill.effectColor, .m_attack_rate = rate, .m_rate_hp = rate, .m_resilience_rate = rate});
}

Status UnitStatusFactory::CreateHelperAtkUp(const SkillData& skill, bool endless) const {
    // Fills one rate and leaves the others and the attribute neutral.
    return build(HelperUp, kHelperIcon, skill, endless, {.m_attack_rate = skill.effectValue});
}

Status UnitStatusFactory::CreateHelperHpUp(const SkillData& skill, bool endless) const {
    return build(HelperUp, kHelperIcon, skill, endless, {.m_rate_hp = skill.effectValue});
}

Status UnitStatusFactory::CreateHelperResilienceUp(const SkillData& skill, bool endless) const {
    return build(HelperUp, kHelperIcon, skill, endless, {.m_resilience_rate = skill.effectValue});
}

// The cutting time

Status UnitStatusFactory::CreateExtendTimeRate(const SkillData& skill, bool endless) const {
    return build(ExtendTimeRate, kTimeIcon, skill, endless, {.m_rate_time = skill.effectValue});
}

Status UnitStatusFactory::CreateReductionTimeRate(const SkillData& skill, bool endless) const {
    // Uses the same field as `CreateExtendTimeRate`; the kind tells a shorter time from a longer
    // one.
    return build(ReductionTimeRate, "time_savings_icon.png", skill, endless, {.m_rate_time = skill.effectValue});
}

Status UnitStatusFactory::CreateExtendTimeRateMaxHP(const SkillData& skill, bool endless) const {
    // The first value is the HP threshold here too, so the two must not be swapped.
    return build(ExtendTimeRateMaxHP, kTimeIcon, skill, endless,
                 {.m_rate_time = skill.effectValue2, .m_hp_percentage = skill.effectValue});
}

Status UnitStatusFactory::CreateIgnoreTime(const SkillData& skill, bool endless) const {
    // `m_rainbow_count` also serves `CreateCertainlyRainbow`, so its meaning depends on the kind.
    return build(IgnoreTime, "ignore_time_icon.png", skill, endless,
                 {.m_rainbow_count = engine::saturatingCast(skill.effectValue)});
}

// The board and the selector

Status UnitStatusFactory::CreateNoColorSkill(const SkillData& skill, bool endless) const {
    // The only creator that sets `m_isSkipFirstCounter`.
    return build(NoColorSkill, "block_color_invisibility_icon.png", skill, endless, {.m_isSkipFirstCounter = true});
}

Status UnitStatusFactory::CreateNoSelectSkill(const SkillData& skill, bool endless) const {
    return build(NoSelectSkill, "block_dimmed_icon.png", skill, endless);
}

Status UnitStatusFactory::CreateScreenInterference(const SkillData& skill, bool endless) const {
    return build(ScreenInterference, "screen_interference_icon.png", skill, endless,
                 {.m_spriteNum = engine::saturatingCast(skill.effectValue)});
}

Status UnitStatusFactory::CreateIgnoreOneWay(const SkillData& skill, bool endless) const {
    // A switch without a strength: the flag is set whatever `effectValue` holds.
    return build(IgnoreOneWay, "ignore_oneWay.png", skill, endless, {.m_ignoreOneWay = true});
}

Status UnitStatusFactory::CreateIgnorePlural(const SkillData& skill, bool endless) const {
    return build(IgnorePlural, "ignore_plural.png", skill, endless, {.m_ignorePlural = true});
}

Status UnitStatusFactory::CreateAddSelectBlockCnt(const SkillData& skill, bool endless) const {
    // The skill's value is a float and the field a whole number. A plain conversion is undefined
    // in C++ when the value does not fit, hence the helper.
    return build(AddSelectBlockCnt, "addSelect_blockCnt.png", skill, endless,
                 {.m_addSelectBlockCnt = engine::saturatingCast(skill.effectValue)});
}

Status UnitStatusFactory::CreateChangeBlockShape(const SkillData& skill, bool endless) const {
    return build(ChangeBlockShape, "change_free_icon.png", skill, endless,
                 {.m_block_shape = engine::saturatingCast(skill.effectValue)});
}

Status UnitStatusFactory::CreateCertainlyRainbow(const SkillData& skill, bool endless) const {
    return build(CertainlyRainbow, "change_rainbow_icon.png", skill, endless,
                 {.m_rainbow_count = engine::saturatingCast(skill.effectValue)});
}
