#pragma once

#include "server/core/Request.h"

namespace server {

/// "map/helper": the players who may lend their leader for a floor.
void addHelperRoutes(Routes& routes);

/// The friend points that a won battle with this helper earns, as its entry in the helper list promises them: 15 for
/// one who shares the device's `network` with the player, 10 for a friend, 5 for anyone else.
int helperFriendPoints(World& world, const Player& player, const Player& helper, int network);

}  // namespace server
