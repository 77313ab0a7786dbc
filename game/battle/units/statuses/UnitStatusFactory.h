#pragma once

#include <memory>

#include "game/battle/units/statuses/UnitStatus.h"

struct SkillData;

/// Makes statuses from skill records. Each lasts for the record's `effectTurn`, or for ever when `endless`, and takes
/// its strength from `effectValue` unless its comment says otherwise.
class UnitStatusFactory {
public:
    using Status = std::unique_ptr<UnitStatus>;
    using Creator = Status (UnitStatusFactory::*)(const SkillData&, bool endless) const;

    static const UnitStatusFactory* GetInstance();

    // Ailments

    Status CreateBindSkill(const SkillData& skill, bool endless) const;
    Status CreateBindAttack(const SkillData& skill, bool endless) const;
    Status CreateParalyze(const SkillData& skill, bool endless) const;
    Status CreateDamageRate(const SkillData& skill, bool endless) const;
    Status CreateDamagePoint(const SkillData& skill, bool endless) const;
    Status CreateDownDefence(const SkillData& skill, bool endless) const;
    Status CreateDeleyAttack(const SkillData& skill, bool endless) const;

    // Attack

    Status CreateUpAttackRate(const SkillData& skill, bool endless) const;
    /// For a skill whose colour field holds a grimoire type.
    Status CreateTypeUpAttackRate(const SkillData& skill, bool endless) const;
    Status CreateUpAtkWhenCritical(const SkillData& skill, bool endless) const;
    Status CreateUpAtkWhenPerfect(const SkillData& skill, bool endless) const;
    /// The first value is the share of HP needed, the second the rate.
    Status CreateUpAtkWhenMaxHP(const SkillData& skill, bool endless) const;
    /// The first value holds the ability bits, the second the colour.
    Status CreateBattleAbility(const SkillData& skill, bool endless) const;
    /// The first value is the rate of the cutting time, the second that of the attack.
    Status CreateOverLimit(const SkillData& skill, bool endless) const;
    Status CreateCCGageFactor(const SkillData& skill, bool endless) const;
    Status CreateCounter(const SkillData& skill, bool endless) const;
    Status CreateReflection(const SkillData& skill, bool endless) const;

    // Defence, HP and recovery

    /// Always endless.
    Status CreateOneSafeLife() const;
    Status CreateUpDefenceRate(const SkillData& skill, bool endless) const;
    /// The first value is the share of HP needed, the second the rate.
    Status CreateUpDefenceRateWhenMaxHP(const SkillData& skill, bool endless) const;
    /// The value is the gain in percent.
    Status CreateExtendHPRate(const SkillData& skill, bool endless) const;
    Status CreateTypeExtendHPRate(const SkillData& skill, bool endless) const;
    Status CreateAttriExtendHPRate(const SkillData& skill, bool endless) const;
    Status CreateReductionHPRate(const SkillData& skill, bool endless) const;
    Status CreateResilienceUp(const SkillData& skill, bool endless) const;
    Status CreateAttriResilienceUp(const SkillData& skill, bool endless) const;
    Status CreateHealAttack(const SkillData& skill, bool endless) const;

    // For the helper

    Status CreateHelperAllUp(const SkillData& skill, bool endless) const;
    Status CreateHelperAtkUp(const SkillData& skill, bool endless) const;
    Status CreateHelperHpUp(const SkillData& skill, bool endless) const;
    Status CreateHelperResilienceUp(const SkillData& skill, bool endless) const;

    // The cutting time

    Status CreateExtendTimeRate(const SkillData& skill, bool endless) const;
    Status CreateReductionTimeRate(const SkillData& skill, bool endless) const;
    /// The second value is the rate, which applies at full HP.
    Status CreateExtendTimeRateMaxHP(const SkillData& skill, bool endless) const;
    Status CreateIgnoreTime(const SkillData& skill, bool endless) const;

    // The board and the selector

    Status CreateNoColorSkill(const SkillData& skill, bool endless) const;
    Status CreateNoSelectSkill(const SkillData& skill, bool endless) const;
    Status CreateScreenInterference(const SkillData& skill, bool endless) const;
    Status CreateIgnoreOneWay(const SkillData& skill, bool endless) const;
    Status CreateIgnorePlural(const SkillData& skill, bool endless) const;
    Status CreateAddSelectBlockCnt(const SkillData& skill, bool endless) const;
    Status CreateChangeBlockShape(const SkillData& skill, bool endless) const;
    Status CreateCertainlyRainbow(const SkillData& skill, bool endless) const;
};
