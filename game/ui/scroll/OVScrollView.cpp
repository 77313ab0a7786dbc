/*
 * Finds the container's child under a lifted finger and tells the delegate whether it was a tap or
 * a drag.
 */
#include "game/ui/scroll/OVScrollView.h"

using namespace engine;

void OVScrollView::onTouchEnded(const Touch& touch) {
    Node* child = delegate && isVisible() && isOnlyTouch(touch) ? childUnder(touch) : nullptr;
    if (child && isTouchMoved()) {
        delegate->scrollViewTouchEnded(this, child);
    } else if (child) {
        delegate->scrollViewTouched(this, child);
    }
    // Comes last, since the tests above need the touch's state from before the base ends it.
    ScrollView::onTouchEnded(touch);
}

Node* OVScrollView::childUnder(const Touch& touch) const {
    const Point point = getContainer()->convertToNodeSpace(touch.location);
    for (Node* child : getContainer()->getChildren()) {
        if (child->getBoundingBox().contains(point)) return child;
    }
    return nullptr;
}
