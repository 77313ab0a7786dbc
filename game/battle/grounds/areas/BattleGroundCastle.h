#pragma once

#include "game/battle/grounds/areas/AreaGround.h"

/// The causeway to the castle's gate.
class BattleGroundCastle : public AreaGround {
public:
    BattleGroundCastle() : AreaGround({}) {}

protected:
    using AreaGround::AreaGround;

    std::vector<ObjInfo> getObjInfos() const override;
    bool CheckAlpha(const std::string&) const override { return true; }
};

/// Here the sky is scenery like the rest, so that the fog swallows it.
class BattleGroundCastleBoss : public BattleGroundCastle {
public:
    BattleGroundCastleBoss() : BattleGroundCastle({.boss = true, .strips = true}) {}

protected:
    std::vector<ObjInfo> getObjInfos() const override;
};
