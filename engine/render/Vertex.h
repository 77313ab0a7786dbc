#pragma once

#include "engine/core/Color.h"
#include "engine/core/Geometry.h"

namespace engine {

/// A corner of flat geometry.
struct Vertex {
    Point position;
    Color4 color;  ///< straight alpha
    Point uv;      ///< 0 to 1 from the picture's top left
};

/// A corner of a mesh. Its parts reach the shader as the attributes numbered in `Mesh`.
struct MeshVertex {
    float position[3];
    float normal[3];
    float uv[2];
};

}  // namespace engine
