#pragma once

#include "server/core/Request.h"

namespace server {

/// Every path that the server answers.
Routes allRoutes();

}  // namespace server
