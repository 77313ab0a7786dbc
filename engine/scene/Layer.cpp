/*
 * Keeps a layer's registrations with the touch and key dispatchers in step with its settings and
 * its time on stage. Setters record a value and reach the dispatcher only while the layer runs;
 * `onEnter` registers what was recorded before, and `onExit` removes it.
 */
#include "engine/scene/Layer.h"

#include "engine/scene/Director.h"

namespace engine {

Layer::Layer() {
    setIgnoreAnchorPointForPosition(true);
    setAnchorPoint(anchor::Center);
    setContentSize(winSize());
}

// Touches are switched on last, so a layer that had them off registers once, with all settings in
// place.
void Layer::enableTouch(int priority, bool swallows) {
    setTouchMode(TouchMode::OneByOne);
    setTouchPriority(priority);
    setSwallowsTouches(swallows);
    setTouchEnabled(true);
}

void Layer::setTouchEnabled(bool enabled) {
    if (std::exchange(touchEnabled_, enabled) == enabled) return;
    if (!enabled) {
        touchDispatcher().removeDelegate(this);
    } else if (isRunning()) {
        registerWithTouchDispatcher();
    }
}

void Layer::setTouchMode(TouchMode mode) {
    if (std::exchange(touchMode_, mode) != mode) registerAgain();
}

void Layer::setTouchPriority(int priority) {
    if (std::exchange(touchPriority_, priority) != priority) registerAgain();
}

void Layer::setSwallowsTouches(bool swallows) {
    if (std::exchange(swallowsTouches_, swallows) != swallows) registerAgain();
}

void Layer::registerWithTouchDispatcher() {
    if (touchMode_ == TouchMode::OneByOne) {
        touchDispatcher().addTargetedDelegate(this, touchPriority_, swallowsTouches_);
    } else {
        touchDispatcher().addStandardDelegate(this, touchPriority_);
    }
}

// The dispatcher is given mode, priority and swallowing at registration, so a change means leaving
// and joining again. It goes through the virtual method, which keeps a subclass's own way of
// registering.
void Layer::registerAgain() {
    if (!touchEnabled_ || !isRunning()) return;
    touchDispatcher().removeDelegate(this);
    registerWithTouchDispatcher();
}

void Layer::setKeypadEnabled(bool enabled) {
    keypadEnabled_ = enabled;
    if (!enabled) {
        keyDispatcher().removeDelegate(this);
    } else if (isRunning()) {
        keyDispatcher().addDelegate(this);
    }
}

void Layer::onEnter() {
    // Before the children do, so that they come first among equal touch priorities.
    if (touchEnabled_) registerWithTouchDispatcher();
    Node::onEnter();
    // Asked again because a child's entry may have taken the layer off stage, and `onExit` would
    // then already have run.
    if (keypadEnabled_ && isRunning()) keyDispatcher().addDelegate(this);
}

void Layer::onExit() {
    touchDispatcher().removeDelegate(this);
    keyDispatcher().removeDelegate(this);
    Node::onExit();
}

}  // namespace engine
