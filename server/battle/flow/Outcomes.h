#pragma once

#include "server/core/Request.h"

namespace server {

/// The price of one continue, in crystals.
inline constexpr int continuePrice = 10;

/// Drops the stored end of the previous sortie; a new one begins.
void forgetOutcome(World& world, const Player& player);

/// Tells a stored win that the game has since read the player's possessions afresh, so that the win's answer, if
/// asked for again, leaves out what it granted.
void noteOwnedItemsSent(World& world, const Player& player);

/// "battle/save_win", "battle/save_lose", "battle/save_giveup" and "shop/healing/": the ends of a sortie, and the
/// continue in the middle of one.
void addOutcomeRoutes(Routes& routes);

}  // namespace server
