#pragma once

#include "server/core/Request.h"

namespace server {

/// The harvest of the village's kilns. The game draws the materials; the server checks them against the clock.
void addVillageRoutes(Routes& routes);

}  // namespace server
