#pragma once

#include "server/core/Request.h"

namespace server {

/// The row of "mst_arms". The request is refused when there is none.
const Json& swordRow(const Master& master, int swordId);

/// A sword's bonuses at a level, in the protocol's order: red, blue, green, yellow, purple and HP.
Json swordAdjusts(const Master& master, int swordId, int level);

/// Gives the player a new sword, whether or not there is room. The reference lasts until the swords change.
OwnedSword& giveSword(const Master& master, Player& player, int swordId);

Json describeSword(const Request& request, const OwnedSword& sword);

}  // namespace server
