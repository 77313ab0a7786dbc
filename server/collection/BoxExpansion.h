#pragma once

#include "server/core/Request.h"

namespace server {

/// More room in the grimoire box, for crystals.
void addBoxExpansionRoutes(Routes& routes);

}  // namespace server
