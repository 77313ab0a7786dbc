#pragma once

#include <vector>

#include "engine/actions/Action.h"
#include "engine/actions/Easing.h"
#include "engine/core/Callback.h"
#include "engine/core/Color.h"
#include "engine/core/Geometry.h"

// Every function here answers an autoreleased action; times are in seconds and come first.
//
//     board->runAction(sequence(delay(1), easeBackOut(scaleTo(0.3f, 1)), call(bind(this, &Dialog::opened))));

namespace engine {

/// One after the other. Null steps are left out, here and in `spawn`.
Action* sequence(const std::vector<Action*>& steps);
template <class... More>
Action* sequence(Action* first, More... more) {
    return sequence(std::vector<Action*>{first, more...});
}
/// All at once; it lasts as long as the longest.
Action* spawn(const std::vector<Action*>& parts);
template <class... More>
Action* spawn(Action* first, More... more) {
    return spawn(std::vector<Action*>{first, more...});
}
Action* repeat(Action* action, int times);
/// Only endless as the outermost action.
Action* repeatForever(Action* action);
/// Performs the action on another node, as a step of this node's action.
Action* targeted(Node* node, Action* action);

Action* delay(float seconds);
/// The callback may take the node that runs the action. A target that is no node is kept alive by the action.
Action* call(Callback<void(Node*)> callback);
/// Passes the progress, 0 to 1, in every step.
Action* tween(float seconds, Callback<void(float)> step);

Action* show();
Action* hide();
Action* toggleVisibility();
Action* place(Point position);
Action* removeSelf(bool cleanup = true);

/// Moves set the position outright: of two that overlap, the later wins.
Action* moveTo(float seconds, Point position);
Action* moveBy(float seconds, Point offset);
Action* jumpTo(float seconds, Point position, float height, int jumps);
Action* jumpBy(float seconds, Point offset, float height, int jumps);
Action* bezierTo(float seconds, Point control1, Point control2, Point end);
/// All three points are relative to the start.
Action* bezierBy(float seconds, Point control1, Point control2, Point end);

Action* scaleTo(float seconds, float scale);
Action* scaleTo(float seconds, float x, float y);
Action* scaleBy(float seconds, float factor);
Action* scaleBy(float seconds, float x, float y);
/// The short way round.
Action* rotateTo(float seconds, float degrees);
Action* rotateBy(float seconds, float degrees);
Action* skewTo(float seconds, float degreesX, float degreesY);

/// From 0 to 255 and from 255 to 0, whatever the opacity was.
Action* fadeIn(float seconds);
Action* fadeOut(float seconds);
Action* fadeTo(float seconds, int opacity);
Action* tintTo(float seconds, Color3 color);
/// Hidden for the first half of each blink; ends as it began.
Action* blink(float seconds, int blinks);

/// Runs the action along any curve of the progress.
Action* ease(Action* action, Callback<float(float)> curve);
Action* easeIn(Action* action, float rate);
Action* easeOut(Action* action, float rate);
Action* easeInOut(Action* action, float rate);
Action* easeSineIn(Action* action);
Action* easeSineOut(Action* action);
Action* easeSineInOut(Action* action);
Action* easeExponentialIn(Action* action);
Action* easeExponentialOut(Action* action);
Action* easeExponentialInOut(Action* action);
Action* easeBackIn(Action* action);
Action* easeBackOut(Action* action);
Action* easeBackInOut(Action* action);
Action* easeBounceIn(Action* action);
Action* easeBounceOut(Action* action);
Action* easeBounceInOut(Action* action);
Action* easeElasticIn(Action* action, float period = easing::kElasticPeriod);
Action* easeElasticOut(Action* action, float period = easing::kElasticPeriod);
Action* easeElasticInOut(Action* action, float period = easing::kElasticPeriod);

}  // namespace engine
