/*
 * Draws a shared mesh at a pose given on the block layer. The look chosen at construction settles
 * blending, textures and shader; each draw then fills in the transform and opacity, lends the
 * textures and uses the board's common camera.
 */
#include "game/battle/board/drawing/BlockMesh.h"

#include "game/battle/board/BlockManager.h"
#include "game/battle/board/drawing/DrawInfo.h"
#include "game/ui/graphics/GraphicManager.h"

using namespace engine;

namespace {

/// Of the rainbow picture's width, in every draw.
constexpr float kRainbowStep = 0.05f;

BlockShader& shaderFor(BlockMesh::Look look, DrawInfo& info) {
    if (look == BlockMesh::Look::Solid) return info.blockShader;
    return look == BlockMesh::Look::Rainbow ? info.colorTableShader : info.effectShader;
}

}  // namespace

BlockMesh::Look BlockMesh::lookOf(int color) {
    return color == kColorFiller || color == kColorRainbow ? Look::Rainbow : Look::Solid;
}

std::string BlockMesh::textureName(int shape, int color) {
    // Rainbow blocks borrow the filler's picture: shape 2 in either colour gives the same file
    // name.
    return format("block%d_color%d.png", shape, color == kColorRainbow ? kColorFiller : color);
}

BlockMesh::BlockMesh(const std::string& meshFile, const std::string& textureFile, Look look)
    : meshDraw(GraphicManager::GetInstance()->CreateWaveFrontObj(meshFile)),
      look_(look),
      colorTexture(textureCache().addImage(textureFile)),
      rainbowTexture(look == Look::Rainbow ? textureCache().addImage("blocks/niji01.png") : nullptr) {
    meshDraw.additive = look == Look::Glow;
    meshDraw.straightAlpha = !meshDraw.additive;
}

void BlockMesh::draw(const Pose& pose) {
    const Layer& layer = *board().getBlockLayer();
    // Through the whole transform, so that a mesh stays under its marks and effects while the camera zooms.
    const Point position = layer.getTransformToParent().apply(pose.position);
    meshDraw.position = {position.x, position.y, pose.z};
    meshDraw.rotation.z = pose.angle;
    // The position already carries the layer's zoom through its transform, but the size does not,
    // so it is multiplied in here.
    meshDraw.scale = glm::vec3(pose.scale * layer.getScale());
    meshDraw.diffuse.a = static_cast<float>(pose.opacity) / 255;
    if (look_ == Look::Rainbow) {
        // Moves on per draw and not per second: 20 draws run once through the picture, and the
        // wrap keeps the value from growing.
        meshDraw.colorRefPoint.x += kRainbowStep;
        if (meshDraw.colorRefPoint.x > 1) meshDraw.colorRefPoint.x -= 1;
    }

    for (WaveFrontObj* mesh : meshDraw.GetMeshes()) {
        mesh->SetInterceptTexture(0, colorTexture);
        // Set even when null, so that a mesh last drawn by a rainbow block does not keep that
        // block's second texture.
        mesh->SetInterceptTexture(1, rainbowTexture);
    }
    DrawInfo& info = board().getDrawInfo();
    meshDraw.Draw(shaderFor(look_, info), info.projection, info.view);
}
