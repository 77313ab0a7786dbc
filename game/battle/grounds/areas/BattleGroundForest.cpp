/*
 * Lists the forest's models, tells which of them need alpha, and lights the boss's sky.
 */
#include "game/battle/grounds/areas/BattleGroundForest.h"

#include "engine/Engine.h"

namespace {

// 5.5 road segments away, one further than kHorizonZ.
constexpr float kSkyZ = -3449.6f;

// The pieces of the road's fourth and fifth groups, by exact file name.
constexpr std::string_view kAlphaModels[] = {"b03_A4.obj", "b03_A5.obj", "b03_B4.obj",
                                             "b03_B5.obj", "b03_C4.obj", "b03_C5.obj"};
constexpr std::string_view kFurtherBossAlphaModels[] = {"b03_A2.obj", "b03_D6.obj",  "b03_D7.obj", "b03_D8.obj",
                                                        "b03_D9.obj", "b03_D10.obj", "b03_D11.obj"};

}  // namespace

std::vector<BattleGroundBase::ObjInfo> BattleGroundForest::getObjInfos() const {
    std::vector<ObjInfo> models;
    // Numbers 4, 10 and 11 are the skies, as many as AreaGround lets drift.
    for (const int number : {1, 2, 3, 4, 5, 6, 7, 8, 10, 11}) {
        const std::string file = engine::format("b03_D%d.obj", number);
        models.push_back(number == 4 || number >= 10 ? skyModel(file, kSkyZ) : sceneryModel(file, litShader()));
    }
    addRoad(models, "b03_%c%d.obj", 'A');
    return models;
}

bool BattleGroundForest::CheckAlpha(const std::string& modelFile) const {
    return std::ranges::count(kAlphaModels, modelFile) > 0;
}

void BattleGroundForestBoss::Init(int folderIndex, int element) {
    BattleGroundForest::Init(folderIndex, element);
    // The shared shading skips the sky list, so the skies take the light's colour from the
    // scenery, of which getObjInfos lists seven models.
    for (GroundObj& sky : lists_[Sky]) sky.drawable.plightCol = lists_[Scenery].front().drawable.plightCol;
}

bool BattleGroundForestBoss::CheckAlpha(const std::string& modelFile) const {
    return BattleGroundForest::CheckAlpha(modelFile) || std::ranges::count(kFurtherBossAlphaModels, modelFile) > 0;
}
