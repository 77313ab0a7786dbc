/*
 * Tests which friends the map shows: other players with an account on the network the request
 * names, provided the sender gives their own id there.
 */
#include "server/player/Accounts.h"
#include "tests/server/ServerFixture.h"

namespace server {
namespace {

using Map = ServerFixture;

TEST_F(Map, ShowsOnlyTheFriendsOfTheSendersOwnNetworkAccount) {
    editPlayer([](World& world, Player& me) {
        me.facebookId = "100";
        // This account is on another network, so it must not appear in the list.
        createAccount(world, "a").googleId = "200";
        Player& other = createAccount(world, "b");
        other.facebookId = "101";
        other.currentScenario = 3;
    });
    const Json friends = detailOf("map/expansion", Json::object({{"sns", "1"}, {"sns_id", "100"}}))["friends"];
    ASSERT_EQ(friends.items().size(), 1u);
    EXPECT_EQ(friends.items()[0]["sns_id"].text(), "101");
    EXPECT_EQ(friends.items()[0]["current_scenario"].text(), "3");

    EXPECT_TRUE(detailOf("map/expansion", Json::object({{"sns", "0"}}))["friends"].items().empty());
    // 101 is the other player's id, so a request in its name is refused.
    EXPECT_NE(codeOf("map/expansion", Json::object({{"sns", "1"}, {"sns_id", "101"}})), Code{});
}

}  // namespace
}  // namespace server
