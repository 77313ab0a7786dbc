#pragma once

#include "engine/core/Object.h"
#include "engine/core/Value.h"

/// What a powerup made of its base, as the server answers it.
class LevelupModel : public engine::Object {
public:
    static LevelupModel* create() { return engine::make<LevelupModel>(); }
    static LevelupModel* createWithDictionary(const engine::Dictionary& data);

    /// The base's level afterwards.
    int getLv() const { return lv_; }
    void setLv(int value) { lv_ = value; }
    /// The experience still missing to the next level afterwards.
    int getZanExp() const { return zanExp_; }
    void setZanExp(int value) { zanExp_ = value; }
    int getSkillLevel() const { return skillLevel_; }
    void setSkillLevel(int value) { skillLevel_ = value; }

private:
    int lv_ = 0;
    int zanExp_ = 0;
    int skillLevel_ = 0;
};
