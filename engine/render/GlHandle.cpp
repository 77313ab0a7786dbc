/*
 * Ties each GL name to the number of the context that made it. Dying handles only queue their
 * names, which deleteAbandoned() later deletes and forgetAll() drops. Raising the context number
 * makes every older handle count as empty, so create() can fill it again.
 */
#include "engine/render/GlHandle.h"

#include <GLES2/gl2.h>

#include <utility>
#include <vector>

namespace engine {
namespace {

int currentContext = 1;

/// Never destroyed, because handles still die while the process exits.
std::vector<std::pair<GlHandle::Kind, GLuint>>& abandoned() {
    static auto& objects = *new std::vector<std::pair<GlHandle::Kind, GLuint>>;
    return objects;
}

}  // namespace

GlHandle::~GlHandle() {
    // A name from a lost context is not queued, since the new context may have given the same
    // number to another object.
    if (exists()) abandoned().emplace_back(kind_, name_);
}

bool GlHandle::exists() const {
    return name_ != 0 && context_ == currentContext;
}

void GlHandle::create() {
    if (exists()) return;
    context_ = currentContext;
    switch (kind_) {
        case Kind::Texture: glGenTextures(1, &name_); break;
        case Kind::Buffer: glGenBuffers(1, &name_); break;
        case Kind::Program: name_ = glCreateProgram(); break;
    }
}

void GlHandle::deleteAbandoned() {
    // The exchange empties the queue, so no name is deleted twice.
    for (const auto& [kind, name] : std::exchange(abandoned(), {})) {
        switch (kind) {
            case Kind::Texture: glDeleteTextures(1, &name); break;
            case Kind::Buffer: glDeleteBuffers(1, &name); break;
            case Kind::Program: glDeleteProgram(name); break;
        }
    }
}

void GlHandle::forgetAll() {
    ++currentContext;
    abandoned().clear();
}

}  // namespace engine
