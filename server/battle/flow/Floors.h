#pragma once

#include "server/core/Request.h"

namespace server {

/// The row of "mst_dungeons_layers". The request is refused when there is none.
const Json& floorRow(const Master& master, int dungeonId, int layerId);

/// Whether the player has come far enough to enter the floor.
bool isFloorOpen(const Player& player, const Json& floor);

/// The floor's enemies in the protocol's form: a list of waves in play order. What each will drop is rolled here.
Json rollWaves(const Request& request, const Json& floor);

/// Waves of the floor rolled for an earlier request, with their skills' texts in the sender's language.
Json inSendersLanguage(const Request& request, const Json& floor, Json waves);

/// The floor's block orders by wave, ascending, each a list of stages [pattern id, blocks, threshold].
Json describeBlockOrders(const Master& master, const Json& floor);

}  // namespace server
