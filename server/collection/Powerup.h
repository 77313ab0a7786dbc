#pragma once

#include "server/core/Request.h"

namespace server {

/// Raising an owned grimoire by sacrificing up to five others for mana, and the level table that the game previews it
/// with.
void addPowerupRoutes(Routes& routes);

}  // namespace server
