/*
 * Tests what surrounds the game's screens: window shapes, turning the device, returning from the
 * background, a lost drawing context, the back key and error reports written offline. The tests
 * act through the host, by turning the window, moving the clock or cutting the network, and then
 * look at what is on screen or what reached the server. Runs that must end before another launch
 * are enclosed in liveAndKill, and the report's file carries over from one run to the next.
 */
#include <gmock/gmock.h>

#include <cstdlib>

#include "game/app/ErrorReportWrapper.h"
#include "game/collection/list/GrimoireListLayer.h"
#include "game/data/files/OVFileUtils.h"
#include "game/home/options/OptionDialogLayer.h"
#include "game/home/shell/MapScene.h"
#include "game/home/title/TitleScene2.h"
#include "game/ui/dialogs/SortBaseDialog.h"
#include "host/Files.h"
#include "tests/support/battle/Battles.h"
#include "tests/support/home/Home.h"
#include "tests/support/home/Startup.h"

using namespace support;
using engine::Point;
using engine::Size;
using engine::winSize;

namespace {

using Shell = PlayerTest;

// Any colour but pure black counts, and alpha is ignored. The point is in design coordinates and
// may lie outside the design, where the borders are.
bool isLit(Game& game, Point point) {
    const engine::Color4 color = game.colorAt(point);
    return color.r + color.g + color.b > 0;
}

TEST_F(Shell, EveryDesignSizeGetsItsPillarsOnceTheSplashHasGone) {
    // Each frame leaves a border across the long side of the design that it chooses, where the pillars stand.
    const struct {
        host::PixelSize frame;
        Size design;
    } cases[] = {
        {{1024, 768}, {960, 640}}, {{1282, 800}, {1136, 640}}, {{768, 1024}, {640, 960}}, {{800, 1282}, {640, 1136}}};

    for (const auto& [frame, design] : cases) {
        SCOPED_TRACE(std::to_string(frame.width) + "x" + std::to_string(frame.height));
        liveAndKill([&] {
            Game& game = launchToTitle({.size = frame});
            game.waitFor<TitleScene2>();
            ASSERT_EQ(winSize(), design);
            // Three places along each border, so that a pillar covering just part of the length is
            // noticed.
            for (const float along : {0.1f, 0.5f, 0.9f}) {
                if (design.width < design.height) {
                    const float y = design.height * along;
                    // An upright design has its borders left and right, a wide one below and
                    // above. For 1024x768, fitting 960 to 1024 pixels makes the window 720 high in
                    // design units, which leaves 40 on each side of the 640; 12 outside is well
                    // within that.
                    EXPECT_TRUE(isLit(game, {-12, y}) && isLit(game, {design.width + 12, y})) << y;
                } else {
                    const float x = design.width * along;
                    EXPECT_TRUE(isLit(game, {x, -12}) && isLit(game, {x, design.height + 12})) << x;
                }
            }
        });
    }
}

TEST_F(Shell, TheMapTurnsWithTheDeviceAndStaysUsable) {
    Game& game = launchToMap();
    // Kept from before the first turn, to compare with the swapped size and then with the size
    // after turning back.
    const Size upright = winSize();

    ASSERT_TRUE(game.rotate());
    game.settle();
    EXPECT_EQ(winSize(), Size(upright.height, upright.width));
    waitForMap(game);
    openSheetItem(game, Tab::Grimoire, "MenuBookShelf.png");
    game.waitFor<GrimoireListLayer>();

    // Turns back with the list open, which must survive the change of layout.
    ASSERT_TRUE(game.rotate());
    game.settle();
    EXPECT_EQ(winSize(), upright);
    EXPECT_TRUE(game.shows(ofType<GrimoireListLayer>()));
}

TEST_F(Shell, ComingBackOnANewDayReturnsToTheTitleOnceAReplyHasSaidSo) {
    Game& game = launchToMap();

    // Back on the same day: the crystals are fetched again and nothing else happens.
    game.visitBackground(60);
    game.settle();
    EXPECT_EQ(server().requests("user/choco/").size(), 1u);
    EXPECT_FALSE(game.shows("MESSAGE_OVERDATE"));

    // Midnight passes in the background. The game only learns of it from the reply that this return brings.
    game.skipTime(24 * 60 * 60);
    game.visitBackground(60);
    game.settle();
    EXPECT_FALSE(game.shows("MESSAGE_OVERDATE"));
    EXPECT_EQ(server().requests("user/choco/").size(), 2u);

    // The next return knows that the day has changed, and starts again from the title.
    game.visitBackground(60);
    game.waitFor("MESSAGE_OVERDATE");
    // Still two: this return leads to the title without fetching the crystals again.
    EXPECT_EQ(server().requests("user/choco/").size(), 2u);
    game.tap(dialogOk);
    game.waitFor<TitleScene2>();
}

/// The share of pixels that differ visibly between two pictures of the same size.
double changedShare(const engine::Image& a, const engine::Image& b) {
    // Both pictures must have the same number of pixels, since one index runs through both. The
    // channel differences are added up: 8 in each of the three gives 24 and does not count, 9 in
    // each gives 27 and does.
    size_t changed = 0;
    for (size_t i = 0; i < a.pixels().size(); ++i) {
        const engine::Color4 x = a.pixels()[i], y = b.pixels()[i];
        if (std::abs(x.r - y.r) + std::abs(x.g - y.g) + std::abs(x.b - y.b) > 24) ++changed;
    }
    return static_cast<double>(changed) / static_cast<double>(a.pixels().size());
}

TEST_F(Shell, ALostContextDrawsTheBattleAgainGroundMeshesAndAll) {
    // Drawing is switched on because the test compares real pixels.
    Game& game = launch({.drawing = true, .emptyScene = true});
    startBattle(game);
    waitForTurn(game);
    const engine::Image before = game.pixels();

    game.loseContext();
    const engine::Image after = game.pixels();

    // Has to stop the test on a mismatch, because changedShare() would otherwise read past the end
    // of the smaller picture.
    ASSERT_EQ(after.pixels().size(), before.pixels().size());
    // One frame passes, so only what moves may differ; a ground or texture that was lost would change far more.
    EXPECT_LT(changedShare(before, after), 0.05);
}

TEST_F(Shell, EachBackPressClosesExactlyOneThing) {
    Game& game = launchToMap();
    openSheetItem(game, Tab::Grimoire, "MenuBookShelf.png");
    game.waitFor<GrimoireListLayer>();
    game.tap("Button/REG.png");
    game.waitFor<SortBaseDialog>();

    game.back();
    // Settling before the checks gives a second layer time to close, so a press that closes too
    // much is caught.
    game.settle();
    EXPECT_FALSE(game.shows(ofType<SortBaseDialog>()));
    EXPECT_TRUE(game.shows(ofType<GrimoireListLayer>()));

    game.back();
    game.settle();
    EXPECT_FALSE(game.shows(ofType<GrimoireListLayer>()));
    waitForMap(game);

    openSheetItem(game, Tab::Menu, "MenuOption.png");
    game.waitFor<OptionDialogLayer>();
    game.back();
    game.settle();
    EXPECT_FALSE(game.shows(ofType<OptionDialogLayer>()));
    EXPECT_TRUE(game.shows(ofType<MapScene>()));
}

TEST_F(Shell, AReportWrittenOfflineIsSentAtTheNextLaunch) {
    const std::filesystem::path reports = files() / "ErrReport";
    liveAndKill([&] {
        Game& game = launchToMap();
        // The network goes before the report is made, so that the report has to stay behind as a
        // file.
        game.host().network().setOnline(false);
        ErrorReportWrapper::create()->sendErrorToServer("OfflineJourney", 1, "written offline");
        game.settle();
        EXPECT_EQ(OVFileUtils::getFiles(reports).size(), 1u);
    });
    // Nothing arrived during the first run, so the single request found later must come from the
    // second launch.
    EXPECT_TRUE(server().requests("backdoor/save_app_error/").empty());

    Game& game = launchToMap();
    game.expectErrorReport("OfflineJourney");
    game.settle();

    const auto sent = server().requests("backdoor/save_app_error/");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_THAT(sent[0].parameters["json"].text(), testing::HasSubstr("written offline"));
    // The file is gone once its report has been sent, so it is not left for another launch to send
    // again.
    EXPECT_TRUE(OVFileUtils::getFiles(reports).empty());
}

}  // namespace
