#pragma once

#include "server/core/Request.h"

namespace server {

/// The bonus of the first login of a day: it goes to the gift box, and the login reply tells of it as
/// {"total_days", "get_msg"}. The bonuses of "login_bonuses" follow each other by the count of login days and begin
/// again after the last.
Json grantLoginBonus(Request& request, Player& player);

}  // namespace server
