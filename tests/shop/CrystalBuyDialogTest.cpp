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
    const auto heightAboveCentre = [&] {
        return game.find(localized("MESSAGE_ERROR_SHORTFALL_CRYSTAL"))->getWorldBoundingBox().midY() - winCenter().y;
    };
    EXPECT_NEAR(heightAboveCentre(), 20, 0.5);
    for (int turn = 0; turn < 2; ++turn) {
        ASSERT_TRUE(game.rotate());
        game.step(2);
        EXPECT_NEAR(heightAboveCentre(), 50, 0.5) << turn;
    }
}

}  // namespace
