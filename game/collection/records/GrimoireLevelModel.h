#pragma once

#include <cstdint>

#include "engine/core/Object.h"
#include "engine/core/Value.h"

/// The stats of one grimoire at one level: a row of the table that the powerup screen asks the server for.
class GrimoireLevelModel : public engine::Object {
public:
    static GrimoireLevelModel* create() { return engine::make<GrimoireLevelModel>(); }
    static GrimoireLevelModel* createWithDictionary(const engine::Dictionary& data);

    uint32_t getGrimoireId() const { return grimoireId_; }
    void setGrimoireId(uint32_t value) { grimoireId_ = value; }
    uint32_t getGrimoireLevel() const { return grimoireLevel_; }
    void setGrimoireLevel(uint32_t value) { grimoireLevel_ = value; }
    uint32_t getHp() const { return hp_; }
    void setHp(uint32_t value) { hp_ = value; }
    uint32_t getAttack() const { return attack_; }
    void setAttack(uint32_t value) { attack_ = value; }
    uint32_t getHeal() const { return heal_; }
    void setHeal(uint32_t value) { heal_ = value; }
    uint32_t getSkillId() const { return skillId_; }
    void setSkillId(uint32_t value) { skillId_ = value; }
    uint32_t getGroupSkillId() const { return groupSkillId_; }
    void setGroupSkillId(uint32_t value) { groupSkillId_ = value; }
    /// What it takes to reach this level from the one below.
    uint32_t getNeedExp() const { return needExp_; }
    void setNeedExp(uint32_t value) { needExp_ = value; }

private:
    uint32_t grimoireId_ = 0;
    uint32_t grimoireLevel_ = 0;
    uint32_t hp_ = 0;
    uint32_t attack_ = 0;
    uint32_t heal_ = 0;
    uint32_t skillId_ = 0;
    uint32_t groupSkillId_ = 0;
    uint32_t needExp_ = 0;
};
