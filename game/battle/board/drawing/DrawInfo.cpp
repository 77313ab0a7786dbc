#include "game/battle/board/drawing/DrawInfo.h"

#include <glm/ext/matrix_clip_space.hpp>
#include <glm/ext/matrix_transform.hpp>

namespace {

constexpr float kFieldOfView = engine::toRadians(60);
constexpr float kNearPlane = 10;
constexpr float kFarPlane = 1500;
/// The window's height over the camera's distance, which the field of view dictates.
constexpr float kHeightPerDistance = 1.1566f;

}  // namespace

void DrawInfo::lookAt(engine::Size window) {
    const glm::vec3 center{window.width / 2, window.height / 2, 0};
    projection = glm::perspective(kFieldOfView, window.width / window.height, kNearPlane, kFarPlane);
    view = glm::lookAt(center + glm::vec3(0, 0, window.height / kHeightPerDistance), center, {0, 1, 0});
}
