/*
 * Takes the application through launch, surface changes, a visit to the background, a lost context
 * and its end, and compares what the engine and the listeners report with fixed expectations.
 * Launching starts the game inside the test, while LifeCycle tests find game and recorder ready. A
 * notification is heard only if recorder->observe() named it beforehand, so each test subscribes
 * before it causes the event.
 */
#include "game/app/AppDelegate.h"
#include "game/app/PostDrawFunc.h"
#include "game/app/platform/DeviceScreenUtil.h"
#include "tests/app/AppTest.h"

using namespace engine;
using host::callNative;
using support::Game;

using Launching = support::GameTest;
using LifeCycle = AppTest;

TEST_F(Launching, ChoosesTheDesignSizeAndSetsUpTheEngine) {
    Game& game = launch({.size = {1280, 800}, .language = "ko"});
    game.waitFor(support::ofClass("TitleScene2"));  // The splash has a design size of its own.

    EXPECT_EQ(winSize(), Size(960, 640));
    EXPECT_EQ(currentLanguage(), Language::Korean);
    EXPECT_EQ(static_cast<int>(targetPlatform()), 3);
    EXPECT_DOUBLE_EQ(director().getAnimationInterval(), 1.0 / 30);
    const std::string files = game.files();
    EXPECT_THAT(fileUtils().getSearchPaths(),
                ElementsAre("", files + "/DAT080/", files + "/DAT020/", files + "/DAT110/"));
}

TEST_F(LifeCycle, ASurfaceChangeChoosesTheDesignSizeAgain) {
    // The aspect ratio decides: 1280x800 is exactly 1.6 and still gets 960 points, while 1282x800
    // is just above and gets 1136. A square frame counts as landscape.
    const struct {
        host::PixelSize frame;
        Size design;
    } cases[] = {{{1280, 800}, {960, 640}},
                 {{1282, 800}, {1136, 640}},
                 {{1080, 1920}, {640, 1136}},
                 {{768, 1024}, {640, 960}},
                 {{500, 500}, {960, 640}}};
    recorder->observe("NOTICE_ORIENTATION_CHANGED");

    for (const auto& [frame, design] : cases) {
        game.resize(frame);
        // Repeating the same size must stay silent, so the two calls together leave a single
        // notice.
        game.resize(frame);

        EXPECT_EQ(winSize(), design) << frame.width << "x" << frame.height;
        // The comparison is strict: 1136 + 640 = 1776 is long, 960 + 640 = 1600 is not.
        EXPECT_EQ(DeviceScreenUtil::isLongScreen(), design.width + design.height > 1600);
        EXPECT_EQ(recorder->take().size(), 1u);
    }
}

TEST_F(LifeCycle, TheDeviceDoesNotTurnWhileTheOrientationIsFixed) {
    DeviceScreenUtil::setScreenOrientationFixed(true);
    EXPECT_FALSE(game.rotate());
    EXPECT_EQ(winSize(), Size(640, 1136));

    DeviceScreenUtil::setScreenOrientationFixed(false);
    EXPECT_TRUE(game.rotate());
    EXPECT_EQ(winSize(), Size(1136, 640));
}

TEST_F(LifeCycle, TellsHowLongTheAppWasInTheBackground) {
    for (const char* name : {"applicationDidEnterBackground", "event_come_to_background",
                             "applicationWillEnterForeground", "applicationDidBecomeActive"}) {
        recorder->observe(name);
    }

    game.visitBackground(90);

    using testing::StartsWith;
    // The first two carry no payload, so the recorder writes their bare names. The last is matched
    // by its prefix, which leaves its fraction open.
    EXPECT_THAT(recorder->heard,
                ElementsAre("applicationDidEnterBackground", "event_come_to_background",
                            "applicationWillEnterForeground 90.000000", StartsWith("applicationDidBecomeActive 90.")));
    EXPECT_FALSE(director().isPaused());
}

TEST_F(LifeCycle, BecomingActiveArrivesOnceEvenAcrossASceneChange) {
    recorder->observe("applicationDidBecomeActive");
    callNative(ACTIVITY_NATIVE(notifyApplicationDidBecomeActive));
    callNative(ACTIVITY_NATIVE(notifyApplicationDidBecomeActive));
    director().replaceScene(Scene::create());

    // Both native calls are already waiting when the scene is replaced. The first step tells
    // nobody, the second tells listeners once, and later steps add nothing.
    game.step();
    EXPECT_THAT(recorder->heard, IsEmpty());
    game.step();
    EXPECT_EQ(recorder->heard.size(), 1u);
    game.step(5);
    EXPECT_EQ(recorder->heard.size(), 1u);
}

TEST_F(LifeCycle, ALostContextKeepsTheApplicationAndThePicture) {
    game.resize({768, 1024});
    show(Sprite::create("stateless/Base/PillarLeftForIPad.jpg"))->setPosition(winCenter());
    const Image before = game.pixels();
    const AppDelegate* application = AppDelegate::shared();
    const Scene* scene = director().getRunningScene();
    recorder->observe("event_come_to_foreground");

    game.loseContext();

    EXPECT_EQ(recorder->heard.size(), 1u);
    EXPECT_EQ(AppDelegate::shared(), application);
    EXPECT_EQ(director().getRunningScene(), scene);
    EXPECT_TRUE(game.pixels() == before);
}

TEST_F(LifeCycle, PillarsFillTheBorderAndNothingElse) {
    const auto isLit = [this](Point point) {
        const Color4 color = game.colorAt(point);
        return color.r + color.g + color.b > 0;
    };

    game.resize({768, 1024});
    // 1024 pixels show 960 points, so 768 pixels show 720. That leaves 40 points on each side of
    // the 640 wide design, and -35 and 675 lie near the outer edges.
    for (const float y : {2, 480, 958}) {
        EXPECT_TRUE(isLit({-35, y}) && isLit({-12, y}) && isLit({652, y}) && isLit({675, y})) << y;
        EXPECT_FALSE(isLit({2, y}) || isLit({638, y})) << y;
    }
    game.rotate();
    for (const float x : {2, 480, 958}) {
        EXPECT_TRUE(isLit({x, -35}) && isLit({x, -12}) && isLit({x, 652}) && isLit({x, 675})) << x;
        EXPECT_FALSE(isLit({x, 2}) || isLit({x, 638})) << x;
    }
    EXPECT_EQ(winSize(), Size(960, 640));

    // The same point was lit in the loop above, so the splash flag alone turns the border dark.
    PostDrawFunc::create()->setIsSplash(true);
    EXPECT_FALSE(isLit({480, -12}));
}

TEST_F(LifeCycle, EndingTheDirectorFinishesTheActivity) {
    director().end();
    game.step();
    EXPECT_TRUE(game.hasQuit());
}
