#pragma once

#include "server/core/Request.h"

namespace server {

/// The first request of every start: master-data differences, asset revisions and the switches of the release.
void addVersionCheckRoutes(Routes& routes);

}  // namespace server
