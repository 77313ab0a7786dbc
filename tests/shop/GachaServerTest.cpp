// The stand-in server's gacha: its offer, its prices and the way a full box overflows into the gift box.

#include <gmock/gmock.h>

#include "server/shop/Gifts.h"
#include "tests/support/home/Startup.h"

using namespace support;
using server::Json;

namespace {

// The requests go to the server directly, without the game's screens. Each answer is a pair of the
// result code, 0 for success, and the detail, and what the player owns is then read from the
// server itself.
class GachaServer : public PlayerTest {
protected:
    std::pair<int, Json> send(const std::string& path, Json parameters = Json::object()) {
        parameters.set("user_id", account.userId);
        return server().call(path, parameters);
    }
    // The count is sent apart from the ids that name the button, so a test can ask for a count
    // that the button does not sell.
    std::pair<int, Json> draw(const std::string& configId, int subId, int count) {
        return send("gacha/draw_gacha/",
                    Json::object({{"config_id", configId}, {"config_sub_id", subId}, {"draw_count", count}}));
    }
    /// The entries of the offer's "lists" by their "view_id".
    std::vector<std::string> offeredLists() {
        std::vector<std::string> ids;
        const Json offer = send("gacha/get_gacha_info/").second;
        for (const Json& list : offer["lists"].items()) ids.push_back(list["view_id"].text());
        return ids;
    }
    // The world is reached only inside the callback, so the count is carried out through the
    // captured variable.
    int giftCount() {
        int count = 0;
        server().edit([&](server::World& world) { count = server::countGifts(world, world.player(account.userId)); });
        return count;
    }
};

TEST_F(GachaServer, TheOfferNamesItsPicturesInThePlayersLanguageAndShowsOffItsRarest) {
    const Json offer = send("gacha/get_gacha_info/", Json::object({{"language", "ja"}})).second;
    EXPECT_EQ(offer["banners"].items()[0]["banner_img"].text(), "BannerWelcome_ja.png");
    const Json& premium = offer["lists"].items()[0];
    ASSERT_EQ(premium["gacha_type"].text(), "premium");
    EXPECT_EQ(premium["title_img"].text(), "TitlePremium_ja.png");
    EXPECT_EQ(premium["menu_list"].items()[1]["btn_img"].text(), "ButtonEleven_ja.png");
    // An empty list would let the loop below pass without checking anything and leave no first
    // entry to read.
    ASSERT_FALSE(premium["view_list"].items().empty());
    for (const Json& shown : premium["view_list"].items())
        EXPECT_GE(shown["rare"].integer(), 4) << shown["grimoire_name"].text();
    EXPECT_EQ(premium["view_list"].items()[0]["rare"].integer(), 5) << "the rarest lead";
}

// The dates follow the server's clock, which is set before each request. 1'709'251'199 is
// 2024-02-29 23:59:59 UTC; one second later it would be March.
TEST_F(GachaServer, TheMonthlySummonRunsFromTheFirstToTheLastDayOfTheMonth) {
    const struct {
        const char* now;
        server::Time time;
        const char* start;
        const char* end;
    } cases[] = {{"a February's middle", 1'865'462'400, "2029-02-01", "2029-02-28"},  // 2029-02-11 00:00 UTC
                 {"a leap February's last second", 1'709'251'199, "2024-02-01", "2024-02-29"},
                 {"New Year's Eve", 1'798'675'200, "2026-12-01", "2026-12-31"}};
    for (const auto& [now, time, start, end] : cases) {
        server().setTime(time);
        const Json offer = send("gacha/get_gacha_info/").second;
        const Json& premium = offer["lists"].items()[0];
        EXPECT_EQ(premium["start_date"].text(), start) << now;
        EXPECT_EQ(premium["end_date"].text(), end) << now;
    }
}

// The eleven-draw costs 50 crystals, so 60 pay for it once and leave 10. That the balance is
// exactly 10 also shows that the refused draw of five took nothing.
TEST_F(GachaServer, APremiumDrawIsPaidAndSellsOnlyItsOwnCount) {
    editPlayer([](server::World&, server::Player& player) { player.crystals = 60; });
    const size_t owned = player().grimoires.size();

    EXPECT_NE(draw("premium", 2, 5).first, 0) << "the eleven-draw sells eleven";
    const auto [code, detail] = draw("premium", 2, 11);
    ASSERT_EQ(code, 0);
    EXPECT_EQ(detail["get_gears"].items().size(), 11u);
    EXPECT_EQ(player().crystals, 10);
    EXPECT_EQ(player().grimoires.size(), owned + 11);
    for (const Json& gear : detail["get_gears"].items()) {
        // A copy that went into the box is no present and has a SEQ of its own. The rare_view flag
        // is set from a rarity of 4 upwards.
        EXPECT_EQ(gear["is_present"].integer(), 0);
        EXPECT_NE(gear["SEQ"].integer(), 0);
        EXPECT_EQ(gear["rare_view"].integer(), gear["rare"].integer() >= 4 ? 1 : 0);
    }

    EXPECT_EQ(draw("premium", 2, 11).first, 4901);
    EXPECT_EQ(player().crystals, 10) << "a refusal takes nothing";
    EXPECT_EQ(draw("gone", 1, 1).first, 3998) << "a button that is no longer offered has ended";
}

// A draw costs 200 points. Three take 600 of the 1000, the 400 left are too few for three more,
// and the last two draws use them up exactly. The steps depend on each other's balance, so their
// order matters.
TEST_F(GachaServer, FriendPointsBuyTheCountThatThePlayerChooses) {
    editPlayer([](server::World&, server::Player& player) { player.friendPoints = 1000; });
    ASSERT_EQ(draw("friend", 1, 3).first, 0);
    EXPECT_EQ(player().friendPoints, 400);
    EXPECT_EQ(draw("friend", 1, 3).first, 3911);
    EXPECT_NE(draw("friend", 1, 11).first, 0) << "ten at most";
    EXPECT_NE(draw("friend", 1, 0).first, 0);
    EXPECT_EQ(draw("friend", 1, 2).first, 0);
    EXPECT_EQ(player().friendPoints, 0);
}

TEST_F(GachaServer, TheDailyGachaIsOfferedAndDrawnOnceADay) {
    EXPECT_THAT(offeredLists(), testing::Contains("daily"));
    ASSERT_EQ(draw("daily", 1, 1).first, 0);
    // Once drawn, the daily gacha leaves the offer, and drawing it again gets 3998, the same code
    // as a button that has ended.
    EXPECT_THAT(offeredLists(), testing::Not(testing::Contains("daily")));
    EXPECT_EQ(draw("daily", 1, 1).first, 3998);

    // A whole day's step reaches the next date whatever time the clock showed before.
    server().advanceTime(server::secondsPerDay);
    EXPECT_THAT(offeredLists(), testing::Contains("daily"));
    EXPECT_EQ(draw("daily", 1, 1).first, 0);
}

// The box has room for two more, so of the eleven drawn two are kept and nine become gifts. The
// box fills in the order of the draw: entries 0 and 1 go in, and from entry 2 on they are
// presents.
TEST_F(GachaServer, AFullBoxRefusesAndAFillingOneSendsTheRestToTheGiftBox) {
    editPlayer([](server::World&, server::Player& player) {
        player.crystals = 100;
        player.boxSize = static_cast<int>(player.grimoires.size()) + 2;
    });
    // Counted before the draw, because the player may already have gifts, so only the difference
    // is compared.
    const int gifts = giftCount();
    const auto [code, detail] = draw("premium", 2, 11);
    ASSERT_EQ(code, 0);
    int sent = 0;
    for (const Json& gear : detail["get_gears"].items()) sent += gear["is_present"].integer();
    EXPECT_EQ(sent, 9);
    EXPECT_EQ(detail["get_gears"].items()[1]["is_present"].integer(), 0);
    EXPECT_EQ(detail["get_gears"].items()[2]["is_present"].integer(), 1);
    EXPECT_EQ(detail["get_gears"].items()[2]["SEQ"].integer(), 0) << "a gift is nobody's copy yet";
    EXPECT_EQ(giftCount(), gifts + 9);

    // The box is now full with no room at all, so even a single draw is refused. The 50 crystals
    // left are the 100 less the eleven-draw's 50, so the refusal cost nothing.
    EXPECT_EQ(draw("premium", 1, 1).first, 3903);
    EXPECT_EQ(player().crystals, 50);
}

}  // namespace
