/*
 * Plays the end of the tutorial on a simulated server, from the summary through the draw, its
 * reveal and the grimoire's detail to the map. The tests start from one seeded player and compare
 * the server's record (flag, crystals, requests) with what the client holds in UserModel and its
 * local grimoire table. The first walks the plain path; the others make requests or storage fail,
 * return two grimoires from one draw, or kill the game between stages. Faults have to be injected
 * before the step that sends the request, and the flag tells which stage a restart resumes from.
 */
#include <gmock/gmock.h>

#include "game/data/database/DaoHolderGrimoires.h"
#include "game/data/download/DownloadLayer.h"
#include "game/data/download/DownloadModel.h"
#include "game/data/player/UserModel.h"
#include "game/home/shell/MapScene.h"
#include "game/home/title/TutorialFlag.h"
#include "game/shop/gacha/PremiumGachaLayer.h"
#include "game/tutorial/ending/TutorialBookDetailLayer.h"
#include "game/tutorial/gacha/TutorialPremiumGachaScene.h"
#include "game/tutorial/map/TutorialMapScene.h"
#include "server/tutorial/FirstRun.h"
#include "tests/support/home/Home.h"
#include "tests/support/home/Startup.h"
#include "tests/support/script/Reading.h"
#include "tests/support/tutorial/FirstRun.h"
#include "tests/support/tutorial/Lessons.h"

namespace {

using namespace support;

const Query summaryButton = ofType<TutorialPremiumGachaScene>();
// Tests wait on this query to know that a draw succeeded, and use it negatively to show that a
// failed draw revealed nothing.
const Query reveal = ofType<TutorialPremiumGachaLayer>();

/// A player who has learned the powerup: the summary and the draw lie ahead.
class TutorialGacha : public PlayerTest {
protected:
    static constexpr int kCrystals = 120;

    // The crystals are set after the first-run set is given, so the balance is exactly kCrystals
    // whatever the set contains.
    TutorialGacha() {
        editPlayer([](server::World& world, server::Player& player) {
            ownTheFirstRunSet(world, player, server::firstRun::gacha);
            player.crystals = kCrystals;
        });
    }

    /// The first start downloads, and tells the prologue meanwhile.
    Game& launchAndStart(bool firstStart = true) {
        Game& game = launchToTitle();
        startFromTheTitle(game, firstStart);
        return game;
    }

    // Asks player() anew on each call, so a waitUntil condition can poll it while the game runs.
    // The client's own copy is the string from getTutorial_flg and is checked separately.
    int flag() { return player().tutorialFlag; }
};

TEST_F(TutorialGacha, TheSummaryLeadsToOneDrawWhoseGrimoireEndsTheTutorial) {
    // Taken before the launch, so the later check for one more grimoire holds for any size of
    // starting set.
    const size_t ownedBefore = player().grimoires.size();
    Game& game = launchAndStart();
    auto* scene = game.waitFor<TutorialPremiumGachaScene>(60);
    // Until the summary has been told, the picture is no button.
    game.waitFor(ofType<ScriptPlayer>(), 30);
    waitForLine(game);
    ASSERT_TRUE(scene->getSummaryItem());
    EXPECT_FALSE(scene->getSummaryItem()->isEnabled());
    game.screenshot("tutorial_gacha_summary_portrait");
    ASSERT_TRUE(game.rotate());
    game.step(2);
    game.screenshot("tutorial_gacha_summary_landscape");
    ASSERT_TRUE(game.rotate());
    game.step(2);
    // Reaching the summary has already reported the lessons, so the flag stands at gachaDrawn
    // although no draw has been requested yet.
    EXPECT_EQ(server().requests("tutorial/complete/").size(), 1u);
    EXPECT_EQ(flag(), server::firstRun::gachaDrawn);
    EXPECT_TRUE(server().requests("gacha/draw_gacha/").empty());

    readTheSummary(game, scene);
    // The client's balance has to be read before the tap, because the draw lowers it. Client and
    // server are then each checked for a fall of exactly one price.
    const int crystalsShown = UserModel::getInstance()->getChoco();
    game.tap(scene->getSummaryItem());
    // The cast is unchecked, so the reveal query must keep matching a type derived from
    // BaseGachaLayer.
    auto* shown = static_cast<BaseGachaLayer*>(game.waitFor(reveal, 30));
    // Finding the layer is not enough, as its reveal takes time. Readiness is awaited again after
    // each turn, through the same pointer, so the layer has to survive being rotated.
    game.waitUntil(
        "the grimoire has been revealed", [&] { return shown->isReady(); }, 30);
    game.screenshot("tutorial_gacha_reveal");
    ASSERT_TRUE(game.rotate());
    game.waitUntil(
        "the grimoire has been revealed again", [&] { return shown->isReady(); }, 30);
    game.screenshot("tutorial_gacha_reveal_landscape");
    ASSERT_TRUE(game.rotate());
    game.waitUntil(
        "the grimoire has been revealed once more", [&] { return shown->isReady(); }, 30);
    // The keys do nothing during the reveal.
    game.back();
    // Gives the key a couple of frames to take effect; checked at once, the next line could pass
    // before anything had a chance to close.
    game.step(2);
    EXPECT_TRUE(game.shows(reveal));
    game.touch(engine::winCenter());
    auto* detail = game.waitFor<TutorialBookDetailLayer>(30);
    game.settle();
    game.screenshot("tutorial_gacha_detail");
    // This turn is not undone here: the farewell begins in landscape, and the next turn brings the
    // screen back upright in the middle of it.
    ASSERT_TRUE(game.rotate());
    game.step(2);
    game.screenshot("tutorial_gacha_detail_landscape");

    // One draw, made the helper, stored, and paid for.
    ASSERT_EQ(scene->getDrawnGrimoires().size(), 1u);
    // front() is undefined on an empty container, so the size check before it has to be an ASSERT,
    // which ends the test, and not an EXPECT.
    const GrimoireModel& drawn = *scene->getDrawnGrimoires().front();
    EXPECT_TRUE(drawn.getIsHelper());
    EXPECT_FALSE(DaoHolderGrimoires::create()->getHolderGrimoires(drawn.getTargetId(), drawn.getSeqNo()).empty());
    EXPECT_EQ(player().grimoires.size(), ownedBefore + 1);
    EXPECT_EQ(player().crystals, kCrystals - TutorialPremiumGachaScene::kDrawPrice);
    EXPECT_EQ(UserModel::getInstance()->getChoco(), crystalsShown - TutorialPremiumGachaScene::kDrawPrice);
    EXPECT_EQ(flag(), server::firstRun::download);

    // The first touch of the detail begins the farewell instead of closing it; a second does nothing more.
    game.touch(engine::winCenter());
    EXPECT_TRUE(detail->hasStartedEnd());
    game.touch(engine::winCenter());
    waitForLine(game);
    game.screenshot("tutorial_gacha_farewell_landscape");
    ASSERT_TRUE(game.rotate());
    game.step(2);
    waitForLine(game);
    game.screenshot("tutorial_gacha_farewell");
    EXPECT_TRUE(game.shows(ofType<TutorialBookDetailLayer>()));
    readOn(game, 60);
    waitForMap(game, 120);
    EXPECT_EQ(UserModel::getInstance()->getTutorial_flg(), "0");
    EXPECT_EQ(flag(), server::firstRun::finished);
    EXPECT_EQ(server().requests("gacha/draw_gacha/").size(), 1u);
    // The detail was touched twice, so a single request also shows that the second touch did not
    // start the ending again.
    EXPECT_EQ(server().requests("tutorial/complete_download/").size(), 1u);
}

TEST_F(TutorialGacha, EveryFailedRequestIsAskedAgainFromItsDialog) {
    // Injected before the launch, because the game sends this request by itself on the way to the
    // summary. The last argument limits the fault to one request, so the retry gets through.
    server().inject("tutorial/complete/", server::Fault::drop(), 1);
    Game& game = launchAndStart();
    auto* scene = game.waitFor<TutorialPremiumGachaScene>(60);
    game.tap(dialogOk, 30);
    readTheSummary(game, scene);
    // Failed requests are counted too: one dropped and one answered make 2.
    EXPECT_EQ(server().requests("tutorial/complete/").size(), 2u);

    // A draw whose reply names no grimoire is a failure, and its dialog's button draws again.
    server().inject("gacha/draw_gacha/",
                    server::Fault::reply(0, server::Json::object({{"get_gears", server::Json::array()}})), 1);
    game.tap(scene->getSummaryItem());
    game.waitFor(localized("MESSAGE_NET_DISCONNECT"), 30);
    EXPECT_FALSE(game.shows(reveal));
    EXPECT_EQ(game.count(ofType<DialogLayer>()), 1);
    // A grimoire that cannot be stored takes the draw's rows back out, and its one dialog draws again.
    localDatabase(
        "CREATE TRIGGER full BEFORE INSERT ON tblHolderGrimoires BEGIN SELECT RAISE(ABORT, 'disk full'); END");
    // The trigger blocks inserts only, so the table can still be read. In SQLite, RAISE(ABORT)
    // undoes just the failing statement; rows that earlier statements wrote for the same draw stay
    // unless they are taken out or the transaction is rolled back.
    const size_t storedBefore = DaoHolderGrimoires::create()->getHolderGrimoires().size();
    game.tap(dialogOk);
    // This text differs from that of the previous dialog, so the wait cannot be satisfied by the
    // one just dismissed.
    game.waitFor(localized("MESSAGE_FAIL_CONECTION"), 30);
    EXPECT_FALSE(game.shows(reveal));
    EXPECT_EQ(game.count(ofType<DialogLayer>()), 1);
    EXPECT_EQ(DaoHolderGrimoires::create()->getHolderGrimoires().size(), storedBefore);
    // The trigger has to go before the tap, since that tap draws again and would run into the same
    // failure.
    localDatabase("DROP TRIGGER full");
    game.tap(dialogOk);
    auto* shown = static_cast<BaseGachaLayer*>(game.waitFor(reveal, 30));
    // One draw with an empty reply, one that could not be stored and one that succeeded make 3
    // requests, yet the crystals fall by one price only: a repeated draw must not be charged
    // again.
    EXPECT_EQ(server().requests("gacha/draw_gacha/").size(), 3u);
    EXPECT_EQ(DaoHolderGrimoires::create()->getHolderGrimoires().size(), storedBefore + 1);
    EXPECT_EQ(player().crystals, kCrystals - TutorialPremiumGachaScene::kDrawPrice);
    game.waitUntil(
        "the grimoire has been revealed", [&] { return shown->isReady(); }, 30);
    game.touch(engine::winCenter());
    game.waitFor<TutorialBookDetailLayer>(30);
    game.settle();

    // The back key ends the tutorial as the touch does; the user information and the completion fail once each. The
    // assets are not all here, so the download screen comes between them.
    DownloadModel::getInstance()->setIsBulkDownloaded(false);
    // Both faults are set before the back key, which starts the ending that sends these requests.
    server().inject("user/get_user_info/", server::Fault::drop(), 1);
    server().inject("tutorial/complete_download/", server::Fault::reply(-1000), 1);
    game.back();
    readOn(game, 60);
    game.tap(dialogOk, 30);
    game.waitFor(dialogOk, 60);
    EXPECT_TRUE(game.shows(ofType<DownloadLayer>()));
    // The client keeps the Download flag while the completion is outstanding; it turns to "0" only
    // by the time the map is reached.
    EXPECT_EQ(UserModel::getInstance()->getTutorial_flg(), std::to_string(TutorialFlag::Download));
    game.tap(dialogOk);
    waitForMap(game, 120);
    EXPECT_EQ(server().requests("tutorial/complete_download/").size(), 2u);
    EXPECT_EQ(UserModel::getInstance()->getTutorial_flg(), "0");
}

TEST_F(TutorialGacha, ADrawOfSeveralStoresThemAllAndRevealsOnlyTheFirstAsTheHelper) {
    const auto entry = [](int seq, int grimoireId) {
        return server::Json::object({{"SEQ", seq}, {"grimoire_id", grimoireId}, {"level", 1}, {"coefficient", 1}});
    };
    // The order of the rows matters: 406 with SEQ 901 comes first, so it becomes drawn[0], the
    // helper and the grimoire in the detail, while 411 with SEQ 902 is only stored.
    const server::Json gears = server::Json::array({entry(901, 406), entry(902, 411)});
    server().inject(
        "gacha/draw_gacha/",
        server::Fault::reply(0, server::Json::object({{"get_gears", gears}, {"achieves", server::Json::array()}})), 1);
    Game& game = launchAndStart();
    auto* scene = game.waitFor<TutorialPremiumGachaScene>(60);
    readTheSummary(game, scene);
    TutorialBookDetailLayer* detail = drawTheTutorialGacha(game, scene);

    const auto& drawn = scene->getDrawnGrimoires();
    ASSERT_EQ(drawn.size(), 2u);
    EXPECT_TRUE(drawn[0]->getIsHelper());
    EXPECT_FALSE(drawn[1]->getIsHelper());
    auto* table = DaoHolderGrimoires::create();
    EXPECT_EQ(table->getHolderGrimoires(406, 901).size(), 1u);
    EXPECT_EQ(table->getHolderGrimoires(411, 902).size(), 1u);
    // The detail is already open, so a count of 0 means that no second reveal was started for 411.
    EXPECT_EQ(game.count(reveal), 0);
    EXPECT_EQ(detail->getShownModel()->getTargetId(), 406);
}

TEST_F(TutorialGacha, KilledAfterTheCompletionOrTheDrawItGoesOn) {
    liveAndKill([&] {
        Game& game = launchAndStart();
        game.waitFor<TutorialPremiumGachaScene>(60);
        // The scene can appear before the server has handled the report. Killing the game sooner
        // could leave the flag at its old value, and the next run would then report the lessons a
        // second time.
        game.waitUntil(
            "the lessons are reported", [&] { return flag() == server::firstRun::gachaDrawn; }, 30);
    });
    liveAndKill([&] {
        // At flag 7 the summary comes at once, and the draw is made.
        Game& game = launchAndStart(false);
        auto* scene = game.waitFor<TutorialPremiumGachaScene>(60);
        readTheSummary(game, scene);
        drawTheTutorialGacha(game, scene);
        // The server's request log outlives the killed game, so a total of 1 means that this run
        // did not repeat the report made in the first.
        EXPECT_EQ(server().requests("tutorial/complete/").size(), 1u);
    });
    // At flag 8 the title finishes the download and the completion by itself.
    EXPECT_EQ(flag(), server::firstRun::download);
    Game& game = launchAndStart(false);
    waitForMap(game, 120);
    EXPECT_EQ(flag(), server::firstRun::finished);
    // The draw was made in the run before; the count stays at 1 because resuming from the download
    // stage must not draw again.
    EXPECT_EQ(server().requests("gacha/draw_gacha/").size(), 1u);
}

}  // namespace
