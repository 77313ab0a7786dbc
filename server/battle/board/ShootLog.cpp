/*
 * Validates a battle's shot log and writes it under the player's id, so each new log replaces that
 * player's last.
 */
#include "server/battle/board/ShootLog.h"

#include "server/core/Refusal.h"

namespace server {

namespace {

Json saveShootLog(Request& request) {
    const Player& player = request.player();
    const std::string& status = request["status"].text();
    // A log with another status is refused before the stored one is touched.
    require(status == "win" || status == "lose" || status == "giveup", Code::BadRequest);
    require(request["shoot_pattern_list"].isArray(), Code::BadRequest);

    // Copies named members instead of the whole request, which also carries the player's access
    // token.
    request.world.document("shoot_log", player.id) = Json::object({
        {"dungeon_id", request.integer("dungeon_id")},
        {"dungeon_layer_id", request.integer("dungeon_layer_id")},
        {"screen_size", request["screen_size"]},
        {"status", status},
        {"shoot_pattern_list", request["shoot_pattern_list"]},
    });
    return Json::object();
}

}  // namespace

void addShootLogRoutes(Routes& routes) {
    routes["log/shoot_block_list/"] = saveShootLog;
}

}  // namespace server
