#pragma once

#include "server/core/Request.h"

namespace server {

/// The members and the swords of the parties.
void addPartyRoutes(Routes& routes);

}  // namespace server
