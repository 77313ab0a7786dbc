#pragma once

#include "server/core/Request.h"

namespace server {

/// What a dungeon's bonus multiplies. Each day of the week has its own, in the table "dungeon_benefits".
enum class Benefit { Experience = 1, Mana, Drops, Stamina };

/// Today's factor in the dungeon that a master row names by its "dungeon_id"; 1 without such a bonus.
double benefitFactor(const World& world, const Json& row, Benefit kind);
/// An amount times that factor, rounded up as the game does.
int withBenefit(const World& world, const Json& row, Benefit kind, int amount);

/// "map/expansion".
void addMapRoutes(Routes& routes);

}  // namespace server
