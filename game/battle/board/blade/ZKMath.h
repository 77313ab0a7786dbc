#pragma once

#include <cmath>

namespace ZKMath {

/// A direction in space, with a fourth component that is only carried along.
struct Vector3 {
    float x = 0, y = 0, z = 0, w = 1;

    float dot(const Vector3& other) const { return x * other.x + y * other.y + z * other.z; }
    /// Of length 1; the zero vector stays as it is.
    Vector3 Normalize() const {
        const float length = std::sqrt(dot(*this));
        return length > 0 ? Vector3{x / length, y / length, z / length, w} : *this;
    }
};

}  // namespace ZKMath
