/*
 * Tests the first steps of a new player: giving a name, then choosing a starter. The tutorial flag
 * says which step is due, and a request accepted at its step moves the flag on. Choosing before
 * naming is refused, while repeating a finished step succeeds without effect. The fixture
 * therefore sets the flag back to naming and empties the player's belongings.
 */
#include <gmock/gmock.h>

#include "server/tutorial/FirstRun.h"
#include "tests/server/ServerFixture.h"

namespace server {
namespace {

using testing::ElementsAre;

/// A player who has just been created and has named nobody and chosen nothing.
class FirstRun : public ServerFixture {
protected:
    FirstRun() {
        editPlayer([](World&, Player& player) {
            player.tutorialFlag = firstRun::naming;
            // Parties are cleared along with the grimoires, since their members are seqs of owned
            // grimoires.
            player.grimoires.clear();
            player.swords.clear();
            player.parties.clear();
        });
    }

    Code name(const std::string& name, const std::string& invitation = "") {
        return codeOf("tutorial/create_name/", Json::object({{"user_name", name}, {"introducer_id", invitation}}));
    }
    Code choose(int starter) { return codeOf("tutorial/create_party/", Json::object({{"grimoire_id", starter}})); }
};

TEST_F(FirstRun, EachStepMovesTheFlagOnOnlyFromTheStepBefore) {
    EXPECT_EQ(choose(1), Code::BadRequest);
    EXPECT_EQ(player().tutorialFlag, firstRun::naming);

    EXPECT_EQ(name("Mira"), Code::Success);
    EXPECT_EQ(player().tutorialFlag, firstRun::starterChoice);
    // Asked again, as after a lost reply, it answers the same and changes nothing.
    EXPECT_EQ(name("Somebody"), Code::Success);
    EXPECT_EQ(player().name, "Mira");

    EXPECT_EQ(choose(5), Code::Success);
    EXPECT_EQ(player().tutorialFlag, firstRun::tutorialBattle);
    const size_t owned = player().grimoires.size();
    // A repeat with another starter must not hand out a second set: the count and the first
    // grimoire, 5, stay.
    EXPECT_EQ(choose(9), Code::Success);
    EXPECT_EQ(player().grimoires.size(), owned);
    EXPECT_EQ(player().grimoires.front().grimoireId, 5);
    EXPECT_EQ(player().tutorialFlag, firstRun::tutorialBattle);
}

TEST_F(FirstRun, RefusesWhatTheFormShouldNotHaveLetThrough) {
    EXPECT_EQ(name(""), Code::BadRequest);
    EXPECT_EQ(name("Elevenchars"), Code::NameTooLong);
    // An invitation code must be the id of another existing player: 12ab is no number, the next is
    // the sender's own and 999999 belongs to nobody.
    EXPECT_EQ(name("Mira", "12ab"), Code::BadInvitationCode);
    EXPECT_EQ(name("Mira", std::to_string(playerId)), Code::BadInvitationCode);
    EXPECT_EQ(name("Mira", "999999"), Code::BadInvitationCode);
    EXPECT_EQ(player().tutorialFlag, firstRun::naming);
    EXPECT_EQ(choose(2), Code::BadRequest);

    int friendId = 0;
    server->edit([&](World& world) { friendId = world.addPlayer().id; });
    EXPECT_EQ(name("Mira", std::to_string(friendId)), Code::Success);
    // The step is right this time, so the refusal is for the choice: 2 is not one of the starters
    // 1, 5 and 9.
    EXPECT_EQ(choose(2), Code::BadRequest);
    EXPECT_EQ(player().tutorialFlag, firstRun::starterChoice);
}

TEST_F(FirstRun, OffersTheThreeStartersAndGivesTheChosenOneALeadersPlace) {
    const Json offered = detailOf("grimoire/gosanke/", Json::object({{"dummy", "dummy"}}));
    std::vector<int> ids;
    for (const Json& candidate : offered.items()) {
        ids.push_back(candidate["grimoire_id"].integer());
        EXPECT_EQ(candidate["grimoire_level"].integer(), 1);
        EXPECT_GT(candidate["hp"].integer(), 0);
    }
    EXPECT_THAT(ids, ElementsAre(1, 5, 9));

    // The name has to come first, or the choice below would be refused.
    name("Mira");
    const Json box = detailOf("tutorial/create_party/", Json::object({{"grimoire_id", 9}}));
    ASSERT_GE(box.items().size(), 7u);
    EXPECT_EQ(box.items().front()["grimoire_id"].integer(), 9);
    EXPECT_FALSE(box.items().front()["coefficient"].isNull());
    const Player chosen = player();
    EXPECT_TRUE(chosen.isInParty(chosen.grimoires.front().seq));
    ASSERT_FALSE(chosen.parties.empty());
    // The fixture cleared the swords, so one in the party must have been given since.
    EXPECT_NE(chosen.parties.front().sword, 0);
}

}  // namespace
}  // namespace server
