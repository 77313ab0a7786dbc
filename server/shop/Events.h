#pragma once

#include "server/core/Request.h"

namespace server {

/// "map/events": the event, guerrilla and weekly dungeons that are open now, with the player's progress on their
/// floors.
void addEventRoutes(Routes& routes);

}  // namespace server
