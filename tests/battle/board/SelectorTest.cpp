/*
 * Checks the queue of coming blocks: how colours are drawn and changed, how the queue is stored
 * and restored, and where scrolling ends. Most tests start a battle from a small pattern, change
 * the queue through its own methods, then compare both the command behind a cell and the number of
 * icons on the screen. The two can differ, since a grey queue keeps its colours but does not show
 * them.
 */
#include <gmock/gmock.h>

#include <set>

#include "game/battle/board/selector/SelectBlockUI4.h"
#include "tests/support/battle/Battles.h"

using namespace engine;
using namespace support;
using testing::ElementsAre;

namespace {

class Selector : public BattleTest {
protected:
    // Fetched anew through the current battle on each call, so a test that uses it has to start a
    // battle first.
    static SelectBlockUI4& queue() { return *battle().getSelectBlockUI(); }
    static const BlockCommand& cell(int index) { return queue().getCells()[index]->command; }
    static int shownCells(const std::string& word) {
        return static_cast<int>(picture("SelectorIcon_" + word + ".png").all().size());
    }
};

TEST_F(Selector, DrawsOnlyTheFloorsColours) {
    BattleModel* model = BattleModel::create();
    const auto drawn = [&](std::vector<int> unused) {
        model->setObstructiveAttributes(std::move(unused));
        std::set<int> colors;
        // A hundred draws collect the distinct colours in a sorted set. With 2, 3 and 7 barred, 1,
        // 4 and 5 are left; with 1 to 5 all barred, the draw still has to return something and
        // gives 1.
        for (int draw = 0; draw < 100; ++draw) colors.insert(GetRandomBlokColor(model));
        return colors;
    };
    EXPECT_THAT(drawn({2, 3, 7}), ElementsAre(1, 4, 5));
    EXPECT_THAT(drawn({1, 2, 3, 4, 5}), ElementsAre(1));
}

TEST_F(Selector, RecoloursCellsAndHidesTheirColours) {
    startBattle(game, {.patternRows = {{{"block_id", "BAR"}, {"heart", 1}}}});
    EXPECT_EQ(cell(49), (BlockCommand{.ability = kAbilityHeart, .color = kColorPink}));
    queue().SaveTmpBlockKindArray();
    queue().ChangeBlockKindFirst(kColorRed, 2);
    // The queue has 50 cells, so index 50 is one past the end and must change nothing: the count
    // of red icons stays at the two that the line before made. Recolouring also takes away the
    // heart ability.
    queue().ChangeBlockKindIndex(kColorRed, 50);
    EXPECT_EQ(cell(1), (BlockCommand{.ability = 0, .color = kColorRed}));
    EXPECT_EQ(shownCells("red"), 2);

    queue().SetAllGray(true);
    queue().ChangeBlockKind(kColorRed, kColorBlue);
    EXPECT_EQ(shownCells("blue") + shownCells("heart"), 0);
    queue().SetAllGray(false);
    EXPECT_EQ(shownCells("blue"), 2);

    queue().LoadTmpBlockKindArray();
    // Both cells held the same pink heart when the copy was taken, so they are equal again once it
    // is loaded.
    EXPECT_EQ(cell(1), cell(49));
}

TEST_F(Selector, RefusesAColourThatNoBlockHas) {
    startBattle(game, {.patternRows = {{{"block_id", "BAR"}}}});
    queue().ChangeBlockKindFirst(kColorRed, 3);
    // The pattern names no colour, so cells beyond the three may be red as well; the counts are
    // measured here and compared later.
    const int reds = shownCells("red"), blues = shownCells("blue");
    for (const int color : {int{kColorNone}, int{kColorRainbow}, 9, -1}) {
        queue().ChangeBlockKindIndex(color, 0);
        queue().ChangeBlockKind(kColorRed, color);
        EXPECT_EQ(cell(0), (BlockCommand{.color = kColorRed})) << color;
        EXPECT_EQ(cell(2), (BlockCommand{.color = kColorRed})) << color;
    }
    EXPECT_EQ(shownCells("red"), reds);
    EXPECT_EQ(shownCells("question"), 0);
    queue().ChangeBlockKind(kColorRed, kColorFiller);
    EXPECT_EQ(shownCells("question"), reds) << "the colourless cell is one that a shot can hold";
    EXPECT_EQ(shownCells("blue"), blues);
}

TEST_F(Selector, RestoresItsQueueAndItsRainbows) {
    startBattle(game,
                {.scenario = 6, .patternRows = {{{"block_id", "BAR"}, {"all", 1}}, {{"block_id", "BAR"}, {"all", 6}}}});
    Array saved = queue().CreateSelectBlockDataToCCArray();
    ASSERT_EQ(saved.size(), 50u);
    // A known entry with an ability takes the first place, so the round trip covers more than what
    // the pattern produced.
    saved.front() = Dictionary{{"color", "3"}, {"shape", "0"}, {"ability", "1"}};

    SelectBlockUI4* restored = SelectBlockUI4::create();
    restored->CreateSelectBlockDataFromCCArray(saved);
    EXPECT_EQ(restored->CreateSelectBlockDataToCCArray(), saved);
    EXPECT_EQ(restored->CreateEventBlocks("RandomEvent_1_3P.xml", true).front().command.color, kColorRainbow);
    EXPECT_EQ(restored->CreateEventBlocks("RandomEvent_1_3P.xml", false).front().command.color, kColorFiller);

    // With 1 to 4 barred just one colour is left to draw, which makes the redraw of a bad value
    // predictable. The list also holds a single entry, and the queue must still fill up to 50
    // cells.
    battle().GetBattleModelPtr()->setObstructiveAttributes({1, 2, 3, 4});
    for (const char* color : {"99", "0", "8", "-3", "x"}) {
        restored->CreateSelectBlockDataFromCCArray({Dictionary{{"color", color}, {"shape", "0"}, {"ability", "0"}}});
        EXPECT_EQ(restored->getCells().size(), 50u);
        EXPECT_EQ(restored->getCells().front()->command.color, kColorPurple) << color << " is drawn again";
    }
}

TEST_F(Selector, EndsAtTheLastCell) {
    startBattle(game, {.pattern = "A_bars", .blocks = 4});
    for (int tap = 0; tap < 48; ++tap) game.tap(picture("SelectorUp.png").nth(1));
    game.step(2);
    // Four blocks are selected at a time, so the last possible start is 50 - 4 = 46, although 48
    // taps were made.
    EXPECT_EQ(queue().getFirstSelected(), 46);
    EXPECT_EQ(queue().CreateEventBlocks("RandomEvent_1_6P.xml", true).size(), 4u);
    EXPECT_EQ(queue().CreateEventBlocks("RandomEvent_1_6P.xml", false).size(), 6u);
}

TEST_F(Selector, GivesWayToTheCriticalBanner) {
    startBattle(game);
    queue().CreateStraightEffect();
    game.wait(0.6);
    game.screenshot("battle-critical-banner");
    EXPECT_FALSE(game.shows("SelectFrame.png"));
    // A lock set while the banner is up must not bring the frame back early. It shows afterwards,
    // when the frame returns in its grey form.
    queue().SetScrollLock(true);
    EXPECT_FALSE(game.shows("SelectFrame_Gray.png"));
    queue().EndAndDestroyStraight();
    game.waitUntilGone("SlashBall/Banner.png", 1);
    EXPECT_TRUE(game.shows("SelectFrame_Gray.png"));
}

}  // namespace
