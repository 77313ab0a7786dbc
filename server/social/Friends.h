#pragma once

#include "server/core/Request.h"

namespace server {

/// "friend/get_friend_list/", the requests ("get_accept_list", "get_app_list", "send_app", "send_accept",
/// "rejection", "cancel"), "delete", "search" and "aisatsu".
void addFriendRoutes(Routes& routes);

/// Adds "friend_qty" and "acc_unread" to a player's figures.
void describeFriendCounts(World& world, const Player& player, Json& figures);

}  // namespace server
