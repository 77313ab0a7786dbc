/*
 * Plays whole sorties against a running server and checks what a win, a loss, a give-up or a
 * continue changes in the player. A sortie starts with battle/outbreak, is paid for with
 * battle/consume_stamina and ends with one of the save requests, in that order, because an ending
 * before the payment is refused. The expected mana and grimoires are added up from the monsters
 * that the sortie's own reply listed, not fixed in the tests. Endings are also asked for twice, to
 * show that a repeat pays nothing more.
 */
#include "server/battle/flow/Outcomes.h"

#include "server/battle/flow/Sortie.h"
#include "server/player/Accounts.h"
#include "server/player/Stamina.h"
#include "server/social/Community.h"
#include "tests/server/ServerFixture.h"

namespace server {
namespace {

class Outcomes : public ServerFixture {
protected:
    /// Sets out for the floor, with every drop certain, and pays for it.
    Json fight(int dungeonId, int layerId, int helperId = -1) {
        // The rates must be published before the outbreak request, whose reply already carries the
        // drops. Setting drop_arm_rate to 0 leaves grimoires as the loot to count. The edits set
        // fixed values, so a second fight in the same test changes nothing further.
        server->publish([](Master& master, Release&) {
            for (Json& row : master.editTable("floor_enemies")) row.set("drop_rate", 100);
            for (Json& row : master.editTable("floors")) row.set("drop_arm_rate", 0);
        });
        const Json waves = detailOf("battle/outbreak", Json::object({{"dungeon_id", dungeonId},
                                                                     {"dungeon_layer_id", layerId},
                                                                     {"helper_id", helperId},
                                                                     {"SEQ", 1}}))["monsters"];
        // Without this payment the sortie stays unpaid and each ending answers BadRequest, as the
        // last test shows.
        detailOf("battle/consume_stamina");
        return waves;
    }

    // The reply holds a list of waves, each a list of enemies, and an enemy that drops nothing has
    // an empty id text. Two waves with 2 and 1 filled ids count as 3.
    static int countDrops(const Json& waves) {
        int drops = 0;
        for (const Json& wave : waves.items()) {
            for (const Json& enemy : wave.items()) drops += enemy["drop_grimoire_id"].text().empty() ? 0 : 1;
        }
        return drops;
    }

    static int sumMana(const Json& waves) {
        int mana = 0;
        for (const Json& wave : waves.items()) {
            for (const Json& enemy : wave.items()) mana += enemy["mana"].integer();
        }
        return mana;
    }
};

TEST_F(Outcomes, AWinGrantsTheFloorOnceAndItsTreasureOnlyAtTheFirstClear) {
    const Player before = player();
    const Json waves = fight(1, 1);
    const Json win = detailOf("battle/save_win");

    const Player after = player();
    EXPECT_EQ(after.experience, before.experience + 60);
    // The floor's mana is what its enemies carried, and the first clear adds 1000 on top: enemies
    // worth 120 would raise the balance by 1120.
    EXPECT_EQ(after.mana, before.mana + sumMana(waves) + 1000);  // and the treasure
    EXPECT_EQ(after.grimoires.size(), before.grimoires.size() + countDrops(waves));
    EXPECT_EQ(win["get_gears"].items().size(), static_cast<size_t>(countDrops(waves)));
    EXPECT_EQ(win["treasure"]["type"].integer(), 3);
    EXPECT_EQ(win["treasure"]["first"].integer(), 1);
    EXPECT_EQ(win["users"]["before"]["mana"].integer(), before.mana);
    EXPECT_EQ(win["users"]["after"]["mana"].integer(), after.mana);
    EXPECT_EQ(win["next"]["next_layer"].text(), "Dewdrop Path");
    EXPECT_TRUE(player().findProgress(1, 1)->cleared);
    EXPECT_EQ(after.currentScenario, 1);

    // The answer was lost: asking again grants nothing more.
    EXPECT_EQ(detailOf("battle/save_win"), win);
    EXPECT_EQ(player().mana, after.mana);
    EXPECT_EQ(player().grimoires.size(), after.grimoires.size());

    // The second fight is summed from its own reply. Its win pays that mana alone: the treasure
    // type is 0 and the reply has no next floor, since the floor was already cleared.
    const int mana = sumMana(fight(1, 1));
    const Json again = detailOf("battle/save_win");
    EXPECT_EQ(again["treasure"]["type"].integer(), 0);
    EXPECT_FALSE(again.has("next"));
    EXPECT_EQ(player().mana, after.mana + mana);
}

TEST_F(Outcomes, AWinWithAHelperEarnsTheFriendPointsThatItsEntryPromised) {
    int stranger = 0, companion = 0, onFacebook = 0, onGooglePlus = 0;
    server->edit([&](World& world) {
        // Looping over the addresses lets one body create four accounts and store each new id in
        // its own variable.
        for (int* id : {&stranger, &companion, &onFacebook, &onGooglePlus}) {
            Player& other = createAccount(world, "other-device");
            giveStarterSet(world, other);
            *id = other.id;
        }
        // The friendship is written on the player's side alone. The stranger is left out, which
        // makes it the 5-point case.
        for (const int id : {companion, onFacebook, onGooglePlus}) {
            Friendships mine = readFriendships(world, *world.findPlayer(playerId));
            mine.friends.push_back(id);
            storeFriendships(world, *world.findPlayer(playerId), mine);
        }
        networkId(*world.findPlayer(onFacebook), network::facebook) = "fb-friend";
        networkId(*world.findPlayer(onGooglePlus), network::googlePlus) = "gp-friend";
        // The player is linked to both networks, so what differs between the cases is the sns
        // value sent, not a missing link.
        networkId(*world.findPlayer(playerId), network::facebook) = "fb-player";
        networkId(*world.findPlayer(playerId), network::googlePlus) = "gp-player";
    });
    // The helper list names the network friends of the network that the device is signed in to: each of them promises
    // 15, a friend 10 and anyone else 5; no helper earns nothing.
    const std::string facebook = std::to_string(network::facebook), googlePlus = std::to_string(network::googlePlus);
    struct Case {
        std::string sns;
        int helper, points;
    };
    // The same friend changes in worth with the network: onFacebook earns 15 under Facebook but 10
    // under Google+ or under "0", where it counts as a plain friend.
    const std::vector<Case> cases{{facebook, -1, 0},
                                  {facebook, stranger, 5},
                                  {facebook, companion, 10},
                                  {facebook, onFacebook, 15},
                                  {facebook, onGooglePlus, 10},
                                  {googlePlus, onFacebook, 10},
                                  {googlePlus, onGooglePlus, 15},
                                  {"0", onFacebook, 10},
                                  {"0", onGooglePlus, 10}};
    for (const Case& each : cases) {
        const Json offered = detailOf("map/helper", Json::object({{"dungeon_id", 1}, {"sns", each.sns}}));
        bool networked = false, listed = false;
        // A helper counts as networked when the sns list holds it with a filled network name. That
        // entry is the promise which the win must keep.
        for (const Json& entry : offered["sns"].items()) {
            networked |= entry["user_id"].integer() == each.helper && !entry["sns_name"].text().empty();
        }
        for (const Json& entry : offered["friends"].items()) listed |= entry["user_id"].integer() == each.helper;
        // The checks run one way: a networked entry demands 15 and a plain entry forbids it. A
        // helper that is in neither list is not checked here, but its points still are below.
        if (networked) EXPECT_EQ(each.points, 15) << "helper " << each.helper << " on network " << each.sns;
        if (listed && !networked) EXPECT_NE(each.points, 15) << "helper " << each.helper << " on network " << each.sns;

        // Room and strength for every win of the table.
        editPlayer([](World& world, Player& player) {
            // Drops are certain, so nine wins in a row keep adding grimoires, and each fight costs
            // stamina. Both limits are lifted anew before each case.
            player.boxSize = 1000;
            player.stamina = maxStamina(world.master, player);
            player.staminaTime = world.now;
        });
        const int before = player().friendPoints;
        fight(1, 1, each.helper);
        // The network goes with the win request, as fight sends just the helper's id. The points
        // are therefore settled here and not at the start of the sortie.
        detailOf("battle/save_win", Json::object({{"sns", each.sns}}));
        EXPECT_EQ(player().friendPoints - before, each.points)
            << "helper " << each.helper << " on network " << each.sns;
    }
}

TEST_F(Outcomes, ARepeatedWinAfterTheUserInformationLeavesOutWhatItGranted) {
    fight(1, 1);
    const Json win = detailOf("battle/save_win");
    // With no gears in the first reply, their absence from the repeat would prove nothing.
    ASSERT_FALSE(win["get_gears"].items().empty());
    detailOf("user/get_user_info/", Json::object({{"pw", password}}));

    const Json repeated = detailOf("battle/save_win");
    EXPECT_FALSE(repeated.has("treasure"));
    EXPECT_FALSE(repeated.has("get_gears"));
    // The balances before and after the win are still repeated unchanged, although the treasure
    // and the gears are gone.
    EXPECT_EQ(repeated["users"], win["users"]);
}

TEST_F(Outcomes, ARankUpRefillsTheStaminaAndKeepsBoughtFriendPlaces) {
    // The floor gives 60 experience: 70 + 60 = 130, which passes the 80 of rank 1 and leaves 50 in
    // rank 2. The 5 extra places stand for bought ones and must survive on top of the 21 that the
    // new rank grants.
    editPlayer([](World& world, Player& player) {
        player.experience = 70;  // of 80
        player.maxFriends = rankRow(world.master, player)["max_friend"].integer() + 5;
    });
    fight(1, 1);
    const Json win = detailOf("battle/save_win");
    const Player after = player();
    EXPECT_EQ(after.rank, 2);
    EXPECT_EQ(after.experience, 50);
    EXPECT_EQ(after.maxFriends, 21 + 5);
    EXPECT_EQ(win["users"]["before"]["rank"].integer(), 1);
    EXPECT_EQ(win["users"]["after"]["max_stamina"].integer(), 21);
    Player current = after;
    // Working out the current stamina needs the world, so it is done inside an edit and carried
    // out in a local copy. The clock stands still, so recovery by time cannot account for the full
    // 21.
    editPlayer([&](World& world, Player& player) { current.stamina = currentStamina(world, player); });
    EXPECT_EQ(current.stamina, 21);
}

TEST_F(Outcomes, AContinueCostsTenCrystalsEachTime) {
    fight(1, 1);
    // 19 pays for one continue and leaves 9, one short of the next, and the refusal must leave
    // those 9 untouched.
    editPlayer([](World&, Player& player) { player.crystals = 19; });
    EXPECT_EQ(detailOf("shop/healing/")["choco"].integer(), 9);
    EXPECT_EQ(codeOf("shop/healing/"), Code::NotEnoughCrystals);
    EXPECT_EQ(player().crystals, 9);
    detailOf("battle/save_lose");
    // With 50 crystals the price is no obstacle, so the refusal comes from the sortie having
    // ended.
    editPlayer([](World&, Player& player) { player.crystals = 50; });
    EXPECT_EQ(codeOf("shop/healing/"), Code::BadRequest);
}

TEST_F(Outcomes, ALossOrAGiveUpGrantsNothingAndClosesTheSortie) {
    for (const char* path : {"battle/save_lose", "battle/save_giveup"}) {
        const Player before = player();
        fight(1, 1);
        const Json reply = detailOf(path);
        EXPECT_EQ(reply["dungeon_id"].integer(), 1);
        // Asking for the same ending again repeats its reply, while asking for a win afterwards is
        // refused.
        EXPECT_EQ(detailOf(path), reply) << "asked again";
        EXPECT_EQ(codeOf("battle/save_win"), Code::BadRequest);
        EXPECT_EQ(player().mana, before.mana);
        EXPECT_EQ(player().grimoires.size(), before.grimoires.size());
        EXPECT_FALSE(player().findProgress(1, 1)->cleared);
    }
    // The last sortie was given up, so a loss is refused too: the repeated reply belongs to the
    // ending that was recorded.
    EXPECT_EQ(codeOf("battle/save_lose"), Code::BadRequest);
}

TEST_F(Outcomes, NothingEndsBeforeThePayment) {
    detailOf("battle/outbreak",
             Json::object({{"dungeon_id", 1}, {"dungeon_layer_id", 1}, {"helper_id", -1}, {"SEQ", 1}}));
    for (const char* path : {"battle/save_win", "battle/save_lose", "battle/save_giveup", "shop/healing/"}) {
        EXPECT_EQ(codeOf(path), Code::BadRequest) << path;
    }
}

}  // namespace
}  // namespace server
