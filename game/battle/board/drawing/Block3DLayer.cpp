/*
 * Draws the meshes against a freshly cleared depth buffer, then switches depth test and culling
 * off for whatever follows.
 */
#include "game/battle/board/drawing/Block3DLayer.h"

#include "game/battle/board/BlockManager.h"

void Block3DLayer::draw(engine::Renderer& renderer) {
    if (board().getBlocks().empty()) return;
    renderer.setBackFaceCulling(true);
    renderer.setDepthTest(true);
    renderer.clearDepth();
    board().Draw3D();
    renderer.setDepthTest(false);
    renderer.setBackFaceCulling(false);
}
