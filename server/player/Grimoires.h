#pragma once

#include "server/core/Request.h"

namespace server {

/// What a kind of grimoire is worth at one level.
struct GrimoireStats {
    int hp = 0;
    int attack = 0;
    int heal = 0;
    /// The experience that leads from this level to the next; 0 at the last.
    int needExperience = 0;
    /// The experience that it gives as a sacrifice.
    int gainExperience = 0;
};

/// The row of "mst_grimoires". The request is refused when there is none.
const Json& grimoireRow(const Master& master, int grimoireId);

GrimoireStats grimoireStats(const Master& master, int grimoireId, int level);

/// Puts a new copy into the player's box, whether or not there is room. The reference lasts until the box changes.
OwnedGrimoire& giveGrimoire(const Master& master, Player& player, int grimoireId, int level = 1);

/// Adds experience, raising the level as far as it reaches.
void gainExperience(const Master& master, OwnedGrimoire& grimoire, int experience);

/// Enters a kind in the compendium as met, or as collected too.
void meetGrimoire(Player& player, int grimoireId);
void collectGrimoire(Player& player, int grimoireId);

/// A grimoire in the protocol's form, with the master's facts in the sender's language. A `seq` of 0 is nobody's copy.
Json describeGrimoire(const Request& request, const OwnedGrimoire& grimoire);
/// The same with what ties it to its owner.
Json describeGrimoire(const Request& request, const Player& owner, const OwnedGrimoire& grimoire);

}  // namespace server
