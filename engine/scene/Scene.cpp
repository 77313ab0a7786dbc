/*
 * Makes a root node of `winSize()` that turns and scales about its centre while its position
 * places its lower left corner.
 */
#include "engine/scene/Scene.h"

#include "engine/scene/Director.h"

namespace engine {

Scene::Scene() {
    setIgnoreAnchorPointForPosition(true);
    setAnchorPoint(anchor::Center);
    setContentSize(winSize());
}

Scene* Scene::createWith(Node* layer) {
    if (!layer) return nullptr;
    Scene* scene = create();
    scene->addChild(layer);
    return scene;
}

}  // namespace engine
