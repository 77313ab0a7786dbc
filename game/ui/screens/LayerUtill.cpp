/*
 * Walks the tree below a node and switches the controls it finds. setEnableControl decides whether
 * a node is a control, and the walkers descend only where it answers false. forEachMenu goes by
 * type alone, so it also visits menus whose kind is Other.
 */
#include "game/ui/screens/LayerUtill.h"

#include <cstring>
#include <typeinfo>

using namespace engine;

namespace LayerUtill {

bool classNameContains(const Node& node, const char* part) {
    // The mangled name holds every identifier as it is spelled.
    return std::strstr(typeid(node).name(), part) != nullptr;
}

bool setEnableControl(Node* node, bool enable) {
    // A subclass whose name lacks the engine's has said so through its kind, and is passed by.
    if (auto* menu = dynamic_cast<Menu*>(node); menu && menu->getKind() == NodeKind::Menu) {
        menu->setEnabled(enable);
        return true;
    }
    // An item is switched as an item, wherever it stands.
    if (auto* item = dynamic_cast<MenuItem*>(node); item && item->getKind() == NodeKind::MenuItem) {
        item->setEnabled(enable);
        return true;
    }
    if (auto* layer = dynamic_cast<Layer*>(node); layer && classNameContains(*layer, "ThumbImageLayer")) {
        layer->setTouchEnabled(enable);
        return true;
    }
    return false;
}

void setEnableChildLayers(Node* node, bool enable) {
    if (!node) return;
    for (Node* child : node->getChildren()) {
        // A menu of another kind is not switched itself but is descended into, so its items are
        // still switched one by one.
        if (!setEnableControl(child, enable)) setEnableChildLayers(child, enable);
    }
}

void forEachMenu(Node* node, const Callback<void(Menu*)>& visit) {
    if (!node) return;
    for (Node* child : node->getChildren()) {
        if (auto* menu = dynamic_cast<Menu*>(child)) {
            // Menus nested inside a menu are not visited.
            visit(menu);
        } else {
            forEachMenu(child, visit);
        }
    }
}

void setEnableMenus(Node* node, bool enable) {
    forEachMenu(node, [enable](Menu* menu) { menu->setEnabled(enable); });
}

void setModal(Node* node, bool visible) {
    if (!node) return;
    for (Node* child : node->getChildren()) {
        if (setEnableControl(child, visible)) continue;
        if (auto* box = dynamic_cast<EditBox*>(child); box && box->getKind() == NodeKind::EditBox) {
            box->setVisible(visible);
            box->setEnabled(visible);
        } else if (child->getKind() == NodeKind::Sprite || classNameContains(*child, "LabelFactory")) {
            // The walk stops here: children are hidden along with their parent, but controls among
            // them keep their enabled state.
            child->setVisible(visible);
        } else {
            setModal(child, visible);
        }
    }
}

}  // namespace LayerUtill
