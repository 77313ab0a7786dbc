/*
 * Checks the rules for buying, spending crystals, review rewards, promotion codes and opening
 * tower floors. Most tests set the player's balance directly, send requests and compare the code
 * and what was charged or given. A refusal must cost nothing, and a reward must not be given
 * twice.
 */
#include "server/shop/Gifts.h"
#include "server/shop/Spending.h"
#include "tests/server/ServerFixture.h"

namespace server {
namespace {

using ShopRules = ServerFixture;

TEST_F(ShopRules, AnOrderThatTheStoreDidNotSignCreditsNothing) {
    const int before = player().crystals;
    const Json order = Json::object(
        {{"user_id", std::to_string(playerId)}, {"product_id", "zarkenfall.crystal.6"}, {"order_id", "A1"}});
    // One receipt lacks a signature and the other has an invented one, and both get the same
    // refusal.
    Json forged = order;
    forged.set("signature", std::string(128, 'a'));
    for (const Json& receipt : {order, forged}) EXPECT_EQ(codeOf("purchase/achoco/", receipt), Code::BadRequest);
    EXPECT_EQ(player().crystals, before);
}

TEST_F(ShopRules, SpendingTakesTenCrystalsOnlyWhenItCanBeDone) {
    editPlayer([](World& world, Player& player) {
        player.crystals = 15;
        player.stamina = 0;
        player.staminaTime = world.now;
        player.maxFriends = 95;
    });
    EXPECT_EQ(codeOf("shop/recovery/"), Code::Success);
    // Only 5 crystals are left, yet the answer is StaminaFull: the need is checked before the
    // price.
    EXPECT_EQ(codeOf("shop/recovery/"), Code::StaminaFull);
    EXPECT_EQ(player().crystals, 5);
    // The stamina is emptied again so that the missing crystals are the reason for the next
    // refusal.
    editPlayer([](World& world, Player& player) {
        player.stamina = 0;
        player.staminaTime = world.now;
    });
    EXPECT_EQ(codeOf("shop/recovery/"), Code::NotEnoughCrystals);
    EXPECT_EQ(codeOf("shop/ex_friend_size/"), Code::NotEnoughCrystals);
    editPlayer([](World&, Player& player) { player.crystals = 30; });
    // 95 places become 100 for 10 crystals. At 100 no more can be bought, so the second request
    // leaves the balance at 20.
    EXPECT_EQ(detailOf("shop/ex_friend_size/")["size"].integer(), 100);
    EXPECT_EQ(codeOf("shop/ex_friend_size/"), Code::OwnFriendsFull);
    EXPECT_EQ(player().crystals, 20);
}

TEST_F(ShopRules, AReviewIsRewardedOnceAndOnlyWithItsCheckDigit) {
    const std::string id = std::to_string(playerId);
    const auto withDigit = [&](int digit) { return Json::object({{"user_id", id + std::to_string(digit)}}); };
    // Exactly one of the ten digits fits, so the search ends by 9. The next digit, wrapping from 9
    // to 0, is then surely wrong.
    int right = 0;
    while (!hasCheckDigit(id + std::to_string(right))) ++right;
    EXPECT_EQ(codeOf("shop/thx4review/", withDigit((right + 1) % 10)), Code::BadRequest);
    EXPECT_EQ(codeOf("shop/thx4review/", withDigit(right)), Code::Success);
    // A repeat is answered with success too, but the list below still holds one gift.
    EXPECT_EQ(codeOf("shop/thx4review/", withDigit(right)), Code::Success);
    const Json gifts = detailOf("shop/present_list/");
    ASSERT_EQ(gifts.items().size(), 1u);
    EXPECT_EQ(gifts.items()[0]["type"].text(), "chocolate");
}

TEST_F(ShopRules, CheckDigitsFollowTheRetailRule) {
    // Counted from the right, digits weigh 1 and 3 in turn and must add up to a multiple of ten:
    // 48 gives 8 + 4 * 3 = 20, while 40 gives 12.
    for (const char* checked : {"48", "123457", "4006381333931"}) EXPECT_TRUE(hasCheckDigit(checked)) << checked;
    for (const char* wrong : {"", "4", "40", "12345x", "4006381333932"}) EXPECT_FALSE(hasCheckDigit(wrong)) << wrong;
}

TEST_F(ShopRules, ACodeGivesItsGiftsOncePerPlayer) {
    EXPECT_EQ(codeOf("promotion/accept/", Json::object({{"code", "welcome2026"}})), Code::Success);
    // The same code in capitals counts as used, so case does not make it a new one.
    EXPECT_EQ(codeOf("promotion/accept/", Json::object({{"code", "WELCOME2026"}})), Code::BadInvitationCode);
    EXPECT_EQ(codeOf("promotion/accept/", Json::object({{"code", "NOSUCHCODE"}})), Code::BadInvitationCode);
    EXPECT_EQ(detailOf("shop/present_list/").items().size(), 2u);
}

Json sortieTo(int dungeonId, int layerId) {
    return Json::object({{"dungeon_id", dungeonId}, {"dungeon_layer_id", layerId}, {"SEQ", 1}, {"helper_id", -1}});
}

TEST_F(ShopRules, ATowerIsClimbedFromItsFootAndItsNextFloorIsNew) {
    constexpr int tower = 192, closedForDrops = 152;
    EXPECT_EQ(codeOf("battle/outbreak", sortieTo(tower, 3)), Code::DungeonClosed);
    EXPECT_EQ(codeOf("battle/outbreak", sortieTo(closedForDrops, 1)), Code::DungeonClosed);
    // The tower's foot is floor 5 and the climb goes down in number. With 5 and 4 cleared, floor 3
    // is the next to open.
    editPlayer([](World&, Player& player) {
        player.progress.push_back({tower, 5, true});
        player.progress.push_back({tower, 4, true});
    });

    const Json events = detailOf("map/events", Json::object());
    const auto found =
        std::ranges::find(events["event"].items(), "192", [](const Json& e) { return e["dungeon_id"].text(); });
    ASSERT_NE(found, events["event"].items().end());
    // A map keyed by floor makes the comparison independent of the order in the reply. Each pair
    // holds the new mark and the clear mark.
    std::map<int, std::pair<std::string, std::string>> floors;
    for (const Json& floor : (*found)["floors"].items()) {
        floors[floor["dungeon_layer_id"].integer()] = {floor["new"].text(), floor["clear"].text()};
    }
    const std::map<int, std::pair<std::string, std::string>> expected{
        {1, {"0", "0"}}, {2, {"0", "0"}}, {3, {"1", "0"}}, {4, {"0", "1"}}, {5, {"0", "1"}}};
    EXPECT_EQ(floors, expected);
    // Floor 2 stays closed until 3 is cleared, although two floors are already behind the player.
    EXPECT_EQ(codeOf("battle/outbreak", sortieTo(tower, 2)), Code::DungeonClosed);
    EXPECT_EQ(codeOf("battle/outbreak", sortieTo(tower, 3)), Code::Success);
}

}  // namespace
}  // namespace server
