/*
 * Flags for a press and a tap are kept on top of the base class's scrolling.
 */
#include "game/battle/board/selector/QueueList.h"

using namespace engine;

namespace {

constexpr float kTapTolerance = 20;

}  // namespace

bool QueueList::onTouchBegan(const Touch& touch) {
    if (!CCScrollView2::onTouchBegan(touch)) return false;
    pressed_ = true;
    // A touch that does not drag the list can never end as a tap.
    slid = !isDragging();
    return true;
}

void QueueList::onTouchMoved(const Touch& touch) {
    CCScrollView2::onTouchMoved(touch);
    slid = slid || !isNotSlide(kTapTolerance);
}

void QueueList::onTouchEnded(const Touch& touch) {
    tapped_ = tapped_ || (isDragging() && !slid);
    CCScrollView2::onTouchEnded(touch);
}
