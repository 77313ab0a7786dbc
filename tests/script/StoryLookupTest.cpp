/*
 * Checks how pending story ids turn into stories to play. A test writes condition files and lists
 * their ids in the user model; the selector goes through that list in order and returns the first
 * story whose condition fits the scene class and floor asked for. An opening battle looks up its
 * story this way too, and finishing the story takes its id off the list. Further tests cover how
 * replies add ids, what a script player needs, and a run through the packaged scripts.
 */
#include <gmock/gmock.h>

#include "game/data/network/ErrorDialogLayer.h"
#include "game/data/network/ResultCode.h"
#include "game/data/player/UserModel.h"
#include "game/script/story/StorySelector.h"
#include "game/script/story/StoryUtil.h"
#include "tests/support/battle/Battles.h"
#include "tests/support/script/Reading.h"

namespace {

using namespace engine;
using namespace support;

class StoryLookup : public StageTest {
protected:
    StoryLookup() { fileUtils().addSearchPath(files().string()); }

    void addPending(int id, const Dictionary& differences) {
        Dictionary condition{
            {"DictionaryType", "STORY"}, {"StoryId", format("%05d", id)}, {"ClassName", "BattleScene"}};
        for (const auto& [key, value] : differences) condition.set(key, value);
        fileUtils().write(files() / StoryHandler::conditionPath(id), toPropertyList(condition));
        // The list holds the bare number while the condition holds five digits: id 9003 is pending
        // as "9003" and its StoryId reads "09003".
        pending.push_back(std::to_string(id));
    }

    // A reference to the user model's own list, so assigning to it sets what the selector reads,
    // and ids added by replies show up here.
    std::vector<std::string>& pending = UserModel::getInstance()->getPendingStoryIds();
    Ref<StorySelector> selector = StorySelector::create();
};

TEST_F(StoryLookup, TakesTheFirstStoryOfItsClassAndFloor) {
    game.expectMissing("condition09000");
    pending = {"9000"};
    addPending(9001, {{"DictionaryType", "OTHER"}});
    addPending(9002, {{"StoryId", "1"}});
    // 9003 keeps the defaults and names no floor, so it answers a lookup without a floor but is
    // passed over for floor 1, 2.
    addPending(9003, {});
    // Numbers instead of texts do not match: 9004 comes before 9006, yet floor 1, 2 gives 09006.
    addPending(9004, {{"DungeonId", 1}, {"DungeonLayerId", 2}});
    addPending(9005, {{"DungeonId", "1"}, {"DungeonLayerId", "2"}, {"ClassName", "engine::Node"}});
    addPending(9006, {{"DungeonId", "1"}, {"DungeonLayerId", "2"}});

    EXPECT_EQ(selector->getStoryId(selector->StoryCheckAndRead("BattleScene")), "09003");
    EXPECT_EQ(selector->getStoryId(selector->StoryCheckAndRead("BattleScene", 1, 2)), "09006");
    // Looked up by the node's own class. 9005 names a floor, which does not rule it out when the
    // caller gives none.
    EXPECT_EQ(selector->getStoryId(selector->StoryCheckAndRead(Node::create(), nullptr)), "09005");
    EXPECT_EQ(selector->StoryCheckAndRead("BattleScene", 1, 3), nullptr);
    EXPECT_EQ(selector->StoryCheckAndRead<Layer>(nullptr), nullptr);
    // One id without a file and six with one: looking up removes nothing.
    EXPECT_EQ(pending.size(), 7u);
}

TEST_F(StoryLookup, ABattleTakesTheStoriesOfItsFloorOneAfterTheOther) {
    const Ref<BattleModel> model = setOut(game, {.dungeonId = 1, .layerId = 2});
    for (const auto& [id, layer] : {std::pair{9001, "1"}, {9002, "2"}, {9003, "2"}}) {
        addPending(id, {{"DungeonId", "1"}, {"DungeonLayerId", layer}, {"TargetBattleCount", "9"}});
    }
    // The conditions must be written before this, since the battle has its story as soon as it is
    // open. 9001 belongs to layer 1 and is skipped.
    BattleScene* scene = openBattle(game, model);
    EXPECT_TRUE(battle().IsStoryIdCmp("09002"));

    scene->SendStoryFinish();
    game.settle();
    EXPECT_EQ(server().requests("story/update_status/").at(0).parameters["story_id"].text(), "9002");
    EXPECT_THAT(pending, testing::Not(testing::Contains("9002")));
    EXPECT_TRUE(battle().IsStoryIdCmp("09003"));
}

TEST_F(StoryLookup, TheRefreshAppendsWhatASuccessfulReplyNames) {
    pending = {"9100"};
    server().inject("arm/set_favorite/", server::Fault::reply(0, server::Json::array({"9101", "9102"})), 1);
    selector->reflashStoryId();
    game.settle();
    EXPECT_THAT(pending, testing::ElementsAre("9100", "9101", "9102"));

    // A failed reply can carry ids too. They must not reach the list, so 9103 stays out.
    server().inject("arm/set_favorite/", server::Fault::reply(ResultCode::ServerError, server::Json::array({"9103"})),
                    1);
    selector->reflashStoryId();
    game.waitFor(ofType<ErrorDialogLayer>());
    EXPECT_THAT(pending, testing::ElementsAre("9100", "9101", "9102"));
    const auto sent = server().requests("arm/set_favorite/");
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0].parameters["storyId"].text(), "0");
}

TEST_F(StoryLookup, APlayerNeedsAScriptAndAScene) {
    const auto playerFor = [&](const Dictionary& condition) {
        StoryHandler* story = StoryHandler::create();
        story->setCondition(condition);
        return selector->readStoryScript(story, false);
    };
    const char* scene = "Scenario/Demo_Shared/DemoScene_PL.ccbi";
    EXPECT_EQ(playerFor({{"ScriptFile", "a.plist"}}), nullptr);
    EXPECT_EQ(playerFor({{"CcbiPortrait", scene}}), nullptr);
    EXPECT_FALSE(playerFor({{"ScriptFile", "a.plist"}, {"CcbiPortrait", scene}})->isRotatable());
}

TEST_F(StoryLookup, RepliesAreMergedWithoutDuplicates) {
    pending = {"1015"};
    TransferDataModel* reply = TransferDataModel::create();
    // The first value is a text, not a dictionary, and adds nothing. In the second, 1015 is
    // already pending and the last 7 repeats the first.
    reply->setDataArray(
        {Dictionary{{"value", "0"}}, Dictionary{{"value", Dictionary{{"story", Array{"7", "1015", "7"}}}}}});
    StoryUtil::retrieveStoryInfo(reply, UserModel::getInstance());
    EXPECT_THAT(pending, testing::ElementsAre("1015", "7"));
}

TEST_F(StoryLookup, EveryPackagedScriptPlaysToItsEndInEveryLanguage) {
    for (const auto& file : std::filesystem::directory_iterator(packageFolder() / "Scenario/script")) {
        for (const char* language : {"ja", "en", "ko", "zh"}) {
            const Ref<ScriptPlayer> player = show(ScriptPlayer::createWithSharedScene());
            player->setLanguage(language);
            player->playScript(file.path());
            while (!player->hasEnded()) {
                if (player->isPausing()) player->resume();
                EXPECT_THAT(readOn(game), testing::Not(testing::Contains(""))) << file << " in " << language;
            }
            game.step();
        }
    }
}

}  // namespace
