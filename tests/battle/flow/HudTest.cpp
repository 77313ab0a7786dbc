/*
 * Checks what the player sees around the board: the time bar, the header's counters, the pooled
 * blade effects and the titles after a perfect turn. Several tests run their steps twice and
 * rotate the window at the end of each round, so the same checks cover portrait and landscape. A
 * turn has to be over before the window is rotated.
 */
#include <gmock/gmock.h>

#include <set>

#include "game/battle/flow/effects/BattleEffectManager.h"
#include "game/battle/flow/hud/BattleHeader.h"
#include "game/battle/flow/hud/BattleTimeBar.h"
#include "tests/support/battle/Battles.h"
#include "tests/support/battle/Strokes.h"

using namespace engine;
using namespace support;

namespace {

using Hud = BattleTest;
using EffectType = BattleEffectManager::EffectType;

TEST_F(Hud, TimeBarFallsAtOnceAndClimbsBackSlowly) {
    startBattle(game);
    BattleTimeBar& bar = *battle().getTimeBar();
    bar.setVisible(true);
    bar.setPercentage(25);
    EXPECT_NEAR(bar.getFillEnd().x, winSize().width / 4, 0.01);

    bar.setPercentage(60);
    // Going up is gradual. The front stays at 25, while the back has moved by one sub-step at 50
    // percent a second; with a sub-step of 0.02 s that would be 26.
    EXPECT_EQ(bar.getFrontPercentage(), 25);
    EXPECT_NEAR(bar.getBackPercentage(), 25 + 50 * battle().getSubStepTime(), 1e-3);
    bar.setVisible(false);
    // Hiding the bar refills the front at once but leaves the back where it was, just above 25.
    EXPECT_EQ(bar.getFrontPercentage(), 100);
    EXPECT_LT(bar.getBackPercentage(), 30);
}

TEST_F(Hud, TimeBarRunsDownWhileAFingerRests) {
    startBattle(game, {.waves = {{sandbag}}, .pattern = "E_crosses", .blocks = 6});
    for (const std::string side : {"portrait", "landscape"}) {
        startTurn(game);
        waitForBlocks(game);
        game.fingerDown({10, 10});
        game.wait(2.5);
        game.screenshot("battle-cutting-" + side);
        // Half the bar is gone after 2.5 s, so a full one lasts about 5 s. The tolerance is 2
        // percent of the window's width.
        EXPECT_NEAR(battle().getTimeBar()->getFillEnd().x, winCenter().x, winSize().width / 50);
        // Across the whole width, at the top of the window.
        for (const Node* bar : battle().getTimeBar()->getChildren()) {
            const Rect box = bar->getWorldBoundingBox();
            EXPECT_NEAR(box.minX(), 0, 0.5) << side;
            EXPECT_NEAR(box.maxX(), winSize().width, 0.5) << side;
            EXPECT_NEAR(box.maxY(), winSize().height, 0.5) << side;
            EXPECT_GT(box.size.height, 0) << side;
        }
        game.fingerUp({10, 10});
        waitForTurn(game);
        ASSERT_TRUE(game.rotate());
    }
}

TEST_F(Hud, CountersStayBesideTheirIconsAsTheyGrow) {
    startBattle(game);
    BattleHeader& header = *battle().getHeader();
    header.SetPointFont(12, 34567);
    for (int turn = 0; turn < 2; ++turn) {
        const Rect icon = game.waitFor("BattleHeaderMana.png")->getWorldBoundingBox();
        // The number has to start where the icon ends, whatever its length, in both orientations.
        EXPECT_NEAR(game.waitFor(text("34567"))->getWorldBoundingBox().origin.x, icon.origin.x + icon.size.width, 0.5);
        ASSERT_TRUE(game.rotate());
        game.wait(0.5);
    }
    header.SetSettingsButtonEnabled(false);
    EXPECT_EQ(game.waitFor("HlSettingOption.png")->getDisplayedColor(), color::Gray);
}

TEST_F(Hud, EffectsAreHandedOutInTurnAndPlayAgain) {
    startBattle(game);
    BattleEffectManager& effects = *BattleEffectManager::GetInstance();
    std::vector<Node*> trails;
    for (int taken = 0; taken < 7; ++taken) trails.push_back(effects.GetEffect(EffectType::SwordTrail).node);
    EXPECT_EQ(std::set(trails.begin(), trails.end()).size(), 6u);
    // Six trails exist, and the seventh request starts again with the first.
    EXPECT_EQ(trails[6], trails[0]);

    for (int use = 0; use < 2; ++use) {
        // The last request returned trails[0], so plain turn order would now give trails[1].
        // Detaching the first trail makes it the next one handed out.
        effects.DetachEffect(trails[0]);
        ASSERT_EQ(effects.GetEffect(EffectType::SwordTrail).node.get(), trails[0]);
        battle().getBattleLayer()->add(trails[0], winCenter());
        game.step(3);
        EXPECT_TRUE(game.shows("Blade/Streak.png"));
        game.wait(0.5);
        // A finished effect leaves its parent by itself, which is what lets the second round add
        // the same node again.
        EXPECT_EQ(trails[0]->getParent(), nullptr);
    }
}

TEST_F(Hud, CelebratesATurnInWhichEveryBlockIsCut) {
    startBattle(game, {.waves = {{sandbag, sandbag, sandbag}}, .patternRows = {{{"block_id", "BAR"}, {"all", 6}}}});
    for (const std::string side : {"portrait", "landscape"}) {
        startTurn(game);
        ASSERT_EQ(cutEveryBlock(game), 3);
        game.waitFor(text("a2"));
        game.step(5);
        game.screenshot("battle-combo-" + side);
        game.waitFor("Titles/Perfect.png");
        game.step(8);
        game.screenshot("battle-perfect-" + side);
        waitForTurn(game);
        // Both titles need time to fade, or the next round would find those of this one.
        game.wait(1);
        EXPECT_FALSE(game.shows(textWith("a2")));
        EXPECT_FALSE(game.shows("Titles/Perfect.png"));
        ASSERT_TRUE(game.rotate());
    }
}

}  // namespace
