#pragma once

#include "game/battle/grounds/areas/AreaGround.h"

/// A vaulted corridor.
class BattleGroundDungeon : public AreaGround {
public:
    BattleGroundDungeon() : AreaGround({.outdoors = false}) {}

protected:
    std::vector<ObjInfo> getObjInfos() const override;
    bool CheckAlpha(const std::string&) const override { return false; }
};

/// The boss's hall, along whose walls a band of light travels with the lamp.
class BattleGroundDungeonBoss : public AreaGround {
public:
    BattleGroundDungeonBoss() : AreaGround({.boss = true, .outdoors = false, .strips = true}) {}

protected:
    std::vector<ObjInfo> getObjInfos() const override;
    bool CheckAlpha(const std::string&) const override { return false; }
    void placeLight(glm::vec3 position) override;
};
