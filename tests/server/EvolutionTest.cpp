/*
 * Tests evolving one grimoire into another, which uses up a material and mana. The helpers set the
 * level and mana for SEQ 7 and hand out the ink, so that a test can leave a single condition unmet
 * and see which code answers.
 */
#include "server/player/Grimoires.h"
#include "tests/server/ServerFixture.h"

namespace server {
namespace {

/// The starter set's ember blobs are SEQ 2, in the first party, and SEQ 7, free. An ember blob at level 10 evolves
/// into a magma blob for one red ink sprite and 500 mana.
class EvolutionPaths : public ServerFixture {
protected:
    Code evolve(int seq) { return codeOf("grimoire/evolution_execute/", Json::object({{"SEQ", std::to_string(seq)}})); }
    // Returns the seq of a new ink sprite; a locked one is marked as favourite.
    int giveInk(bool locked = false) {
        int seq = 0;
        editPlayer([&](World& world, Player& player) {
            OwnedGrimoire& ink = giveGrimoire(world.master, player, 401);
            ink.favorite = locked;
            seq = ink.seq;
        });
        return seq;
    }
    void setUp(int level, int mana) {
        editPlayer([&](World&, Player& player) {
            player.findGrimoire(7)->level = level;
            player.mana = mana;
        });
    }
};

TEST_F(EvolutionPaths, EachShortcomingIsRefusedAndChangesNothing) {
    // The ink is handed out so that only the level, and then only the mana, falls short, each by
    // one.
    setUp(9, 500);
    giveInk();
    EXPECT_EQ(evolve(7), Code::CannotPowerUp);
    setUp(10, 499);
    EXPECT_EQ(evolve(7), Code::NotEnoughMana);
    EXPECT_EQ(evolve(99), Code::NoSuchGrimoire);
    EXPECT_EQ(player().findGrimoire(7)->grimoireId, 101);
    EXPECT_EQ(player().mana, 499);
}

TEST_F(EvolutionPaths, ALockedMaterialOrNoneIsRefused) {
    setUp(10, 1000);
    EXPECT_EQ(evolve(7), Code::NotEnoughGrimoires);
    const int locked = giveInk(true);
    // A locked ink is told apart from none at all: the answer changes from NotEnoughGrimoires to
    // BadRequest, and the ink stays.
    EXPECT_EQ(evolve(7), Code::BadRequest);
    EXPECT_TRUE(player().findGrimoire(locked));
}

TEST_F(EvolutionPaths, TheBaseKeepsItsSeqAndTheMaterialGoes) {
    setUp(10, 1000);
    const int ink = giveInk();
    const Json shown = detailOf("grimoire/evolution_info/", Json::object({{"grimoire_id", "101"}}));
    ASSERT_EQ(shown.items().size(), 2u);
    EXPECT_EQ(shown.items()[0]["type"].text(), "evolution");
    EXPECT_EQ(shown.items()[0]["grimoire_id"].integer(), 102);
    EXPECT_EQ(shown.items()[1]["exists"].integer(), 1);

    const Json done = detailOf("grimoire/evolution_execute/", Json::object({{"SEQ", "7"}}));
    EXPECT_EQ(done["after"]["SEQ"].integer(), 7);
    EXPECT_EQ(done["sacrifice"].items().at(0).text(), std::to_string(ink));
    // The evolved grimoire starts again at level 1 under the same seq, so SEQ 7 still finds it.
    EXPECT_EQ(player().findGrimoire(7)->grimoireId, 102);
    EXPECT_EQ(player().findGrimoire(7)->level, 1);
    EXPECT_FALSE(player().findGrimoire(ink));
    EXPECT_EQ(player().mana, 500);
}

}  // namespace
}  // namespace server
