#pragma once

#include <vector>

#include "game/ui/graphics/BaseDraw3D.h"

class BlockShader;
class WaveFrontObj;

/// One placed instance of OBJ meshes, which it does not own.
class WFObjDraw : public BaseDraw3D {
public:
    explicit WFObjDraw(WaveFrontObj* mesh) : meshes_{mesh} {}
    explicit WFObjDraw(std::vector<WaveFrontObj*> meshes) : meshes_(std::move(meshes)) {}

    /// Nothing can be drawn without a shader and a camera.
    void Draw() override {}
    /// Draws into the renderer's current target, under its depth and culling switches. Does nothing when the
    /// drawable is hidden or wholly transparent.
    void Draw(BlockShader& shader, const glm::mat4& projection, const glm::mat4& view);

    const std::vector<WaveFrontObj*>& GetMeshes() const { return meshes_; }

private:
    std::vector<WaveFrontObj*> meshes_;
};
