/*
 * Makes the actions that change one node: its place, scale, rotation, skew, opacity, color and
 * visibility. Those that take time hand `makeAction` a function that reads the node's values at
 * the start and answers a second function, which sets the property for a given progress. Each step
 * is worked out from those first values, not from the step before, so frame length adds no drift.
 * The immediate ones go through `call`, which wraps a callback in an instant action.
 */
#include <cmath>

#include "engine/actions/Actions.h"
#include "engine/actions/FunctionAction.h"
#include "engine/scene/Node.h"

namespace engine {
namespace {

constexpr int kOpaque = 255;

class Call final : public InstantAction {
public:
    explicit Call(Callback<void(Node*)> callback) : callback_(std::move(callback)) {}
    void perform(Node& node) const override { callback_(&node); }

private:
    Callback<void(Node*)> callback_;
};

/// Nodes own their actions, so an action that owned a node could keep both alive for ever.
template <class Signature>
Callback<Signature> keepingTarget(const Callback<Signature>& callback) {
    // The cast gives null for a null target as well, so such a callback also goes through
    // `retained`.
    return dynamic_cast<Node*>(callback.target()) ? callback : callback.retained();
}

/// Exact at both ends.
float mix(float from, float to, float t) {
    // The sum can miss `to` by a rounding error, hence the test for 1. Progress outside 0 to 1
    // carries on along the line: from 10 to 20 at 1.1 gives 21.
    return t == 1 ? to : from + (to - from) * t;
}

Point mix(Point from, Point to, float t) {
    return {mix(from.x, to.x, t), mix(from.y, to.y, t)};
}

/// Sets the position that `path(start, progress)` gives.
template <class Path>
Action* travel(float seconds, Path path) {
    return makeAction(seconds, [path](Node& node) {
        // The start is read anew for each performance, so a repeated `moveBy` goes on from where
        // the last round ended.
        return [&node, path, start = node.getPosition()](float t) { node.setPosition(path(start, t)); };
    });
}

Point hop(Point from, Point to, float height, int jumps, float t) {
    // The phase runs from 0 to 1 within each jump, and 4 * phase * (1 - phase) peaks at 1 halfway.
    // With two jumps, t = 0.25 gives phase 0.5 and the full height; at t = 1 the phase is 0, so
    // the node lands on `to`.
    const float phase = std::fmod(t * static_cast<float>(jumps), 1.f);
    return mix(from, to, t) + Point(0, height * 4 * phase * (1 - phase));
}

Point bezier(Point start, Point control1, Point control2, Point end, float t) {
    const float u = 1 - t;
    // The cubic Bézier weights add up to 1; at t = 0.5 they are 1/8, 3/8, 3/8 and 1/8.
    return start * (u * u * u) + control1 * (3 * u * u * t) + control2 * (3 * u * t * t) + end * (t * t * t);
}

auto scaling(Node& node, float x, float y) {
    return [&node, x, y, fromX = node.getScaleX(), fromY = node.getScaleY()](float t) {
        node.setScale(mix(fromX, x, t), mix(fromY, y, t));
    };
}

auto turning(Node& node, float from, float degrees) {
    return [&node, from, degrees](float t) { node.setRotation(from + degrees * t); };
}

auto fading(Node& node, int from, int to) {
    // The cast drops the fraction: halfway from 255 to 0 is 127.
    return [&node, from, to](float t) { node.setOpacity(static_cast<int>(mix(from, to, t))); };
}

}  // namespace

Action* delay(float seconds) {
    return makeAction(seconds, [](Node&) { return [](float) {}; });
}

Action* call(Callback<void(Node*)> callback) {
    return make<Call>(keepingTarget(callback));
}

Action* tween(float seconds, Callback<void(float)> step) {
    // The callback itself serves as the step function, so it sees the progress as an easing has
    // bent it.
    return makeAction(seconds, [step = keepingTarget(step)](Node&) { return step; });
}

Action* show() {
    return call([](Node* node) { node->setVisible(true); });
}

Action* hide() {
    return call([](Node* node) { node->setVisible(false); });
}

Action* toggleVisibility() {
    return call([](Node* node) { node->setVisible(!node->isVisible()); });
}

Action* place(Point position) {
    return call([=](Node* node) { node->setPosition(position); });
}

Action* removeSelf(bool cleanup) {
    // The parent's reference may be the last one; `ActionManager::advance` holds the node until
    // the action's step is over.
    return call([=](Node* node) { node->removeFromParentAndCleanup(cleanup); });
}

Action* moveTo(float seconds, Point position) {
    return travel(seconds, [=](Point start, float t) { return mix(start, position, t); });
}

Action* moveBy(float seconds, Point offset) {
    return travel(seconds, [=](Point start, float t) { return start + offset * t; });
}

Action* jumpTo(float seconds, Point position, float height, int jumps) {
    return travel(seconds, [=](Point start, float t) { return hop(start, position, height, jumps, t); });
}

Action* jumpBy(float seconds, Point offset, float height, int jumps) {
    return travel(seconds, [=](Point start, float t) { return hop(start, start + offset, height, jumps, t); });
}

Action* bezierTo(float seconds, Point control1, Point control2, Point end) {
    return travel(seconds, [=](Point start, float t) { return bezier(start, control1, control2, end, t); });
}

Action* bezierBy(float seconds, Point control1, Point control2, Point end) {
    // The curve is worked out from the origin and then shifted, which makes its points relative to
    // the start.
    return travel(seconds, [=](Point start, float t) { return start + bezier({}, control1, control2, end, t); });
}

Action* scaleTo(float seconds, float scale) {
    return scaleTo(seconds, scale, scale);
}

Action* scaleTo(float seconds, float x, float y) {
    return makeAction(seconds, [=](Node& node) { return scaling(node, x, y); });
}

Action* scaleBy(float seconds, float factor) {
    return scaleBy(seconds, factor, factor);
}

Action* scaleBy(float seconds, float x, float y) {
    // The factors become a fixed goal at the start: a node at scale 2 with factor 1.5 heads for 3.
    return makeAction(seconds, [=](Node& node) { return scaling(node, node.getScaleX() * x, node.getScaleY() * y); });
}

Action* rotateTo(float seconds, float degrees) {
    return makeAction(seconds, [=](Node& node) {
        // Whole turns are dropped first, so a node that has spun many times does not unwind them.
        // From 350 to 10 the turn is -340, more than half a circle, so it becomes +20 and the node
        // ends at 370, which looks the same as 10.
        const float from = std::fmod(node.getRotation(), 360.f);
        const float turn = degrees - from;
        return turning(node, from, std::abs(turn) > 180 ? turn - std::copysign(360.f, turn) : turn);
    });
}

Action* rotateBy(float seconds, float degrees) {
    return makeAction(seconds, [=](Node& node) { return turning(node, node.getRotation(), degrees); });
}

Action* skewTo(float seconds, float degreesX, float degreesY) {
    return makeAction(seconds, [=](Node& node) {
        return [=, &node, fromX = node.getSkewX(), fromY = node.getSkewY()](float t) {
            node.setSkew(mix(fromX, degreesX, t), mix(fromY, degreesY, t));
        };
    });
}

Action* fadeIn(float seconds) {
    return makeAction(seconds, [](Node& node) { return fading(node, 0, kOpaque); });
}

Action* fadeOut(float seconds) {
    return makeAction(seconds, [](Node& node) { return fading(node, kOpaque, 0); });
}

Action* fadeTo(float seconds, int opacity) {
    return makeAction(seconds, [=](Node& node) { return fading(node, node.getOpacity(), opacity); });
}

Action* tintTo(float seconds, Color3 color) {
    return makeAction(seconds, [=](Node& node) {
        return [&node, color, from = node.getColor()](float t) {
            node.setColor({mix(from.r, color.r, t), mix(from.g, color.g, t), mix(from.b, color.b, t)});
        };
    });
}

Action* blink(float seconds, int blinks) {
    return makeAction(seconds, [=](Node& node) {
        return [&node, blinks, wasVisible = node.isVisible()](float t) {
            // With two blinks, t = 0.1 gives phase 0.2, hidden, and t = 0.3 gives 0.6, visible. At
            // the end the phase is 0 again, which would leave the node hidden, so 1 restores the
            // first state instead.
            node.setVisible(t == 1 ? wasVisible : std::fmod(t * static_cast<float>(blinks), 1.f) > 0.5f);
        };
    });
}

}  // namespace engine
