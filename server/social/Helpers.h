#pragma once

#include "server/core/Request.h"

namespace server {

/// "map/helper": the players who may lend their leader for a floor.
void addHelperRoutes(Routes& routes);

}  // namespace server
