/*
 * Uploads a mesh's vertices and triangle indices to GL buffers and draws them in one indexed call.
 * The constructor copies both spans, so the caller's arrays may go afterwards, and the copies fill
 * the buffers when `submit` first needs them.
 */
#include "engine/render/Mesh.h"

#include <GLES2/gl2.h>

#include <cstddef>

namespace engine {
namespace {

void bindBuffer(GlHandle& buffer, GLenum target, std::span<const std::byte> content) {
    // This has to be asked before `create`, which would make the answer true. Content goes up once
    // per buffer name; later calls merely bind.
    const bool filled = buffer.exists();
    buffer.create();
    glBindBuffer(target, buffer.name());
    if (!filled) glBufferData(target, static_cast<GLsizeiptr>(content.size()), content.data(), GL_STATIC_DRAW);
}

void pointAttribute(Mesh::Attribute attribute, int floats, size_t offset) {
    glVertexAttribPointer(attribute, floats, GL_FLOAT, GL_FALSE, sizeof(MeshVertex), reinterpret_cast<void*>(offset));
}

}  // namespace

Mesh::Mesh(std::span<const MeshVertex> vertices, std::span<const uint16_t> indices)
    : vertices_(vertices.begin(), vertices.end()), indices_(indices.begin(), indices.end()) {}

void Mesh::submit() {
    bindBuffer(vertexBuffer_, GL_ARRAY_BUFFER, std::as_bytes(std::span(vertices_)));
    bindBuffer(indexBuffer_, GL_ELEMENT_ARRAY_BUFFER, std::as_bytes(std::span(indices_)));
    // GL ties each pointer to the array buffer bound at this moment, so the bindings come first
    // and the offsets count from that buffer's start.
    pointAttribute(Position, 3, offsetof(MeshVertex, position));
    pointAttribute(Normal, 3, offsetof(MeshVertex, normal));
    pointAttribute(TexCoord, 2, offsetof(MeshVertex, uv));
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(indices_.size()), GL_UNSIGNED_SHORT, nullptr);
    glBindBuffer(GL_ARRAY_BUFFER, 0);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, 0);
}

}  // namespace engine
