/*
 * Keeps a list of pinned nodes and places them anew in each layout pass, before the layout for the
 * current orientation runs. That layout can therefore rely on the pinned positions or override
 * them.
 */
#include "game/ui/screens/OrientedLayout.h"

#include "game/data/network/LoadingLayer.h"

using namespace engine;

bool isWindowLandscape() {
    // A square window counts as landscape.
    return winSize().width >= winSize().height;
}

void OrientedLayout::initPosition() {
    isLandscape = isWindowLandscape();
    for (const Pin& pin : pins_) pin.apply();
    if (isLandscape) {
        setLandscapeLayout();
    } else {
        setPortraitLayout();
    }
}

void OrientedLayout::followOrientation() {
    LoadingLayer::changeLayout();
    initPosition();
    if (!isOffStage) orientationAnimation();
}

void OrientedLayout::addPin(Pin pin) {
    unpin(pin.node);
    pin.apply();
    pins_.push_back(std::move(pin));
}

void OrientedLayout::unpin(const Node* node) {
    // Pins whose node has died are dropped here too, so the list does not grow with dead nodes.
    std::erase_if(pins_, [node](const Pin& pin) { return !pin.node || pin.node == node; });
}

void OrientedLayout::Pin::apply() const {
    // In a window of 320 by 480, fromCenter(0, -50) resolves to (160, 190).
    if (node) node->setPosition(byOrientation(portrait, landscape).resolve());
}
