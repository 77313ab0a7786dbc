#pragma once

#include <box2d/b2_math.h>

#include "engine/core/Geometry.h"

// The physics world is in metres and in radians anticlockwise; the screen is in points and in degrees clockwise.

inline constexpr float kPointsPerMetre = 32;

inline b2Vec2 toMetres(engine::Point points) {
    return {points.x / kPointsPerMetre, points.y / kPointsPerMetre};
}
inline engine::Point toPoints(const b2Vec2& metres) {
    return {metres.x * kPointsPerMetre, metres.y * kPointsPerMetre};
}
