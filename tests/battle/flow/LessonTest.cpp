/*
 * Plays the battle's tutorial stories without their overlays. A test hands a story to the battle,
 * lets ListeningScene note the request for the overlay, closes it by hand and then plays turns.
 * Afterwards it compares three things: the battle's lesson flags, the stored save, and the ids
 * reported to the test server. The order matters, since a lesson starts only after its overlay has
 * been closed.
 */
#include <gmock/gmock.h>

#include "game/battle/board/selector/SelectBlockUI4.h"
#include "game/battle/units/enemies/EnemyManager.h"
#include "game/battle/units/party/PlayerManager.h"
#include "game/data/player/UserModel.h"
#include "game/script/story/StoryHandler.h"
#include "tests/battle/flow/ListeningScene.h"
#include "tests/support/battle/Strokes.h"

using namespace engine;
using namespace support;
using server::Fault;
using server::Json;
using testing::ElementsAre;

namespace {

class Lesson : public BattleTest {
protected:
    Lesson() : scene(ListeningScene::open(game, {.waves = {{sandbag}, {sandbag}}})) {
        // Reports are answered with success and an empty story list, so no further story follows
        // from a reply.
        server().inject("story/update_status/", Fault::reply(0, Json::object({{"story", Json::array()}})));
    }

    /// Hands the battle a story as a developer tool would.
    static void tell(const std::string& id, int wave = 1) {
        StoryHandler* story = StoryHandler::create();
        story->setCondition({{"StoryId", id}, {"TargetBattleCount", wave}});
        battle().tutorialState.SetStoryHandler(story);
        // The flag goes up after the handler is in place; the battle takes the new story over in a
        // later step.
        battle().storyHandlerChanged = true;
    }

    void readTheOverlay() {
        game.waitUntil("the story", [this] { return !scene->requests.empty(); });
        // The exchange empties the list, so a second call waits for a new request and does not
        // accept the old one.
        EXPECT_THAT(std::exchange(scene->requests, {}), ElementsAre(SystemFlag::Story));
        scene->OnCloseTutorial();
    }

    std::vector<std::string> reported() {
        // Requests still under way have to arrive before they are counted.
        game.settle();
        std::vector<std::string> ids;
        for (const auto& request : server().requests("story/update_status/")) {
            ids.push_back(request.parameters["story_id"].text());
        }
        return ids;
    }

    ListeningScene* scene;
};

TEST_F(Lesson, AStoryOfALaterWaveLeavesThisOneAlone) {
    tell("2030", 2);
    passTurn(game);
    EXPECT_THAT(scene->requests, ElementsAre());
}

// One story and the way to cut its blocks; the id also becomes the name of the test case.
struct Practice {
    const char* story;
    /// Its blocks lie end to end.
    bool inOneLine = false;
};
class ShotLesson : public Lesson, public testing::WithParamInterface<Practice> {};

TEST_P(ShotLesson, RepeatsUnsavedAndHarmlessUntilItIsPassed) {
    tell(GetParam().story);
    // 2010 belongs to no story told here and must still be pending at the end, which shows that
    // only the passed id is removed.
    UserModel::getInstance()->getPendingStoryIds() = {"2010", GetParam().story};
    readTheOverlay();
    const std::string saved = BattleModel::load()->toString();

    // A turn without a cut does not pass the lesson: enemies stay harmless, the save is unchanged
    // and nothing is reported.
    passTurn(game);
    EXPECT_TRUE(battle().tutorialState.hasShotName);
    EXPECT_TRUE(battle().enemyDamageOff);
    EXPECT_EQ(BattleModel::load()->toString(), saved);
    EXPECT_THAT(reported(), ElementsAre());

    startTurn(game);
    if (GetParam().inOneLine) {
        waitForBlocks(game);
        // A single straight stroke down the middle of the window meets all the blocks in the line;
        // a wobble could miss one.
        strokePath(game, {{winCenter().x, 1}, {winCenter().x, winSize().height - 1}}, {.wobble = 0});
    } else {
        cutEveryBlock(game);
    }
    waitForTurn(game);
    EXPECT_FALSE(battle().tutorialState.hasShotName);
    EXPECT_FALSE(battle().enemyDamageOff);
    EXPECT_NE(BattleModel::load()->toString(), saved);
    EXPECT_THAT(reported(), ElementsAre(GetParam().story));
    EXPECT_THAT(UserModel::getInstance()->getPendingStoryIds(), ElementsAre("2010"));
}

INSTANTIATE_TEST_SUITE_P(
    Lesson, ShotLesson,
    testing::ValuesIn<Practice>(
        {{"2030"}, {"2035"}, {"2052", true}, {"2058"}, {"2062", true}, {"2075", true}, {"3010"}, {"3500"}}),
    [](const auto& info) { return info.param.story; });

TEST_F(Lesson, TheCriticalLessonIsTwoStoriesEachReportedUnderItsOwnId) {
    tell("1010");
    readTheOverlay();
    EXPECT_TRUE(battle().enemyDamageOff);

    tell("1015");
    UserModel::getInstance()->getPendingStoryIds() = {"1015"};
    // The step lets the battle take up the second story, which sets the combo count checked next.
    game.step();
    EXPECT_EQ(playerManager().GetCriticalComboCount(), 19);
    startTurn(game);
    cutEveryBlock(game);

    // The first report fails, and the second reply must not be taken for it.
    server().inject("story/update_status/", Fault::reply(-1000), 1);
    readTheOverlay();
    waitForState(game, BattleState::Shoot, 5);
    EXPECT_TRUE(battle().isCriticalShot());
    EXPECT_FALSE(battle().tutorialState.storyRunning);
    // The list holds requests that arrived, whatever their answer, so the failed report of 1010 is
    // in it as well.
    EXPECT_THAT(reported(), ElementsAre("1010", "1015"));
    EXPECT_THAT(UserModel::getInstance()->getPendingStoryIds(), ElementsAre());
}

}  // namespace
