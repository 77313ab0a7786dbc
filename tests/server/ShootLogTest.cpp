/*
 * Sends a shooting log and checks that the server stores it for the player and refuses logs with a
 * wrong field.
 */
#include "tests/server/ServerFixture.h"

namespace server {
namespace {

using ShootLog = ServerFixture;

TEST_F(ShootLog, KeepsTheLatestLogAndRefusesAMalformedOne) {
    const Json shots =
        Json::array({Json::object({{"pattern_file", "RandomEvent_1_3P.xml"}, {"shape_list", Json::array()}})});
    const Json log =
        Json::object({{"dungeon_id", 1}, {"dungeon_layer_id", 2}, {"status", "win"}, {"shoot_pattern_list", shots}});
    EXPECT_EQ(codeOf("log/shoot_block_list/", log), Code::Success);
    EXPECT_EQ(codeOf("log/shoot_block_list/", Json(log).set("status", "ignored")), Code::BadRequest);
    EXPECT_EQ(codeOf("log/shoot_block_list/", Json(log).set("shoot_pattern_list", "")), Code::BadRequest);

    // The log is kept in a document under the player's id. It is read after both refusals, so it
    // also shows that they did not overwrite the accepted one.
    editPlayer([&](World& world, Player& player) {
        EXPECT_EQ(world.document("shoot_log", player.id)["status"].text(), "win");
        EXPECT_EQ(world.document("shoot_log", player.id)["shoot_pattern_list"], shots);
    });
}

}  // namespace
}  // namespace server
