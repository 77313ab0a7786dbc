/*
 * Checks the power-up rules and the windows that announce a level gained. The rules are plain
 * functions, tested on records alone: experience, cost, the list of sacrifices and the width of
 * the bar. The windows run on a stage, where a test hands over the record before and after, starts
 * the title animation and then follows the window's state from title to board while it taps or
 * rotates.
 */
#include <gmock/gmock.h>

#include "game/collection/levelup/LevelupWindowLayer.h"
#include "game/collection/powerup/PowerupRules.h"
#include "tests/support/GameTest.h"

using namespace engine;
using namespace support;

namespace {

GrimoireModel* grimoire(int seq, ColorAttribute color, int gain = 0, int level = 1) {
    GrimoireModel* model = GrimoireModel::create();
    model->setSeqNo(seq);
    model->setColorAttr(color);
    model->setGainExperience(gain);
    model->setLevel(level);
    return model;
}

TEST(PowerupRules, PreviewTheGainAndTheCost) {
    // A plain TEST has no stage fixture behind it, so the test opens its own pool for the records
    // it creates.
    const AutoreleasePool pool;
    const GrimoireModel* base = grimoire(1, kColorRed, 0, 30);
    // A sacrifice of the base's own colour gives half as much again, rounded down: 15 becomes 22
    // and 300 becomes 450. A blue one gives a red base just its 15.
    const struct {
        ColorAttribute color;
        int gain, expected;
    } cases[] = {{kColorRed, 15, 22}, {kColorRed, 300, 450}, {kColorBlue, 15, 15}, {kColorRed, 0, 0}};
    for (const auto& [color, gain, expected] : cases) {
        EXPECT_EQ(powerup::experienceGain(*base, *grimoire(2, color, gain)), expected) << gain;
    }
    // The price of one sacrifice depends on the base alone: 3,000 at level 30, so five cost
    // 15,000.
    EXPECT_EQ(5 * powerup::manaCost(*base), 15'000);
}

TEST(PowerupRules, SendTheSacrificesInTheOrderOfTheList) {
    const AutoreleasePool pool;
    const RefVector<GrimoireModel> owned{grimoire(1203, kColorRed), grimoire(7, kColorRed), grimoire(1188, kColorRed)};
    // The choice names 1188 first, but the string follows the owned list; the unchosen 7 is left
    // out, and no choice gives an empty string.
    EXPECT_EQ(powerup::sacrificeString(owned, {owned[2], owned[0]}), "1203,1188");
    EXPECT_EQ(powerup::sacrificeString(owned, {}), "");
}

TEST(PowerupRules, FillTheBarWithoutDividingByNothing) {
    // Half of the experience needed gives half of 225 / 100, which is 1.125. Having 90 of 60 stops
    // at the full 2.25, and a zero in either divisor gives 0 instead of infinity.
    EXPECT_FLOAT_EQ(powerup::normalizeBarWidth(100, 225, 30, 60), 1.125f);
    EXPECT_FLOAT_EQ(powerup::normalizeBarWidth(100, 225, 90, 60), 2.25f);
    EXPECT_FLOAT_EQ(powerup::normalizeBarWidth(100, 225, 30, 0), 0);
    EXPECT_FLOAT_EQ(powerup::normalizeBarWidth(0, 225, 30, 60), 0);
}

using LevelupWindow = StageTest;

TEST_F(LevelupWindow, IgnoresTapsWhileItMovesAndCallsItsOwnerOnce) {
    Ref<GrimoireModel> before = grimoire(1, kColorRed), after = grimoire(1, kColorRed);
    before->setSkillCost(3);
    after->setSkillCost(3);
    after->setSkillLevel(4);
    before->setSkillLevel(1);
    int calls = 0;
    // The Ref keeps the window alive after it has left the stage, when the test still holds it.
    const Ref<SkillLevelupWindowLayer> window = show(SkillLevelupWindowLayer::create());
    window->setSelectedModel(after);
    window->setBeforeSelectedModel(before);
    window->setTarget([&](int) { ++calls; });
    window->startTitleAnimating();

    // Taps while the title or the board moves do nothing: the board comes after two steps however often one taps.
    for (int tap = 0; tap < 40 && window->getState() != LevelupWindowLayer::State::Board; ++tap) {
        // Forty rounds of 0.05 seconds bound the loop to about two seconds, so a window that never
        // reaches its board fails the assertion below instead of hanging the test.
        game.touch(winSize().center());
        game.wait(0.05);
    }
    ASSERT_EQ(window->getState(), LevelupWindowLayer::State::Board);
    // The state already reads Board while the board is still moving, so the positions measured
    // below have to wait for isBusy() to clear.
    game.waitUntil("the board is still", [&] { return !window->isBusy(); });
    // Skill level 1 costs all three points; skill level 4 costs none, shown as it is.
    EXPECT_THAT(game.texts(), testing::IsSupersetOf({"1", "4", "3", "0"}));
    // The figures' boxes are centred on their places, so the new level ends at 389 + 256 / 2 on the board, in line
    // with the level window's figures.
    const Node* board = game.find(picture("stateless/Base/StatusBord.png"));
    ASSERT_TRUE(board);
    const Rect level = game.find(text("4").in(window.get()))->getWorldBoundingBox();
    EXPECT_NEAR(level.maxX(), board->convertToWorldSpace({389 + 128, 224}).x, 1);
    EXPECT_NEAR(level.midY(), board->convertToWorldSpace({389 + 128, 224}).y, 1);
    EXPECT_EQ(calls, 0);
    // The first touch closes the window; the second comes straight after it and must not call the
    // owner again.
    game.touch(winSize().center());
    game.touch(winSize().center());
    game.wait(1);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(game.shows(ofType<SkillLevelupWindowLayer>()));
}

TEST_F(LevelupWindow, ShadesNothingAroundItsBoard) {
    const Ref<LevelupWindowLayer> window = show(LevelupWindowLayer::create());
    // Searches inside the window only, so a shade elsewhere on the stage would not count.
    EXPECT_FALSE(game.find(ofClass("engine::LayerColor").in(Query(window.get()))));
}

TEST_F(LevelupWindow, ItsTitleFollowsTheWindowWhenItTurns) {
    Ref<GrimoireModel> before = grimoire(1, kColorRed), after = grimoire(1, kColorRed);
    after->setLevel(5);
    const Ref<LevelupWindowLayer> window = show(LevelupWindowLayer::create());
    window->setSelectedModel(after);
    window->setBeforeSelectedModel(before);
    window->startTitleAnimating();
    game.waitUntil("the title is up", [&] { return window->getState() == LevelupWindowLayer::State::Title; });
    // Rotates before measuring: pass 0 checks the turned window, pass 1 the window turned once
    // more. The two steps let the layout follow.
    for (int turn = 0; turn < 2; ++turn) {
        game.rotate();
        game.step(2);
        // The title stands 40 above the middle, upright or on its side.
        const Rect title = game.find(picture("view/LevelUp/Title.png"))->getWorldBoundingBox();
        EXPECT_NEAR(title.midX(), winSize().width / 2, 1) << turn;
        EXPECT_NEAR(title.midY(), winSize().height / 2 + 40, 1) << turn;
    }
}

}  // namespace
