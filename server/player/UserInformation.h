#pragma once

#include "server/core/Request.h"

namespace server {

/// The player's figures: currencies, rank, stamina, limits and badges.
Json describeUser(const Request& request, Player& player);

/// The figures, and with them what the player owns (but for the grimoires) and has achieved.
Json userInformation(const Request& request, Player& player);

/// The seconds that each spot of the village has charged for, by spot id; -1 for one that is not opened.
Json describeSpots(const World& world, const Player& player);

}  // namespace server
