#pragma once

#include "server/core/Request.h"

namespace server {

/// Selling grimoires and materials for mana, at the master's prices, and the list of owned grimoires.
void addSaleRoutes(Routes& routes);

}  // namespace server
