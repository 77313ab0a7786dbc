/*
 * Follows one floor's roll from battle/outbreak, which answers its waves, to
 * battle/consume_stamina, which pays for it. The tests set up the player with editPlayer and the
 * tables with publish, send requests through detailOf or codeOf, and read back the stored sortie.
 * An unpaid roll has to come back unchanged, even after a restart or an ask for another floor. A
 * paid one makes way for a new roll, and a refused request leaves no sortie behind.
 */
#include "server/battle/flow/Sortie.h"

#include <climits>
#include <set>

#include "server/player/Grimoires.h"
#include "server/player/Stamina.h"
#include "tests/server/ServerFixture.h"

namespace server {
namespace {

class Sorties : public ServerFixture {
protected:
    // A request that passes as it stands, so a refusal test can spoil one field at a time. Both
    // helper fields at -1 are accepted, whereas an unknown helper_id or the player's own is a
    // BadRequest.
    static Json floor(int dungeonId, int layerId) {
        return Json::object({{"dungeon_id", dungeonId},
                             {"dungeon_layer_id", layerId},
                             {"helper_id", -1},
                             {"helper_seq", -1},
                             {"SEQ", 1}});
    }

    // Empty when no sortie is open. The result is carried out of the edit by value, so it can be
    // used after the edit has ended.
    std::optional<Sortie> stored() {
        std::optional<Sortie> sortie;
        editPlayer([&](World& world, Player& player) { sortie = openSortie(world, player); });
        return sortie;
    }

    // Writes the same value into every row, so a test need not know which rows its floor uses. A
    // test that restarts and still needs the value must publish it again.
    void setColumn(const std::string& table, const std::string& column, const Json& value) {
        server->publish([&](Master& master, Release&) {
            for (Json& row : master.editTable(table)) row.set(column, value);
        });
    }
};

TEST_F(Sorties, AnswersTheWavesInPlayOrderAndTheBlockOrdersByWave) {
    // A new player is refused floor 2 of dungeon 1 as closed, so later floors need the scenario
    // moved on first.
    editPlayer([](World&, Player& player) { player.currentScenario = 2; });
    const Json detail = detailOf("battle/outbreak", floor(1, 3));

    const auto idsOf = [](const Json& wave) {
        return Json::arrayOf(wave.items(), [](auto& e) { return e["monster_id"]; });
    };
    // The outer list is the waves and the inner one the places within a wave, so a change of order
    // in either fails.
    EXPECT_EQ(Json::arrayOf(detail["monsters"].items(), idsOf).print(),
              R"([["101","109","101"],["401","105","403"],["101","121","101"]])");
    // The keys are wave numbers. Wave 2 has no block orders and is left out instead of being
    // answered with an empty list.
    EXPECT_EQ(detail["block_patterns"].print(),
              R"({"1":[["B_corners","3","10"],["B_corners","4","10"],["C_bends","4","0"]],)"
              R"("3":[["C_bends","4","20"],["C_bends","5","0"]]})");
    // The result is dereferenced, so a progress record must exist by now, only not as cleared.
    EXPECT_FALSE(player().findProgress(1, 3)->cleared);
}

TEST_F(Sorties, RemembersWhatItRolledAcrossARestart) {
    editPlayer([](World&, Player& player) { player.currentScenario = 1; });
    // A rate of 100 makes the sword certain, so its id can be named below. A rate of 50 leaves
    // each grimoire to chance, so what is remembered has to be compared with what was answered.
    setColumn("floors", "drop_arm_rate", 100);
    setColumn("floor_enemies", "drop_rate", 50);
    const Json waves = detailOf("battle/outbreak", floor(1, 2))["monsters"];
    int mana = 0;
    std::vector<int> dropped;
    for (const Json& wave : waves.items()) {
        for (const Json& enemy : wave.items()) {
            mana += enemy["mana"].integer();
            // An empty id means that this enemy drops no grimoire. The ids are gathered wave by
            // wave, and the stored list must have the same order.
            if (!enemy["drop_grimoire_id"].text().empty()) dropped.push_back(enemy["drop_grimoire_id"].integer());
        }
    }
    // Without a single drop, the comparison below would match two empty lists and prove nothing.
    ASSERT_FALSE(dropped.empty());
    EXPECT_EQ(waves.items()[2].items()[1]["drop_arm_id"].text(), "101");

    restart();
    const Sortie sortie = stored().value();
    std::vector<int> remembered;
    for (const Sortie::GrimoireDrop& drop : sortie.grimoires) remembered.push_back(drop.grimoireId);
    EXPECT_EQ(remembered, dropped);
    EXPECT_EQ(sortie.swordIds, std::vector{101});
    EXPECT_EQ(sortie.mana, mana);
    EXPECT_EQ(sortie.layerId, 2);
}

// Asking again, from the same floor or after another one, tells nothing: the roll is paid for before it is replaced.
TEST_F(Sorties, AnswersAnUnpaidFloorWithTheRollItAlreadyMade) {
    editPlayer([](World&, Player& player) { player.currentScenario = 1; });
    // Drops are a toss of a coin, and what is published lasts until a restart.
    const auto publishDrops = [&] {
        setColumn("floors", "drop_arm_rate", 50);
        setColumn("floor_enemies", "drop_rate", 50);
    };
    publishDrops();
    const auto wavesOf = [&](int layerId) {
        return detailOf("battle/outbreak", floor(1, layerId))["monsters"].print();
    };
    const Json payment = Json::object({{"stamina", 0}});

    // Floor 1 is asked for after floor 2, so the loop's first round already returns to a floor
    // whose roll was not the latest.
    const std::string first = wavesOf(2), other = wavesOf(1);
    for (int again = 0; again < 20; ++again) {
        // The first roll after a restart would be the first roll of all, the seed being the same.
        if (again == 11) {
            restart();
            publishDrops();
        }
        EXPECT_EQ(wavesOf(again % 2 ? 1 : 2), again % 2 ? other : first) << again;
    }

    // Once paid, the next sortie of the floor rolls afresh.
    std::set<std::string> rolls;
    for (int paid = 0; paid < 20; ++paid) {
        // The whole printed answer is the key, so the set counts the distinct rolls.
        rolls.insert(wavesOf(2));
        detailOf("battle/consume_stamina", payment);
        // Each payment takes stamina, and a floor asked for with too little is refused, so it is
        // refilled every round.
        editPlayer([](World&, Player& player) { player.stamina = 99; });
    }
    // Separate rolls may turn out alike by chance, so the test asks for more than half of the
    // twenty to differ, not for all.
    EXPECT_GT(rolls.size(), 10u);
}

TEST_F(Sorties, AnswersAKeptRollInTheLanguageOfEachAsk) {
    editPlayer([](World&, Player& player) { player.currentScenario = 1; });
    setColumn("floor_enemies", "drop_rate", 50);
    Json skill;
    server->publish([&](Master& master, Release&) {
        skill = master.editTable("monster_skills").front();
        // Every enemy gets the same skill, so each one in the answer has a name and comment to
        // compare.
        for (Json& row : master.editTable("floor_enemies")) row.set("skill_id", skill["skill_id"]);
    });
    const auto wavesIn = [&](const char* language) {
        return detailOf("battle/outbreak", floor(1, 2).merge(Json::object({{"language", language}})))["monsters"];
    };
    // The Japanese ask makes the roll and the English one finds it kept.
    const Json japanese = wavesIn("ja"), english = wavesIn("en");
    // With equal names the checks below could not tell the languages apart.
    ASSERT_NE(skill["name_ja"].text(), skill["name_en"].text());
    ASSERT_FALSE(english.items().empty());
    ASSERT_EQ(japanese.items().size(), english.items().size());
    for (size_t wave = 0; wave < english.items().size(); ++wave) {
        const std::vector<Json>&first = japanese.items()[wave].items(), &second = english.items()[wave].items();
        ASSERT_EQ(first.size(), second.size());
        for (size_t place = 0; place < second.size(); ++place) {
            Json asked = first[place], again = second[place];
            EXPECT_EQ(asked["m_skill_name"].text(), skill["name_ja"].text());
            EXPECT_EQ(again["m_skill_name"].text(), skill["name_en"].text());
            EXPECT_EQ(again["m_skill_comment"].text(), skill["comment_en"].text());
            // Only the words differ: the roll is the one already made.
            for (Json* enemy : {&asked, &again}) {
                enemy->erase("m_skill_name");
                enemy->erase("m_skill_comment");
            }
            EXPECT_EQ(asked.print(), again.print()) << wave << ", " << place;
        }
    }
}

TEST_F(Sorties, HugeDropsOfManaAddUpToTheMostAnIntHolds) {
    editPlayer([](World&, Player& player) { player.currentScenario = 1; });
    // One enemy's 2,000,000,000 still fits under INT_MAX, 2,147,483,647, but a second brings the
    // sum to 4,000,000,000, so it has to stop at the limit instead of wrapping.
    setColumn("floor_enemies", "mana", 2'000'000'000);
    detailOf("battle/outbreak", floor(1, 2));
    EXPECT_EQ(stored().value().mana, INT_MAX);
}

TEST_F(Sorties, TakesTheFloorsStaminaOnceAndOnlyAtThePayment) {
    // The request says 0 while the floor costs 3, so the stamina check further down also shows
    // that the sent figure is not what is charged.
    const Json payment = Json::object({{"stamina", 0}});
    // No floor has been asked for yet, so there is nothing to pay.
    EXPECT_EQ(codeOf("battle/consume_stamina", payment), Code::BadRequest);

    const int full = player().stamina;
    detailOf("battle/outbreak", floor(1, 1));
    EXPECT_EQ(player().stamina, full);
    detailOf("battle/consume_stamina", payment);
    restart();
    // The second payment succeeds but takes nothing, so the sortie must have kept its paid mark
    // over the restart.
    detailOf("battle/consume_stamina", payment);
    EXPECT_EQ(player().stamina, full - 3);

    detailOf("battle/outbreak", floor(1, 1));
    // The stamina was enough at the ask and falls to 2 before the payment, which must then fail
    // and leave the sortie unpaid.
    editPlayer([](World&, Player& player) { player.stamina = 2; });
    EXPECT_EQ(codeOf("battle/consume_stamina", payment), Code::NotEnoughStamina);
    EXPECT_FALSE(stored()->paid);
}

TEST_F(Sorties, RefusesWithoutOpeningOne) {
    const Player fresh = player();
    // A box size equal to the number of grimoires leaves no place and gives BoxFull. One more
    // passes that check but is too small for the drops of floor 3 of dungeon 3, which needs
    // scenario 20 so that it is not refused as closed. Cases without a prepare function fail by
    // their parameters or by the new player's progress.
    const struct {
        Code code;
        Json parameters;
        void (*prepare)(Player&) = [](Player&) {};
    } cases[] = {
        {Code::NotEnoughStamina, floor(1, 1), [](Player& p) { p.stamina = 2; }},
        {Code::BoxFull, floor(1, 1), [](Player& p) { p.boxSize = static_cast<int>(p.grimoires.size()); }},
        {Code::SwordBoxFull, floor(1, 1), [](Player& p) { p.swordBoxSize = static_cast<int>(p.swords.size()); }},
        // Twelve enemies, and one free place.
        {Code::NoRoomForDrops, floor(3, 3),
         [](Player& p) { p.currentScenario = 20, p.boxSize = static_cast<int>(p.grimoires.size()) + 1; }},
        {Code::DungeonClosed, floor(1, 2)},
        {Code::BadRequest, floor(9, 9)},
        {Code::BadRequest, floor(1, 1).set("SEQ", 99)},
        {Code::BadRequest, floor(1, 1).set("helper_id", 424242)},
        {Code::BadRequest, floor(1, 1).set("helper_id", playerId)},
    };
    for (const auto& refusal : cases) {
        // The assignment yields the live player, so each case starts from the fresh state and
        // nothing an earlier case prepared remains.
        editPlayer([&](World&, Player& player) { refusal.prepare(player = fresh); });
        EXPECT_EQ(codeOf("battle/outbreak", refusal.parameters), refusal.code) << refusal.parameters.print();
        EXPECT_FALSE(stored());
    }
}

}  // namespace
}  // namespace server
