/*
 * Drives the requests that sell, power up, limit-break and lock a sword. The tests put swords
 * straight into the player with give, keep the returned SEQ numbers and send their requests by
 * them. Both the answer and the stored player are then checked, because a refused request must
 * leave swords, mana and materials as they were.
 */
#include "tests/server/ServerFixture.h"

namespace server {
namespace {

using SwordWorkshop = ServerFixture;

/// The SEQ of a new sword of the player's.
int give(Player& player, OwnedSword sword) {
    // Counting lastSeq up first keeps the number unique among the player's things. The player must
    // be the live one inside editPlayer, or the sword is lost.
    sword.seq = ++player.lastSeq;
    player.swords.push_back(sword);
    return sword.seq;
}

Json seqOf(int seq) {
    return Json::object({{"SEQ", seq}});
}

TEST_F(SwordWorkshop, SellsForTheMasterPriceOnlyWhatIsFree) {
    int free = 0, locked = 0, equipped = 0;
    editPlayer([&](World&, Player& player) {
        free = give(player, {.swordId = 107});
        locked = give(player, {.swordId = 107, .favorite = true});
        equipped = player.parties.at(0).sword;
    });
    const int mana = player().mana;
    // The price of 1 in the request is ignored: the master's 4000 is added, and the answer holds
    // the new total, not the gain.
    EXPECT_EQ(detailOf("arm/reduction/", Json::object({{"SEQ", free}, {"price", 1}}))["mana"].integer(), mana + 4000);
    EXPECT_EQ(player().findSword(free), nullptr);
    EXPECT_EQ(codeOf("arm/reduction/", seqOf(free)), Code::NoSuchSword);
    EXPECT_EQ(codeOf("arm/reduction/", seqOf(locked)), Code::SwordNotForSale);
    EXPECT_EQ(codeOf("arm/reduction/", seqOf(equipped)), Code::SwordNotForSale);
    EXPECT_EQ(player().mana, mana + 4000);
    // The locked and the equipped sword remain.
    EXPECT_EQ(player().swords.size(), 2u);
}

TEST_F(SwordWorkshop, APowerupTakesTheLevelsMaterialsAndGivesItsBonuses) {
    int sword = 0, atLimit = 0;
    editPlayer([&](World&, Player& player) {
        sword = give(player, {.swordId = 102, .level = 2, .limitLevel = 5});
        atLimit = give(player, {.swordId = 102, .level = 5, .limitLevel = 5});
        // Level 3 of the Kindling costs three iron sand and one flame shard.
        player.materials = {{1, 3}, {2, 9}, {3, 2}};
    });
    const Json reply = detailOf("arm/powerup_execute/", seqOf(sword));
    EXPECT_EQ(reply["arm_id"].integer(), 102);
    EXPECT_EQ(reply["arm_level"].integer(), 3);
    EXPECT_EQ(reply["red_adjust"].real(), 12);
    EXPECT_EQ(reply["blue_adjust"].real(), 0);
    EXPECT_EQ(reply["hp_adjust"].real(), 3);
    // Three of material 1 were held and three used, so its entry is gone from the map instead of
    // staying at zero. Material 3 falls from 2 to 1.
    EXPECT_EQ(player().materials, (std::map<int, int>{{2, 9}, {3, 1}}));

    EXPECT_EQ(codeOf("arm/powerup_execute/", seqOf(sword)), Code::NotEnoughMaterials);
    EXPECT_EQ(codeOf("arm/powerup_execute/", seqOf(atLimit)), Code::SwordAtLimit);
    EXPECT_EQ(player().findSword(sword)->level, 3);
    EXPECT_EQ(player().materials, (std::map<int, int>{{2, 9}, {3, 1}}));
}

TEST_F(SwordWorkshop, ALimitBreakConsumesTheFirstFreeCopyAtTheSameLimit) {
    int sword = 0, below = 0, lowerLimit = 0, locked = 0, free = 0, last = 0;
    editPlayer([&](World&, Player& player) {
        // Only free and last can be consumed: below has not reached its limit, lowerLimit has
        // another limit, locked is a favorite, and the final sword has another id. Of the two,
        // free comes first in the list.
        sword = give(player, {.swordId = 103, .level = 5, .limitLevel = 5});
        below = give(player, {.swordId = 103, .level = 4, .limitLevel = 5});
        lowerLimit = give(player, {.swordId = 103, .level = 3, .limitLevel = 3});
        locked = give(player, {.swordId = 103, .level = 5, .limitLevel = 5, .favorite = true});
        free = give(player, {.swordId = 103, .level = 5, .limitLevel = 5});
        last = give(player, {.swordId = 103, .level = 5, .limitLevel = 5});
        give(player, {.swordId = 104, .level = 5, .limitLevel = 5});
    });
    // The sword to be raised must itself stand at its limit, and this one is at level 4 of 5.
    EXPECT_EQ(codeOf("arm/overlimit_execute/", seqOf(below)), Code::SwordBelowLimit);
    const Json reply = detailOf("arm/overlimit_execute/", seqOf(sword));
    // The SEQ answered is that of the consumed copy, not of the sword that was raised. The limit
    // goes up by two, from 5 to 7.
    EXPECT_EQ(reply["SEQ"].integer(), free);
    EXPECT_EQ(reply["limit_level"].integer(), 7);
    EXPECT_EQ(player().findSword(free), nullptr);
    EXPECT_NE(player().findSword(locked), nullptr);

    // Its limit is now above the copies'.
    editPlayer([&](World&, Player& player) { player.findSword(sword)->level = 7; });
    EXPECT_EQ(codeOf("arm/overlimit_execute/", seqOf(sword)), Code::SwordsDoNotCombine);
    editPlayer([&](World&, Player& player) {
        OwnedSword& copy = *player.findSword(last);
        // Level and limit are both raised, so the remaining copy matches again and takes the limit
        // from 7 to 9.
        copy.level = copy.limitLevel = 7;
    });
    EXPECT_EQ(detailOf("arm/overlimit_execute/", seqOf(sword))["limit_level"].integer(), 9);

    // Nine is as far as the Brookblade goes.
    editPlayer([&](World&, Player& player) {
        player.findSword(sword)->level = 9;
        // A matching copy is at hand, so only the sword's own highest limit can be the reason for
        // the refusal.
        give(player, {.swordId = 103, .level = 9, .limitLevel = 9});
    });
    EXPECT_EQ(codeOf("arm/overlimit_execute/", seqOf(sword)), Code::SwordAtLimit);
    EXPECT_NE(player().findSword(lowerLimit), nullptr);
}

TEST_F(SwordWorkshop, ALockIsTheSendersOwn) {
    int sword = 0;
    editPlayer([&](World&, Player& player) { sword = give(player, {.swordId = 102}); });
    EXPECT_EQ(
        detailOf("arm/set_favorite/", Json::object({{"SEQ", sword}, {"is_favorite", "1"}}))["is_favorite"].integer(),
        1);
    EXPECT_TRUE(player().findSword(sword)->favorite);
    EXPECT_EQ(codeOf("arm/set_favorite/", Json::object({{"SEQ", 9999}, {"is_favorite", "0"}})), Code::NoSuchSword);
    // The refused unlock named a SEQ that does not exist, and must not touch the sword that does.
    EXPECT_TRUE(player().findSword(sword)->favorite);
}

}  // namespace
}  // namespace server
