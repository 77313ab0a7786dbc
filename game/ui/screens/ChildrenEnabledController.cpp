/*
 * Switches a node's direct children and remembers those it changed, so that the undo leaves alone
 * children that already had the wanted state.
 */
#include "game/ui/screens/ChildrenEnabledController.h"

using namespace engine;

namespace {

/// Answers whether that changed anything.
bool switchChild(Node* child, bool enable) {
    if (auto* item = dynamic_cast<MenuItem*>(child); item && item->isEnabled() != enable) {
        item->setEnabled(enable);
        return true;
    }
    if (auto* layer = dynamic_cast<Layer*>(child); layer && layer->isTouchEnabled() != enable) {
        layer->setTouchEnabled(enable);
        return true;
    }
    return false;
}

}  // namespace

void ChildrenEnabledController::setAndRecordToNodeEnable(Node* node, bool enable) {
    if (!node) return;
    changed_.clear();
    // One flag serves for all, because a child is only recorded if its state was the opposite of
    // the new one.
    formerState_ = !enable;
    for (Node* child : node->getChildren()) {
        if (switchChild(child, enable)) changed_.emplace_back(child);
    }
}

void ChildrenEnabledController::undoAndRecordToNodeEnable() {
    // The record is emptied as it is taken, so a second undo does nothing.
    for (Node* child : std::exchange(changed_, {})) switchChild(child, formerState_);
}
