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
    return format("block%d_color%d.png", shape, color == kColorRainbow ? kColorFiller : color);
}

BlockMesh::BlockMesh(const std::string& meshFile, const std::string& textureFile, Look look)
    : drawer_(GraphicManager::GetInstance()->CreateWaveFrontObj(meshFile)),
      look_(look),
      texture_(textureCache().addImage(textureFile)),
      rainbowTexture_(look == Look::Rainbow ? textureCache().addImage("blocks/niji01.png") : nullptr) {
    drawer_.additive = look == Look::Glow;
    drawer_.straightAlpha = !drawer_.additive;
}

void BlockMesh::draw(const Pose& pose) {
    const Layer& layer = *board().getBlockLayer();
    const Point position = pose.position + layer.getPosition();
    drawer_.position = {position.x, position.y, pose.z};
    drawer_.rotation.z = pose.angle;
    drawer_.scale = glm::vec3(pose.scale * layer.getScale());
    drawer_.diffuse.a = static_cast<float>(pose.opacity) / 255;
    if (look_ == Look::Rainbow) {
        drawer_.colorRefPoint.x += kRainbowStep;
        if (drawer_.colorRefPoint.x > 1) drawer_.colorRefPoint.x -= 1;
    }

    for (WaveFrontObj* mesh : drawer_.GetMeshes()) {
        mesh->SetInterceptTexture(0, texture_);
        mesh->SetInterceptTexture(1, rainbowTexture_);
    }
    DrawInfo& info = board().getDrawInfo();
    drawer_.Draw(shaderFor(look_, info), info.projection, info.view);
}
