#pragma once

#include <memory>

#include "game/battle/units/skills/SkillBase.h"

/// Makes the skill that a record's effect id stands for. Each sort of owner has its own ids, and an unknown one gives
/// a `NullSkill`. The record has to outlive the skill.
class SkillFactory {
public:
    static const SkillFactory* GetInstance();

    std::unique_ptr<SkillBase> CreatePlayerSkill(SkillData* record) const;
    std::unique_ptr<SkillBase> CreateLeaderSkill(SkillData* record) const;
    std::unique_ptr<SkillBase> CreateMonsterSkill(SkillData* record) const;
    std::unique_ptr<SkillBase> CreateSwordSkill(SkillData* record) const;
};
