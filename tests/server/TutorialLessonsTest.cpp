/*
 * Walks a new player through the lessons that follow the first battle: changing the party,
 * powering up, drawing from the gacha and finishing the download. The stored tutorialFlag says
 * which step is due, and each request moves it on only from its own step. Repeating a step
 * succeeds without granting or charging anything more, while a step asked for too early is
 * refused. The helpers changeParty and powerUp build the requests from the player's current
 * grimoires.
 */
#include <gmock/gmock.h>

#include "server/player/Grimoires.h"
#include "server/tutorial/FirstRun.h"
#include "tests/server/ServerFixture.h"

namespace server {
namespace {

/// A player who has won the first battle with starter 1: the lessons on the map lie ahead.
class TutorialLessons : public ServerFixture {
protected:
    TutorialLessons() {
        editPlayer([](World& world, Player& player) {
            // The fixture's own belongings go first, so that list positions and counts come from
            // the first-run set alone. The parties go too, as their members name grimoires by SEQ.
            player.grimoires.clear();
            player.swords.clear();
            player.parties.clear();
            firstRun::giveFirstRunSet(world, player, 1);
            player.tutorialFlag = firstRun::partyLesson;
            // Enough for two draws at 50, so a repeated draw that charged again would show as 0
            // instead of 50.
            player.crystals = 100;
            player.mana = 10000;
        });
    }

    /// Puts the grimoire at list position 6 into the fourth slot of the first party.
    Code changeParty() {
        const Player me = player();
        std::string members;
        for (int slot = 0; slot < 4; ++slot) {
            // Slots 0 to 2 keep their members and only slot 3 is replaced. Positions count from
            // zero, and at() throws if the set has fewer than seven grimoires.
            const int seq = slot == 3 ? me.grimoires.at(6).seq : me.parties.front().members[slot];
            members += (members.empty() ? "" : ",") + std::to_string(seq);
        }
        return codeOf("grimoire/change_party/", Json::object({{"SEQ", 1}, {"members", members}}));
    }

    /// Feeds a grimoire outside every party to the starter.
    Code powerUp() {
        const Player me = player();
        int sacrifice = 0;
        for (const OwnedGrimoire& owned : me.grimoires) {
            // The loop runs on, so the last grimoire outside the parties is taken. If there is
            // none, the SEQ sent stays 0.
            if (!me.isInParty(owned.seq)) sacrifice = owned.seq;
        }
        return codeOf("grimoire/powerup_execute/", Json::object({{"base", me.grimoires.front().seq},
                                                                 {"sacrifice", std::to_string(sacrifice)},
                                                                 {"tutorial_flg", "0"}}));
    }
};

TEST_F(TutorialLessons, EachLessonMovesTheFlagOnOnceAndARepeatGrantsNothing) {
    // The party lesson is still due, so neither the completion nor the draw may run yet.
    EXPECT_EQ(codeOf("tutorial/complete/"), Code::BadRequest);
    EXPECT_EQ(codeOf("gacha/draw_gacha/"), Code::BadRequest);

    EXPECT_EQ(changeParty(), Code::Success);
    EXPECT_EQ(player().tutorialFlag, firstRun::powerupLesson);
    EXPECT_EQ(changeParty(), Code::Success);
    EXPECT_EQ(player().tutorialFlag, firstRun::powerupLesson);

    // The flag that the powerup sends along has no say.
    EXPECT_EQ(powerUp(), Code::Success);
    EXPECT_EQ(player().tutorialFlag, firstRun::gacha);

    EXPECT_EQ(codeOf("tutorial/complete/"), Code::Success);
    EXPECT_EQ(player().tutorialFlag, firstRun::gachaDrawn);
    EXPECT_EQ(codeOf("tutorial/complete/"), Code::Success);
    EXPECT_EQ(player().tutorialFlag, firstRun::gachaDrawn);

    // Counted after the powerup, so that only the draw can change the number.
    const size_t owned = player().grimoires.size();
    const Json drawn = detailOf("gacha/draw_gacha/");
    ASSERT_EQ(drawn["get_gears"].items().size(), 1u);
    EXPECT_EQ(player().tutorialFlag, firstRun::download);
    EXPECT_EQ(player().crystals, 50);
    EXPECT_EQ(player().grimoires.size(), owned + 1);

    // A lost reply is asked for again: the same grimoire, paid once.
    const Json again = detailOf("gacha/draw_gacha/");
    // The SEQ names one owned grimoire, so equal numbers mean the same one and not a second of its
    // kind.
    EXPECT_EQ(again["get_gears"].items().at(0)["SEQ"].text(), drawn["get_gears"].items().at(0)["SEQ"].text());
    EXPECT_EQ(player().crystals, 50);
    EXPECT_EQ(player().grimoires.size(), owned + 1);

    EXPECT_EQ(codeOf("tutorial/complete_download/"), Code::Success);
    EXPECT_EQ(player().tutorialFlag, firstRun::finished);
    EXPECT_EQ(codeOf("tutorial/complete_download/"), Code::Success);
}

TEST_F(TutorialLessons, EveryStarterKeepsOneOfItsColourOutsideThePartyForThePowerup) {
    for (const int starter : firstRun::starterIds) {
        editPlayer([&](World& world, Player& player) {
            player.grimoires.clear();
            player.parties.clear();
            firstRun::giveFirstRunSet(world, player, starter);
            player.tutorialFlag = firstRun::partyLesson;
        });
        // The party is changed first, since that moves position 6 into it and so out of reach as
        // food.
        ASSERT_EQ(changeParty(), Code::Success) << starter;
        const Player me = player();
        int colour = 0, feed = -1;
        // The colours are in the master table, which is reached through the world, so the search
        // runs inside an edit and hands its results out by reference.
        server->edit([&](World& world) {
            colour = grimoireRow(world.master, starter)["color"].integer();
            // Only the first ten positions count, and the search ends at the first match. A feed
            // of -1 means none was found.
            for (int position = 0; position < 10 && position < std::ssize(me.grimoires) && feed < 0; ++position) {
                const OwnedGrimoire& owned = me.grimoires[position];
                if (!me.isInParty(owned.seq) &&
                    grimoireRow(world.master, owned.grimoireId)["color"].integer() == colour)
                    feed = position;
            }
        });
        EXPECT_GE(feed, 0) << "starter " << starter;
    }
}

TEST_F(TutorialLessons, TheTutorialDrawNeedsItsFiftyCrystals) {
    editPlayer([](World&, Player& player) {
        player.tutorialFlag = firstRun::gachaDrawn;
        // One crystal short of the price. The refusal must leave the flag as it is, so that the
        // draw can still be made later.
        player.crystals = 49;
    });
    EXPECT_EQ(codeOf("gacha/draw_gacha/"), Code::NotEnoughCrystals);
    EXPECT_EQ(player().tutorialFlag, firstRun::gachaDrawn);
    EXPECT_EQ(player().crystals, 49);
}

}  // namespace
}  // namespace server
