#pragma once

#include "server/core/Request.h"

namespace server {

/// "map/helper": the players who may lend their leader for a floor.
void addHelperRoutes(Routes& routes);

/// The friend points that a won battle with this helper earns, as its entry in the helper list promises them: 15 for
/// one met through a network, 10 for a friend, 5 for anyone else.
int helperFriendPoints(World& world, const Player& player, const Player& helper);

}  // namespace server
