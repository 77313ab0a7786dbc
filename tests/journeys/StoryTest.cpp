#include <gmock/gmock.h>

#include "game/data/player/UserModel.h"
#include "game/script/story/StorySelector.h"
#include "game/script/story/StoryUtil.h"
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

/// Treats a floor's stories as the helper choice does: plays each, reports it and looks again.
class FloorHost : public Node {
public:
    FloorHost(int dungeonId, int layerId) : dungeonId_(dungeonId), layerId_(layerId) {}

    void onEnter() override {
        Node::onEnter();
        playNext();
    }

    bool done = false;

private:
    void playNext() {
        StorySelector* selector = StorySelector::create();
        StoryHandler* story = selector->StoryCheckAndRead("SelectHelperLayer", dungeonId_, layerId_);
        done = !story;
        if (done) return;
        storyId_ = std::stoi(story->getStoryId());
        ScriptPlayer* player = selector->readStoryScript(story, true);
        player->addEventCallback(SP_PLAYER_EVENT::End, bind(this, &FloorHost::report));
        addChild(player);
    }

    void report() {
        StoryUtil::requestUpdateStoryStatus(this, storyId_, StoryUtil::kStatusSeen, bind(this, &FloorHost::onReported));
    }

    void onReported(int code, TransferDataModel* reply) {
        if (code == ResultCode::Success) StoryUtil::applyStoryUpdate(storyId_, reply, UserModel::getInstance());
        playNext();
    }

    int dungeonId_, layerId_, storyId_ = 0;
};

class Story : public PlayerTest {
protected:
    void reach(int scenario) {
        editPlayer([&](server::World& world, server::Player& player) {
            if (scenario > 0) clearMainRoad(world, player, scenario);
            server::openStories(world, player);
        });
    }

    static FloorHost* enterFloor(int dungeonId, int layerId) {
        constexpr int kStoryZ = 995000;
        return director().getRunningScene()->add(make<FloorHost>(dungeonId, layerId), {}, kStoryZ);
    }

    static void waitUntilDone(Game& game, const FloorHost* host) {
        game.waitUntil("the host to go on", [&] { return host->done; });
    }

    static std::string music() { return AudioManager::getInstance()->getPlayingBGMName(); }
};

TEST_F(Story, IsTappedThroughAndTurnedWithoutLosingALine) {
    reach(3);
    Game& game = launchToMap();
    const std::string mapMusic = music();
    FloorHost* host = enterFloor(1, 4);

    game.waitUntil("the typing to begin", [] { return !currentLine().empty(); });
    const std::string begun = currentLine();
    game.touch(winCenter());
    EXPECT_EQ(waitForLine(game), "Mossmaw? It's Folia. We've brought your letters back.");
    EXPECT_LT(begun.size(), currentLine().size());
    EXPECT_TRUE(game.shows("BG_Glade.jpg") && game.shows("Heroine_N_N.png"));
    EXPECT_EQ(music(), "sounds/Tale");
    game.screenshot("story_portrait");
    readLine(game);

    game.waitFor(textWith("Mossmaw? I k"));
    ASSERT_TRUE(game.rotate());
    EXPECT_THAT(readLine(game), testing::EndsWith("it would stop hurting."));
    EXPECT_THAT(waitForLine(game), HasSubstr("Nine hundred springs"));
    EXPECT_TRUE(game.shows("BG_Glade.jpg") && game.shows("Heroine_D_N.png"));
    game.screenshot("story_landscape");
    ASSERT_TRUE(game.rotate());
    EXPECT_THAT(readOn(game), ElementsAre(HasSubstr("Nine hundred springs"), HasSubstr("Draw your sword")));

    waitUntilDone(game, host);
    EXPECT_EQ(music(), mapMusic);
    waitForMap(game);
}

TEST_F(Story, PlaysOnItsFloorIsReportedAndNeverPlaysAgain) {
    reach(0);
    liveAndKill([&] {
        Game& game = launchToMap({.language = "ja"});
        EXPECT_TRUE(enterFloor(1, 2)->done);
        FloorHost* host = enterFloor(1, 1);
        game.waitFor(text("第一章"));
        game.wait(0.6);
        game.screenshot("story_heading");
        EXPECT_EQ(readOn(game).size(), 4u);
        waitUntilDone(game, host);
        EXPECT_TRUE(enterFloor(1, 1)->done);
    });
    const auto reports = server().requests(kReport);
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].parameters["story_id"].text(), "2010");
    EXPECT_EQ(reports[0].parameters["status"].text(), "2");

    reach(0);
    launchToMap();
    EXPECT_TRUE(enterFloor(1, 1)->done);
}

TEST_F(Story, AMissingScriptLetsItsHostGoOn) {
    reach(0);
    Game& game = launchToMap();
    Dictionary condition = fileUtils().readDictionary(StoryHandler::conditionPath(2010));
    fileUtils().write(files() / StoryHandler::conditionPath(2010),
                      toPropertyList(condition.set("ScriptFile", "Lost.plist")));
    fileUtils().setSearchPaths({files().string(), ""});
    game.expectMissing("Lost.plist");

    waitUntilDone(game, enterFloor(1, 1));
    EXPECT_THAT(player().pendingStories, IsEmpty());
    waitForMap(game);
}

}  // namespace
