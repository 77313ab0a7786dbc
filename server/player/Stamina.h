#pragma once

#include "server/core/World.h"

namespace server {

inline constexpr int secondsPerStamina = 180;

/// The row of "ranks" for the player's rank.
const Json& rankRow(const Master& master, const Player& player);

int maxStamina(const Master& master, const Player& player);

/// Credits the points that have come back by now, and answers the stamina.
int currentStamina(const World& world, Player& player);

/// The request is refused when the player has too little.
void spendStamina(const World& world, Player& player, int cost);

void refillStamina(const World& world, Player& player);

/// The seconds that have passed towards the next point.
int staminaElapsed(const World& world, Player& player);

}  // namespace server
