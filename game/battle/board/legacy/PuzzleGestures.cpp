/*
 * Turns touches into drags with an angle and into repeated reports of a held point, and passes
 * them to the handlers. Each gesture is a single shared object, made on first use. The long tap
 * lives between a touch that sets `held_` and `stop`, which clears it along with the timer.
 */
#include "game/battle/board/legacy/PuzzleGestures.h"

using namespace engine;

namespace {

constexpr float kDegreesPerRadian = 180 / 3.14f;
constexpr float kRepeatInterval = 0.4f;
constexpr float kHoldDistance = 10;

}  // namespace

DialGesture* DialGesture::sharedInstance() {
    static const Ref<DialGesture> gesture = make<DialGesture>();
    return gesture;
}

void DialGesture::onTouchMoved(const Touch& touch) {
    const Point drag = touch.location - touch.startLocation;
    // The arc tangent runs from -180 to 180, so negative angles are moved up by a full turn: a
    // drag straight down, about -90, is reported as about 270.
    const float angle = std::atan2(drag.y, drag.x) * kDegreesPerRadian;
    for (const Entry& entry : handlers()) {
        entry.handler.dialled(touch.startLocation, touch.location, angle < 0 ? angle + 360 : angle);
    }
}

void DialGesture::onTouchEnded(const Touch& touch) {
    for (const Entry& entry : handlers()) entry.handler.ended(touch.startLocation, touch.location);
}

LongTapGesture* LongTapGesture::sharedInstance() {
    static const Ref<LongTapGesture> gesture = make<LongTapGesture>();
    return gesture;
}

bool LongTapGesture::onTouchBegan(const Touch& touch) {
    // One finger at a time: a second touch is refused while the first is held.
    if (held_) return false;
    held_ = touch.location;
    scheduler().schedule(bind(this, &LongTapGesture::report), kRepeatInterval);
    // The timer first fires after its interval, so the first report is made by hand. It comes
    // after scheduling, because it may call `stop`, which must find the timer in place.
    report();
    return true;
}

void LongTapGesture::onTouchMoved(const Touch& touch) {
    // Straying more than 10 points ends the hold for good, even if the finger comes back.
    if (touch.location.distance(touch.startLocation) > kHoldDistance) stop();
}

void LongTapGesture::report() {
    if (!held_) return;
    const Point point = *held_;
    for (const Entry& entry : handlers()) entry.handler(point);
    // Without a handler the end of the touch would never arrive.
    if (handlers().empty()) stop();
}

void LongTapGesture::stop() {
    held_.reset();
    scheduler().unschedule(bind(this, &LongTapGesture::report));
}
