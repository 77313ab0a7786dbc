/*
 * Derives an object's world matrix and blend mode from its settings; a changed position, rotation
 * or scale needs another `TransformMatrix` to reach `world`.
 */
#include "game/ui/graphics/BaseDraw3D.h"

#include <glm/ext/matrix_transform.hpp>

using namespace engine;

void BaseDraw3D::TransformMatrix() {
    // glm multiplies on the right, so the last call here acts first on a vertex.
    world = glm::translate(glm::mat4(1), position);
    if (rotation.z != 0) world = glm::rotate(world, rotation.z, {0, 0, 1});
    if (rotation.y != 0) world = glm::rotate(world, rotation.y, {0, 1, 0});
    if (rotation.x != 0) world = glm::rotate(world, rotation.x, {1, 0, 0});
    world = glm::scale(world, scale);
}

BlendFunc BaseDraw3D::GetBlendFunc() const {
    if (additive) return BlendFunc::additive();
    return straightAlpha ? BlendFunc::normal() : BlendFunc::premultiplied();
}
