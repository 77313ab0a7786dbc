/*
 * Keeps a menu item from firing after a scroll. The view marks the menus below its container once
 * a touch becomes a drag, and a marked menu cancels instead of ending the touch normally. Both
 * flags are cleared when a touch begins.
 */
#include "game/ui/scroll/OVScrollMenu.h"

using namespace engine;

bool OVScrollMenu::onTouchBegan(const Touch& touch) {
    moved_ = false;
    return Menu::onTouchBegan(touch);
}

void OVScrollMenu::onTouchEnded(const Touch& touch) {
    if (moved_) {
        cancelTracking();
    } else {
        Menu::onTouchEnded(touch);
    }
}

void OVScrollMenuView::setMovedFlag(const RefVector<Node>& children) {
    for (Node* child : children) {
        if (auto* menu = dynamic_cast<OVScrollMenu*>(child)) {
            menu->markMoved();
        } else {
            setMovedFlag(child->getChildren());
        }
    }
}

bool OVScrollMenuView::onTouchBegan(const Touch& touch) {
    movedFlagSent_ = false;
    return ScrollView::onTouchBegan(touch);
}

void OVScrollMenuView::onTouchMoved(const Touch& touch) {
    ScrollView::onTouchMoved(touch);
    // The tree is walked at most once per touch, at the first move that counts as a drag.
    if (movedFlagSent_ || !isVisible() || !isTouchMoved() || !isDragging() || !isOnlyTouch(touch)) return;
    movedFlagSent_ = true;
    setMovedFlag(getContainer()->getChildren());
}
