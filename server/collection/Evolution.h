#pragma once

#include "server/core/Request.h"

namespace server {

/// What an evolution needs, and the evolution itself.
void addEvolutionRoutes(Routes& routes);

}  // namespace server
