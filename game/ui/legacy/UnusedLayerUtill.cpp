/*
 * Switches touch input for a node's children, with an exception for tabs, and counts dialogs by
 * class name.
 */
#include "game/ui/legacy/UnusedLayerUtill.h"

#include "game/ui/screens/LayerUtill.h"

using namespace engine;

void LayerUtill::setEnableChildLayersWithoutTabItem(Node* node, bool enable) {
    for (Node* child : node->getChildren()) {
        // True means that the child has been dealt with, so its own children are not visited.
        if (setEnableControl(child, enable)) continue;
        if (auto* tab = dynamic_cast<Layer*>(child); tab && classNameContains(*tab, "TabMenuItemLayer")) {
            tab->setTouchEnabled(true);
        } else {
            setEnableChildLayers(child, enable);
        }
    }
}

int LayerUtill::countShownDialog(const Node* node) {
    if (!node) return 0;
    int count = 0;
    // A match adds 1, anything else 0.
    for (const Node* child : node->getChildren()) count += classNameContains(*child, "DialogLayer");
    return count;
}
