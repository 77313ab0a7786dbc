/*
 * Walks through the tools of the developer hub and the panels of the battle's developer menu,
 * using each as a person would and checking both the screen and the state it leaves. A hub test
 * calls openHub, taps a hubButton, waits for the tool's scene and returns to the hub; a battle
 * test starts a battle, opens the menu and taps a panel's row. The tools that read master tables
 * need signIn before openHub, since that fills the local database. Panels differ in when they
 * write: some at the tap, others only at OK, and the checks are placed to tell the two apart.
 */
#include <gmock/gmock.h>

#include <fstream>
#include <sstream>

#include "game/battle/board/BlockManager.h"
#include "game/battle/board/legacy/ShootFormations.h"
#include "game/battle/board/physics/Metres.h"
#include "game/battle/board/selector/SelectBlockUI4.h"
#include "game/battle/flow/BattleManager.h"
#include "game/battle/grounds/BattleGroundManager.h"
#include "game/battle/units/debug/DebugSettings.h"
#include "game/battle/units/enemies/EnemyManager.h"
#include "game/battle/units/party/PlayerManager.h"
#include "game/collection/detail/MonsterDetailLayer.h"
#include "game/data/database/ZQSQLiteManager.h"
#include "game/data/network/LoadingLayer.h"
#include "game/devtools/battle/BattleDebugSettings.h"
#include "game/devtools/battle/BattleDeveloperMenu.h"
#include "game/devtools/battle/DebugPlayScriptSettingScene.h"
#include "game/devtools/battle/GroundSettings.h"
#include "game/devtools/blocks/TestBlockViewScene.h"
#include "game/devtools/blocks/TestBlocks.h"
#include "game/devtools/checks/BattleResultBMFontCheck.h"
#include "game/devtools/checks/MonsterDetailCheck.h"
#include "game/devtools/checks/ScriptCheck.h"
#include "game/devtools/database/LocalDBTable.h"
#include "game/devtools/database/LocalDBWatchScene.h"
#include "game/devtools/database/SQLiteTestScene.h"
#include "game/devtools/hub/TitleScene.h"
#include "game/devtools/layouts/AnimationPlayerScene.h"
#include "game/devtools/sampling/BattleSamplingScene.h"
#include "game/devtools/skills/DebugSkillSettingScene.h"
#include "game/devtools/sound/BgmPlayer.h"
#include "game/devtools/viewers/ButtonLabelChecker.h"
#include "game/devtools/viewers/DialogChecker.h"
#include "game/devtools/viewers/ErrorDialogCheck.h"
#include "game/devtools/viewers/TipsChecker.h"
#include "game/home/title/AccountFile.h"
#include "game/script/player/ScriptPlayer.h"
#include "game/script/story/StoryHandler.h"
#include "game/ui/audio/AudioManager.h"
#include "game/ui/buttons/CCMenuItemSpriteWithTapSE.h"
#include "game/ui/graphics/BlockShader.h"
#include "game/ui/graphics/WaveFrontObj.h"
#include "game/ui/layout/CCBILayer.h"
#include "tests/support/battle/Battles.h"
#include "tests/support/battle/Strokes.h"

using namespace engine;
using namespace support;
using testing::HasSubstr;

namespace {

using DevTools = StageTest;

// The search stays inside the hub. It finds the label and not the menu item around it, so a caller
// that needs the button's place goes on to getParent().
const Query hubButton(const std::string& words) {
    return text(words).in(ofType<TitleScene>());
}

// An ASSERT that fails in here leaves only this helper; the calling test still runs on to its next
// line.
void openHub(Game& game) {
    ASSERT_TRUE(game.host().openDeveloperScene("hub"));
    game.waitFor<TitleScene>();
}

/// The last message box's texts, joined.
std::string lastMessageBox(Game& game) {
    // The calls add up over the test, so a box from an earlier step is still the last one if the
    // step under test shows none.
    const std::vector<host::JavaCall> calls = game.javaCalls("showMessageBox");
    if (calls.empty()) return {};
    return calls.back().text(0) + "|" + calls.back().text(1);
}

// Opened as binary so that picture bytes and line ends arrive unchanged. A file that cannot be
// opened gives an empty string, which the callers' checks then reject.
std::string readFile(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

}  // namespace

TEST_F(DevTools, OpensTheScenesWithoutAnEntranceByName) {
    // An unknown name must be refused with false, not answered with some default scene.
    EXPECT_FALSE(game.host().openDeveloperScene("no-such-scene"));
    EXPECT_THAT(game.host().developerSceneNames(), testing::IsSupersetOf({"hub", "sqlite-test"}));

    ASSERT_TRUE(game.host().openDeveloperScene("sqlite-test"));
    auto* scene = game.waitFor<SQLiteTestScene>();
    // The first tap sets up the table and its pair, and the second one meets a table that already
    // exists.
    game.tap(text("SELECT"));
    game.tap(text("SELECT"));
    EXPECT_EQ(scene->doSelect(), "いい男") << "the pair survives the table that is there already";
    EXPECT_TRUE(std::filesystem::exists(ZQSQLiteManager::getSqliteDirPath() + SQLiteTestScene::kFileName));
}

TEST_F(DevTools, TheBlockViewerStepsThroughTheMeshesAndSavesThemOnAClearGround) {
    ASSERT_TRUE(game.host().openDeveloperScene("block-view"));
    auto* viewer = game.waitFor<TestBlockViewScene>();
    EXPECT_EQ(viewer->getBlockNo(), 13);
    // The label names the current mesh and a tap on it steps forward, so the two taps go from 13
    // to 14 and from 14 round to 1.
    game.tap(text("block13.png"));
    game.tap(text("block14.png"));
    EXPECT_EQ(viewer->getBlockNo(), 1) << "after the last block comes the first";
    game.waitFor(text("block1.png"));
    game.screenshot("devtools_block_view");

    game.tap(text("screen shot"));
    // The picture is named after the mesh on screen, which is why the viewer was first stepped to
    // block 1.
    const std::filesystem::path saved = game.files() / "block1.png";
    ASSERT_TRUE(std::filesystem::exists(saved));
    const std::optional<Image> picture = Image::decode(readFile(saved));
    ASSERT_TRUE(picture);
    // A corner pixel has to be fully transparent: the saved picture leaves out the backdrop and
    // the labels that the scene shows.
    EXPECT_EQ(picture->at(2, 2).a, 0) << "nothing but the mesh is drawn";
    const int middleX = picture->getWidth() / 2, middleY = picture->getHeight() / 2;
    EXPECT_GT(picture->at(middleX, middleY).a, 0) << "the bar lies across the middle";

    ASSERT_TRUE(game.host().openDeveloperScene("draw-test"));
    auto* frame = game.waitFor<TestDrawScene>();
    game.step(3);
    EXPECT_TRUE(frame->hasShader());
}

TEST_F(DevTools, TheMeshDrawingOfTheTestBlocksMatchesThePlaneOfTheWindow) {
    // Adds the folders in which the mesh, its texture and the shaders' pictures are looked up by
    // bare name; it must come before the first load.
    block_view::addBlockFolders();
    WaveFrontObj mesh;
    ASSERT_TRUE(mesh.CreateMeshFromOBJ("block1.obj"));
    mesh.SetInterceptTexture(textureCache().addImage("block1_color2.png"));
    BlockShader shader("shaders/shader4.vsh", "shaders/shader4.fsh");
    // The block is handed a pointer to the mesh, so `mesh` is declared before it and outlives it.
    TestObjBlock block({&mesh});
    block.straightAlpha = true;
    // Deliberately off the centre. A block drawn in the middle regardless of its position would be
    // caught by the check of the centre further down.
    const Point place = winCenter() + Point(-150, 200);
    block.position = {place.x, place.y, 0};

    const Ref<RenderTexture> picture(RenderTexture::create(winSize()));
    Renderer& renderer = picture->beginWithClear({0, 0, 0, 0});
    // The depth test orders the faces of the mesh, and the clear removes depths left from earlier
    // drawing that could hide them. The test is switched off again before end(), so that flat
    // drawing afterwards is not affected by it.
    renderer.setDepthTest(true);
    renderer.clearDepth();
    block.Draw(shader);
    renderer.setDepthTest(false);
    picture->end();
    const Image image = picture->newImage();
    // The picture is upright: its first row is the window's top.
    const auto alphaAt = [&](Point point) {
        // Window points count upwards and picture rows downwards. In a picture 960 rows high, y 0
        // is row 959 and y 959 is row 0.
        return image.at(static_cast<int>(point.x), image.getHeight() - 1 - static_cast<int>(point.y)).a;
    };
    EXPECT_GT(alphaAt(place), 0) << "the block stands where the window point is";
    EXPECT_EQ(alphaAt(winCenter()), 0);
    EXPECT_EQ(alphaAt({5, 5}), 0);
}

TEST_F(DevTools, TheHubShowsTheDeviceAndLaysItsButtonsOutInPairs) {
    signIn(game);
    openHub(game);
    EXPECT_TRUE(game.shows(textWith("UserId:")));
    EXPECT_TRUE(game.shows(textWith("やでー")));
    EXPECT_TRUE(game.shows(textWith("空き容量：[")));
    EXPECT_TRUE(game.shows(textWith("プロセッサ数:")));

    // The items, around their labels.
    const Node* first = game.find(hubButton("ユーザー情報\nクリア").evenIfHidden())->getParent();
    const Node* second = game.find(hubButton("ローカルDB作成\n(暗号化)").evenIfHidden())->getParent();
    const Node* third = game.find(hubButton("ローカルDBを覗く").evenIfHidden())->getParent();
    ASSERT_TRUE(first && second && third);
    // The first two buttons share a row and the third begins the next one, under the first. With y
    // counting upwards, the lower row has the smaller value, so the difference of 100 is positive.
    EXPECT_EQ(first->getPosition().y, second->getPosition().y);
    EXPECT_LT(first->getPosition().x, second->getPosition().x);
    EXPECT_EQ(third->getPosition().x, first->getPosition().x);
    EXPECT_EQ(first->getPosition().y - third->getPosition().y, 100);
    game.screenshot("devtools_hub");
}

TEST_F(DevTools, TheExportWritesEveryMasterTable) {
    signIn(game);
    openHub(game);
    game.tap(hubButton("ローカルDB\nエクスポート"));
    const std::string message = lastMessageBox(game);
    ASSERT_THAT(message, HasSubstr("output: "));
    // Cuts the path out of the message: it starts 8 characters after "output: " begins and ends
    // with ".csv". In "output: /a/b.csv" the ".csv" is at 12, so the length is 12 + 4 - 8 - 0 = 8,
    // which gives "/a/b.csv".
    const std::string path =
        message.substr(message.find("output: ") + 8, message.find(".csv") + 4 - 8 - message.find("output: "));
    const std::string exported = readFile(path);
    // A table's block is its name in brackets, an empty line and then its rows, with another empty
    // line before the next block and no line end after the last.
    EXPECT_TRUE(exported.starts_with("<<< mst_evolutions >>>\n\n"));
    EXPECT_THAT(exported, HasSubstr("\n\n<<< mst_version >>>\n\n"));
    EXPECT_FALSE(exported.ends_with('\n'));
    const std::string grimoires = TitleScene::getTableDataCSV("mst_grimoires");
    // Checking for the next table's heading right after the rows shows that nothing was added or
    // dropped between the two.
    EXPECT_THAT(exported, HasSubstr("<<< mst_grimoires >>>\n\n" + grimoires + "\n\n<<< mst_group_skills >>>"));
    // The rows are joined by line ends with none after the last, so three rows hold two of them.
    // Adding 1 gives the count, and also shows that no heading line is among the rows.
    EXPECT_EQ(std::ranges::count(grimoires, '\n') + 1, LocalDBWatchScene::getDataCount("mst_grimoires"));
}

TEST_F(DevTools, AnExportThatCannotBeWrittenIsReportedAsAFailure) {
    signIn(game);
    openHub(game);
    // Folders where the file of this second or one of the next should go.
    for (int second = 0; second < 10; ++second) {
        // A folder that already has the file's name makes opening the file for writing fail. The
        // name holds the time to the second, so ten seconds' worth of names are taken in case the
        // tap falls a little later.
        std::filesystem::create_directories(
            fileUtils().getCachePath() + Clock::formatTime("localdb_export_%Y%m%d%H%M%S.csv", Clock::time() + second));
    }
    game.tap(hubButton("ローカルDB\nエクスポート"));
    EXPECT_THAT(lastMessageBox(game), testing::Not(HasSubstr("output: ")));
    game.waitFor(textWith("output failed"));
    game.tap(dialogOk);
    game.waitUntilGone(textWith("output failed"));
    // After the dialog has closed, the hub's buttons have to work again.
    game.tap(hubButton("DailyClear"));
}

TEST_F(DevTools, TheRebuildReportsItsOutcomeAndARefusalKeepsTheMenusOffUntilItsDialogCloses) {
    signIn(game);
    openHub(game);
    game.tap(hubButton("ローカルDB作成\n(暗号化)"));
    // The message box is the sign of the end. The loading layer must be gone by then, or it would
    // go on blocking touches.
    game.waitUntil("the rebuild ends", [&] { return lastMessageBox(game) == "owari|作成成功！"; });
    EXPECT_FALSE(game.shows(ofType<LoadingLayer>()));
    EXPECT_GT(LocalDBWatchScene::getDataCount("mst_grimoires"), 0) << "the masters are there again";

    // One refusal is queued, so the rebuild that worked a moment ago now fails.
    server().inject("user/ver/", server::Fault::reply(-9999), 1);
    game.tap(hubButton("ローカルDB作成\n(暗号化)"));
    game.waitFor(tagged(TitleScene::kDialogTag));
    EXPECT_FALSE(game.shows(ofType<LoadingLayer>()));
    // DailyClear sets this value to 0, so a 7 that is still there shows that the press had no
    // effect. The default of -1 keeps a deleted key from looking like a cleared one.
    userDefaults().set("DailyGacha_TotalDays", 7);
    game.touch(hubButton("DailyClear"));
    EXPECT_EQ(userDefaults().getInt("DailyGacha_TotalDays", -1), 7) << "the hub's buttons wait for the dialog";
    game.tap(dialogOk);
    game.waitUntilGone(tagged(TitleScene::kDialogTag));
    game.tap(hubButton("DailyClear"));
    EXPECT_EQ(userDefaults().getInt("DailyGacha_TotalDays", -1), 0);
}

TEST_F(DevTools, TheAccountResetForgetsTheAccountAndTheNetworkLogins) {
    signIn(game);
    // The account is stored before the hub opens, because the hub is expected to show its id as
    // soon as it appears.
    ASSERT_TRUE(AccountFile::add({.userId = 4711, .password = "secret"}).get());
    userDefaults().set("fb_user_id", "someone");
    userDefaults().set("isLogined", true);
    openHub(game);
    EXPECT_TRUE(game.shows(text("UserId:4711")));
    game.tap(hubButton("ユーザー情報\nクリア"));
    game.waitFor(text("UserId:0"));
    // A file that cannot be read would give -1 here, so a 0 shows that an account without a user
    // was really written.
    EXPECT_EQ(AccountFile::read().value_or(Account{.userId = -1}).userId, 0);
    EXPECT_EQ(userDefaults().getString("fb_user_id"), "");
    // With true as the default, this passes only if false has been stored; a key that was merely
    // removed would fail.
    EXPECT_FALSE(userDefaults().getBool("isLogined", true));
}

TEST_F(DevTools, TheStampButtonsClearTheirStamps) {
    signIn(game);
    // Every key gets a value other than 0 first, so that a button that does nothing is noticed.
    for (const char* key :
         {"DailyGacha_TotalDays", "latestReviewWrited", "latestReviewReminded", "latestReviewCanceled"})
        userDefaults().set(key, 7);
    openHub(game);
    for (const char* button : {"DailyClear", "Clear Review Writed", "Clear Review Reminded", "Clear Review Canceled"})
        game.tap(hubButton(button));
    for (const char* key :
         {"DailyGacha_TotalDays", "latestReviewWrited", "latestReviewReminded", "latestReviewCanceled"})
        EXPECT_EQ(userDefaults().getInt(key, -1), 0) << key;
}

TEST_F(DevTools, TheDatabaseViewerPagesThroughATableAndReturns) {
    signIn(game);
    openHub(game);
    game.tap(hubButton("ローカルDBを覗く"));
    auto* viewer = game.waitFor<LocalDBWatchScene>();
    // The longest table, which needs more than one page.
    std::string table;
    int rows = 0;
    for (const std::string& name : LocalDBWatchScene::getTableNames()) {
        // Keeps the table with the most rows so far. The comparison is strict, so of two equally
        // long tables the first one stays, and the comma sets name and count together.
        if (const int count = LocalDBWatchScene::getDataCount(name); count > rows) table = name, rows = count;
    }
    ASSERT_GT(rows, LocalDBWatchScene::kPageSize) << "the sample data has more than a page";

    game.tap(text(table));
    game.waitFor<LocalDBTable>();
    // The grid opens at its top line and its first column.
    EXPECT_NEAR(game.waitFor(text(LocalDBWatchScene::getColumnName(table).front()))->getWorldBoundingBox().minX(), 0,
                0.5f);
    // Prev on the first page must leave the offset at 0 and not go below it.
    game.tap(text("Prev"));
    EXPECT_EQ(viewer->getOffset(), 0) << "the first page has none before it";
    int pages = 0;
    // Goes on until the offset has passed the last row; the limit of 100 keeps a Next that does
    // nothing from looping forever. With pages of 100 and 250 rows, the offset goes 100, 200, 300,
    // and (250 / 100 + 1) * 100 is 300 too.
    for (; pages < 100 && viewer->getOffset() <= rows; ++pages) game.tap(text("Next"));
    EXPECT_EQ(viewer->getOffset(), (rows / LocalDBWatchScene::kPageSize + 1) * LocalDBWatchScene::kPageSize);
    game.tap(text("Next"));
    EXPECT_EQ(viewer->getOffset(), (rows / LocalDBWatchScene::kPageSize + 1) * LocalDBWatchScene::kPageSize)
        << "Next stops after the empty page";
    // Back from the empty page to the last one with rows, so that the picture shows some.
    game.tap(text("Prev"));
    game.screenshot("devtools_database");
    const int versions = LocalDBWatchScene::getDataCount("mst_version");
    // The quote and what follows are taken as part of a table name. No table is called that, so
    // the count is 0 and the real one keeps its rows.
    EXPECT_EQ(LocalDBWatchScene::getDataCount("mst_version\"; DROP TABLE mst_version; --"), 0);
    EXPECT_EQ(LocalDBWatchScene::getDataCount("mst_version"), versions) << "a name cannot change the statement";

    // The first back leads from the grid to the list of tables, the second from the list to the
    // hub.
    game.tap(text("back"));
    game.waitFor(text(table));
    game.tap(text("back"));
    game.waitFor<TitleScene>();
}

TEST_F(DevTools, TheDatabaseViewerRefusesAMissingDatabase) {
    // Without a sign-in there is no local database yet, which is the state that the viewer has to
    // refuse.
    openHub(game);
    game.tap(hubButton("ローカルDBを覗く"));
    EXPECT_THAT(lastMessageBox(game), HasSubstr("LocalDB はすでに存在してないっ！"));
    EXPECT_TRUE(game.shows(ofType<TitleScene>()));
}

TEST_F(DevTools, TheSoundPlayerPlaysAndPagesAndReturns) {
    openHub(game);
    game.tap(hubButton("BGM再生"));
    auto* player = game.waitFor<BgmPlayer>();
    // Pages count from 1, and going back from the first one stays there.
    game.tap(text("◀前"));
    EXPECT_EQ(player->getPage(), 1);
    game.tap(text("ボス戦闘"));
    EXPECT_EQ(AudioManager::getInstance()->getPlayingBGMName(), "sounds/Battle2-2");
    // Taps once more than is needed: from page 1, three pages take two taps, and this gives three.
    // The page must stop at the last one.
    for (int page = 2; page <= BgmPlayer::kPageCount + 1; ++page) game.tap(text("次▶"));
    EXPECT_EQ(player->getPage(), BgmPlayer::kPageCount);
    game.tap(text("ガチャアニメーション"));
    EXPECT_EQ(AudioManager::getInstance()->getPlayingBGMName(), "") << "an effect stops the music";
    game.tap(text("titleに戻る"));
    game.waitUntilGone(ofType<BgmPlayer>());
    EXPECT_TRUE(game.shows(ofType<TitleScene>()));
}

TEST_F(DevTools, TheLongListsOfTheHubFitALandscapeWindow) {
    // The sign-in is for the database viewer at the end, which does not open without a local
    // database.
    signIn(game);
    openHub(game);
    ASSERT_TRUE(game.rotate());
    // Measured after the turn, so this is the landscape window.
    const Rect window{{}, winSize()};
    const auto inWindow = [&](const Query& query) {
        const Node* node = game.find(query);
        // A box lies wholly inside exactly when cutting it with the window leaves it unchanged. A
        // node that is not found counts as outside.
        return node && window.intersection(node->getWorldBoundingBox()) == node->getWorldBoundingBox();
    };

    game.tap(hubButton("BGM再生"));
    game.waitFor<BgmPlayer>();
    // One tap fewer than in a full round of pages, so this ends exactly on the last page, whose
    // last sound sits lowest.
    for (int page = 2; page <= BgmPlayer::kPageCount; ++page) game.tap(text("次▶"));
    EXPECT_TRUE(inWindow(text("ガチャアニメーション"))) << "the last sound of the last page";
    game.tap(text("ガチャアニメーション"));
    game.tap(text("titleに戻る"));
    game.waitFor<TitleScene>();

    game.tap(hubButton("エラーダイアログ"));
    game.waitFor<ErrorDialogCheck>();
    EXPECT_TRUE(inWindow(text("ERRORCODE = 2903")));
    EXPECT_TRUE(inWindow(text("titleに戻る")));
    game.tap(text("titleに戻る"));
    game.waitFor<TitleScene>();

    game.tap(hubButton("ローカルDBを覗く"));
    game.waitFor<LocalDBWatchScene>();
    EXPECT_TRUE(inWindow(text("back")));
    game.tap(text("back"));
    game.waitFor<TitleScene>();
}

TEST_F(DevTools, TheErrorDialogViewerShowsEachCode) {
    openHub(game);
    game.tap(hubButton("エラーダイアログ"));
    game.waitFor<ErrorDialogCheck>();
    EXPECT_EQ(game.count(textWith("ERRORCODE = ")), 25);
    // The two columns of an upright window are narrower than the labels' words: each fits in its half.
    for (Node* label : textWith("ERRORCODE = ").all()) {
        const Rect box = label->getWorldBoundingBox();
        const float half = winSize().width / 2;
        // A label must lie wholly in the left half or wholly in the right one. In a window 640
        // wide, a box from 10 to 310 passes, while one from 300 to 500 crosses the middle at 320
        // and fails.
        EXPECT_TRUE(box.maxX() <= half ? box.minX() >= 0 : box.minX() >= half && box.maxX() <= winSize().width)
            << label->getParent()->getTag();
    }
    game.tap(text("ERRORCODE = 4901"));
    game.waitFor(tagged(ErrorDialogCheck::kDialogTag));
    game.screenshot("devtools_error_dialog");
    game.tap(dialogOk);
    game.waitUntilGone(tagged(ErrorDialogCheck::kDialogTag));
    game.tap(text("titleに戻る"));
    game.waitUntilGone(ofType<ErrorDialogCheck>());
}

TEST_F(DevTools, TheDialogViewerStepsThroughTheTextsWithinTheirEnds) {
    openHub(game);
    game.tap(hubButton("Dialogチェック"));
    auto* checker = game.waitFor<DialogChecker>();
    EXPECT_TRUE(game.shows(text("DialogChecker")));
    // The page buttons stand clear of the board, upright and turned.
    for (int turn = 0; turn < 2; ++turn) {
        // The board is measured anew in each round, since the turn at the end of the round changes
        // the layout. After two rounds the window is upright again.
        const Rect board = checker->getBoard()->getWorldBoundingBox();
        for (const char* label : {"[  Prev  ]", "[  Next  ]"})
            EXPECT_FALSE(game.waitFor(text(label))->getWorldBoundingBox().intersects(board)) << label << turn;
        game.rotate();
        game.step(2);
    }
    game.tap(text("[  Prev  ]"));
    EXPECT_EQ(checker->getIndex(), 0);
    game.tap(text("[  Next  ]"));
    EXPECT_EQ(checker->getIndex(), 1);
    // The text counts from 1 while the index counts from 0, so index 1 reads "2/".
    EXPECT_TRUE(game.shows(textWith("\n2/")));
    game.tap(text("[Back Title]"));
    game.waitFor<TitleScene>();
    EXPECT_FALSE(game.shows(ofType<DialogChecker>()));
}

TEST_F(DevTools, TheTipsViewerShowsBothKindsOfTips) {
    openHub(game);
    game.tap(hubButton("Tips表示"));
    auto* checker = game.waitFor<TipsChecker>();
    // The scene opens with a dialog of tips already up. It has to be closed before the buttons
    // behind it can be tapped.
    game.waitFor(tagged(TipsChecker::kTipsTag));
    game.tap(dialogOk);
    game.waitUntilGone(tagged(TipsChecker::kTipsTag));
    game.tap(text("[  Next  ]"));
    EXPECT_EQ(checker->getIndex(), 1);
    EXPECT_TRUE(game.shows(textWith("No. 1 Length ")));
    game.tap(text("[ CLEAR ]"));
    // The mode label names the kind of tips on show. Tapping it changes to the other kind and also
    // moves the index on, here from 1 to 2.
    EXPECT_TRUE(checker->isLoseMode());
    EXPECT_EQ(checker->getIndex(), 2);
    game.tap(text("[  Show  ]"));
    game.waitFor(tagged(TipsChecker::kTipsTag));
    game.tap(dialogOk);
    game.tap(text("[Back Title]"));
    game.waitFor<TitleScene>();
}

TEST_F(DevTools, TheButtonViewerShowsEveryButtonPictureAndTurnsItsPagesRound) {
    openHub(game);
    game.tap(hubButton("ButtonCheck"));
    auto* checker = game.waitFor<ButtonLabelChecker>();
    game.screenshot("devtools_buttons");
    // 55 pictures, fourteen to a page; a missing one would fail the test at its end.
    const Query buttons = ofType<CCMenuItemSpriteWithTapSE>().in(ofType<ButtonLabelChecker>());
    // No button stands over another, upright or turned.
    for (int turn = 0; turn < 2; ++turn) {
        const std::vector<Node*> shown = buttons.all();
        for (size_t i = 0; i < shown.size(); ++i) {
            // Starting at i + 1 compares each pair once and never a button with itself; fourteen
            // buttons make 91 pairs.
            for (size_t j = i + 1; j < shown.size(); ++j) {
                EXPECT_FALSE(shown[i]->getWorldBoundingBox().intersects(shown[j]->getWorldBoundingBox()))
                    << i << " " << j << " " << turn;
            }
        }
        game.rotate();
        game.step(2);
    }
    // Four pages hold 14 + 14 + 14 + 13 = 55 buttons. The fifth entry shows that the page after
    // the last is the first again.
    for (const auto& [page, count] : {std::pair{0, 14}, {1, 14}, {2, 14}, {3, 13}, {0, 14}}) {
        EXPECT_EQ(checker->getPage(), page);
        EXPECT_EQ(game.count(buttons), count) << page;
        // A tap on a button of the page turns to the next page, so no separate control is needed.
        game.tap(buttons);
    }
    game.tap(text("[Back Title]"));
    game.waitFor<TitleScene>();
}

TEST_F(DevTools, TheMonsterCheckBrowsesEveryGrimoireOfTheMasterData) {
    signIn(game);
    openHub(game);
    game.tap(hubButton("全モンスター詳細\n（激重注意）"));
    auto* detail = game.waitFor<MonsterDetailLayer>();
    // The pointer serves as the mark of the first grimoire; after the swipe it is compared but not
    // read through.
    const BookComModel* first = detail->getShownModel();
    ASSERT_TRUE(first);
    game.drag(winCenter() + Point(200, 0), winCenter() - Point(200, 0));
    game.wait(1);
    EXPECT_NE(detail->getShownModel(), first) << "the list goes on to the next grimoire";
    game.screenshot("devtools_monsters");
    game.tap(text("タイトルに戻る"));
    game.waitFor<TitleScene>();
}

TEST_F(DevTools, TheBitmapFontCheckOverlaysTheResultLabels) {
    // The shift depends on the language and can be asked for without a scene, so it is checked
    // before the hub opens.
    EXPECT_EQ(BattleResultBMFontCheck::offsetFor("ja"), -4.5f);
    EXPECT_EQ(BattleResultBMFontCheck::offsetFor("fr"), 0);
    openHub(game);
    game.tap(hubButton("BattleResult\nBMFont"));
    game.waitFor<BattleResultBMFontCheck>();
    // The two labels that are laid over each other carry the same tag, so a count tells whether
    // both are there.
    EXPECT_EQ(game.count(tagged(BattleResultBMFontCheck::kLabelTag)), 2);
    EXPECT_TRUE(game.shows(text("BattleResultBMFontCheck")));
    game.tap(text("[Back Title]"));
    game.waitFor<TitleScene>();
}

TEST_F(DevTools, TheScriptCheckPlaysAScriptToItsCallAndResumesIt) {
    openHub(game);
    game.tap(hubButton("スクリプト機能"));
    auto* check = game.waitFor<ScriptCheck>();
    EXPECT_FALSE(check->getNames().empty());
    game.tap(text("Demo_Tutorial_1.plist"));
    game.waitFor(text("再生中"));
    // Through the lines up to the lesson's call.
    for (int tap = 0; tap < 200 && !game.shows(text("続き再生")); ++tap) {
        // A tap moves the story on by a line. The loop ends when the button for going on appears,
        // or after 200 taps, in which case the wait below fails.
        game.touch(winCenter());
        game.wait(0.3);
    }
    game.waitFor(text("続き再生"));
    // When a script calls for a lesson, the player pauses and hides without ending, so its place
    // in the script is kept for the button that goes on.
    EXPECT_FALSE(check->getPlayer()->isVisible());
    EXPECT_TRUE(check->getPlayer()->isPaused());
    game.tap(text("続き再生"));
    EXPECT_TRUE(check->getPlayer()->isVisible());
    EXPECT_FALSE(check->getPlayer()->isPaused());
    game.tap(text("戻る"));
    game.waitFor<TitleScene>();
}

TEST_F(DevTools, TheLayoutPlayerPlaysEveryTimelineOfTheSampleLayouts) {
    openHub(game);
    game.tap(hubButton("ccbi再生"));
    auto* player = game.waitFor<AnimationPlayerScene>();
    // The folders are found by the same function that the scene offers, so new sample layouts are
    // covered without a change here.
    const std::vector<std::string> folders = AnimationPlayerScene::findFolders();
    ASSERT_FALSE(folders.empty());
    // As the player warns, a layout whose nodes are classes of a screen that needs its own context, such as a lesson
    // node that follows the battle, cannot be read by itself; it is reported and stays in the list.
    game.expectErrorReport("CCBManager::readFile");
    game.expectMissing("layout \"");
    int played = 0, unreadable = 0, layoutCount = 0;
    for (const std::string& folder : folders) {
        const std::vector<std::string> layouts = AnimationPlayerScene::findLayouts(folder);
        layoutCount += static_cast<int>(layouts.size());
        // A folder's name ends in a slash, which has to go before the last part can be cut out:
        // "a/b/" becomes "a/b" and is shown as "b".
        std::string name = folder.substr(0, folder.size() - 1);
        game.tap(text(name.substr(name.find_last_of('/') + 1)));
        ASSERT_EQ(player->getLevel(), AnimationPlayerScene::Files);
        for (const std::string& layout : layouts) {
            game.tap(text(layout.substr(layout.find_last_of('/') + 1)));
            // A layout that was read moves the player on to its timelines. Being still among the
            // files means that it was reported and skipped, so there is no level to go back from.
            if (player->getLevel() == AnimationPlayerScene::Files) {
                ++unreadable;
                continue;
            }
            ASSERT_EQ(player->getLevel(), AnimationPlayerScene::Timelines) << layout;
            const auto& timelines = player->getLayout()->getCCBAnimationManager()->getTimelines();
            // The names are copied first, so the taps below do not walk through a list that
            // belongs to the layout being played.
            std::vector<std::string> names;
            for (const Timeline& timeline : timelines) names.push_back(timeline.name);
            for (const std::string& timeline : names) {
                // Looked up inside the scrolling list, because a timeline may share its words with
                // text elsewhere on the screen. The list stays usable while a timeline plays, so
                // the next one is tapped without going back.
                game.tap(text(timeline).in(ofType<ScrollView>()));
                EXPECT_EQ(player->getLevel(), AnimationPlayerScene::Playing);
                game.wait(0.2);
                ++played;
            }
            // One tap is enough from a playing timeline: it passes over the list of timelines and
            // lands on the files.
            game.tap(text("back"));
            ASSERT_EQ(player->getLevel(), AnimationPlayerScene::Files) << "back from a timeline goes to the files";
        }
        game.tap(text("back"));
        ASSERT_EQ(player->getLevel(), AnimationPlayerScene::Folders);
    }
    EXPECT_GT(played, 0);
    // Whole-number division: of 40 layouts, up to 9 may be unreadable. With fewer than four the
    // limit is 0 and this fails even if all of them play.
    EXPECT_LT(unreadable, layoutCount / 4) << "most layouts play";
    game.tap(text("back"));
    game.waitFor<TitleScene>();
}

TEST_F(DevTools, TheScriptCheckPlaysEveryScriptToItsEnd) {
    openHub(game);
    game.tap(hubButton("スクリプト機能"));
    auto* check = game.waitFor<ScriptCheck>();
    // The scripts run one after another in the same scene, so tapping a name must also clear the
    // ended state of the one before.
    for (const std::string& name : check->getNames()) {
        game.tap(text(name).in(ofType<ScrollView>()));
        for (int tap = 0; tap < 400 && !check->hasEnded(); ++tap) {
            // At a lesson's call a tap on the story has nothing to move on, so the button is used
            // there and the middle of the window everywhere else.
            if (game.shows(text("続き再生"))) {
                game.tap(text("続き再生"));
            } else {
                game.touch(winCenter());
                game.wait(0.3);
            }
        }
        EXPECT_TRUE(check->hasEnded()) << name;
        EXPECT_TRUE(game.shows(text("再生終了")));
    }
}

// In a battle

namespace {

// Toggles the menu, so a call while it is open closes it. The step gives the change a frame to
// take effect.
void openDeveloperMenu(Game& game) {
    game.host().toggleBattleDeveloperMenu();
    game.step();
}

}  // namespace

TEST_F(DevTools, TheBattleSwitchesAreStoredAndKept) {
    startBattle(game);
    openDeveloperMenu(game);
    game.tap(text("UndeadSettings"));
    game.waitFor<DebugUndeadSettingScene>();
    EXPECT_EQ(game.count(text("Normal")), 2);
    // The two switches show the same word; the second is the enemies', as the setting read below
    // confirms. It is stored at the tap, before OK, together with 1 as the enemies' points.
    game.tap(text("Normal").nth(1));
    EXPECT_TRUE(DebugSettings::ins().GetParam<bool>(DebugSettings::kEnemyUndeadState));
    EXPECT_EQ(DebugSettings::ins().GetParam<int>(DebugSettings::kEnemyUndeadHp), 1);
    game.tap(text("Recovery All"));
    game.tap(picture("OK.png"));
    game.waitUntilGone(ofType<DebugUndeadSettingScene>());

    game.tap(text("UndeadSettings"));
    // The panel is opened again to see that it starts from the stored state and not from its first
    // labels.
    game.waitFor(text("Undead"));
    game.tap(picture("OK.png"));

    game.tap(text("ColorChainBonus"));
    // The label's leading spaces belong to its text. This switch, too, takes effect at the tap.
    game.tap(text("   OFF"));
    EXPECT_TRUE(DebugSettings::ins().GetParam<bool>(DebugColorCainSetting::kColorChainBonus));
    game.tap(picture("OK.png"));

    game.tap(text("TimeSettings"));
    // Unlike the switches above, this one is held back in the panel: the stored value is still
    // true after the tap and turns false at OK.
    game.tap(text("Yes"));
    EXPECT_TRUE(DebugTimeCalculationSetting::GetOverlapSetting()) << "only OK writes it";
    game.tap(picture("OK.png"));
    EXPECT_FALSE(DebugTimeCalculationSetting::GetOverlapSetting());

    game.tap(text("SwordColorSetting"));
    auto* sword = game.waitFor<DebugSwordEffectScene>();
    // The type row is not always there, so this part runs only when it is. Type 1 is picked first,
    // which lets the change of attribute show that it goes back to 0.
    if (game.shows(text("Type:"))) {
        game.tap(textWith("       ").nth(1));
        game.tap(textWith("       ").nth(0));
        EXPECT_EQ(sword->getType(), 0) << "a new attribute begins at its first type";
    }
    game.tap(picture("OK.png"));
    game.waitUntilGone(ofType<DebugSwordEffectScene>());

    game.tap(text("Close"));
    waitForTurn(game);
}

TEST_F(DevTools, EveryRowOfTheBattleMenuCanBeReachedInBothOrientations) {
    startBattle(game);
    openDeveloperMenu(game);
    // Inside the window and above the block queue, whose blocks would cover a row.
    const auto rowsOnScreen = [&] {
        // Read on each call together with the window's size, since both change when the window
        // turns.
        const float queueTop = battle().getSelectBlockUI()->getBackground()->getWorldBoundingBox().maxY();
        const Rect window(Point(0, queueTop), Size(winSize().width, winSize().height - queueTop));
        int inside = 0;
        for (Node* row : ofType<MenuItemLabel>().in(ofType<BattleDeveloperMenu>()).all()) {
            const Rect box = row->getWorldBoundingBox();
            // A row counts only if its lower left and upper right corners are both inside; a row
            // that is half covered does not. The truth value adds 1 or 0.
            inside += window.contains({box.minX(), box.minY()}) && window.contains({box.maxX(), box.maxY()});
        }
        return inside;
    };
    game.screenshot("battle-developer-menu");
    const int rows = rowsOnScreen();
    EXPECT_GE(rows, 15);

    ASSERT_TRUE(game.rotate());
    game.step();
    // The same number after the turn means that no row was pushed out of the free area.
    EXPECT_EQ(rowsOnScreen(), rows);
    game.screenshot("battle-developer-menu-landscape");
    game.tap(text("Close"));
    EXPECT_FALSE(game.shows(ofType<BattleDeveloperMenu>()));
}

TEST_F(DevTools, TheGroundAndParticlePanelsApplyTheirValues) {
    startBattle(game);
    openDeveloperMenu(game);
    game.tap(text("SettingBackGround"));
    game.waitFor<BackgroundSettingScene>();
    // The title goes from off to a background and, after its last mode, back to off. The taps
    // below make this round once before a background is really chosen.
    game.tap(text("設定なし"));
    game.tap(text("背景設定 1 - 1"));
    EXPECT_FALSE(game.shows(text("背景設定 1 - 1"))) << "a tap on the title in its last mode turns it off";
    game.tap(text("設定なし"));
    // The first arrow raises the first number, so 1 - 1 becomes 2 - 1.
    game.tap(picture("dialog_arrow.png").nth(0));
    game.waitFor(text("背景設定 2 - 1"));
    // A tap on the map's kind changes it from the normal map, which is why the boss ground is the
    // current one after OK.
    game.tap(text("通常マップ"));
    game.tap(picture("OK.png"));
    game.waitUntilGone(ofType<BackgroundSettingScene>());
    EXPECT_EQ(BattleGroundManager::GetInstance()->GetCurrentIndex(), BattleGroundManager::kBossGround);
    game.waitFor(text("背景設定 2 - 1").in(ofType<BattleDeveloperMenu>()));
    game.screenshot("devtools_ground");

    // Turned off with no default ground registered, the panel leaves the grounds as they are.
    game.tap(text("背景設定 2 - 1").in(ofType<BattleDeveloperMenu>()));
    game.waitFor<BackgroundSettingScene>();
    game.tap(text("背景設定 2 - 1").in(ofType<BackgroundSettingScene>()));
    game.waitFor(text("設定なし"));
    game.tap(picture("OK.png"));
    game.waitUntilGone(ofType<BackgroundSettingScene>());
    EXPECT_EQ(BattleGroundManager::GetInstance()->GetCurrentIndex(), BattleGroundManager::kBossGround);
    game.waitFor(text("SettingBackGround").in(ofType<BattleDeveloperMenu>()));

    // Kept because the expected limit is worked out from it; the starting value itself is not
    // assumed.
    const int before = CCParticleManager::GetInstance()->systemLimit;
    game.tap(text("ParticleSetting"));
    game.waitFor<TestParticleControlScene>();
    const Query title = ofType<MenuItemLabel>().in(ofType<TestParticleControlScene>());
    game.waitFor(text("制限なし"));
    // Three taps reach the total limit, a mode that has no OK. Three more reach the limit for a
    // single system, which can be applied.
    for (int mode = 0; mode < 3; ++mode) game.tap(title);
    EXPECT_FALSE(game.shows(picture("OK.png"))) << "the total limit cannot be applied";
    for (int mode = 0; mode < 3; ++mode) game.tap(title);
    game.tap(picture("dialog_arrow.png").nth(0));
    // Worked out with the panel's own step function, so that its rounding and its ends are taken
    // into account.
    const int expected = TestParticleControlScene::stepLimit(before, 1, 10);
    game.waitFor(text("各最大パーティクル数 " + std::to_string(expected) + "個"));
    game.tap(picture("OK.png"));
    game.waitUntilGone(ofType<TestParticleControlScene>());
    EXPECT_EQ(CCParticleManager::GetInstance()->systemLimit, expected);
    // The menu is open, so toggling it here closes it.
    game.host().toggleBattleDeveloperMenu();
    game.step();
    EXPECT_FALSE(game.shows(ofType<BattleDeveloperMenu>()));
}

TEST_F(DevTools, TheStorySettingHandsTheChosenLessonToTheBattle) {
    startBattle(game);
    openDeveloperMenu(game);
    game.tap(text("ScriptSetting"));
    auto* setting = game.waitFor<DebugPlayScriptSettingScene>();
    const auto& conditions = setting->getConditions();
    // This also protects the loop further down, which would never end if the lesson were not in
    // the list.
    ASSERT_TRUE(conditions.contains("condition02030.plist")) << "the sample content has the cross-block lesson";
    // One tap per entry leads back to the start. The empty choice is itself one of the entries, so
    // no extra tap is added for it.
    for (std::size_t tap = 0; tap < conditions.size(); ++tap) game.tap(text(setting->getChosen()).in(ofType<Menu>()));
    EXPECT_EQ(setting->getChosen(), DebugPlayScriptSettingScene::kNone) << "the list goes round";
    while (setting->getChosen() != "condition02030.plist") game.tap(text(setting->getChosen()).in(ofType<Menu>()));
    EXPECT_TRUE(game.shows(text("十字ブロック")));
    game.tap(picture("OK.png"));
    game.waitUntilGone(ofType<DebugPlayScriptSettingScene>());
    ASSERT_TRUE(battle().tutorialState.storyHandler);
    // The story's id is the number in the file's name without its leading zero:
    // condition02030.plist gives 2030.
    EXPECT_EQ(battle().tutorialState.storyHandler->getStoryId(), "2030");
}

/// A window of a tablet, on its side.
class ShortWindowDevTools : public StageTest {
protected:
    ShortWindowDevTools() : StageTest({.size = {1024, 768}}) {}
};

TEST_F(ShortWindowDevTools, TheSamplersButtonsStandWholeOverTheColumnsOfFigures) {
    startBattle(game);
    openDeveloperMenu(game);
    game.tap(text("BattleSimulation"));
    game.waitFor<BattleSampling::BattleSamplingScene>();
    // The column of figures begins 414 points left of the window's right edge, under the end of Return.
    const Rect button = game.waitFor(text("Return"))->findAncestor<ControlButton>()->getWorldBoundingBox();
    // Makes sure that the tested point really lies over the column. In a window 1024 wide the
    // column starts at 610, so the button has to reach past 615; otherwise the colour below would
    // prove nothing.
    ASSERT_GT(button.maxX() - 5, winSize().width - 414);
    // Five points in from the right edge, at half the height: on the button's rim and away from
    // its words.
    const Color4 rim = game.colorAt({button.maxX() - 5, button.midY()});
    // This orange at the rim would mean that the column is drawn over the button.
    EXPECT_NE(Color3(rim.r, rim.g, rim.b), Color3(255, 102, 0));
}

TEST_F(DevTools, TheSamplerPlaysTheStageByItselfAndKeepsItsFigures) {
    using namespace BattleSampling;
    // The figures belong to this shared object and not to the scene, so the reference stays good
    // while the scene is closed and opened again.
    BattleSamplingData& data = BattleSamplingData::ins();
    // Enemies that fall to one blow and hardly hurt, so that the stage is cleared again and again.
    const Columns frail{{"hp", 1}, {"attack", 1}};
    // Two waves of one enemy each, so a cleared stage stands for two battles. The counts further
    // down depend on that.
    startBattle(game, {.waves = {{frail}, {frail}}});
    openDeveloperMenu(game);
    game.tap(text("BattleSimulation"));
    game.waitFor<BattleSamplingScene>();
    // The shared figures may hold the results of an earlier run, so they are cleared before the
    // first check.
    game.tap(text("Clear"));
    game.step();
    // The least damage starts at this high figure, so that the first turn is sure to go below it.
    EXPECT_TRUE(game.shows(text("9999999"))) << "no turn has dealt any damage yet";
    // With no turns counted yet, an average divides 0 by 1 and shows 0 instead of dividing by
    // zero.
    EXPECT_EQ(game.count(text("0").in(ofType<ParameterLayer>())), 10) << "the averages divide by 1";
    EXPECT_TRUE(game.shows(text("SlashSuccessRate[100.0%]")));

    // Every block is cut.
    game.tap(text("Start"));
    game.step(60);
    game.tap(text("Stop"));
    // Read after Stop and compared again some frames later.
    const int turns = data.attackCnt;
    game.step(5);
    EXPECT_EQ(data.attackCnt, turns) << "a stopped sampler plays no turn";
    EXPECT_GE(data.stageClear, 3);
    EXPECT_EQ(data.deadCnt, 0);
    // With two waves to a stage, 3 clears mean 6 battles, or 7 if the first wave of the next stage
    // was already beaten when Stop was tapped.
    EXPECT_GE(data.battleCnt, 2 * data.stageClear);
    EXPECT_LE(data.battleCnt, 2 * data.stageClear + 1);
    // After 3 clears, 4 stages have been started, or 3 if Stop fell between a clear and the
    // rebuild, while needsRestart is still set.
    EXPECT_EQ(data.stageStart, data.stageClear + (data.needsRestart ? 0 : 1)) << "a cleared stage is rebuilt once";
    EXPECT_GT(data.maxDamage, 0);
    EXPECT_TRUE(game.shows(text(std::to_string(data.attackCnt)).in(ofType<ParameterLayer>())));
    EXPECT_TRUE(game.shows(text(std::to_string(data.totalDamage / data.attackCnt)).in(ofType<ParameterLayer>())));
    game.screenshot("devtools_sampler");

    // What the figures were survives the scene.
    game.tap(text("Return"));
    game.waitUntilGone(ofType<BattleSamplingScene>());
    game.tap(text("BattleSimulation"));
    game.waitFor<BattleSamplingScene>();
    EXPECT_EQ(data.attackCnt, turns);
    EXPECT_TRUE(game.shows(text(std::to_string(turns)).in(ofType<ParameterLayer>())));

    // Nothing is cut: the party strikes with an empty command list, and the critical level never rises.
    game.tap(text("Clear"));
    // Puts back what the turns with cuts built up, so that the critical figures below come from
    // this run alone.
    playerManager().SetCriticalComboCount(0);
    game.find<RateTextSlider>()->getSlider()->setValue(0);
    game.waitFor(text("SlashSuccessRate[0.0%]"));
    game.tap(text("Start"));
    game.step(20);
    game.tap(text("Stop"));
    EXPECT_EQ(data.successRate, 0);
    // More than 10 turns in 20 frames shows that the sampler does not get stuck when there is
    // nothing to cut.
    EXPECT_GT(data.attackCnt, 10);
    // The critical level starts at 1, not 0, so 1 means that it has not risen.
    EXPECT_EQ(data.criticalLevel, 1);
    EXPECT_EQ(data.criticalEvents, 0) << "no cut fills the gauge";
    EXPECT_EQ(data.maxDamage, data.minDamage) << "every turn deals the damage of no cut at all";
    game.tap(text("Return"));
    game.waitUntilGone(ofType<BattleSamplingScene>());
}

namespace {

DebugSkillSettingScene* openSkillEditor(Game& game) {
    game.tap(text("SkillSetting"));
    return game.waitFor<DebugSkillSettingScene>();
}

/// Taps the kind's title until it reads `title`.
void chooseKind(Game& game, const std::string& title) {
    const char* const titles[] = {"NoDebugSkill", "PlayerSkill", "GroupSkill", "EnemySkill"};
    // There are four kinds and a tap moves on by one, so four taps go all the way round; a title
    // that never comes up fails the check at the end.
    for (int tap = 0; tap < 4 && !game.shows(text(title)); ++tap) {
        for (const char* shown : titles) {
            if (game.shows(text(shown))) {
                game.tap(text(shown));
                // The tap has changed the title, so the search starts over. Without the break the
                // same pass could find the new title further down the list, tap it too and run
                // past the kind that is wanted.
                break;
            }
        }
    }
    ASSERT_TRUE(game.shows(text(title)));
}

/// The button that chooses a field of the field editor.
Query fieldButton(int field) {
    return ofType<MenuItemLabel>()
        .in(ofType<DebugSkillSetStatusLayer>())
        .where("field " + std::to_string(field), [field](Node* node) {
            const auto* item = static_cast<MenuItemLabel*>(node);
            const auto* label = dynamic_cast<const LabelTTF*>(item->getLabel());
            // Looking for "Set" within the text matches both "Set" and "[Set]", the form that a
            // field takes once something has been typed. The tag tells the fields apart.
            return item->getTag() == field && label && label->getString().find("Set") != std::string::npos;
        });
}

}  // namespace

TEST_F(DevTools, TheSkillEditorAppliesTypedAndPickedSkillsOnlyOnOk) {
    startBattle(game, {.waves = {{sandbag}}});
    openDeveloperMenu(game);
    UnitBase* leader = playerManager().getMembers().front();
    UnitBase* enemy = enemyManager().getEnemies().front();
    // A copy, so that it still holds the old skill after OK has written a new one into the member.
    const SkillData leaderSkill = leader->data.skill;

    auto* editor = openSkillEditor(game);
    EXPECT_TRUE(game.shows(text("NoDebugSkill")));
    // With no kind chosen the tap must change nothing: the list stays up and the field editor
    // stays hidden.
    game.tap(text("Setting\nStatus"));
    EXPECT_TRUE(editor->getEmitter()->isVisible()) << "with no chosen copy there is nothing to type into";
    EXPECT_FALSE(editor->getEditor()->isVisible());

    chooseKind(game, "PlayerSkill");
    EXPECT_EQ(editor->getEmitter()->GetValueData("skill_id"), "skill_id " + std::to_string(leaderSkill.skillId));
    EXPECT_TRUE(game.shows(text("name " + leaderSkill.name).evenIfHidden()));

    // A row of the skill master.
    game.tap(text("Setting\nDatabase"));
    auto* table = editor->getTable();
    ASSERT_TRUE(table->isVisible());
    ASSERT_TRUE(DebugSkillSelectDatabaseLayer::m_pSkillData.has_value());
    const std::vector<SqlValues>& skills = *DebugSkillSelectDatabaseLayer::m_pSkillData;
    ASSERT_GE(skills.size(), 2u);
    EXPECT_THAT(table->getLines().front(), testing::StartsWith("skill_id , effect_id , "));
    // Rows count from 0, so this is the second row, the one read as skills[1] below.
    game.tap(text("Set").in(ofType<DebugSkillSelectDatabaseLayer>()).nth(1));
    EXPECT_TRUE(game.shows(text("[Set]").in(ofType<DebugSkillSelectDatabaseLayer>())));
    game.tap(text("Ok").in(ofType<DebugSkillSelectDatabaseLayer>()));
    ASSERT_TRUE(editor->getEmitter()->isVisible());
    // This is the editor's working copy, not the member's skill. The same object is read again
    // after the field editor has changed it, and it must not be used once the scene has closed.
    const SkillData* copy = editor->getEmitter()->chosenCopy();
    ASSERT_TRUE(copy);
    // The columns are read by position: 0 is the id, 5 the cost and 7 the name. A change to the
    // order of the master's columns has to be followed here.
    EXPECT_EQ(copy->skillId, leadingInteger(skills[1][0]));
    EXPECT_EQ(copy->cost, leadingInteger(skills[1][5]));
    EXPECT_EQ(copy->name, skills[1][7]);
    EXPECT_EQ(leader->data.skill.skillId, leaderSkill.skillId) << "the battle has not been touched yet";

    // Typed values; an empty return keeps what was there.
    game.tap(text("Setting\nStatus"));
    ASSERT_TRUE(editor->getEditor()->isVisible());
    // Fields are chosen by number: 0 is the name, 5 the turns that the effect lasts and 6 the
    // cost, as the checks below show.
    game.tap(fieldButton(0));
    game.type(ofType<EditBox>(), "Mira's edge");
    game.tap(fieldButton(5));
    game.type(ofType<EditBox>(), "4");
    EXPECT_TRUE(game.shows(text("[Set]").in(ofType<DebugSkillSetStatusLayer>())));
    const std::string cost = editor->getEditor()->getStrings().values.at("skill_cost");
    game.tap(fieldButton(6));
    game.type(ofType<EditBox>(), "");
    EXPECT_EQ(editor->getEditor()->getStrings().values.at("skill_cost"), cost);
    EXPECT_TRUE(game.shows(text("name = Mira's edge").evenIfHidden()));
    game.screenshot("devtools_skill_fields");
    game.tap(text("Ok").in(ofType<DebugSkillSetStatusLayer>()));
    // Ok in the field editor writes the typed values into the working copy and leaves the rest,
    // such as the id picked from the table.
    EXPECT_EQ(copy->name, "Mira's edge");
    EXPECT_EQ(copy->effectTurn, 4);
    EXPECT_EQ(copy->skillId, leadingInteger(skills[1][0]));

    game.tap(text("MAX\nSkillPoint"));
    EXPECT_TRUE(editor->getEmitter()->isMaxSkillPoint());
    game.screenshot("devtools_skill_editor");
    // Turned and turned back, so the steps that follow find the window as it was.
    if (game.rotate()) {
        game.step(2);
        game.screenshot("devtools_skill_editor_landscape");
        EXPECT_TRUE(game.shows(text("Ok").in(ofType<DebugSkillSettingEmitterLayer>())));
        game.rotate();
        game.step(2);
    }
    game.tap(text("Ok").in(ofType<DebugSkillSettingEmitterLayer>()));
    game.waitUntilGone(ofType<DebugSkillSettingScene>());
    // Only this second Ok, the one of the whole editor, carries the working copy over to the
    // member in the battle.
    EXPECT_EQ(leader->data.skill.name, "Mira's edge");
    EXPECT_EQ(leader->data.skill.effectTurn, 4);
    EXPECT_EQ(leader->data.skill.skillId, leadingInteger(skills[1][0]));
    for (UnitBase* member : playerManager().getMembers()) {
        // A skill counts as charged when its points equal its cost, which the button for the
        // highest points brings about for the whole party.
        EXPECT_EQ(member->data.skill.point, member->data.skill.cost) << "every member's skill is charged";
    }

    // An enemy's preset, thrown away by Cancel.
    const SkillData enemySkill = enemy->data.skill;
    editor = openSkillEditor(game);
    chooseKind(game, "EnemySkill");
    // The list offers one button for each enemy of the current wave.
    EXPECT_EQ(game.count(ofType<MenuItemSprite>().in(ofType<DebugSkillSettingEmitterLayer>())),
              static_cast<int>(enemyManager().getEnemies().size()));
    game.tap(text("Setting\nStatus"));
    game.tap(textWith("敵スキルの設定がめんどくさい貴方に"));
    EXPECT_TRUE(game.shows(text("敵スキルの設定がめんどくさい貴方に その１設定中")));
    game.tap(text("Ok").in(ofType<DebugSkillSetStatusLayer>()));
    // The preset has reached the working copy, so Cancel really has something to throw away.
    EXPECT_EQ(editor->getEmitter()->chosenCopy()->effectId, 10);
    game.tap(text("Cancel").in(ofType<DebugSkillSettingEmitterLayer>()));
    game.waitUntilGone(ofType<DebugSkillSettingScene>());
    EXPECT_EQ(enemy->data.skill.effectId, enemySkill.effectId);
    EXPECT_EQ(enemy->data.skill.name, enemySkill.name);

    // The group skills: the leader's, and those of the members whose unit says that theirs is used.
    editor = openSkillEditor(game);
    chooseKind(game, "GroupSkill");
    // Starts at 1 for the leader, who always counts, and so the loop begins with the second
    // member.
    int holders = 1;
    for (size_t member = 1; member < playerManager().getMembers().size(); ++member) {
        if (playerManager().getMembers()[member]->data.isFriendHelper) ++holders;
    }
    EXPECT_EQ(game.count(ofType<MenuItemSprite>().in(ofType<DebugSkillSettingEmitterLayer>())), holders);
    game.tap(text("Cancel").in(ofType<DebugSkillSettingEmitterLayer>()));
    game.waitUntilGone(ofType<DebugSkillSettingScene>());
}

TEST_F(DevTools, TheTestShotsSquaresBreakIntoQuartersWhenTheirMiddleIsCut) {
    startBattle(game, {.waves = {{sandbag}}});
    startTurn(game);
    ShootFormations::Records records(2);
    ShootFormations shot(records);
    shot.ShootPortrait(ShootFormations::kTestBlocks);
    ASSERT_EQ(shot.getLaunched().size(), 2u);
    // The casts check the kind of block that was launched as well as giving access to it; a block
    // of another kind would give null and stop the test.
    auto* square = dynamic_cast<TestAllDirectionBlock*>(shot.getLaunched()[0]);
    auto* other = dynamic_cast<TestAllDirectionBlock*>(shot.getLaunched()[1]);
    ASSERT_TRUE(square && other);
    EXPECT_NE(square->GetBlockDataPtr()->command.color, other->GetBlockDataPtr()->command.color)
        << "the test shot gives each square a colour of its own";
    ASSERT_EQ(square->getCheckPoints().size(), 1u);

    // Held still, high above the turn's own blocks, and cut straight through the middle.
    const Point place = winCenter() + Point(0, 300);
    // Frozen first, or the blocks would move away from the places they are given next. The second
    // one stands 200 above the first, out of the stroke's way.
    for (TestAllDirectionBlock* block : {square, other}) block->freeze();
    square->SetTransform(toMetres(place), 0);
    other->SetTransform(toMetres(place + Point(0, 200)), 0);
    game.step();
    // Tells when the board has let go of the block without keeping it alive. After it has expired,
    // `square` must not be used any more.
    const auto watched = square->watch();
    strokePath(game, {place - Point(200, 0), place + Point(200, 0)});
    EXPECT_GT(square->getBladeTotal(), 0);
    EXPECT_EQ(other->getBladeTotal(), 0) << "the stroke went below the other square";
    EXPECT_TRUE(square->is(BlockState::BreakWait)) << "cut through, it waits for the replay";
    // The other square falls away, and a finger held down uses up the cutting time, which starts the replay.
    other->SetGravityScale(1);
    const Point corner(20, 20);
    game.fingerDown(corner);
    // Waiting for the cutting to begin comes first. The wait for its end would otherwise be met at
    // once, before the cutting had started.
    game.waitUntil("the cutting", [] { return battle().is(BattleState::Puzzle); });
    game.waitUntil("the replay", [] { return !battle().is(BattleState::Puzzle); });
    game.fingerUp(corner);
    EXPECT_TRUE(battle().is(BattleState::PuzzleReplay));

    int quarters = 0;
    game.waitUntil("the square has broken", [&] {
        // The quarters exist only for part of the replay, so the highest number seen in any frame
        // is kept until the square itself is gone.
        quarters =
            std::max(quarters, static_cast<int>(std::ranges::count_if(board().getBlocks(), [](const auto& block) {
                         // A check point is also a block of this kind, so it has to be left out or
                         // it would be counted as a quarter.
                         return dynamic_cast<const TestAllDirecBreakBlock*>(block.get()) &&
                                !dynamic_cast<const TestCheckPoint*>(block.get());
                     })));
        return watched.expired();
    });
    EXPECT_EQ(quarters, 4);
    waitForTurn(game);
    EXPECT_EQ(std::ranges::count_if(board().getBlocks(),
                                    [](const auto& block) {
                                        // Here check points are counted as well: neither they nor
                                        // the quarters may stay on the board.
                                        return dynamic_cast<const TestAllDirecBreakBlock*>(block.get()) != nullptr;
                                    }),
              0)
        << "the quarters have left the board";
}

TEST_F(DevTools, TheBlocksOfTwoCheckPointsTakeTheirShapesAndJudgeAStroke) {
    startBattle(game, {.waves = {{sandbag}}});
    startTurn(game);
    // Shapes run from 1 to 5, and a number beyond that gives no block.
    EXPECT_FALSE(TestBlock2::Create(board().getBlockLayer(), kColorRed, winCenter(), 6)) << "there are five shapes";
    std::vector<TestBlock2*> blocks;
    for (int shape = 1; shape <= 5; ++shape) {
        TestBlock2* block = TestBlock2::Create(board().getBlockLayer(), kColorBlue, winCenter(), shape);
        ASSERT_TRUE(block) << shape;
        ASSERT_EQ(block->getCheckPoints().size(), 2u);
        block->freeze();
        // All five are placed on the same spot at first and sorted out below, so that a stroke
        // meets one block at a time.
        block->SetTransform(toMetres(winCenter() + Point(0, 260)), 0);
        blocks.push_back(block);
    }
    // The bar is stroked from end to end and the long bar across, while the others leave the window.
    for (const size_t shape : {1, 2, 4}) blocks[shape]->SetTransform(toMetres({-2000, -2000}), 0);
    // The list counts from 0 and the shapes from 1, so the bar of shape 1 is at the front and the
    // long bar of shape 4 is at index 3.
    TestBlock2* bar = blocks.front();
    TestBlock2* longBar = blocks[3];
    const Point place = winCenter() + Point(0, 40);
    longBar->SetTransform(toMetres(place), 0);
    game.step();
    const Point middle = winCenter() + Point(0, 260);
    // A level stroke 400 long along the bar passes through the check points at both ends. The long
    // bar lies 220 lower and is not touched.
    strokePath(game, {middle - Point(200, 0), middle + Point(200, 0)});
    EXPECT_GT(bar->getBladeTotal(), 0);
    EXPECT_TRUE(bar->getCheckPoints()[0]->isTouched() && bar->getCheckPoints()[1]->isTouched());
    EXPECT_TRUE(bar->is(BlockState::BreakWait)) << "one stroke through both check points breaks it";

    // Across the middle of the long bar, far from its check points at either end.
    strokePath(game, {place + Point(0, 150), place - Point(0, 150)});
    // The stroke ran from 190 above the centre to 110 below it, so it crossed the long bar and
    // stayed under the other one at 260.
    EXPECT_GT(longBar->getBladeTotal(), 0);
    EXPECT_FALSE(longBar->getCheckPoints()[0]->isTouched() || longBar->getCheckPoints()[1]->isTouched());
    EXPECT_TRUE(longBar->is(BlockState::Fail)) << "touched where no check point is cut";
}
