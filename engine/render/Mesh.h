#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/core/Object.h"
#include "engine/render/GlHandle.h"
#include "engine/render/Vertex.h"

namespace engine {

/// Indexed triangles in three dimensions that never change. It keeps them, to fill its GL buffers whenever needed.
class Mesh : public Object {
public:
    /// The attribute locations at which a shader finds the parts of a vertex.
    enum Attribute { Position = 0, TexCoord = 1, Normal = 2 };

    Mesh(std::span<const MeshVertex> vertices, std::span<const uint16_t> indices);

    const std::vector<MeshVertex>& getVertices() const { return vertices_; }
    const std::vector<uint16_t>& getIndices() const { return indices_; }

    /// For the renderer: issues the GL draw call, and leaves no buffer bound.
    void submit();

private:
    std::vector<MeshVertex> vertices_;
    std::vector<uint16_t> indices_;
    GlHandle vertexBuffer_{GlHandle::Kind::Buffer};
    GlHandle indexBuffer_{GlHandle::Kind::Buffer};
};

}  // namespace engine
