/*
 * Renders Box2D's debug shapes at once through the shared renderer. Each primitive converts metres
 * to points, fills a temporary Shapes and draws it, so nothing is kept from one call to the next.
 * The solid variants and DrawTransform build on the plain ones, which makes the order of calls the
 * order of layers.
 */
#include "engine/extras/PhysicsDebugDraw.h"

#include "engine/render/DrawNode.h"
#include "engine/render/Renderer.h"

namespace engine {
namespace {

constexpr float kFillOpacity = 0.4f;
constexpr float kAxisMetres = 0.4f;

Color4 toColor(const b2Color& color, float opacity = 1) {
    return Color4F(color.r, color.g, color.b, color.a * opacity).bytes();
}

}  // namespace

void PhysicsDebugDraw::DrawPolygon(const b2Vec2* vertices, int32 count, const b2Color& color) {
    Shapes shapes;
    shapes.addPolygon(toPoints(vertices, count), toColor(color));
    shapes.draw(Renderer::shared());
}

void PhysicsDebugDraw::DrawSolidPolygon(const b2Vec2* vertices, int32 count, const b2Color& color) {
    Shapes shapes;
    shapes.addSolidPolygon(toPoints(vertices, count), toColor(color, kFillOpacity));
    shapes.draw(Renderer::shared());
    // Comes after the translucent fill, so that the opaque outline lies on top of it.
    DrawPolygon(vertices, count, color);
}

void PhysicsDebugDraw::DrawCircle(const b2Vec2& center, float radius, const b2Color& color) {
    Shapes shapes;
    shapes.addCircle(toPoint(center), radius * pointsPerMetre_, toColor(color));
    shapes.draw(Renderer::shared());
}

void PhysicsDebugDraw::DrawSolidCircle(const b2Vec2& center, float radius, const b2Vec2& axis, const b2Color& color) {
    Shapes shapes;
    shapes.addSolidCircle(toPoint(center), radius * pointsPerMetre_, toColor(color, kFillOpacity));
    shapes.draw(Renderer::shared());
    DrawCircle(center, radius, color);
    // Box2D passes a unit vector as the axis, so this line runs from the centre to the rim and
    // makes the rotation visible.
    DrawSegment(center, center + radius * axis, color);
}

void PhysicsDebugDraw::DrawSegment(const b2Vec2& from, const b2Vec2& to, const b2Color& color) {
    Shapes shapes;
    shapes.addLine(toPoint(from), toPoint(to), toColor(color));
    shapes.draw(Renderer::shared());
}

void PhysicsDebugDraw::DrawTransform(const b2Transform& transform) {
    // The x axis is red and the y axis green. At 32 points per metre each is 0.4 * 32 = 12.8
    // points long.
    DrawSegment(transform.p, transform.p + kAxisMetres * transform.q.GetXAxis(), {1, 0, 0});
    DrawSegment(transform.p, transform.p + kAxisMetres * transform.q.GetYAxis(), {0, 1, 0});
}

void PhysicsDebugDraw::DrawPoint(const b2Vec2& point, float size, const b2Color& color) {
    Shapes shapes;
    // Unlike a radius, size is not in metres and is not scaled: a size of 10 gives a radius of 5
    // points at any pointsPerMetre_.
    shapes.addSolidCircle(toPoint(point), size / 2, toColor(color));
    shapes.draw(Renderer::shared());
}

std::vector<Point> PhysicsDebugDraw::toPoints(const b2Vec2* vertices, int32 count) const {
    std::vector<Point> points;
    for (int32 i = 0; i < count; ++i) points.push_back(toPoint(vertices[i]));
    return points;
}

}  // namespace engine
