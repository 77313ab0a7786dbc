/*
 * Adds tap detection to a scroll view by sampling, once per update, whether a finger is dragging
 * it. The last two samples show the moment of release, and `slid_` and the press point tell
 * whether that touch was a tap or a slide. The same update watches the board's new touches and
 * gives way to them before it takes its sample.
 */
#include "game/ui/scroll/CCScrollView2.h"

#include <cmath>

#include "game/battle/board/blade/InputManager.h"

using namespace engine;

namespace {

constexpr float kFreeGlideEndSpeed = 0.1f;

}  // namespace

CCScrollView2::CCScrollView2(Size viewSize, Node* container) : ScrollView(viewSize, container) {
    scheduleUpdate();
}

bool CCScrollView2::isButtonAction(float tolerance) const {
    // The samples read true then false only between the first update after the release and the
    // next one. The press must have been seen by an update.
    return draggingAtUpdateBefore_ && !draggingAtLastUpdate_ && !slid_ && isNearPressPoint(tolerance);
}

bool CCScrollView2::isNotSlide(float tolerance) const {
    return isDragging() && isNearPressPoint(tolerance);
}

void CCScrollView2::checkTouchObjects() {
    // Walks a copy, because forgetting a touch changes the view's own list.
    for (const Touch& touch : Touches(getTouches())) {
        if (!touchDispatcher().isClaimed(touch.id)) forgetTouch(touch.id);
    }
}

void CCScrollView2::update(float) {
    const InputManager* board = InputManager::GetInstance();
    if (board && !board->getBeganTouches().empty()) yieldToBoard(board->getBeganTouches().size());
    // The older sample takes the previous value while the newer one takes the present state.
    draggingAtUpdateBefore_ = std::exchange(draggingAtLastUpdate_, isDragging());
}

bool CCScrollView2::onTouchBegan(const Touch& touch) {
    checkTouchObjects();
    if (!ScrollView::onTouchBegan(touch)) return false;
    if (isDragging()) {
        pressPoint_ = getTouchPoint();
        slid_ = false;
    }
    return true;
}

void CCScrollView2::onTouchMoved(const Touch& touch) {
    ScrollView::onTouchMoved(touch);
    slid_ = slid_ || isTouchMoved();
}

bool CCScrollView2::hasGlideEnded(Point speed, bool atInset) const {
    if (getDirection() != ScrollDirection::Both) return ScrollView::hasGlideEnded(speed, atInset);
    return std::abs(speed.x) < kFreeGlideEndSpeed && std::abs(speed.y) < kFreeGlideEndSpeed;
}

/// The board sees every touch that begins; when those are not the ones this view holds, the view's are dropped.
void CCScrollView2::yieldToBoard(size_t touchesBegun) {
    if (touchesBegun != getTouches().size()) {
        setTouchEnabled(false);
        setTouchEnabled(true);
        // Both samples are cleared, or the dropped touch would look like a release and
        // `isButtonAction` could report a tap.
        draggingAtLastUpdate_ = false;
        draggingAtUpdateBefore_ = false;
    }
    clearTouchMoved();
    slid_ = false;
}

bool CCScrollView2::isNearPressPoint(float tolerance) const {
    const Point way = getTouchPoint() - pressPoint_;
    // Tests a square and excludes its border: with a tolerance of 10, a way of (9, 9) is near and
    // (10, 0) is not.
    return std::abs(way.x) < tolerance && std::abs(way.y) < tolerance;
}
