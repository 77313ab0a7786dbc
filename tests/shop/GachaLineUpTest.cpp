// The line-up card of a premium gacha, cycling on the engine's clock.

#include <gtest/gtest.h>

#include "game/shop/gacha/GachaDescriptionLayout.h"
#include "game/shop/gacha/ProfileAnimationNode.h"
#include "tests/support/GameTest.h"

using namespace support;

namespace {

using LineUp = StageTest;

// Every value is text, as in a server reply; std::to_string writes an interval of 3.5 as
// "3.500000". Only the id, the name and the interval differ between entries, so the hp of 2520 is
// the same on each card.
ViewInfoMonsterData* monster(int id, const char* name, double interval) {
    return ViewInfoMonsterData::createWithDictionary({{"color", "1"},
                                                      {"grimoire_id", std::to_string(id)},
                                                      {"grimoire_name", name},
                                                      {"rare", "5"},
                                                      {"hp", "2520"},
                                                      {"attack", "1500"},
                                                      {"heal", "231"},
                                                      {"skill_name", "Rebirth"},
                                                      {"group_skill_name", "Undying Blaze"},
                                                      {"animation_interval", std::to_string(interval)}});
}

// All the rectangles are in world coordinates, so the panel's own position drops out of the
// comparisons. They are taken only after both texts are set, since each text is found by its
// wording.
TEST_F(LineUp, TheDescriptionHangsFromThePanelsTopAndThePeriodStandsAboveItsFoot) {
    auto* panel = show(GachaDescriptionLayout::create());
    ASSERT_NE(panel, nullptr);
    panel->setPosition(120, 300);
    panel->setDescriptionMessage("Three stars or better");
    panel->setLimitedTimeOffer("Until the end of May");
    const engine::Rect frame = game.find(picture("bgi_description.png"))->getWorldBoundingBox();
    const engine::Rect description = game.find(text("Three stars or better"))->getWorldBoundingBox();
    const engine::Rect period = game.find(text("Until the end of May"))->getWorldBoundingBox();
    EXPECT_EQ(panel->getContentSize(), frame.size);
    // The y axis points up, so maxY is the top edge: the description's top lies 10 below the
    // frame's, while the period is placed by its middle, 30 above the frame's foot.
    EXPECT_NEAR(description.maxY(), frame.maxY() - 10, 0.5);
    EXPECT_NEAR(description.midX(), frame.midX(), 0.5);
    EXPECT_EQ(description.size, engine::Size(510, 130));
    EXPECT_NEAR(period.midY(), frame.minY() + 30, 0.5);
    EXPECT_NEAR(period.midX(), frame.midX(), 0.5);
}

// Two of the ten keys that monster() fills are given, and the result is null rather than an entry
// with gaps.
TEST(LineUpEntries, NeedEveryKey) {
    EXPECT_EQ(ViewInfoMonsterData::createWithDictionary({{"color", "1"}, {"grimoire_id", "301"}}), nullptr);
}

TEST_F(LineUp, WaitsEachEntrysIntervalAndThenSwapsAtTheTransition) {
    auto* card = show(ProfileAnimationNode::create({monster(301, "Phoenix Solvane", 3.5), monster(302, "Orrum", 3.5)}));
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->getCurrentMonster()->grimoireId, 301);
    game.wait(3.4);
    EXPECT_EQ(card->getCurrentMonster()->grimoireId, 301) << "the first waits its 3.5 seconds";
    // This brings the clock to 4.0 seconds, half a second past the first interval, by which time
    // the transition must have reached its middle.
    game.wait(0.6);
    EXPECT_EQ(card->getCurrentMonster()->grimoireId, 302) << "and swaps at the transition's middle";
    EXPECT_TRUE(game.shows(text("Orrum")));
    // At 8.3 seconds the second entry's own 3.5 seconds and its transition are over too, so the
    // index has wrapped round to the start.
    game.wait(4.3);
    EXPECT_EQ(card->getCurrentMonster()->grimoireId, 301) << "after the last comes the first";
    // The number is grouped and padded on the left to ten characters: five spaces and "2,520".
    EXPECT_TRUE(game.shows(text("     2,520")));
}

TEST_F(LineUp, OfOneGrimoireSwapsToItselfAndEmptyShowsOnlyThePanel) {
    // The interval of 1 second runs out within the wait of 1.5, so the card has begun a change
    // whose next entry is the same one.
    auto* single = show(ProfileAnimationNode::create({monster(301, "Phoenix Solvane", 1)}));
    game.wait(1.5);
    EXPECT_EQ(single->getCurrentMonster()->grimoireId, 301);
    EXPECT_TRUE(game.shows(text("Phoenix Solvane")));

    // An empty list still gives a node, and the 2.5 seconds let its clock run with no entry to
    // turn to.
    auto* empty = show(ProfileAnimationNode::create({}));
    ASSERT_NE(empty, nullptr);
    game.wait(2.5);
    EXPECT_EQ(empty->getCurrentMonster(), nullptr);
    EXPECT_TRUE(game.shows(picture("bgi_monster_info.png")));
}

}  // namespace
