/*
 * Draws a ground made of one model whose materials follow the field id's last digit.
 */
#include "game/battle/grounds/legacy/BattleGround.h"

#include "engine/Engine.h"

using namespace engine;

// Field 37 gives "bg15.mtl": 7 is held to 5, and 10 is added.
BattleGround::BattleGround(int fieldId) : materialNumber_(std::clamp(fieldId % 10, 1, 5) + 10) {}

std::vector<BattleGroundBase::ObjInfo> BattleGround::getObjInfos() const {
    return {{.modelFile = "bg.obj",
             .materialFile = format("bg%d.mtl", materialNumber_),
             .vertexShaderFile = "shaders/shader_fog.vsh",
             .fragmentShaderFile = "shaders/shader_fog.fsh"}};
}

void BattleGround::Update() {
    // Pieces go back at 1254.4 instead of 940.8.
    GroundMove(2 * kSegment);
}

void BattleGround::Draw() {
    Renderer::shared().setBackFaceCulling(true);
    BattleGroundBase::Draw();
}
