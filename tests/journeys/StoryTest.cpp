/*
 * Plays the first floor's story through the helper choice and checks its lines, its music and its
 * report to the server. reach has to seed the player before a launch; enterFloor then starts the
 * pending story, readLine and readOn tap through it, and waitUntilDone returns to the map once the
 * ScriptPlayer is gone. What has been told is kept on the server, so the tests look there as well
 * as at the screen.
 */
#include <gmock/gmock.h>

#include "game/script/story/StoryHandler.h"
#include "game/social/helpers/SelectHelperLayer.h"
#include "game/ui/audio/AudioManager.h"
#include "server/script/Stories.h"
#include "tests/support/home/Home.h"
#include "tests/support/home/Startup.h"
#include "tests/support/script/Reading.h"

namespace {

using namespace engine;
using namespace support;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

constexpr char kReport[] = "story/update_status/";

class Story : public PlayerTest {
protected:
    void reach(int scenario) {
        editPlayer([&](server::World& world, server::Player& player) {
            if (scenario > 0) clearMainRoad(world, player, scenario);
            server::openStories(world, player);
        });
    }

    /// Taps the floor, whose helper choice plays the floor's pending stories over the map.
    static void enterFloor(Game& game, int dungeonId, int layerId) {
        tapFloor(game, dungeonId, layerId);
        game.waitFor<SelectHelperLayer>();
    }

    // Looks at this one moment without waiting, so call it after enterFloor has seen the helper
    // choice.
    static bool playsAStory() { return !ofType<ScriptPlayer>().all().empty(); }

    /// Until the helper choice has heard of the end of its last story, and then back to the map.
    static void waitUntilDone(Game& game) {
        game.waitUntilGone(ofType<ScriptPlayer>());
        game.settle();
        leaveFloor(game);
    }

    static void leaveFloor(Game& game) {
        game.back();
        waitForMap(game);
    }

    static std::string music() { return AudioManager::getInstance()->getPlayingBGMName(); }
};

TEST_F(Story, IsTappedThroughAndTurnedWithoutLosingALine) {
    reach(0);
    Game& game = launchToMap();
    const std::string mapMusic = music();
    enterFloor(game, 1, 1);

    // The touch has to land while the line is still typing: it then completes the line instead of
    // leaving it, and the shorter text kept here proves that it did.
    game.waitUntil("the typing to begin", [] { return !currentLine().empty(); });
    const std::string begun = currentLine();
    game.touch(winCenter());
    EXPECT_EQ(waitForLine(game), "Whisperleaf Forest. The leaves here used to tell travellers the way.");
    EXPECT_LT(begun.size(), currentLine().size());
    EXPECT_TRUE(game.shows("BG_Forest.jpg") && game.shows("Heroine_N_N.png"));
    EXPECT_EQ(music(), "sounds/Tale");
    game.screenshot("story_portrait");
    readLine(game);

    game.waitFor(textWith("You listen. All"));
    // The turn comes in the middle of this line and must neither cut it nor skip it. The second
    // turn meets a finished line, which readOn then still finds as its first.
    ASSERT_TRUE(game.rotate());
    EXPECT_THAT(readLine(game), testing::EndsWith("can say is “um”."));
    EXPECT_THAT(waitForLine(game), HasSubstr("forgotten their words"));
    EXPECT_TRUE(game.shows("BG_Forest.jpg") && game.shows("Heroine_D_N.png"));
    game.screenshot("story_landscape");
    ASSERT_TRUE(game.rotate());
    EXPECT_THAT(readOn(game), ElementsAre(HasSubstr("forgotten their words"), HasSubstr("Stray books bite")));

    waitUntilDone(game);
    EXPECT_EQ(music(), mapMusic);
}

TEST_F(Story, PlaysOnItsFloorIsReportedAndNeverPlaysAgain) {
    reach(0);
    liveAndKill([&] {
        Game& game = launchToMap({.language = "ja"});
        enterFloor(game, 1, 1);
        game.waitFor(text("第一章"));
        game.wait(0.6);
        game.screenshot("story_heading");
        EXPECT_EQ(readOn(game).size(), 4u);
        waitUntilDone(game);
        enterFloor(game, 1, 1);
        EXPECT_FALSE(playsAStory());
    });
    const auto reports = server().requests(kReport);
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].parameters["story_id"].text(), "2010");
    EXPECT_EQ(reports[0].parameters["status"].text(), "2");

    // The stories are opened again on the server, yet the one already reported must not return in
    // a new life.
    reach(0);
    Game& game = launchToMap();
    enterFloor(game, 1, 1);
    EXPECT_FALSE(playsAStory());
}

TEST_F(Story, AMissingScriptLetsItsHostGoOn) {
    reach(0);
    Game& game = launchToMap();
    Dictionary condition = fileUtils().readDictionary(StoryHandler::conditionPath(2010));
    fileUtils().write(files() / StoryHandler::conditionPath(2010),
                      toPropertyList(condition.set("ScriptFile", "Lost.plist")));
    // The changed copy has the same relative path, so putting files() first makes it hide the
    // bundled one; the empty entry keeps the rest within reach.
    fileUtils().setSearchPaths({files().string(), ""});
    game.expectMissing("Lost.plist");

    enterFloor(game, 1, 1);
    waitUntilDone(game);
    // A story whose script is missing still counts as told: it is reported once and no longer
    // pending.
    EXPECT_EQ(server().requests(kReport).size(), 1u);
    EXPECT_THAT(player().pendingStories, IsEmpty());
}

}  // namespace
