#pragma once

#include <type_traits>

namespace engine {

inline constexpr float kPi = 3.14159265358979323846f;
constexpr float toRadians(float degrees) {
    return degrees * (kPi / 180);
}
constexpr float toDegrees(float radians) {
    return radians * (180 / kPi);
}

/// Any number, so that braces around ints and doubles make points, sizes and rectangles without casts.
template <class T>
concept Number = std::is_arithmetic_v<T>;

/// A position or a vector in points; y grows upwards.
struct Point {
    float x = 0;
    float y = 0;

    constexpr Point() = default;
    constexpr Point(Number auto px, Number auto py) : x(static_cast<float>(px)), y(static_cast<float>(py)) {}

    constexpr Point operator+(Point other) const { return {x + other.x, y + other.y}; }
    constexpr Point operator-(Point other) const { return {x - other.x, y - other.y}; }
    constexpr Point operator-() const { return {-x, -y}; }
    constexpr Point operator*(float factor) const { return {x * factor, y * factor}; }
    constexpr Point operator/(float divisor) const { return {x / divisor, y / divisor}; }
    constexpr Point& operator+=(Point other) { return *this = *this + other; }
    constexpr Point& operator-=(Point other) { return *this = *this - other; }
    constexpr Point& operator*=(float factor) { return *this = *this * factor; }
    constexpr bool operator==(const Point&) const = default;

    constexpr float dot(Point other) const { return x * other.x + y * other.y; }
    constexpr float cross(Point other) const { return x * other.y - y * other.x; }
    constexpr float lengthSquared() const { return dot(*this); }
    /// Turned a quarter anticlockwise.
    constexpr Point perpendicular() const { return {-y, x}; }
    constexpr Point lerp(Point to, float t) const { return *this + (to - *this) * t; }
    float length() const;
    float distance(Point other) const { return (*this - other).length(); }
    /// Radians anticlockwise from the x axis.
    float angle() const;
    /// Of length 1; (1, 0) for the zero vector.
    Point normalized() const;
    /// Turned anticlockwise about the origin.
    Point rotated(float radians) const;
};

constexpr Point operator*(float factor, Point point) {
    return point * factor;
}

/// Common anchor points.
namespace anchor {
inline constexpr Point BottomLeft{0, 0}, Bottom{0.5f, 0}, BottomRight{1, 0};
inline constexpr Point Left{0, 0.5f}, Center{0.5f, 0.5f}, Right{1, 0.5f};
inline constexpr Point TopLeft{0, 1}, Top{0.5f, 1}, TopRight{1, 1};
}  // namespace anchor

struct Size {
    float width = 0;
    float height = 0;

    constexpr Size() = default;
    constexpr Size(Number auto w, Number auto h) : width(static_cast<float>(w)), height(static_cast<float>(h)) {}

    constexpr Size operator+(Size other) const { return {width + other.width, height + other.height}; }
    constexpr Size operator-(Size other) const { return {width - other.width, height - other.height}; }
    constexpr Size operator*(float factor) const { return {width * factor, height * factor}; }
    constexpr Size operator/(float divisor) const { return {width / divisor, height / divisor}; }
    constexpr bool operator==(const Size&) const = default;

    constexpr Point center() const { return {width / 2, height / 2}; }
    /// The point at these fractions of the width and the height.
    constexpr Point at(float fractionX, float fractionY) const { return {width * fractionX, height * fractionY}; }
    constexpr bool empty() const { return width <= 0 || height <= 0; }
};

/// An upright rectangle. Its edges belong to it.
struct Rect {
    Point origin;
    Size size;

    constexpr Rect() = default;
    constexpr Rect(Point lowerLeft, Size extent) : origin(lowerLeft), size(extent) {}
    constexpr Rect(Number auto x, Number auto y, Number auto w, Number auto h) : origin(x, y), size(w, h) {}
    constexpr bool operator==(const Rect&) const = default;

    constexpr float minX() const { return origin.x; }
    constexpr float midX() const { return origin.x + size.width / 2; }
    constexpr float maxX() const { return origin.x + size.width; }
    constexpr float minY() const { return origin.y; }
    constexpr float midY() const { return origin.y + size.height / 2; }
    constexpr float maxY() const { return origin.y + size.height; }
    constexpr Point center() const { return {midX(), midY()}; }

    bool contains(Point point) const;
    bool intersects(const Rect& other) const;
    /// The common part; of size zero when there is none.
    Rect intersection(const Rect& other) const;
};

/// An affine map: x' = a x + c y + tx, y' = b x + d y + ty.
struct Transform {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    constexpr Point apply(Point p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    /// The upright box around the mapped rectangle.
    Rect apply(const Rect& rect) const;
    /// The map that applies `inner` first and then this one.
    Transform operator*(const Transform& inner) const;
    /// A map that flattens the plane has no inverse; its answer sends every point far outside any node.
    Transform inverse() const;
};

}  // namespace engine
