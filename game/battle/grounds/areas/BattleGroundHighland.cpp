/*
 * Lists the highland's models for both its grounds: skies, far hills and road.
 */
#include "game/battle/grounds/areas/BattleGroundHighland.h"

#include "engine/Engine.h"

std::vector<BattleGroundBase::ObjInfo> BattleGroundHighland::getObjInfos() const {
    // One more than AreaGround lets drift, so one sky model stays still.
    constexpr int kSkyModels = 4;
    constexpr int kFarModels = 10;
    std::vector<ObjInfo> models;
    for (int number = 1; number <= kFarModels; ++number) {
        const std::string file = engine::format("bg02_d%d.obj", number);
        // The boss's light does not reach the hills.
        models.push_back(number <= kSkyModels ? skyModel(file) : sceneryModel(file, groundShader::Lantern));
    }
    addRoad(models, "bg02_%c%d.obj", 'a');
    return models;
}
