#pragma once

#include "server/core/Request.h"

namespace server {

/// "purchase/get_aproduct_id/", the products of the shop, and "purchase/achoco/", which the store's side posts for
/// each paid order.
void addPurchaseRoutes(Routes& routes);

/// What the store signs of an order: its id, the product and the buyer. The receipt carries the store's Ed25519
/// signature of this text, in hexadecimal, as "signature".
std::string signedPartOfReceipt(const Json& receipt);

}  // namespace server
