/*
 * Declares the forest's normal and boss grounds, which share one set of models.
 */
#pragma once

#include "game/battle/grounds/areas/AreaGround.h"

/// A path between trees, under drifting clouds.
class BattleGroundForest : public AreaGround {
public:
    BattleGroundForest() : AreaGround({.driftingSky = true}) {}

protected:
    using AreaGround::AreaGround;

    std::vector<ObjInfo> getObjInfos() const override;
    bool CheckAlpha(const std::string& modelFile) const override;
};

class BattleGroundForestBoss : public BattleGroundForest {
public:
    // The light starts again at PLIGHT_Z_BEGIN here, not at the default PLIGHT_Z_MIN.
    BattleGroundForestBoss()
        : BattleGroundForest({.boss = true, .driftingSky = true, .lightStartKey = "PLIGHT_Z_BEGIN"}) {}

    void Init(int folderIndex, int element) override;

protected:
    // Accepts what the normal ground does, and further models.
    bool CheckAlpha(const std::string& modelFile) const override;
};
