#pragma once

#include <glm/mat4x4.hpp>

#include "engine/core/Geometry.h"
#include "game/ui/graphics/BlockShader.h"

/// The camera and the shaders with which the board's meshes are drawn.
struct DrawInfo {
    /// Aims the camera so that the plane z = 0 matches the window point for point.
    void lookAt(engine::Size window);

    glm::mat4 projection{1};
    glm::mat4 view{1};
    BlockShader blockShader{"shaders/shader4.vsh", "shaders/shader4.fsh"};
    BlockShader effectShader{"shaders/shader_color_one.vsh", "shaders/shader.fsh"};
    BlockShader colorTableShader{"shaders/shader4_colorTable.vsh", "shaders/shader4_colorTable.fsh"};
};
