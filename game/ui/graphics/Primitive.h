#pragma once

#include <cstdint>
#include <span>

#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"

using PrimitiveVertex = engine::MeshVertex;
static_assert(sizeof(PrimitiveVertex) == 32);

/// One static, indexed set of triangles. It copies its arrays, from which its GL buffers are filled at the first draw
/// and again after a lost context.
class Primitive {
public:
    Primitive(std::span<const PrimitiveVertex> vertices, std::span<const uint16_t> indices)
        : mesh_(engine::make<engine::Mesh>(vertices, indices)) {}

    std::span<const PrimitiveVertex> getVertices() const { return mesh_->getVertices(); }
    std::span<const uint16_t> getIndices() const { return mesh_->getIndices(); }

    void draw1(const engine::MeshMaterial& material) const { engine::Renderer::shared().drawMesh(material, *mesh_); }

private:
    engine::Ref<engine::Mesh> mesh_;
};
