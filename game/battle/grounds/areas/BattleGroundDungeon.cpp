/*
 * Supplies the dungeon's road models and, for the boss, moves a glow along them in step with the
 * light.
 */
#include "game/battle/grounds/areas/BattleGroundDungeon.h"

#include <algorithm>

std::vector<BattleGroundBase::ObjInfo> BattleGroundDungeon::getObjInfos() const {
    return {{.modelFile = "bg00.obj", .vertexShaderFile = litShader(), .fragmentShaderFile = groundShader::Fogged}};
}

std::vector<BattleGroundBase::ObjInfo> BattleGroundDungeonBoss::getObjInfos() const {
    return {
        {.modelFile = "bg00b.obj", .vertexShaderFile = litShader(), .fragmentShaderFile = groundShader::Fogged},
        {.alphaKind = AlphaKind::Additive,
         .roadGroup = kStripGroup,
         .modelFile = "bg00e.obj",
         .materialFile = "bg00e.mtl",
         .vertexShaderFile = groundShader::Glow,
         .fragmentShaderFile = groundShader::Fogged},
    };
}

void BattleGroundDungeonBoss::placeLight(glm::vec3 position) {
    // At depth 0 the band is 940.8 / 3763.2 - 0.55 = -0.3, and copy 0 gets -0.3 - 0.2 * 1.5 =
    // -0.6. From a depth of about 564 on towards the camera, the band stays at -0.45.
    const float band = std::clamp((kRoadEnd - position.z) / kRoadLength - 0.55f, -0.45f, 0.55f);
    for (GroundObj& piece : lists_[Road]) {
        if (piece.roadGroup == kStripGroup) {
            piece.drawable.uvOffset.y = band - kStripHeight * (static_cast<float>(piece.copyIndex) + 1.5f);
        } else {
            piece.drawable.plightPos = position;
        }
    }
}
