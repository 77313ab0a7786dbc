/*
 * Checks friend requests, full lists, helpers, linked network accounts, daily greetings and
 * invitations. Further accounts are created straight in the world and act through sendAs, so one
 * test can follow a request from both sides. A new account already has two friends and one request
 * from computer-run players, so many checks count a name instead of comparing whole lists. The
 * network tests link the player with user/convert/ first, because the network's friends and
 * invitations depend on that link.
 */
#include "server/player/Accounts.h"
#include "server/social/Community.h"
#include "tests/server/ServerFixture.h"

namespace server {
namespace {

class Social : public ServerFixture {
protected:
    /// Another account, which this test's player does not know yet.
    int addPlayer(const std::string& name) {
        int id = 0;
        server->edit([&](World& world) {
            Player& other = createAccount(world, "other-device");
            other.name = name;
            giveStarterSet(world, other);
            id = other.id;
        });
        return id;
    }

    // Calls the server directly, so the fixture's password is not added and the code is returned
    // unchecked.
    std::pair<int, Json> sendAs(int userId, const std::string& path, Json parameters = Json::object()) {
        return server->call(path, Json::object({{"user_id", userId}}).merge(parameters));
    }

    static Json toFriend(int id) { return Json::object({{"friend_id", id}}); }

    // Keeps the order of the reply, so a result can be compared with an expected list as well as
    // counted.
    static std::vector<std::string> names(const Json& list) {
        std::vector<std::string> found;
        for (const Json& person : list.items()) found.push_back(person["user_name"].text());
        return found;
    }

    static Json facebook(const std::string& id, const std::string& token) {
        return Json::object({{"sns", 1}, {"sns_id", id}, {"access_token", token}});
    }
};

TEST_F(Social, ARequestBecomesAFriendshipOnBothSidesOnlyOnce) {
    const int wren = addPlayer("Wren");
    EXPECT_EQ(codeOf("friend/send_app/", toFriend(wren)), Code::Success);
    EXPECT_EQ(codeOf("friend/send_app/", toFriend(wren)), Code::AlreadyApplied);
    EXPECT_EQ(codeOf("friend/send_app/", toFriend(playerId)), Code::BadRequest);
    // The sender finds the open request in its own list, under the name of the one asked.
    EXPECT_EQ(names(detailOf("friend/get_app_list/")["friends"]), std::vector<std::string>{"Wren"});
    // Wren, new as well, was asked by a computer-run player too.
    EXPECT_EQ(std::ranges::count(names(sendAs(wren, "friend/get_accept_list/").second["friends"]), "Guest"), 1);

    // Only the one who was asked can accept.
    EXPECT_EQ(codeOf("friend/send_accept/", toFriend(wren)), Code::BadRequest);
    // Wren accepts by naming the player who asked. This one call makes both of them friends and
    // closes the request on both sides.
    EXPECT_EQ(sendAs(wren, "friend/send_accept/", toFriend(playerId)).first, 0);
    EXPECT_EQ(codeOf("friend/send_app/", toFriend(wren)), Code::AlreadyFriends);
    // A list of sent requests that has become empty is answered with NothingFound, not with an
    // empty list.
    EXPECT_EQ(codeOf("friend/get_app_list/"), Code::NothingFound);
    EXPECT_EQ(std::ranges::count(names(sendAs(wren, "friend/get_accept_list/").second["friends"]), "Guest"), 0);

    const std::vector<std::string> friends = names(detailOf("friend/get_friend_list/")["friends"]);
    EXPECT_EQ(std::ranges::count(friends, "Wren"), 1);
    EXPECT_EQ(detailOf("friend/delete/", toFriend(wren)), Json::object());
    // The player ended the friendship, and it is gone from Wren's list too. Ending it again is
    // refused.
    EXPECT_EQ(std::ranges::count(names(sendAs(wren, "friend/get_friend_list/").second["friends"]), "Guest"), 0);
    EXPECT_EQ(codeOf("friend/delete/", toFriend(wren)), Code::BadRequest);
}

TEST_F(Social, ARequestIsTakenBackOrRefusedWithoutAFriendship) {
    const int wren = addPlayer("Wren"), ash = addPlayer("Ash");
    ASSERT_EQ(codeOf("friend/send_app/", toFriend(wren)), Code::Success);
    // The sender takes a request back with cancel, while the one asked turns it down with
    // rejection. Either way it disappears and no friendship follows.
    EXPECT_EQ(codeOf("friend/cancel/", toFriend(wren)), Code::Success);
    EXPECT_EQ(std::ranges::count(names(sendAs(wren, "friend/get_accept_list/").second["friends"]), "Guest"), 0);

    ASSERT_EQ(sendAs(ash, "friend/send_app/", toFriend(playerId)).first, 0);
    EXPECT_EQ(codeOf("friend/rejection/", toFriend(ash)), Code::Success);
    EXPECT_EQ(codeOf("friend/rejection/", toFriend(ash)), Code::BadRequest);
    EXPECT_EQ(std::ranges::count(names(detailOf("friend/get_friend_list/")["friends"]), "Ash"), 0);
}

TEST_F(Social, FullFriendListsRefuseOnEitherSide) {
    const int wren = addPlayer("Wren");
    editPlayer([](World&, Player& player) { player.maxFriends = 2; });  // the two who greet a new account
    EXPECT_EQ(codeOf("friend/send_app/", toFriend(wren)), Code::OwnFriendsFull);

    // With room on the player's own side again, Wren's limit of 0 is what refuses, and the code
    // tells the two cases apart.
    editPlayer([](World&, Player& player) { player.maxFriends = 50; });
    server->edit([&](World& world) { world.player(wren).maxFriends = 0; });
    EXPECT_EQ(codeOf("friend/send_app/", toFriend(wren)), Code::OtherFriendsFull);
}

TEST_F(Social, ALonePlayerFindsFriendsAStrangerToAskAndHelpers) {
    const Json start = detailOf("friend/get_friend_list/");
    EXPECT_EQ(start["friends"].items().size(), 2u);
    EXPECT_EQ(start["sns"], Json::array()) << "no network is linked";
    EXPECT_EQ(detailOf("friend/get_accept_list/")["friends"].items().size(), 1u);

    const Json found = detailOf("friend/search/", Json::object({{"search_str", "gwen"}}));
    // Part of a name is enough to find it, and case does not matter: "gwen" finds Gwendry.
    EXPECT_EQ(names(found["friends"]), std::vector<std::string>{"Gwendry"});
    EXPECT_EQ(codeOf("friend/search/", Json::object({{"search_str", "nobody by this name"}})), Code::NothingFound);

    const Json helpers = detailOf("map/helper", Json::object({{"dungeon_id", 1}}));
    const auto& offered = helpers["friends"].items();
    // Two friends come first and five strangers after them, so index 0 is a friend and index 2 the
    // first stranger. The size is asserted because those places are read next.
    ASSERT_EQ(offered.size(), 2u + 5u);
    EXPECT_EQ(offered[0]["friends_status"].integer(), 1);
    EXPECT_EQ(offered[2]["friends_status"].integer(), 0);
    for (const Json& helper : offered) {
        EXPECT_LE(helper["level"].integer(), helper["max_level"].integer()) << helper["user_name"].text();
    }
    EXPECT_EQ(helpers["sns"], Json::array());
}

TEST_F(Social, AConversionLinksTheAccountOrFindsTheOneThatIsLinked) {
    // A token that the network did not give for this id proves nothing.
    EXPECT_EQ(codeOf("user/convert/", facebook("100001", "simulated-google-token")), Code::InvalidToken);
    // This token is genuine but belongs to 100001, so it does not prove 100002.
    EXPECT_EQ(codeOf("user/convert/", facebook("100002", "simulated-facebook-token")), Code::InvalidToken);

    // The first accepted conversion ties the network id to the account that sent it.
    EXPECT_EQ(detailOf("user/convert/", facebook("100001", "simulated-facebook-token"))["user_id"].integer(), playerId);
    EXPECT_EQ(player().facebookId, "100001");

    // A new device with no account learns the linked one, and its password opens it from then on.
    const auto [code, detail] = server->call(
        "user/convert/",
        Json::object({{"user_id", 0}, {"pw", "new-device"}}).merge(facebook("100001", "simulated-facebook-token")));
    ASSERT_EQ(code, 0);
    EXPECT_EQ(detail["user_id"].integer(), playerId);
    EXPECT_TRUE(knowsPassword(player(), "new-device"));

    // A device without an account and a network id that nobody has is told so.
    const auto unknown = server->call(
        "user/convert/",
        Json::object({{"user_id", 0}, {"pw", "third"}}).merge(facebook("100002", "simulated-facebook-token-2")));
    // An id of 0 in the reply means that no account is linked to this network id.
    EXPECT_EQ(unknown.second["user_id"].integer(), 0);

    // The network's friends who play are there for the linked player.
    const Json friends = detailOf("friend/get_friend_list/", facebook("100001", "simulated-facebook-token"));
    EXPECT_EQ(friends["sns"].items().size(), 35u);
}

TEST_F(Social, AGreetingCountsOncePerDayAndShowsOnTheMap) {
    ASSERT_EQ(codeOf("user/convert/", facebook("100001", "simulated-facebook-token")), Code::Success);
    const Json list = detailOf("friend/get_friend_list/", facebook("100001", "simulated-facebook-token"));
    const int friendId = list["sns"].items().front()["user_id"].integer();
    const Json greeting = facebook("100001", "simulated-facebook-token").merge(toFriend(friendId));

    const int before = player().friendPoints;
    detailOf("friend/aisatsu/", greeting);
    // The second greeting on the same day is answered with success but adds nothing, so the total
    // rises by 5 and not by 10.
    detailOf("friend/aisatsu/", greeting);
    EXPECT_EQ(player().friendPoints, before + 5);
    // Another's network id is refused.
    EXPECT_EQ(codeOf("friend/aisatsu/", facebook("100002", "x").merge(toFriend(friendId))), Code::BadRequest);

    const Json map = detailOf("map/expansion", facebook("100001", "simulated-facebook-token"));
    // The friend is looked up by id, as its place in the map's list is not fixed by the test.
    const auto greeted = std::ranges::find_if(
        map["friends"].items(), [&](const Json& person) { return person["user_id"].integer() == friendId; });
    ASSERT_NE(greeted, map["friends"].items().end());
    EXPECT_EQ((*greeted)["aisatsu_flg"].text(), "1");

    // A day later the same friend can be greeted for points again, which brings the total to 10.
    server->advanceTime(secondsPerDay);
    detailOf("friend/aisatsu/", greeting);
    EXPECT_EQ(player().friendPoints, before + 10);
}

TEST_F(Social, InvitationsComeByPagesAndAreNotedAsSent) {
    // Before the account is linked there is nobody to invite.
    EXPECT_EQ(codeOf("friend/get_picklist_request/", Json::object({{"sns", 1}, {"page", 1}})), Code::NothingFound);
    ASSERT_EQ(codeOf("user/convert/", facebook("100001", "simulated-facebook-token")), Code::Success);

    const auto page = [&](int number) {
        return detailOf("friend/get_picklist_request/", Json::object({{"sns", 1}, {"page", number}}));
    };
    // Pages hold up to 20 people, so three pages with 5 on the last make 45. A number past the
    // end, such as 9, gives the last page.
    EXPECT_EQ(page(1)["max"].integer(), 3);
    EXPECT_EQ(page(1)["users"].items().size(), 20u);
    EXPECT_EQ(page(3)["users"].items().size(), 5u);
    EXPECT_EQ(page(9)["users"], page(3)["users"]);

    // The fifth entry of page 2 is invited and then read again. The entry before it must stay
    // unmarked, which shows that the note belongs to one person and not to the page.
    const std::string invited = page(2)["users"].items()[4]["uid"].text();
    EXPECT_EQ(codeOf("friend/send_request/", Json::object({{"target_id", invited}})), Code::Success);
    EXPECT_EQ(page(2)["users"].items()[4]["sent"].integer(), 1);
    EXPECT_EQ(page(2)["users"].items()[3]["sent"].integer(), 0);
    // Nobody of the Google+ list, whose account is not linked, nor anyone unknown.
    EXPECT_EQ(codeOf("friend/send_request/", Json::object({{"target_id", "302000"}})), Code::BadRequest);
    EXPECT_EQ(codeOf("friend/send_request/", Json::object({{"target_id", "301999"}})), Code::BadRequest);
}

}  // namespace
}  // namespace server
