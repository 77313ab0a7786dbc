/*
 * Implements the geometry that needs square roots, trigonometry or comparisons of edges. Rectangle
 * tests work on minimum and maximum edges, which assumes sizes that are not negative, and
 * transforms treat their linear part and their translation separately.
 */
#include "engine/core/Geometry.h"

#include <algorithm>
#include <cmath>

namespace engine {

float Point::length() const {
    return std::sqrt(lengthSquared());
}

float Point::angle() const {
    return std::atan2(y, x);
}

Point Point::normalized() const {
    const float size = length();
    return size > 0 ? *this / size : Point(1, 0);
}

Point Point::rotated(float radians) const {
    // A vector and its perpendicular serve as axes, so a quarter turn takes (1, 0) to about (0,
    // 1).
    return *this * std::cos(radians) + perpendicular() * std::sin(radians);
}

bool Rect::contains(Point point) const {
    return point.x >= minX() && point.x <= maxX() && point.y >= minY() && point.y <= maxY();
}

bool Rect::intersects(const Rect& other) const {
    return minX() <= other.maxX() && other.minX() <= maxX() && minY() <= other.maxY() && other.minY() <= maxY();
}

Rect Rect::intersection(const Rect& other) const {
    const Point low(std::max(minX(), other.minX()), std::max(minY(), other.minY()));
    // Without this exit, rectangles that lie apart would give a negative size. Those that only
    // touch pass on and get a width or height of 0.
    if (!intersects(other)) return {low, Size()};
    return {low, Size(std::min(maxX(), other.maxX()) - low.x, std::min(maxY(), other.maxY()) - low.y)};
}

Rect Transform::apply(const Rect& rect) const {
    const Point corner = apply(rect.origin);
    const Point across = Point(a, b) * rect.size.width;
    const Point up = Point(c, d) * rect.size.height;
    // The image is a parallelogram, and sides pointing left or down pull the lower left corner
    // with them. A quarter turn of a 4 by 2 rectangle at the origin has across (0, 4) and up (-2,
    // 0), giving origin (-2, 0) and size 2 by 4.
    return {corner.x + std::min(across.x, 0.f) + std::min(up.x, 0.f),
            corner.y + std::min(across.y, 0.f) + std::min(up.y, 0.f), std::abs(across.x) + std::abs(up.x),
            std::abs(across.y) + std::abs(up.y)};
}

Transform Transform::operator*(const Transform& inner) const {
    // The inner translation is a point to the outer map: doubling after a shift by 3 shifts by 6.
    const Point origin = apply(Point(inner.tx, inner.ty));
    return {a * inner.a + c * inner.b,
            b * inner.a + d * inner.b,
            a * inner.c + c * inner.d,
            b * inner.c + d * inner.d,
            origin.x,
            origin.y};
}

Transform Transform::inverse() const {
    constexpr float kFarAway = 1e9f;
    const float det = a * d - b * c;
    if (det == 0) return {0, 0, 0, 0, kFarAway, kFarAway};
    return {d / det, -b / det, -c / det, a / det, (c * ty - d * tx) / det, (b * tx - a * ty) / det};
}

}  // namespace engine
