#pragma once

#include "server/core/Request.h"

namespace server {

/// "gacha/get_gacha_info/" and "gacha/draw_gacha/": the offer of the tables "gacha_banners", "gacha_lists" and
/// "gacha_buttons", and weighted draws from "gacha_pool". A draw that finds the box full is refused; one that fills it
/// sends the rest of its grimoires to the gift box. The daily gacha is offered and drawn once a server day.
void addGachaRoutes(Routes& routes);

/// The most draws that one request of the friend-point gacha may make.
inline constexpr int maxFriendDraws = 10;

}  // namespace server
