#pragma once

#include "server/core/Request.h"

namespace server {

/// Takes the game's error reports, with or without an account, and files the latest as documents "error_report".
void addErrorReportRoutes(Routes& routes);

}  // namespace server
