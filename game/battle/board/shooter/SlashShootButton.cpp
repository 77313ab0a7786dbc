/*
 * Detects a touch that is held until it arms and then released far enough above or below that
 * point. The gesture callbacks only record points and flags; update compares them with the last
 * frame and decides.
 */
#include "game/battle/board/shooter/SlashShootButton.h"

using namespace engine;

namespace {

constexpr float kFadeDelay = 0.1f;
constexpr float kFadeTime = 0.3f;
constexpr int kOpaque = 255;

}  // namespace

bool SlashShootButton::init(Callback flicked) {
    flicked_ = std::move(flicked);
    marker = add(Sprite::create("one_pixel.png"), winCenter());
    if (!marker) return false;
    marker->setVisible(false);
    marker->setOpacity(0);
    setTouchEnabled(true);
    scheduleUpdate();
    return true;
}

void SlashShootButton::onGestureBegan(Point point) {
    startPoint = currentPoint = point;
    touching = true;
    holdTime = 0;
    marker->setPosition(point);
}

void SlashShootButton::onGestureMoved(Point point) {
    currentPoint = point;
    holdTime = 0;
    if (!armed) marker->setPosition(point);
}

void SlashShootButton::onGestureEnded(Point) {
    touching = false;
    marker->runAction(sequence(delay(kFadeDelay), fadeTo(kFadeTime, 0)));
}

void SlashShootButton::update(float dt) {
    // Has to be worked out before armed is cleared below, in the same frame as the release. Armed
    // at a height of 200 and released at 360, the touch has moved 160, more than 150, and
    // activates.
    const bool released = armed && wasTouching && !touching;
    if (released && std::abs(currentPoint.y - startPoint.y) > static_cast<float>(flickDistance)) activate();

    if (touching) {
        holdTime += dt;
        // The marker must be at rest and not opaque, so a new touch cannot arm until the last
        // one's fade-out is over.
        if (holdTime >= holdDelay && !marker->isRunningActions() && marker->getOpacity() != kOpaque) arm();
    } else {
        armed = false;
    }
    wasTouching = touching;
}

void SlashShootButton::arm() {
    startPoint = currentPoint;
    armed = true;
    marker->runAction(fadeTo(kFadeTime, kOpaque));
}
