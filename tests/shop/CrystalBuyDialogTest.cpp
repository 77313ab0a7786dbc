/*
 * Checks where the crystal prompt's message stands and which button its two callbacks receive.
 */
#include "game/shop/spending/CrystalBuyDialog.h"
#include "game/ui/text/LocalizedString.h"
#include "tests/support/GameTest.h"

using namespace engine;
using namespace support;

namespace {

using CrystalPrompt = StageTest;

TEST_F(CrystalPrompt, ItsMessageStandsHigherOnceTheWindowHasTurned) {
    show(CrystalBuyDialog::create({}, {}));
    game.settle();
    // Both positions are read anew at each call, because turning the window moves the centre as
    // well as the message.
    const auto heightAboveCentre = [&] {
        return game.find(localized("MESSAGE_ERROR_SHORTFALL_CRYSTAL"))->getWorldBoundingBox().midY() - winCenter().y;
    };
    EXPECT_NEAR(heightAboveCentre(), 20, 0.5);
    // The second turn brings the window back to its first orientation, yet the message stays at 50
    // and does not return to 20.
    for (int turn = 0; turn < 2; ++turn) {
        ASSERT_TRUE(game.rotate());
        game.step(2);
        EXPECT_NEAR(heightAboveCentre(), 50, 0.5) << turn;
    }
}

TEST_F(CrystalPrompt, EachAnswerNamesItsButtonAndTheBackKeyNone) {
    std::vector<MenuItem*> bought, cancelled;
    show(CrystalBuyDialog::create([&](MenuItem* button) { bought.push_back(button); },
                                  [&](MenuItem* button) { cancelled.push_back(button); }));
    game.settle();
    ASSERT_TRUE(DialogLayer::passBackKeyToTopDialog());
    // The back key counts as a cancel but passes a null button, so a cancel callback must check
    // before using it.
    ASSERT_EQ(cancelled, std::vector<MenuItem*>{nullptr});
    EXPECT_TRUE(bought.empty());
    // The prompt does not close itself.
    game.tap(dialogNo);
    game.tap(dialogYes);
    ASSERT_EQ(cancelled.size(), 2u);
    ASSERT_NE(cancelled[1], nullptr);
    EXPECT_EQ(cancelled[1]->getTag(), DialogButton::First);
    ASSERT_EQ(bought.size(), 1u);
    EXPECT_EQ(bought[0]->getTag(), DialogButton::Second);
}

}  // namespace
