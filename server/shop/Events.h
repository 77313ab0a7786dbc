#pragma once

#include "server/core/Request.h"

namespace server {

/// "map/events": the event, guerrilla and weekly dungeons that are open now, with the player's progress on their
/// floors.
void addEventRoutes(Routes& routes);

/// Whether the player may set out for a floor: any floor that is not an event's, and of an event's those that are open
/// today, whose drops are not used up, and in a tower only the next one to climb.
bool canEnterEventFloor(const World& world, const Player& player, int dungeonId, int layerId);

}  // namespace server
