/*
 * Plays the developer hub, the launcher of test battles and several small developer scenes through
 * simulated touches, then checks what is on screen, what was stored and what the game server was
 * asked. The launcher tests go through openLauncher, which signs in, opens the hub and taps
 * BATTLE; the others open their scene by name or start a battle. Settings such as
 * TestBlockSetting, BLOCK_SCALE and the stored event setting live outside the scenes that edit
 * them, so they are read after a scene has closed. A count of server requests is taken before a
 * test battle and compared after it.
 */
#include <gmock/gmock.h>

#include <filesystem>

#include "game/battle/board/BlockShapes.h"
#include "game/battle/board/shooter/BlocksShooter.h"
#include "game/battle/flow/BattleManager.h"
#include "game/battle/flow/model/BattleGrimoireModel.h"
#include "game/battle/units/party/PlayerManager.h"
#include "game/collection/grids/PagingView.h"
#include "game/collection/grids/ThumbImageLayer.h"
#include "game/data/download/DownloadModel.h"
#include "game/data/network/LoadingLayer.h"
#include "game/devtools/battle/BattleDeveloperMenu.h"
#include "game/devtools/battle/DebugPlayScriptSettingScene.h"
#include "game/devtools/downloads/DownloadDebugScene.h"
#include "game/devtools/events/EventSettingDebugScene.h"
#include "game/devtools/hub/TitleScene.h"
#include "game/devtools/launcher/BattleScene2.h"
#include "game/devtools/launcher/BlockSettingsScene.h"
#include "game/devtools/launcher/TestBattleEnds.h"
#include "game/devtools/launcher/TestBattleTitle.h"
#include "game/devtools/launcher/TestBlockSetting.h"
#include "game/devtools/widgets/WidgetTestScenes.h"
#include "game/tutorial/battle/TutorialBattleLayer.h"
#include "game/tutorial/battle/TutorialBattleScene.h"
#include "tests/support/battle/Battles.h"
#include "tests/support/battle/Strokes.h"

using namespace engine;
using namespace support;
using testing::HasSubstr;

namespace {

using DevTools = StageTest;

// Joins the first two texts of the newest recorded showMessageBox call with a bar, so that both
// are compared at once, as in "error!|error!". It is empty if no box has come up yet. The calls
// pile up, so after a step that shows no box this still answers with the box of an earlier step.
std::string lastMessageBox(Game& game) {
    const std::vector<host::JavaCall> calls = game.javaCalls("showMessageBox");
    return calls.empty() ? "" : calls.back().text(0) + "|" + calls.back().text(1);
}

// Signing in comes first because the hub refuses to open the launcher without the block patterns
// in the local database. EXPECT is used rather than ASSERT since a gtest ASSERT returns without a
// value and cannot stand in a function that returns one.
TestBattleTitle* openLauncher(Game& game) {
    signIn(game);
    EXPECT_TRUE(game.host().openDeveloperScene("hub"));
    game.tap(text("BATTLE").in(ofType<TitleScene>()));
    return game.waitFor<TestBattleTitle>();
}

/// Every request to the game server: a test battle may fetch files, but it tells the server nothing.
size_t battleRequests(const server::Server& server) {
    // Paths under "cdn/" are file fetches and are left out. The callers compare two counts instead
    // of expecting zero, so requests made before the battle do not matter.
    return std::ranges::count_if(server.requests(),
                                 [](const auto& request) { return !request.path.starts_with("cdn/"); });
}

// `value` is a fraction of the track's width, 0 at its left end and 1 at its right. The finger
// goes down in the middle: on a track from x 100 to 300, a value of 0 drags from 200 to 100, and
// 0.5 ends where it began.
void slideTo(Game& game, const Query& slider, float value) {
    const Rect track = game.waitFor(slider)->getWorldBoundingBox();
    game.drag({track.midX(), track.midY()}, {track.minX() + track.size.width * value, track.midY()});
}

// This toggles the menu, so a call while it is open closes it. The step lets a frame run before
// the next tap looks for the rows.
void openDeveloperMenu(Game& game) {
    game.host().toggleBattleDeveloperMenu();
    game.step();
}

}  // namespace

// The block select and the kind are both moved off their first values here, so that the end of the
// test can tell which of the two a new launcher resets and which it keeps.
TEST_F(DevTools, ATestStageIsPlayedWithoutTheServerAndReturnsToTheLauncher) {
    openLauncher(game);
    game.screenshot("devtools_launcher");
    ASSERT_TRUE(game.rotate());
    game.step(2);
    game.screenshot("devtools_launcher_landscape");
    game.tap(text("ブロック選択：A"));
    game.tap(text("ランダムに射出"));
    EXPECT_TRUE(game.shows(text("棒のみ射出")));
    // Taken after the sign-in and the launcher, so that the difference at the end belongs to the
    // battle alone.
    const size_t before = battleRequests(server());

    game.tap(text("test_stage9"));
    // A second stage is pressed straight after the first, while a start is already under way. The
    // field and the grimoires checked below must still be those of one undisturbed start.
    game.touch(text("test_stage8"));
    game.waitFor<BattleScene2>(60);
    EXPECT_EQ(battle().GetBattleModelPtr()->getFieldId(), 23) << "the field skips the dungeon's missing colours";
    EXPECT_EQ(battle().GetBattleModelPtr()->getGrimoireList().size(), 5u);
    cutUntilWon(game);

    game.waitFor(ofType<ClearScene2>());
    game.tap(dialogOk, 60);
    game.waitFor<TestBattleTitle>(30);
    EXPECT_EQ(battleRequests(server()), before) << "a test battle tells the server nothing";
    EXPECT_FALSE(BattleModel::canLoad()) << "a test battle leaves no save to resume";
    EXPECT_TRUE(game.shows(text("ランダムに射出"))) << "the kind starts again";
    EXPECT_TRUE(game.shows(text("ブロック選択：B"))) << "the block select stays";
    EXPECT_TRUE(TestBlockSetting::GetInstance().patternB);

    game.tap(text("Back to Title"));
    game.waitFor<TitleScene>();
}

TEST_F(DevTools, AStoryInATestBattleShowsOnceAndLetsTheBattleGoOn) {
    openLauncher(game);
    game.tap(text("test_stage1"));
    game.waitFor<BattleScene2>(60);
    waitForTurn(game, 60);
    openDeveloperMenu(game);
    game.tap(text("ScriptSetting"));
    // Each tap on the current choice moves on to the next, so the label is asked for anew every
    // round. The loop has no limit of its own and ends only if this condition is in the list.
    auto* setting = game.waitFor<DebugPlayScriptSettingScene>();
    while (setting->getChosen() != "condition02030.plist") game.tap(text(setting->getChosen()).in(ofType<Menu>()));
    game.tap(picture("OK.png"));
    game.waitUntilGone(ofType<DebugPlayScriptSettingScene>());
    // The menu is still open at this point, so this call closes it and lets the battle go on to
    // the story.
    openDeveloperMenu(game);

    game.waitFor<TutorialBattleLayer>(30);
    // Read while the overlay is still up: the request must be taken back when the story starts,
    // not when it ends.
    EXPECT_FALSE(battle().tutorialState.storyPending) << "the request is answered by this overlay";
    // Through the story's lines.
    for (int tap = 0; tap < 300 && game.shows(ofType<TutorialBattleLayer>()); ++tap) {
        // At most 300 taps with a short wait after each, so a story that hangs fails the check
        // below instead of blocking the run.
        game.touch(winCenter());
        game.wait(0.3);
    }
    EXPECT_FALSE(game.shows(ofType<TutorialBattleLayer>())) << "and by no second one";
    // A turn that can be started shows that the battle takes input again after the overlay.
    startTurn(game, 60);
}

// Takes three ways through a battle in turn: continuing after the offer, giving up, and a game
// over. Both battles are started from the launcher that the way out leads back to, and the server
// count spans the two.
TEST_F(DevTools, ATestBattleThatIsLostOrGivenUpReturnsToTheLauncher) {
    openLauncher(game);
    const size_t before = battleRequests(server());
    game.tap(text("test_stage5"));
    game.waitFor<BattleScene2>(60);
    EXPECT_EQ(battle().GetBattleModelPtr()->getFieldId(), 15);
    waitForTurn(game);

    // The continue offer costs nothing here.
    battle().flags().raise(SystemFlag::Continue);
    // The flag is raised by the test, without a real defeat. Tapping return accepts the offer,
    // after which the party must stand at full points.
    game.tap(text("return").in(ofType<TestContinueScene>()));
    game.waitUntilGone(ofType<TestContinueScene>());
    EXPECT_EQ(playerManager().getHp(), playerManager().getMaxHp());

    game.back();
    game.tap(picture("Button/GiveupOption.png"));
    game.tap(dialogYes);
    game.waitFor<TestBattleTitle>(30);

    game.tap(text("test_stage2"));
    game.waitFor<BattleScene2>(60);
    waitForTurn(game);
    // Raised directly again, so that the lost battle's way out is tested without playing until the
    // party falls.
    battle().flags().raise(SystemFlag::GameOver);
    game.waitFor(ofType<GameOverScene2>());
    game.tap(dialogOk, 60);
    game.waitFor<TestBattleTitle>(30);
    EXPECT_EQ(battleRequests(server()), before) << "a test battle tells the server nothing";
}

// There is no sign-in here, and that is the whole setup: the local database then lacks the block
// pattern master, and BATTLE answers with a message box instead of the launcher.
TEST_F(DevTools, WithoutTheBlockPatternsTheHubStays) {
    ASSERT_TRUE(game.host().openDeveloperScene("hub"));
    game.tap(text("BATTLE").in(ofType<TitleScene>()));
    // Lets a scene change that might be pending happen first; otherwise the check that no launcher
    // is shown could pass too early.
    game.settle();
    EXPECT_THAT(lastMessageBox(game), HasSubstr("LocalDBにブロックパターンマスタが存在しません。"));
    EXPECT_FALSE(game.shows(ofType<TestBattleTitle>()));
    // A last tap on another button shows that the hub still responds after the refusal.
    game.tap(text("DailyClear").in(ofType<TitleScene>()));
}

TEST_F(DevTools, TheKindSettingGoesThroughTheShapesAndRound) {
    openLauncher(game);
    // The launcher starts on random, so the list names what is read after each tap. The seventh
    // tap comes round to random again, which is why kindRestricted is false afterwards.
    for (const char* label : {"棒のみ射出", "L字のみ射出", "クランクのみ射出", "長い棒のみ射出", "U字のみ射出",
                              "十字のみ射出", "ランダムに射出"}) {
        // The button is found by the ending that its labels share, because its full text changes
        // with every tap.
        game.tap(ofType<MenuItemLabel>().containing(textWith("射出")));
        EXPECT_TRUE(game.shows(text(label))) << label;
    }
    EXPECT_FALSE(TestBlockSetting::GetInstance().kindRestricted);
    game.tap(text("ノーマルブロック"));
    EXPECT_TRUE(game.shows(text("全方向ブロック")));
    EXPECT_TRUE(TestBlockSetting::GetInstance().allDirections);
}

// Covers two ways of being unreadable: a file that breaks off in the middle of its JSON, and one
// that is well-formed JSON but holds no usable stage data.
TEST_F(DevTools, AStageFileThatCannotBeReadStartsNoBattle) {
    const std::filesystem::path folder = std::filesystem::path(fileUtils().getWritablePath()) / "broken_stages";
    std::filesystem::create_directories(folder);
    ASSERT_TRUE(fileUtils().write((folder / "stage_data3").string(), "[{\"value\": "));
    ASSERT_TRUE(fileUtils().write((folder / "stage_data4").string(), R"([{"value": []}, {"value": [[{}]]}])"));
    std::vector<std::string> paths = fileUtils().getSearchPaths();
    // The folder goes to the front so that its files are found before the regular ones of the same
    // name. The other paths stay behind it, so test_stage1 still loads at the end.
    paths.insert(paths.begin(), folder.string() + "/");
    fileUtils().setSearchPaths(paths);

    auto* launcher = openLauncher(game);
    for (const char* stage : {"test_stage3", "test_stage4"}) {
        game.tap(text(stage));
        game.step(3);
        EXPECT_FALSE(game.shows(ofType<BattleScene2>())) << stage;
        // A launcher that stayed busy after the failure would not take the next stage, so this is
        // checked after each of the two.
        EXPECT_FALSE(launcher->isBusy()) << stage;
    }
    EXPECT_TRUE(game.shows(text("stage_data4 を読めません")));
    // A readable stage must still start after two failures in a row.
    game.tap(text("test_stage1"));
    game.waitFor<BattleScene2>(60);
}

TEST_F(DevTools, TheTutorialStageStartsTheTutorialBattle) {
    openLauncher(game);
    game.tap(text("TestStage_Tutorial"));
    game.waitFor<TutorialBattleScene>(60);
    EXPECT_EQ(battle().GetBattleModelPtr()->getFieldId(), TestBattleTitle::kTutorialFieldId);
}

TEST_F(DevTools, TheBlockScaleEditorSetsTheScalesOfTheNextTestBattle) {
    openLauncher(game);
    game.tap(text("ブロック設定画面へ"));
    auto* editor = game.waitFor<BlockSettingsScene>();
    // The rows follow a fixed order that the test relies on by index: 0 is the short bar, 1 the L
    // and 3 the long bar.
    ASSERT_EQ(editor->getRows().size(), 6u);
    game.screenshot("devtools_block_scale");
    ASSERT_TRUE(game.rotate());
    game.step(2);
    game.screenshot("devtools_block_scale_landscape");
    const Query lSlider = ofType<Slider>().in(editor->getRows()[1]);
    slideTo(game, lSlider, 0.5f);
    EXPECT_NEAR(BLOCK_SCALE[kShapeL], 0.5f, 0.02f);
    char expected[32];
    // The text is built from the scale that was really set, not from 0.5, because a drag may land
    // slightly beside its target. A scale of 0.493 gives "L字[49.3%]"; the doubled percent sign
    // prints one.
    std::snprintf(expected, sizeof expected, "L字[%3.1f%%]", static_cast<double>(BLOCK_SCALE[kShapeL] * 100));
    EXPECT_TRUE(game.shows(text(expected)));

    // The bars of the first stage at no size at all.
    for (BlockProperty* row : {editor->getRows()[0], editor->getRows()[3]}) slideTo(game, ofType<Slider>().in(row), 0);
    // An exact comparison of floats works here because the slider's zero is raised to this very
    // constant, which the label shows as 5.0%.
    EXPECT_EQ(BLOCK_SCALE[kShapeBar], BlockProperty::kMinimumScale);
    EXPECT_EQ(BLOCK_SCALE[kShapeBarLong], BlockProperty::kMinimumScale);
    EXPECT_TRUE(game.shows(text("短い棒[5.0%]")));
    game.tap(text("戻る"));
    game.waitUntilGone(ofType<BlockSettingsScene>());

    game.tap(text("test_stage1"));
    game.waitFor<BattleScene2>(60);
    startTurn(game);
    // A whole turn is played with the bars at their smallest, so that making, cutting and clearing
    // such blocks is covered too.
    cutEveryBlock(game);
    waitForTurn(game, 60);
    EXPECT_EQ(BLOCK_SCALE[kShapeBar], BlockProperty::kMinimumScale) << "the scales outlast the editor";
}

TEST_F(DevTools, TheDownloadScreenShowsTheRevisionsAndTimesARun) {
    signIn(game);
    ASSERT_TRUE(game.host().openDeveloperScene("hub"));
    game.tap(text("ファイル\nダウンロード情報表示").in(ofType<TitleScene>()));
    auto* screen = game.waitFor<DownloadDebugScene>();
    EXPECT_TRUE(game.shows(text(DownloadDebugScene::revisionText())));
    game.screenshot("devtools_download");

    // A refusal of the version check goes to the failure, not to the download.
    server().inject("user/ver/", server::Fault::reply(1001), 1);
    // The fault set above serves one request, so this run fails and the next one goes through.
    screen->goForeDownload();
    game.settle();
    EXPECT_EQ(lastMessageBox(game), "ネットワークエラー|ダウンロードjson取得失敗");
    EXPECT_FALSE(game.shows(tagged(DownloadDebugScene::kDownloadTag)));

    screen->goIncDownload();
    // The box of the failed run is still the last one when this starts, so the wait looks for the
    // words of success and not just for a box.
    game.waitUntil(
        "the run ends", [&] { return lastMessageBox(game).find("ダウンロード完了") != std::string::npos; }, 120);
    EXPECT_THAT(lastMessageBox(game), HasSubstr("端末変更時ダウンロード完了！\n経過時間["));
    EXPECT_GE(screen->getElapsed(), 0);
    EXPECT_FALSE(game.shows(tagged(DownloadDebugScene::kDownloadTag)));

    game.tap(text("back"));
    game.waitFor<TitleScene>();
}

TEST_F(DevTools, TheHubsUnattachedDownloadFetchesTheTutorialFilesAgain) {
    signIn(game);
    ASSERT_TRUE(game.host().openDeveloperScene("hub"));
    auto* hub = game.waitFor<TitleScene>();

    // One refusal is queued: the first call below meets it, the second one does not.
    server().inject("user/ver/", server::Fault::reply(1001), 1);
    hub->downloadConfirmVersion();
    game.waitFor(tagged(TitleScene::kDialogTag));
    EXPECT_EQ(lastMessageBox(game), "error!|error!");
    EXPECT_FALSE(game.shows(tagged(TitleScene::kDownloadTag))) << "a refusal downloads nothing";
    game.tap(dialogOk);
    game.waitUntilGone(tagged(TitleScene::kDialogTag));

    hub->downloadConfirmVersion();
    // Read straight after the call, with no frame between: the version drops to -1 when the
    // download starts, not when it ends.
    EXPECT_EQ(DownloadModel::getFileVersion(), -1);
    // As on a first run, the prologue plays while the files come.
    game.tap("skip.png");
    game.waitUntil(
        "the download ends", [&] { return lastMessageBox(game) == "たいとーる|終わったよ"; }, 120);
    EXPECT_FALSE(game.shows(tagged(TitleScene::kDownloadTag)));
    EXPECT_FALSE(game.shows(ofType<LoadingLayer>()));
}

// The scenes that only the developer option opens

TEST_F(DevTools, TheDownloadTestCountsTheFilesAndOpensTheLauncher) {
    signIn(game);
    ASSERT_TRUE(game.host().openDeveloperScene("download-test"));
    // Nothing is tapped here. The scene does its count and then moves on to the launcher by
    // itself.
    game.waitFor<TestBattleTitle>(120);
}

TEST_F(DevTools, TheVirtualizingViewMakesThumbnailsOnlyForTheRowsInView) {
    ASSERT_TRUE(game.host().openDeveloperScene("virtualizing-scroll-view-test"));
    auto* test = game.waitFor<VirtualizingScrollViewTest>();
    game.step();
    VirtualizingScrollView* view = test->getView();
    ASSERT_EQ(view->getPlaces().size(), 582u);
    EXPECT_EQ(view->getPlaces().back()->getPositionY(), VirtualizingScrollView::kBottomRowY);
    // Index 579 ends the row before the last, 116 higher than the row that holds 580 and 581.
    EXPECT_EQ(view->getPlaces()[579]->getPositionY(), VirtualizingScrollView::kBottomRowY + 116)
        << "the last row holds only two";
    // The top row stands a tile's height under the window's top.
    const Node* top = view->getPlaces()[0];
    EXPECT_NEAR(top->getParent()->convertToWorldSpace(top->getPosition()).y, winSize().height - 106, 0.5f);
    // Collects the indexes of the places that hold a thumbnail, in rising order, so front() is the
    // topmost one that is filled.
    const auto connected = [&] {
        std::vector<int> shown;
        for (size_t i = 0; i < view->getPlaces().size(); ++i) {
            if (view->getPlaces()[i]->isConnected()) shown.push_back(static_cast<int>(i));
        }
        return shown;
    };
    const std::vector<int> first = connected();
    ASSERT_FALSE(first.empty());
    EXPECT_EQ(first.front(), 0) << "the view opens at the top";
    EXPECT_LT(first.size(), 100u);
    EXPECT_TRUE(game.shows(ofType<ThumbImageLayer>()));

    for (int drag = 0; drag < 3; ++drag) {
        // The finger moves up by 600, which brings later rows into view. The wait after each drag
        // lets the movement run out before the next.
        game.drag(winCenter() - Point(0, 300), winCenter() + Point(0, 300));
        game.wait(1);
    }
    const std::vector<int> later = connected();
    ASSERT_FALSE(later.empty());
    EXPECT_GT(later.front(), first.front());
    EXPECT_FALSE(view->getPlaces()[0]->isConnected()) << "a row out of view loses its thumbnail";

    for (int drag = 0; drag < 3; ++drag) {
        game.drag(winCenter() + Point(0, 300), winCenter() - Point(0, 300));
        game.wait(1);
    }
    EXPECT_TRUE(view->getPlaces()[0]->isConnected()) << "and gets a new one back in view";

    // Turned, the view takes the window again from its top.
    ASSERT_TRUE(game.rotate());
    game.step(2);
    EXPECT_EQ(view->getViewSize(), winSize());
    EXPECT_NEAR(top->getParent()->convertToWorldSpace(top->getPosition()).y, winSize().height - 106, 0.5f);
}

TEST_F(DevTools, TheSkillDialogTestShowsAnUnchargedSkill) {
    ASSERT_TRUE(game.host().openDeveloperScene("skill-dialog-test"));
    game.waitFor(ofType<SkillDialogLayer>());
    game.wait(0.5);
    EXPECT_TRUE(game.shows("MESSAGE_BATTLE_MISS_SKILL_COST"));
    EXPECT_TRUE(game.shows(text("スキル名").evenIfHidden()));
    // The count is kept for the class and not for one dialog, so it has to return to 0 once this
    // dialog has closed.
    EXPECT_EQ(SkillDialogLayer::getOpenCount(), 1);
    game.screenshot("devtools_skill_dialog");
    ASSERT_TRUE(game.rotate());
    game.step(2);
    game.screenshot("devtools_skill_dialog_landscape");
    game.tap(dialogOk);
    game.waitUntilGone(ofType<SkillDialogLayerTest>());
    EXPECT_EQ(SkillDialogLayer::getOpenCount(), 0);
}

TEST_F(DevTools, TheSkillDialogAsksOnlyWhenTheSkillIsReady) {
    struct Case {
        int skillId, cost, points;
        const char* message;
        int buttons;
    };
    // The first case has points enough, 10 for a cost of 5, but id 0 means no skill and that comes
    // first. In the second, 10 points fall short of 20. In the third, 10 points for a cost of 10
    // show that an exact match is enough.
    for (const Case& c : {Case{0, 5, 10, "MESSAGE_BATTLE_NO_SKILL", SkillDialogLayer::kOneButton},
                          Case{3, 20, 10, "MESSAGE_BATTLE_MISS_SKILL_COST", SkillDialogLayer::kOneButton},
                          Case{3, 10, 10, "MESSAGE_BATTLE_QA_USE_SKILL", SkillDialogLayer::kYesNo}}) {
        BattleGrimoireModel* grimoire = BattleGrimoireModel::create();
        grimoire->skillId = c.skillId;
        grimoire->skillCost = c.cost;
        grimoire->skillPoint = c.points;
        SkillDialogLayer* dialog = show(SkillDialogLayer::create(grimoire, {}));
        game.step();
        EXPECT_TRUE(game.shows(localized(c.message))) << c.message;
        EXPECT_EQ(dialog->getButtonKind(), c.buttons) << c.message;
        EXPECT_EQ(game.shows("MESSAGE_BATTLE_REQ_SKILL_COST"), c.skillId > 0) << c.message;
        // Removed before the next round, or the texts of this dialog would still be found there.
        dialog->removeFromParent();
    }
}

TEST_F(DevTools, ThePagingViewTestShowsItsGrid) {
    ASSERT_TRUE(game.host().openDeveloperScene("paging-view-test"));
    auto* test = game.waitFor<PagingViewTest>();
    EXPECT_EQ(test->getPagingView()->getViewSize(), winSize());
    EXPECT_EQ(test->getPagingView()->getViewCount(), PagingViewTest::kViews);
    game.drag(winCenter() + Point(200, 0), winCenter() - Point(200, 0));
    game.wait(1);
    // The swipe has no second page to go to, so the number must still be 1 afterwards.
    EXPECT_EQ(test->getPagingView()->getCurrentPage(), 1) << "an empty list has one page";
}

// In a battle

TEST_F(DevTools, TheEventSettingIsStoredAndHandedToTheShooter) {
    startBattle(game);
    openDeveloperMenu(game);
    game.tap(text("EventSetting"));
    game.waitFor<EventSettingDebugScene>();
    game.screenshot("devtools_event_setting");
    // Found by position, because the title's text changes with the mode each time it is tapped.
    const Query title = ofType<MenuItemLabel>().in(ofType<EventSettingDebugScene>()).nth(0);
    EXPECT_TRUE(game.shows(text("EventDebugOff")));
    EXPECT_FALSE(game.shows(picture("dialog_arrow.png"))) << "off has nothing to step";
    game.tap(title);
    game.tap(picture("dialog_arrow.png").nth(1));  // the first value down, round to the last
    game.tap(picture("dialog_arrow.png").nth(2));  // the second up, from below its range round to its last
    EXPECT_TRUE(game.shows(text("Event 25 Num 6")));
    game.tap(title);
    game.tap(title);
    EXPECT_TRUE(game.shows(text("Random Event 0-0")));
    // Each tap moves a label to its next value. Two taps take the shape from none past the short
    // bar to the L, and one takes the ability to 一方通行, which the shooter receives as 4.
    game.tap(text("設定なし"));
    game.tap(text("短い棒"));
    game.tap(text("指定なし"));
    EXPECT_TRUE(game.shows(text("一方通行")));
    game.tap(picture("dialog_arrow.png").nth(0));
    game.tap(picture("OK.png"));
    game.waitUntilGone(ofType<EventSettingDebugScene>());

    EXPECT_EQ(EventSettingDebugScene::stored().mode, EventSettingDebugScene::kRandomEvent);
    EXPECT_EQ(EventSettingDebugScene::stored().eventNumber, 25) << "each mode keeps its own values";
    EXPECT_EQ(battle().getShooter()->getDebugSetting().shape, kShapeL);
    EXPECT_EQ(battle().getShooter()->getDebugSetting().ability, 4);
    // The menu's row carries the current setting as its text, and the next step finds the row by
    // it.
    game.waitFor(text("Random Event 1-0").in(ofType<BattleDeveloperMenu>()));

    game.tap(text("Random Event 1-0"));
    game.waitFor<EventSettingDebugScene>();
    EXPECT_TRUE(game.shows(text("L字"))) << "the screen opens on the stored choice";
    game.tap(text("リセット"));
    // Reset reaches the shooter at once, before OK is tapped.
    EXPECT_EQ(battle().getShooter()->getDebugSetting().shape, 0);
    game.tap(ofType<MenuItemLabel>().in(ofType<EventSettingDebugScene>()).nth(0));
    EXPECT_TRUE(game.shows(text("EventDebugOff")));
    game.tap(picture("OK.png"));
    game.waitFor(text("EventDebugOff").in(ofType<BattleDeveloperMenu>()));
    EXPECT_EQ(EventSettingDebugScene::stored().mode, EventSettingDebugScene::kOff);
}
