/*
 * Drives a battle through simulated frames and finger input and checks which phases a turn passes
 * through and what it costs. A test starts a battle, waits for the turn to open, lets it run or
 * touches the board, and then reads the state, the cutting clock and the turn counters from the
 * battle itself. Checks on a running turn have to come before waitForTurn, which carries the game
 * on past it.
 */
#include <gmock/gmock.h>

#include "game/battle/board/BlockManager.h"
#include "game/battle/board/selector/SelectBlockUI4.h"
#include "game/battle/flow/hud/BattleTimeBar.h"
#include "game/battle/flow/scene/ScreenInterferenceLayer.h"
#include "game/battle/units/enemies/EnemyManager.h"
#include "game/battle/units/party/PlayerManager.h"
#include "tests/support/battle/Battles.h"

using namespace engine;
using namespace support;
using testing::ElementsAre;

namespace {

/// No shot passes this corner.
constexpr Point kEmptyCorner{4, 4};

using Turn = BattleTest;

TEST_F(Turn, UntouchedItRunsFromTheShotStraightToTheAttacks) {
    startBattle(game, {.waves = {{sandbag}, {sandbag}}});
    startTurn(game);
    EXPECT_EQ(battle().getShotBlocks().size(), 3u);
    EXPECT_FALSE(game.rotate());

    std::set<BattleState> seen;
    // The comma discards what insert returns, so the lambda notes the state at each poll and ends
    // the wait on Wait alone.
    game.waitUntil("the turn's end", [&] { return seen.insert(battle().getState()), battle().is(BattleState::Wait); });
    EXPECT_FALSE(seen.contains(BattleState::Puzzle));
    EXPECT_TRUE(seen.contains(BattleState::BattlePlayer));
    EXPECT_EQ(battle().DebugGetCurrentTurn(), 1);
    EXPECT_EQ(battle().DebugGetCurrentBossTurn(), 0);

    waitForTurn(game);
    EXPECT_EQ(BattleModel::load()->battleTurn, 1);
    EXPECT_TRUE(game.rotate());
    game.step(2);
    EXPECT_FALSE(battle().isPortrait());
    // A lone enemy stands in the middle of the screen, so its x shows whether the layout has
    // followed the rotation.
    EXPECT_EQ(enemyManager().getEnemies()[0]->data.sprite->getPositionX(), winCenter().x);
}

TEST_F(Turn, TheClockRunsOnlyUnderAFingerAndEndsTheCutting) {
    startBattle(game, {.waves = {{sandbag}}});
    startTurn(game);
    game.fingerDown(kEmptyCorner);
    game.step(31);
    EXPECT_TRUE(battle().is(BattleState::Puzzle));
    EXPECT_TRUE(battle().getTimeBar()->isVisible());
    // One sub-step of the frame in which the finger came down, and seven of each since.
    EXPECT_EQ(battle().clock().getTick(), 1 + 30 * 7);

    game.fingerUp(kEmptyCorner);
    game.step(3);
    EXPECT_TRUE(battle().is(BattleState::Shoot));
    // With the finger up the clock must stand still: three more frames leave this reading as it
    // was.
    const int used = battle().clock().getTick();
    game.step(3);
    EXPECT_EQ(battle().clock().getTick(), used);

    game.fingerDown(kEmptyCorner);
    // The finger stays down here, so it is the clock that ends the cutting, one tick past its
    // budget.
    waitForState(game, BattleState::PuzzleReplay, 5);
    EXPECT_EQ(battle().clock().getTick(), CuttingClock::kDefaultBudget + 1);
    game.fingerUp(kEmptyCorner);
    waitForTurn(game);
    EXPECT_EQ(battle().DebugGetCurrentBossTurn(), 1);
}

TEST_F(Turn, ACriticalShotIsFreeAndBorrowsAPatternForALevelWithoutOne) {
    startBattle(game, {.waves = {{sandbag}}});
    playerManager().SetCriticalComboCount(20);
    playerManager().CheckCCGageEvent();
    battle().SetCriticalEvent(0);
    playerManager().RunCriticalShoot();
    waitForState(game, BattleState::Shoot, 5);
    EXPECT_TRUE(battle().isCriticalShot());
    // An empty list would let the loop below pass without checking a block, so the test stops here
    // instead.
    ASSERT_FALSE(battle().getShotBlocks().empty());
    for (const BlockData& block : battle().getShotBlocks()) {
        EXPECT_FALSE(isCrossShape(block.command.shape) || block.command.shape == kShapeFree) << "not taught yet";
    }

    waitForTurn(game);
    // Free means that the shot counts as no turn and earns the first member no skill point.
    EXPECT_EQ(battle().DebugGetCurrentTurn(), 0);
    EXPECT_EQ(playerManager().getMembers()[0]->data.skill.point, 0);
}

TEST_F(Turn, SmokeCoversTheBoardWhileThePartySuffersInterference) {
    // Edits the master row of the same skill_id 10 that the enemy below carries, with an effect of
    // two turns.
    const auto blotAtOnce = [](server::Master& master) {
        changeRows(master, "monster_skills", {{"skill_id", 10}},
                   {{"sp_effect", 10}, {"effect_value", 99}, {"effect_turn", 2}});
    };
    startBattle(
        game, {.waves = {{{{"hp", 99999}, {"attack", 1}, {"skill_id", 10}, {"speed", 50}}}}, .editMaster = blotAtOnce});
    startTurn(game);
    game.wait(0.5);
    EXPECT_NE(game.find<ScreenInterferenceLayer>(), nullptr);

    // Three turns outlast the effect's two, so the smoke must be gone.
    for (int turn = 0; turn < 3; ++turn) passTurn(game);
    EXPECT_EQ(game.find<ScreenInterferenceLayer>(), nullptr);
}

}  // namespace
