#pragma once

#include <ostream>

#include "engine/core/Color.h"
#include "engine/core/Format.h"
#include "engine/core/Geometry.h"

// How GoogleTest shows the engine's small values in a failure.
namespace engine {

inline void PrintTo(Point point, std::ostream* out) {
    *out << format("(%g, %g)", point.x, point.y);
}

inline void PrintTo(Size size, std::ostream* out) {
    *out << format("%g x %g", size.width, size.height);
}

inline void PrintTo(Color4 color, std::ostream* out) {
    *out << format("(%d, %d, %d, %d)", color.r, color.g, color.b, color.a);
}

}  // namespace engine
