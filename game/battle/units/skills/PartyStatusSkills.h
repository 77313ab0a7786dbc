#pragma once

#include "game/battle/units/skills/SkillBase.h"

/// Gives the party as a whole a status: a boon when a member uses it, an ailment when an enemy does.
class PlayerMasterVestStatusSkill : public SkillBase {
public:
    enum Variant {
        /// Against the record's colour, or against the colour in the second value.
        kUpDefenceRate,
        kUpDefenceRateByValue,
        kDamageRate,
        kOneSafeLife,
        kExtendTimeRate,
        kReductionTimeRate,
        kExtendHPRate,
        kReductionHPRate,
        kUpDefenceRateWhenMaxHP,
        kExtendTimeRateMaxHP,
        kIgnoreOneWay,
        kIgnorePlural,
        kAddSelectBlockCnt,
        kScreenInterference,
    };

    void Create(SkillData* record) override;
    void SetSkillStatusID(int variant) override;

protected:
    std::unique_ptr<UnitStatus> CreateStatus(const UnitBase& user) const override;
    void SetParticleEffect(engine::Point position) override;
};

/// An enemy's curse on the selector.
class BlockMasterVestStatusSkill : public SkillBase {
public:
    enum Variant { kNoColor, kNoSelect };

    void Create(SkillData* record) override;
    void SetSkillStatusID(int variant) override;

protected:
    std::unique_ptr<UnitStatus> CreateStatus(const UnitBase& user) const override;
    void SetAnimationEffect(engine::Point position) override;
};

/// Changes a rule of the board through one status of the party, and shows no effect.
template <UnitStatusFactory::Creator create>
class BoardRuleSkill : public SkillBase {
public:
    void Create(SkillData* record) override {
        Initialize(record);
        m_isPartyTarget = m_isGrantStatus = true;
    }

protected:
    std::unique_ptr<UnitStatus> CreateStatus(const UnitBase& /*user*/) const override { return newStatus(create); }
};

/// Every block that is shot takes the shape in the value.
class ChangeBlockShapeSkill : public BoardRuleSkill<&UnitStatusFactory::CreateChangeBlockShape> {};
/// The cutting time does not run out.
class IgnoreTimeSkill : public BoardRuleSkill<&UnitStatusFactory::CreateIgnoreTime> {};
/// As many blocks of each shot as the value says are rainbows.
class CertainlyRainbowSkill : public BoardRuleSkill<&UnitStatusFactory::CreateCertainlyRainbow> {};
