#pragma once

#include "server/core/Request.h"

namespace server {

/// Locking, selling, powering up and breaking the limit of owned swords.
void addSwordWorkshopRoutes(Routes& routes);

}  // namespace server
