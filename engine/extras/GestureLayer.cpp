/*
 * Follows one touch at a time, reports its beginning, moves and end, and then sorts it into a
 * swipe, a long tap, a double tap or a tap. A cancelled touch ends without being sorted. The time
 * of the last plain tap is kept between touches to detect double taps.
 */
#include "engine/extras/GestureLayer.h"

#include <cmath>

#include "engine/core/Clock.h"

namespace engine {
namespace {

constexpr float kTapRadius = 20;
constexpr double kLongTapTime = 0.6;
constexpr double kDoubleTapTime = 0.3;
// A touch that ends between the tap radius and this length from its start is no gesture.
constexpr float kSwipeLength = 60;
constexpr double kSwipeTime = 0.5;

SwipeDirection directionOf(Point way) {
    // The longer axis decides, and a tie counts as vertical: (30,-70) is Down.
    if (std::abs(way.x) > std::abs(way.y)) return way.x > 0 ? SwipeDirection::Right : SwipeDirection::Left;
    return way.y > 0 ? SwipeDirection::Up : SwipeDirection::Down;
}

}  // namespace

void GestureLayer::onTouchesBegan(const Touches& touches) {
    if (touches.empty() || (touchId_ && !followed(touches))) return;
    touchId_ = touches.front().id;
    beganAt_ = Clock::runningTime();
    onGestureBegan(touches.front().location);
}

void GestureLayer::onTouchesMoved(const Touches& touches) {
    if (const Touch* touch = followed(touches)) onGestureMoved(touch->location);
}

void GestureLayer::onTouchesEnded(const Touches& touches) {
    const Touch* touch = followed(touches);
    if (!touch) return;
    // Released before the calls below, so that they find no touch being followed.
    touchId_.reset();
    onGestureEnded(touch->location);
    recognize(*touch);
}

void GestureLayer::onTouchesCancelled(const Touches& touches) {
    const Touch* touch = followed(touches);
    if (!touch) return;
    touchId_.reset();
    onGestureEnded(touch->location);
}

void GestureLayer::onExit() {
    // A touch still held would otherwise block new ones after the layer returns.
    touchId_.reset();
    Layer::onExit();
}

const Touch* GestureLayer::followed(const Touches& touches) const {
    for (const Touch& touch : touches) {
        if (touchId_ == touch.id) return &touch;
    }
    return nullptr;
}

void GestureLayer::recognize(const Touch& touch) {
    const Point way = touch.location - touch.startLocation;
    const double held = Clock::runningTime() - beganAt_;
    // Taken out whatever this touch turns out to be, so a swipe between two taps breaks the pair,
    // and a third quick tap is a plain one.
    const std::optional<double> previousTap = std::exchange(tappedAt_, std::nullopt);
    if (way.length() > kTapRadius) {
        if (way.length() >= kSwipeLength && held <= kSwipeTime) onSwipe(directionOf(way));
    } else if (held >= kLongTapTime) {
        onLongTap(touch.location);
    } else if (previousTap && beganAt_ - *previousTap <= kDoubleTapTime) {
        // Measured from the end of the first tap to the start of this touch: 1.0 to 1.25 counts.
        // The first tap has already been reported by onTap.
        onDoubleTap(touch.location);
    } else {
        tappedAt_ = Clock::runningTime();
        onTap(touch.location);
    }
}

}  // namespace engine
