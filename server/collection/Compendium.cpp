/*
 * Lists the master's valid grimoire kinds with a mark on those the player has met, and sets or
 * clears the lock on one owned grimoire.
 */
#include "server/collection/Compendium.h"

#include <algorithm>

#include "server/player/Grimoires.h"

namespace server {

namespace {

Json listKinds(Request& request) {
    const Player& player = request.player();
    Json kinds;
    for (const Json& row : request.world.master.rows("mst_grimoires", {{"valid_flg", 1}})) {
        const int id = row["grimoire_id"].integer();
        // The mark comes from the list of met kinds, not from the owned copies, so a kind that was
        // sold or sacrificed can still count as met.
        const bool met = std::ranges::count(player.metGrimoires, id) > 0;
        kinds.push(describeGrimoire(request, {.grimoireId = id}).set("encount", met));
    }
    // `kinds` starts as null and the first push makes it a list, so null here means that the
    // master has no valid row.
    require(!kinds.isNull(), Code::NothingFound);
    return kinds;
}

Json setFavorite(Request& request) {
    OwnedGrimoire* grimoire = request.player().findGrimoire(request.integer("SEQ"));
    require(grimoire, Code::NoSuchGrimoire);
    grimoire->favorite = request.integer("is_favorite") != 0;
    return Json::object();
}

}  // namespace

void addCompendiumRoutes(Routes& routes) {
    routes["grimoire/book/"] = listKinds;
    routes["grimoire/set_favorite"] = setFavorite;
}

}  // namespace server
