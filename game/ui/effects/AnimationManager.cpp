/*
 * Starts entrance and exit actions on a node and returns at once, while the engine carries them
 * out over the given seconds.
 */
#include "game/ui/effects/AnimationManager.h"

using namespace engine;

namespace AnimationManager {

void setFadeInMoveAnimation(Node* node, float seconds, Point offset) {
    const Point home = node->getPosition();
    // Home has to be read before this shift. A second call during the move would take the node's
    // displaced position for home.
    node->setPosition(home + offset);
    node->runAction(easeExponentialOut(spawn(moveTo(seconds, home), fadeIn(seconds))));
}

void setSlideInAnimation(Node* node, float seconds, Point offset, Callback<> then) {
    const Point home = node->getPosition();
    node->setPosition(home + offset);
    node->runAction(sequence(moveTo(seconds, home), call(then)));
}

void setOptionInAnimation(Node* node, float seconds) {
    node->setAnchorPoint(anchor::BottomLeft);
    node->setScale(0);
    node->runAction(easeBackOut(scaleTo(seconds, 1)));
}

void setOptionOutAnimation(Node* node, float seconds) {
    node->setAnchorPoint(anchor::BottomLeft);
    node->runAction(easeBackIn(scaleTo(seconds, 0)));
}

}  // namespace AnimationManager
