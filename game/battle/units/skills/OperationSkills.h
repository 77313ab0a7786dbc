#pragma once

#include "game/battle/units/skills/SkillBase.h"

/// Recolours the selector for good: the value is the colour to replace, and `effectTurn` the new one.
class BlockOperationSkill : public SkillBase {
public:
    enum Variant { kChangeColor };

    void Create(SkillData* record) override;
    void Process() const;
};

/// Moves a counter of its targets by the value.
class UnitVariousPointSkill : public SkillBase {
public:
    enum Variant { kDelayEnemies, kDrainSkillPoints };

    void Create(SkillData* record) override;
    void SetSkillStatusID(int variant) override;
    int CreateVariousPoint() const override;

protected:
    std::unique_ptr<UnitStatus> CreateStatus(const UnitBase& user) const override;
    void SetAnimationEffect(engine::Point position) override;
};

/// Moves the critical gauge by the value, or has it fill that many times as fast.
class CCGageOperationSkill : public SkillBase {
public:
    enum class CCGOperationType { Raise, Lower, None };
    enum Variant { kGaugeFactor = 2 };

    explicit CCGageOperationSkill(CCGOperationType operation) : operation_(operation) {}

    void Create(SkillData* record) override;
    void SetSkillStatusID(int variant) override;
    void Process() const;

protected:
    std::unique_ptr<UnitStatus> CreateStatus(const UnitBase& user) const override;

private:
    CCGOperationType operation_;
};
