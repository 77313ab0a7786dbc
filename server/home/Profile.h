#pragma once

#include <string>

#include "server/core/Request.h"

namespace server {

/// Refuses a name that is empty or longer than ten characters.
void rename(Player& player, const std::string& name);

void addProfileRoutes(Routes& routes);

}  // namespace server
