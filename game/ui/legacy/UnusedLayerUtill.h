#pragma once

#include "engine/Engine.h"

namespace LayerUtill {

/// As `setEnableChildLayers`, but the tabs that are direct children of the node take touches in either case.
void setEnableChildLayersWithoutTabItem(engine::Node* node, bool enable);
/// How many direct children of the node have "DialogLayer" in their class name.
int countShownDialog(const engine::Node* node);

}  // namespace LayerUtill
