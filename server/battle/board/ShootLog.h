#pragma once

#include "server/core/Request.h"

namespace server {

/// Takes the log of a battle's shots, and keeps each player's latest as the document "shoot_log".
void addShootLogRoutes(Routes& routes);

}  // namespace server
