/*
 * Looks up kinds of sword in the master tables, gives copies to a player and describes them as
 * JSON. A copy stores its level and its limit, while its adjusts are read from "arm_levels" for
 * that level each time it is described.
 */
#include "server/player/Swords.h"

namespace server {

const Json& swordRow(const Master& master, int swordId) {
    const Json* row = master.find("mst_arms", {{"arm_id", swordId}});
    require(row, Code::NoSuchSword);
    return *row;
}

Json swordAdjusts(const Master& master, int swordId, int level) {
    const Json& row = master.row("arm_levels", {{"arm_id", swordId}, {"level", level}});
    Json adjusts;
    // The adjusts go out as a bare list, so their place alone tells them apart: "red_adjust"
    // first, "hp_adjust" last.
    for (const std::string kind : {"red", "blue", "green", "yellow", "purple", "hp"}) {
        adjusts.push(row[kind + "_adjust"].text());
    }
    return adjusts;
}

OwnedSword& giveSword(const Master& master, Player& player, int swordId) {
    // An unknown id is refused here, before the counter is raised. The copy starts at level 1 with
    // the kind's max_level as its limit.
    const int limit = swordRow(master, swordId)["max_level"].integer();
    return player.swords.emplace_back(OwnedSword{.seq = ++player.lastSeq, .swordId = swordId, .limitLevel = limit});
}

Json describeSword(const Request& request, const OwnedSword& sword) {
    const Json& kind = swordRow(request.world.master, sword.swordId);
    Json description = Json::object({
        {"SEQ", sword.seq},
        {"level", sword.level},
        {"limit_level", sword.limitLevel},
        {"is_favorite", sword.favorite},
        {"adjusts", swordAdjusts(request.world.master, sword.swordId, sword.level)},
        {"arm_name", request.localized(kind)},
        {"comment", request.localized(kind, "comment")},
    });
    for (const char* column : {"arm_id", "color", "rare", "max_level", "max_level_over", "price"}) {
        description.set(column, kind[column].text());
    }
    return description;
}

}  // namespace server
