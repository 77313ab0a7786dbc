#pragma once

#include "server/core/Request.h"

namespace server {

/// The compendium, and the locks on owned grimoires.
void addCompendiumRoutes(Routes& routes);

}  // namespace server
