/*
 * Follows the material spots from the draw of a material to the seconds that charge them. The
 * elapsed seconds live in the shared UserModel: a spot reads them for its charge and a harvest
 * sets them to zero, while MaterialSpotManager adds to them as the game runs and when the app
 * becomes active again. The tests write that list, let time pass or touch a spot, and read the
 * list back. An entry of -1 stands for a spot that does not charge.
 */
#include <gmock/gmock.h>

#include <climits>

#include "game/app/Notifications.h"
#include "game/data/player/UserModel.h"
#include "game/home/title/PackagedMaster.h"
#include "game/home/village/MaterialSpotManager.h"
#include "game/home/village/klinToBase.h"
#include "tests/support/GameTest.h"

using namespace support;
using testing::ElementsAre;

namespace {

class Spots : public StageTest {
protected:
    Spots() { PackagedMaster::installIfNeeded(); }

    std::vector<int> elapsed() const { return user.getMaterialElapsedTimeList(); }

    UserModel& user = *UserModel::getInstance();
};

TEST(SpotDraw, WalksTheRatesInOrderAndLeavesTheRestToTheFirst) {
    // The rolls run from 1 to 100 against the running sum of the rates: in the first table 50, 80
    // and 100, so 51 is past the first and gives 5, and 85 gives 6.
    const MaterialRates whole{{4, 50}, {5, 30}, {6, 20}}, fallingShort{{4, 60.9f}, {5, 30.9f}};
    for (const auto& [roll, material] : {std::pair{1, 4}, {50, 4}, {51, 5}, {80, 5}, {85, 6}, {100, 6}}) {
        EXPECT_EQ(klinToBase::pickMaterial(whole, roll), material) << roll;
    }
    // The fractions are dropped, so the sums are 60 and 90 and not 91.8. Roll 90 still falls to 5,
    // while 91 is past them all and goes to the first material.
    EXPECT_EQ(klinToBase::pickMaterial(fallingShort, 90), 5);
    EXPECT_EQ(klinToBase::pickMaterial(fallingShort, 91), 4);
}

TEST_F(Spots, ATapGivesTheWholeUnitsTimesTheMagnification) {
    // In the first row 1000 / 300 leaves 3 whole units, and the charge is 1000 / (300 * 4) =
    // 0.833. A magnification of 1.5 counts as 2 and gives 6, and one of 0 counts as 1. The 9999
    // seconds stop at the limit of 4 units, and a zero charge time or limit gives nothing instead
    // of dividing by zero.
    const struct {
        int seconds, chargeTime, chargeLimit;
        const char* magnification;
        double charge;
        int items;
    } cases[] = {
        {1000, 300, 4, "1", 0.833, 3}, {1000, 300, 4, "1.5", 0.833, 6}, {540, 180, 5, "0", 0.6, 3},
        {9999, 300, 4, "1", 1, 4},     {299, 300, 4, "1", 0.249, 0},    {1000, 0, 4, "1", 0, 0},
        {1000, 300, 0, "1", 0, 0},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(&row - cases);
        user.initWithData({{"my_materials_spots", engine::Dictionary{{"1", std::to_string(row.seconds)}}},
                           {"material_magnification", row.magnification}});
        const auto stock = std::make_shared<VillageStock>();
        klinToBase* spot = show(klinToBase::create({1, {{2, 100}}, row.chargeTime, row.chargeLimit, stock}));
        bool finished = false;
        spot->setGetFinishCallback([&] { finished = true; });
        EXPECT_NEAR(spot->getCharge(), row.charge, 0.001);

        game.touch(spot);
        // The second touch must not harvest again: the stock holds a single harvest.
        game.touch(spot);
        game.wait(2.4);
        EXPECT_EQ(stock->harvest[2], row.items);
        EXPECT_EQ(finished, row.items > 0);
        // A tap that yields nothing also takes nothing, so the seconds gathered so far stay.
        EXPECT_THAT(elapsed(), ElementsAre(row.items > 0 ? 0 : row.seconds));
        spot->removeFromParent();
    }
}

TEST_F(Spots, AReadySpotsParticleStandsAHundredPointsBelowItsButton) {
    user.initWithData({{"my_materials_spots", engine::Dictionary{{"1", "1000"}}}});
    klinToBase* spot = show(klinToBase::create({1, {{2, 100}}, 300, 4, std::make_shared<VillageStock>()}));
    const engine::Node* particle = spot->getChildByTag(101);
    ASSERT_NE(particle, nullptr);
    // The button stands at the middle of the spot, a fifth of its height up.
    const engine::Size size = spot->getContentSize();
    EXPECT_NEAR(particle->getPositionX(), size.width / 2, 0.01);
    EXPECT_NEAR(particle->getPositionY(), size.height / 5 - 100, 0.01);
    EXPECT_FLOAT_EQ(particle->getScale(), 0.3f);
}

TEST_F(Spots, TheClockChargesOpenSpotsBySecondsUpToTheirMaximum) {
    // Four ticks would bring 898 to 902, but it stops at 900. The 3600 is already past its maximum
    // and is not cut back.
    user.setMaterialElapsedTimeList({898, -1, 0, 3600, 5});
    MaterialSpotManager::sharedInstance()->startMonitoring();
    // Starting twice must not tick twice: the third spot would otherwise reach 8 instead of 4.
    MaterialSpotManager::sharedInstance()->startMonitoring();
    game.wait(4.6);
    EXPECT_THAT(elapsed(), ElementsAre(900, -1, 4, 3600, 5));

    game.skipTime(2);
    game.wait(0.2);
    EXPECT_EQ(elapsed()[2], 5) << "a long frame is one tick";
}

TEST_F(Spots, ChargeOnWhenTheClockIsSetBackOrForward) {
    user.setMaterialElapsedTimeList({10, -1});
    MaterialSpotManager::sharedInstance()->startMonitoring();
    game.wait(0.5);
    game.setClockBy(-365.0 * 86400);
    game.wait(2);
    // 2.5 seconds have run since the start, which makes two ticks, although the clock was set back
    // a year in between.
    EXPECT_THAT(elapsed(), ElementsAre(12, -1));
    game.setClockBy(365.0 * 86400);
    game.wait(1);
    EXPECT_THAT(elapsed(), ElementsAre(13, -1));

    // A hundred seconds away, and the tick that fell due meanwhile.
    game.visitBackground(100, -365.0 * 86400);
    // 13 + 100 + 1 = 114, and the second visit goes on from there to 215. The year by which the
    // clock moves during each visit counts for nothing.
    EXPECT_NEAR(elapsed()[0], 114, 1);
    game.visitBackground(100, 365.0 * 86400);
    EXPECT_NEAR(elapsed()[0], 215, 1);
}

TEST_F(Spots, TimeInTheBackgroundCountsOnceTheClockRunsAndCannotOverflow) {
    const auto comeBackAfter = [](const char* seconds) {
        engine::notifications().post(notice::kDidBecomeActive, seconds);
    };
    user.setMaterialElapsedTimeList({800, -1});
    MaterialSpotManager* clock = MaterialSpotManager::sharedInstance();
    // Before startMonitoring the notification has no effect.
    comeBackAfter("50");
    EXPECT_THAT(elapsed(), ElementsAre(800, -1));

    clock->startMonitoring();
    comeBackAfter("599.6");
    // 599.6 is rounded to 600. The sum passes the 900 at which the ticking clock stops in the test
    // above, so time from the background is not held to that maximum.
    EXPECT_THAT(elapsed(), ElementsAre(1400, -1));
    comeBackAfter("-5000");
    EXPECT_THAT(elapsed(), ElementsAre(1400, -1)) << "time does not run back";
    comeBackAfter("0");
    EXPECT_THAT(elapsed(), ElementsAre(1400, -1));
    user.setMaterialElapsedTimeList({0, -1});
    // More seconds than an int can hold end at INT_MAX instead of wrapping round to a negative
    // number.
    comeBackAfter("99999999999");
    // Spots are numbered from 1: 2 opens the second entry, and 3 is past the end of this list and
    // is ignored without making it longer.
    clock->setMaterialElapsedTime(2, 7);
    clock->setMaterialElapsedTime(3, 7);
    EXPECT_THAT(elapsed(), ElementsAre(INT_MAX, 7));
}

}  // namespace
