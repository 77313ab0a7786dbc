#pragma once

#include "engine/scene/Node.h"

namespace engine {

/// The root of a tree that the director can run.
class Scene : public Node {
public:
    static Scene* create() { return make<Scene>(); }
    /// A scene around one layer; null when the layer is.
    static Scene* createWith(Node* layer);
    Scene();
};

}  // namespace engine
