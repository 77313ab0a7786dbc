/*
 * Declares the highland's two grounds, which differ only in their traits.
 */
#pragma once

#include "game/battle/grounds/areas/AreaGround.h"

/// An open trail towards the mountains.
class BattleGroundHighland : public AreaGround {
public:
    BattleGroundHighland() : AreaGround({.driftingSky = true}) {}

protected:
    using AreaGround::AreaGround;

    std::vector<ObjInfo> getObjInfos() const override;
    bool CheckAlpha(const std::string&) const override { return true; }
};

// Keeps the normal ground's models; the traits add the travelling light and the strips on the
// road's second group.
class BattleGroundHighlandBoss : public BattleGroundHighland {
public:
    BattleGroundHighlandBoss() : BattleGroundHighland({.boss = true, .driftingSky = true, .strips = true}) {}
};
