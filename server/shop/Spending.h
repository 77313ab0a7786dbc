#pragma once

#include "server/core/Request.h"

namespace server {

/// What crystals buy outside the shop: "shop/recovery/" and "shop/ex_friend_size/"; and the reward for a review,
/// "shop/thx4review/".
void addSpendingRoutes(Routes& routes);

/// Whether the last digit of `text` is the GS1 check digit of the digits before it.
bool hasCheckDigit(const std::string& text);

}  // namespace server
