/*
 * Changes a party's members and sword by request and reads the stored player back. Parties are
 * numbered from 1 in requests but indexed from 0 in the player, so party 2 is parties[1]. A
 * refused change must leave the party as it was, and an accepted one also makes that party the
 * selected one.
 */
#include "server/player/Grimoires.h"
#include "server/player/Swords.h"
#include "tests/server/ServerFixture.h"

namespace server {
namespace {

class PartyPaths : public ServerFixture {
protected:
    Code changeMembers(int party, const std::string& members) {
        return codeOf("grimoire/change_party/", Json::object({{"SEQ", std::to_string(party)}, {"members", members}}));
    }
    Code changeSword(int party, int sword) {
        return codeOf("arm/change_equip/",
                      Json::object({{"SEQ", std::to_string(party)}, {"equip", std::to_string(sword)}}));
    }
    /// The starter set: the leader is SEQ 1 and its eight companions follow; the sword is SEQ 10.
    std::string seqs(std::initializer_list<int> values) {
        // The comma goes before every value but the first, so {4, 7} becomes "4,7".
        std::string text;
        for (const int value : values) text += (text.empty() ? "" : ",") + std::to_string(value);
        return text;
    }
};

TEST_F(PartyPaths, MembersAreOwnedDistinctAndWithinTheCostLimit) {
    const Party before = player().parties[1];
    struct Case {
        int party;
        std::string members;
        Code code;
    };
    // Apart from its one fault, a row is meant to be acceptable: six members for five places, a
    // grimoire named twice, one that is not owned, party numbers on either side of the valid
    // range, or text that is not a number.
    const Case refused[] = {
        {2, "", Code::BadRequest},          {2, "1,2,3,4,5,6", Code::BadRequest}, {2, "1,1", Code::BadRequest},
        {2, "1,999", Code::NoSuchGrimoire}, {0, "1", Code::BadRequest},           {6, "1", Code::BadRequest},
        {2, "1,x", Code::BadRequest},
    };
    for (const Case& example : refused) {
        EXPECT_EQ(changeMembers(example.party, example.members), example.code) << example.members;
    }
    EXPECT_EQ(player().parties[1].members, before.members);

    EXPECT_EQ(changeMembers(2, "6,2,3"), Code::Success);
    // The order sent is the order stored, and places left over hold 0.
    EXPECT_EQ(player().parties[1].members, (std::array<int, 5>{6, 2, 3, 0, 0}));
    EXPECT_EQ(player().selectedParty, 2);
}

TEST_F(PartyPaths, ACostAtTheLimitIsAcceptedAndOneAboveItRefused) {
    // Rank 1 leads a cost of 24. Four stars cost 14, two stars 4 and one star 2; the starter leader has two.
    int strong = 0, weaker = 0;
    editPlayer([&](World& world, Player& player) {
        strong = giveGrimoire(world.master, player, 3).seq;
        weaker = giveGrimoire(world.master, player, 5).seq;
    });
    EXPECT_EQ(changeMembers(1, seqs({strong, 1, 5})), Code::Success);
    // 14 + 4 + 4 + 2 makes exactly 24. One more one-star member makes 26, so the next request is
    // refused and this line-up stays.
    EXPECT_EQ(changeMembers(1, seqs({strong, weaker, 1, 2})), Code::Success);
    EXPECT_EQ(changeMembers(1, seqs({strong, weaker, 1, 2, 3})), Code::BadRequest);
    EXPECT_EQ(player().parties[0].members, (std::array<int, 5>{strong, weaker, 1, 2, 0}));
}

TEST_F(PartyPaths, ASwordMustBeOwned) {
    int second = 0;
    editPlayer([&](World& world, Player& player) { second = giveSword(world.master, player, 102).seq; });
    EXPECT_EQ(changeSword(3, 999), Code::NoSuchSword);
    // The sword is owned here, so the party number alone causes the refusal.
    EXPECT_EQ(changeSword(9, second), Code::BadRequest);
    EXPECT_EQ(changeSword(3, second), Code::Success);
    EXPECT_EQ(player().parties[2].sword, second);
    EXPECT_EQ(player().selectedParty, 3);
}

}  // namespace
}  // namespace server
