/*
 * Lists the castle's models: ten far ones, of which the first is the sky, and the road.
 */
#include "game/battle/grounds/areas/BattleGroundCastle.h"

#include "engine/Engine.h"

std::vector<BattleGroundBase::ObjInfo> BattleGroundCastle::getObjInfos() const {
    constexpr int kFarModels = 10;
    std::vector<ObjInfo> models;
    for (int number = 1; number <= kFarModels; ++number) {
        const std::string file = engine::format("bg03_d%d.obj", number);
        models.push_back(number == 1 ? skyModel(file) : sceneryModel(file, litShader()));
    }
    addRoad(models, "bg03_%c%d.obj", 'a');
    return models;
}

std::vector<BattleGroundBase::ObjInfo> BattleGroundCastleBoss::getObjInfos() const {
    std::vector<ObjInfo> models = BattleGroundCastle::getObjInfos();
    // Relies on the sky being the first entry. As scenery it gets the fog and light that skip the
    // Sky list.
    models.front() = sceneryModel(models.front().modelFile, litShader());
    return models;
}
