/*
 * Handles owned swords: lock, sale, powerup and limit break. Each handler finds its sword through
 * `swordOf`, which refuses an unknown SEQ and returns a reference into the player's list. Powerups
 * raise the level up to the sword's current limit; a limit break then raises that limit, up to the
 * master's maximum, so the two take turns. The reference must not be used once a handler has
 * erased from the list.
 */
#include "server/collection/SwordWorkshop.h"

#include <algorithm>

#include "server/core/Saturating.h"
#include "server/player/Swords.h"

namespace server {

namespace {

/// What a limit break adds to the sword's limit.
constexpr int limitBreakStep = 2;

// The reference stays good only while `player.swords` neither grows nor shrinks.
OwnedSword& swordOf(Request& request, Player& player) {
    OwnedSword* sword = player.findSword(request.integer("SEQ"));
    require(sword, Code::NoSuchSword);
    return *sword;
}

Json setFavorite(Request& request) {
    OwnedSword& sword = swordOf(request, request.player());
    // The lock keeps a sword from being sold and from being consumed by another's limit break. It
    // does not stop the sword's own powerup or limit break.
    sword.favorite = request.integer("is_favorite") != 0;
    return Json::object({{"is_favorite", sword.favorite}});
}

/// The price is the master's, whatever the game thinks it is.
Json sell(Request& request) {
    Player& player = request.player();
    const OwnedSword& sword = swordOf(request, player);
    require(!sword.favorite && !player.isEquipped(sword.seq), Code::SwordNotForSale);
    // The price has to be read before the erase, while `sword` still names the sold one.
    player.mana = saturatingAdd(player.mana, swordRow(request.world.master, sword.swordId)["price"].integer());
    // The SEQ is captured by value because erasing moves elements while the predicate runs, and a
    // reference into the list could change its meaning midway.
    std::erase_if(player.swords, [seq = sword.seq](const OwnedSword& owned) { return owned.seq == seq; });
    // The reply carries the player's whole mana after the sale, not the price.
    return Json::object({{"mana", player.mana}});
}

/// One level for the materials that the master lists for it.
Json powerUp(Request& request) {
    const Master& master = request.world.master;
    Player& player = request.player();
    OwnedSword& sword = swordOf(request, player);
    const int highest = swordRow(master, sword.swordId)["max_level_over"].integer();
    // Two ceilings apply: the sword's own limit, which limit breaks raise, and the master's final
    // one.
    require(sword.level < sword.limitLevel && sword.level < highest, Code::SwordAtLimit);

    const int next = sword.level + 1;
    // The materials are listed under the level to be reached: a sword at level 4 pays what the
    // rows for level 5 ask.
    for (const Json& need : master.rows("mst_arms_evolutions", {{"arm_id", sword.swordId}, {"arm_level", next}})) {
        // Indexing creates an entry of 0 for a material that the player has never had, so the
        // check below needs no separate case for it.
        int& stock = player.materials[need["material_id"].integer()];
        require(stock >= need["material_count"].integer(), Code::NotEnoughMaterials);
        stock -= need["material_count"].integer();
    }
    // Drops the materials that were just used up, along with any entry of 0 that the lookup above
    // created.
    std::erase_if(player.materials, [](const auto& material) { return material.second <= 0; });
    sword.level = next;

    const Json adjusts = swordAdjusts(master, sword.swordId, sword.level);
    Json reply = Json::object({{"arm_id", sword.swordId}, {"arm_level", sword.level}});
    const char* keys[] = {"red_adjust", "blue_adjust", "green_adjust", "yellow_adjust", "purple_adjust", "hp_adjust"};
    // Keys and values are paired by position, so the order of `keys` must stay that of the list
    // from `swordAdjusts`, which needs at least six items.
    for (size_t kind = 0; kind < std::size(keys); ++kind) reply.set(keys[kind], adjusts.items()[kind]);
    return reply;
}

/// Consumes another copy of the same sword that has reached the same limit; the lowest such SEQ goes.
Json breakLimit(Request& request) {
    Player& player = request.player();
    OwnedSword& sword = swordOf(request, player);
    const int highest = swordRow(request.world.master, sword.swordId)["max_level_over"].integer();
    // The sword must have used up its present limit before it can get a higher one.
    require(sword.level >= sword.limitLevel, Code::SwordBelowLimit);
    require(sword.limitLevel < highest, Code::SwordAtLimit);

    // The copy must be another one of the same kind, unlocked, not equipped and fully raised. Its
    // limit must equal the base's: a base with a limit of 12 cannot consume a copy whose limit is
    // 10.
    const auto consumable = [&](const OwnedSword& other) {
        return other.seq != sword.seq && other.swordId == sword.swordId && !other.favorite &&
               !player.isEquipped(other.seq) && other.level == other.limitLevel && other.limitLevel == sword.limitLevel;
    };
    // Takes the first match in the order of the list.
    const auto copy = std::ranges::find_if(player.swords, consumable);
    require(copy != player.swords.end(), Code::SwordsDoNotCombine);
    const int consumed = copy->seq;
    // The last step may be shorter: a limit of 9 with a maximum of 10 becomes 10, not 11.
    sword.limitLevel = std::min(sword.limitLevel + limitBreakStep, highest);
    const int limit = sword.limitLevel;
    // `sword` refers into the list, so it is not used after the erase.
    player.swords.erase(copy);
    return Json::object({{"SEQ", consumed}, {"limit_level", limit}});
}

}  // namespace

void addSwordWorkshopRoutes(Routes& routes) {
    routes["arm/set_favorite/"] = setFavorite;
    routes["arm/reduction/"] = sell;
    routes["arm/powerup_execute/"] = powerUp;
    routes["arm/overlimit_execute/"] = breakLimit;
}

}  // namespace server
