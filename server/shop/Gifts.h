#pragma once

#include <string>

#include "server/core/Request.h"

namespace server {

/// Something that waits in a player's gift box.
struct Gift {
    enum class Kind { Grimoire, Crystals, Mana, FriendPoints };

    static Gift grimoire(int grimoireId, int level = 1) { return {Kind::Grimoire, grimoireId, level}; }
    /// From a master row with the columns "kind" (as the protocol names it) and "amount".
    static Gift fromRow(const Json& row);

    Kind kind;
    /// How many; of a grimoire, its id.
    int amount;
    int level = 1;
};

/// Puts a gift into the box. `reason` names a row of "gift_notes": "gacha", "login", "code", "review", "event" or
/// "operators".
void giveGift(World& world, const Player& player, const Gift& gift, const std::string& reason);

int countGifts(World& world, const Player& player);

/// "Crystals x5" or the grimoire's name, in the sender's language.
std::string nameGift(const Request& request, const Gift& gift);

/// "shop/present_list/", "shop/receive_presents/" and "promotion/accept/".
void addGiftRoutes(Routes& routes);

}  // namespace server
