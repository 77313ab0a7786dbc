/*
 * Tests feeding grimoires to another one to raise its level and skill, and buying more box space.
 * The fixture gives the player one base, six blobs and a blue grimoire and keeps their seq
 * numbers, which the requests use to name them. Most tests send a request and then read the player
 * back, so that both the answer and the stored state are checked.
 */
#include "server/player/Grimoires.h"
#include "tests/server/ServerFixture.h"

namespace server {
namespace {

class Powerup : public ServerFixture {
protected:
    /// A red Cindrel at level 1 with the Ember Shot at level 1, and red Ember Blobs, which share its skill.
    Powerup() {
        editPlayer([this](World& world, Player& player) {
            base = giveGrimoire(world.master, player, 1).seq;
            for (int i = 0; i < 6; ++i) blobs.push_back(giveGrimoire(world.master, player, 101).seq);
            blue = giveGrimoire(world.master, player, 103).seq;
            player.mana = 1000;
        });
    }

    // A baseSeq of 0 stands for the fixture's own base.
    Code powerUp(const std::string& sacrifices, int baseSeq = 0) {
        return codeOf("grimoire/powerup_execute/",
                      Json::object({{"base", baseSeq ? baseSeq : base}, {"sacrifice", sacrifices}}));
    }
    // Builds the form the request takes: 4 and 5 become "4,5", and an empty list an empty text.
    std::string seqs(std::initializer_list<int> seqs) const {
        std::string text;
        for (const int seq : seqs) text += (text.empty() ? "" : ",") + std::to_string(seq);
        return text;
    }

    int base = 0, blue = 0;
    std::vector<int> blobs;
};

TEST_F(Powerup, TheLevelTableStartsAboveTheLevelAndEndsAtTheLast) {
    const Json rows = detailOf("grimoire/levelup_info/", Json::object({{"grimoire_id", 1}, {"level", 1}}));
    // From level 1 the rows run from 2 to 15, hence 14. need_exp is the step from the level
    // before, not a running total. At level 15 no row is left, which is answered with an error
    // instead of an empty list.
    ASSERT_EQ(rows.items().size(), 14u);
    EXPECT_EQ(rows.items()[0]["grimoire_level"].integer(), 2);
    EXPECT_EQ(rows.items()[0]["need_exp"].integer(), 60);
    EXPECT_EQ(rows.items()[1]["need_exp"].integer(), 86);
    EXPECT_EQ(rows.items().back()["grimoire_level"].integer(), 15);
    EXPECT_EQ(codeOf("grimoire/levelup_info/", Json::object({{"grimoire_id", 1}, {"level", 15}})), Code::CannotPowerUp);
}

TEST_F(Powerup, GainsLevelsAndSkillForTheManaOfTheBasesLevel) {
    const Json result = detailOf("grimoire/powerup_execute/",
                                 Json::object({{"base", base}, {"sacrifice", seqs({blobs[0], blobs[1]})}}));
    // Two blobs of the base's colour give 150 x 1.5 each: 450 leads through 60, 86, 115 and 146 to level 5.
    const Json& grown = result.items().at(0);
    // 60 + 86 + 115 + 146 = 407, and 450 - 407 leaves 43. The step to level 6 takes 178, so 135
    // are still to go.
    EXPECT_EQ(grown["lv"].integer(), 5);
    EXPECT_EQ(grown["experience"].integer(), 43);
    EXPECT_EQ(grown["zan_exp"].integer(), 178 - 43);
    EXPECT_EQ(grown["skill_level"].integer(), 3);
    EXPECT_EQ(player().mana, 1000 - 2 * 100);
    EXPECT_EQ(player().findGrimoire(blobs[0]), nullptr);
    EXPECT_EQ(player().findGrimoire(base)->level, 5);

    // Another colour gives its plain gain, 43 + 150 = 178 + 15; the skill stays at its maximum.
    detailOf("grimoire/powerup_execute/", Json::object({{"base", base}, {"sacrifice", seqs({blue})}}));
    EXPECT_EQ(player().findGrimoire(base)->level, 6);
    EXPECT_EQ(player().findGrimoire(base)->experience, 15);
    EXPECT_EQ(player().findGrimoire(base)->skillLevel, 3);
    // The price is 100 times the base's level for each sacrifice: 2 x 100 at level 1 before, 1 x
    // 500 at level 5 now.
    EXPECT_EQ(player().mana, 800 - 500);
}

TEST_F(Powerup, RefusesWhatItMayNotTakeAndChangesNothing) {
    int member = 0;
    editPlayer([&](World&, Player& player) {
        member = player.parties.at(0).members[0];
        player.findGrimoire(blobs[5])->favorite = true;
    });
    // Each list breaks one rule: empty, six entries, a repeat, a favourite, a party member, the
    // base itself, an unknown seq. The six include blue because blobs[5] is a favourite and would
    // be refused for that.
    const std::pair<std::string, Code> cases[] = {
        {"", Code::BadRequest},
        {seqs({blobs[0], blobs[1], blobs[2], blobs[3], blobs[4], blue}), Code::BadRequest},
        {seqs({blobs[0], blobs[0]}), Code::BadRequest},
        {seqs({blobs[0], blobs[5]}), Code::BadRequest},
        {seqs({blobs[0], member}), Code::BadRequest},
        {seqs({blobs[0], base}), Code::BadRequest},
        {seqs({blobs[0], 9999}), Code::NoSuchGrimoire},
    };
    const size_t owned = player().grimoires.size();
    for (const auto& [sacrifices, code] : cases) EXPECT_EQ(powerUp(sacrifices), code) << sacrifices;
    EXPECT_EQ(powerUp(seqs({blobs[0]}), 9999), Code::NoSuchGrimoire);

    editPlayer([](World&, Player& player) { player.mana = 199; });
    EXPECT_EQ(powerUp(seqs({blobs[0], blobs[1]})), Code::NotEnoughMana);
    EXPECT_EQ(player().grimoires.size(), owned);
    EXPECT_EQ(player().mana, 199);
}

TEST_F(Powerup, ABaseWithNothingLeftToGainIsRefused) {
    editPlayer([&](World&, Player& player) {
        player.findGrimoire(base)->level = 15;
        player.findGrimoire(base)->skillLevel = 3;
    });
    // At level 15 one sacrifice costs 1500 and the player has 1000, yet the answer is about the
    // base: that check comes before the mana.
    EXPECT_EQ(powerUp(seqs({blobs[0]})), Code::CannotPowerUp);

    editPlayer([&](World&, Player& player) {
        player.findGrimoire(base)->skillLevel = 2;
        player.mana = 1500;
    });
    // One skill level to gain is enough. Experience stays 0 at the last level, and the full 1500
    // is taken.
    EXPECT_EQ(powerUp(seqs({blobs[0]})), Code::Success);
    EXPECT_EQ(player().findGrimoire(base)->skillLevel, 3);
    EXPECT_EQ(player().findGrimoire(base)->experience, 0);
    EXPECT_EQ(player().mana, 0);
}

TEST_F(Powerup, ABoxGrowsByFiveForTenCrystalsUpToItsLargest) {
    editPlayer([](World&, Player& player) {
        player.crystals = 15;
        player.boxSize = 290;
    });
    // Growing from 290 to 295 leaves 5 crystals, too few for another step. After the refill 295
    // becomes 300, and the refusal at 300 costs nothing, so 90 remain.
    EXPECT_EQ(detailOf("shop/ex_bookshelf/")["bookshelf_size"].integer(), 295);
    EXPECT_EQ(codeOf("shop/ex_bookshelf/"), Code::NotEnoughCrystals);
    editPlayer([](World&, Player& player) { player.crystals = 100; });
    EXPECT_EQ(codeOf("shop/ex_bookshelf/"), Code::Success);
    EXPECT_EQ(codeOf("shop/ex_bookshelf/"), Code::BoxAtMaximum);
    EXPECT_EQ(player().boxSize, 300);
    EXPECT_EQ(player().crystals, 90);
}

}  // namespace
}  // namespace server
