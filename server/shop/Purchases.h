#pragma once

#include "server/core/Request.h"

namespace server {

/// "purchase/get_aproduct_id/", the products of the shop, and "purchase/achoco/", which the store's side posts for
/// each paid order.
void addPurchaseRoutes(Routes& routes);

}  // namespace server
