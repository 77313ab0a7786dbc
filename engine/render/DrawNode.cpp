/*
 * Turns lines, outlines and filled figures into one list of coloured triangles. Outlines become a
 * thin rectangle per edge, and filled figures and rectangles end in the same triangle fan. Drawing
 * leaves the list intact, so the shapes reappear until cleared.
 */
#include "engine/render/DrawNode.h"

#include <array>

#include "engine/render/Renderer.h"

namespace engine {
namespace {

constexpr int kCircleCorners = 32;

std::array<Point, kCircleCorners> circle(Point center, float radius) {
    std::array<Point, kCircleCorners> corners;
    for (int i = 0; i < kCircleCorners; ++i)
        corners[i] = center + Point(radius, 0).rotated(2 * kPi * i / kCircleCorners);
    return corners;
}

}  // namespace

void Shapes::addLine(Point from, Point to, Color4 color, float width) {
    // Half the width lies on each side: width 4 moves the corners 2 away.
    const Point side = (to - from).normalized().perpendicular() * (width / 2);
    addSolidPolygon(std::array{from - side, to - side, to + side, from + side}, color);
}

void Shapes::addPolygon(std::span<const Point> corners, Color4 color, float width) {
    // The modulo closes the outline: of 4 corners, the last edge joins 3 to 0.
    for (size_t i = 0; i < corners.size(); ++i) addLine(corners[i], corners[(i + 1) % corners.size()], color, width);
}

void Shapes::addSolidPolygon(std::span<const Point> corners, Color4 color) {
    // Corners 0 to 3 give triangles 0-1-2 and 0-2-3; fewer than three corners give none.
    for (size_t i = 2; i < corners.size(); ++i) {
        for (const Point corner : {corners[0], corners[i - 1], corners[i]}) triangles_.push_back({corner, color});
    }
}

void Shapes::addCircle(Point center, float radius, Color4 color, float width) {
    addPolygon(circle(center, radius), color, width);
}

void Shapes::addSolidCircle(Point center, float radius, Color4 color) {
    addSolidPolygon(circle(center, radius), color);
}

void Shapes::draw(Renderer& renderer) const {
    renderer.drawTriangles({}, triangles_);
}

}  // namespace engine
