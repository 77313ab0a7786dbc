/*
 * Runs one battle against the live queue of waiting blocks: drags and taps scroll it, a lock holds
 * it still, a shot takes the four cells in the frame, and new cells then fill up its end. The
 * helpers read the battle in progress, so a battle must be started before any of them is called.
 * Each step starts from the scroll position the last one left.
 */
#include <gmock/gmock.h>

#include "game/battle/board/selector/SelectBlockUI4.h"
#include "tests/support/battle/Battles.h"

using namespace engine;
using namespace support;

namespace {

using BoardQueue = BattleTest;

SelectBlockUI4& queue() {
    return *battle().getSelectBlockUI();
}

std::vector<int> queuedColors() {
    std::vector<int> colors;
    for (const auto& cell : queue().getCells()) colors.push_back(cell->command.color);
    return colors;
}

void dragQueue(Game& game, float distance) {
    const Point middle = centerOf(queue().getBackground());
    game.drag(middle - Point(distance / 2, 0), middle + Point(distance / 2, 0));
    game.wait(0.5);
}

TEST_F(BoardQueue, ShootsTheCellsThatAreScrolledIntoTheFrame) {
    startBattle(game, {.waves = {{sandbag}}, .pattern = "A_bars", .blocks = 4});
    game.screenshot("battle-queue-portrait");
    dragQueue(game, 200);
    EXPECT_EQ(queue().getFirstSelected(), 0);
    // The drag to the right left the queue at cell 0, its near end, so this one counts from there.
    dragQueue(game, -330);
    EXPECT_EQ(queue().getFirstSelected(), 4);
    game.tap(picture("SelectorUp.png").nth(0));
    game.step();
    EXPECT_EQ(queue().getFirstSelected(), 3);
    EXPECT_TRUE(battle().is(BattleState::Wait)) << "scrolling shoots nothing";

    queue().SetScrollLock(true);
    dragQueue(game, -330);
    game.tap(picture("SelectorUp.png").nth(1));
    EXPECT_EQ(queue().getFirstSelected(), 3);
    EXPECT_TRUE(game.logged("playing effect sounds/EDGE_SE13_L"));
    queue().SetScrollLock(false);

    // Copied before the turn starts, because the shot takes cells out of the queue.
    std::vector<int> colors = queuedColors();
    startTurn(game);
    std::vector<int> shot;
    for (const BlockData& block : battle().getShotBlocks()) shot.push_back(block.command.color);
    // The range is half open: cells 3, 4, 5 and 6 are shot, the first being the one the scrolling
    // stopped at.
    EXPECT_EQ(shot, std::vector(colors.begin() + 3, colors.begin() + 7));
    game.wait(1.5);
    game.screenshot("battle-shot-portrait");

    waitForTurn(game);
    game.waitUntil("the new cells are in", [] { return !queue().IsSetBlock(); });
    colors.erase(colors.begin() + 3, colors.begin() + 7);
    const std::vector<int> refilled = queuedColors();
    ASSERT_EQ(refilled.size(), 50u);
    // Of the 50 cells the first 46 are the old ones in their old order, so the four new ones
    // joined at the end.
    EXPECT_EQ(std::vector(refilled.begin(), refilled.begin() + 46), colors);

    ASSERT_TRUE(game.rotate());
    game.wait(0.5);
    game.screenshot("battle-queue-landscape");
    EXPECT_NEAR(centerOf(queue().getCells()[3]->sprite).x, winCenter().x - 120, 0.5);
    dragQueue(game, -170);
    EXPECT_EQ(queue().getFirstSelected(), 5);
    startTurn(game);
    game.wait(1.2);
    game.screenshot("battle-shot-landscape");
}

}  // namespace
