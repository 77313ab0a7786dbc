#pragma once

#include "engine/Engine.h"

/// Switches all the controls below a node at once. Menus and thumbnails are not descended into.
namespace LayerUtill {

/// Enables or disables every menu and every thumbnail.
void setEnableChildLayers(engine::Node* node, bool enable);
/// Enables or disables every menu, and leaves the thumbnails alone.
void setEnableMenus(engine::Node* node, bool enable);
/// As `setEnableChildLayers`, and also shows or hides every sprite, label and edit box.
void setModal(engine::Node* node, bool visible);

/// Switches the node itself when it is a menu or a thumbnail, and answers whether it is.
bool setEnableControl(engine::Node* node, bool enable);
void forEachMenu(engine::Node* node, const engine::Callback<void(engine::Menu*)>& visit);
/// Whether the name of the node's most derived class holds this text.
bool classNameContains(const engine::Node& node, const char* part);

}  // namespace LayerUtill
