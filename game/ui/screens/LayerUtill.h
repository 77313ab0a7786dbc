#pragma once

#include "engine/Engine.h"

/// Switches all the controls below a node at once. Menus, menu items and thumbnails are not descended into. A node
/// counts as a menu, an item, a sprite or an edit box by its kind, which the game's subclasses whose names lack the
/// engine's name for it set to `Other`.
namespace LayerUtill {

/// Enables or disables every menu and every thumbnail.
void setEnableChildLayers(engine::Node* node, bool enable);
/// Enables or disables every menu, and leaves the thumbnails alone.
void setEnableMenus(engine::Node* node, bool enable);
/// As `setEnableChildLayers`, and also shows or hides every sprite, `LabelFactory` label and edit box.
void setModal(engine::Node* node, bool visible);

/// Switches the node itself when it is a menu, a menu item or a thumbnail, and answers whether it is.
bool setEnableControl(engine::Node* node, bool enable);
void forEachMenu(engine::Node* node, const engine::Callback<void(engine::Menu*)>& visit);
/// Whether the name of the node's most derived class holds this text.
bool classNameContains(const engine::Node& node, const char* part);

}  // namespace LayerUtill
