#pragma once

#include "server/core/Request.h"

namespace server {

/// Creating an account, logging in, and fetching what the player owns.
void addStartupRoutes(Routes& routes);

}  // namespace server
