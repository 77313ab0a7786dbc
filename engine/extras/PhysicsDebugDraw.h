/*
 * Adapts Box2D's debug drawing interface to the engine, turning metres into points with a single
 * factor. An instance is handed to b2World::SetDebugDraw, and SetFlags chooses what is drawn; a
 * b2Draw starts with no flags, so nothing appears before that call.
 */
#pragma once

#include <box2d/b2_draw.h>

#include <vector>

#include "engine/core/Geometry.h"

namespace engine {

/// Draws the outlines of a physics world, in the coordinates of the node whose `draw` calls `b2World::DebugDraw`.
class PhysicsDebugDraw : public b2Draw {
public:
    explicit PhysicsDebugDraw(float pointsPerMetre) : pointsPerMetre_(pointsPerMetre) {}

    void DrawPolygon(const b2Vec2* vertices, int32 count, const b2Color& color) override;
    void DrawSolidPolygon(const b2Vec2* vertices, int32 count, const b2Color& color) override;
    void DrawCircle(const b2Vec2& center, float radius, const b2Color& color) override;
    void DrawSolidCircle(const b2Vec2& center, float radius, const b2Vec2& axis, const b2Color& color) override;
    void DrawSegment(const b2Vec2& from, const b2Vec2& to, const b2Color& color) override;
    void DrawTransform(const b2Transform& transform) override;
    void DrawPoint(const b2Vec2& point, float size, const b2Color& color) override;

private:
    // Scales without an offset, so the world's origin falls on the drawing node's origin: at 32
    // points per metre, (2, 1) becomes (64, 32).
    Point toPoint(const b2Vec2& metres) const { return Point(metres.x, metres.y) * pointsPerMetre_; }
    std::vector<Point> toPoints(const b2Vec2* vertices, int32 count) const;

    float pointsPerMetre_;
};

}  // namespace engine
