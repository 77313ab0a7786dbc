/*
 * Reports each touch that begins to the enclosing scene, and takes it even if there is no such
 * scene.
 */
#include "game/script/elements/SPTouchReceiver.h"

#include "game/script/elements/SPRootScene.h"

namespace SPlayer {

bool SPTouchReceiver::init() {
    enableTouch();
    return true;
}

bool SPTouchReceiver::onTouchBegan(const engine::Touch&) {
    if (SPRootScene* scene = findAncestor<SPRootScene>()) scene->receiveTouch();
    return true;
}

}  // namespace SPlayer
