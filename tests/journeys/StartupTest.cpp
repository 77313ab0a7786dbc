/*
 * Drives the game from its launch through the title and the start-up requests to the tutorial, the
 * map or a resumed battle, and checks the screen against what the server received and the device
 * kept. The server, its player and the device's files outlast a Game: liveAndKill plays one life
 * and kills it, and the next launch starts from what was stored. Faults and published changes have
 * to be in place before the tap that sets off the requests.
 */
#include "tests/support/home/Startup.h"

#include <gmock/gmock.h>

#include <set>
#include <thread>

#include "game/data/database/DaoHolderGrimoires.h"
#include "game/data/database/DaoMst.h"
#include "game/data/download/DownloadModel.h"
#include "game/data/network/ResultCode.h"
#include "game/data/player/UserModel.h"
#include "game/home/title/SplashScene.h"
#include "game/home/title/TitleScene2.h"
#include "game/tutorial/opening/TutorialScene.h"
#include "host/Files.h"
#include "tests/support/Disk.h"
#include "tests/support/battle/Battles.h"
#include "tests/support/home/Home.h"
#include "tests/support/script/Reading.h"

using namespace support;
using server::Fault;
using server::Json;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

namespace {

using Startup = PlayerTest;

/// The requests of the start-up chain, without the downloads.
std::vector<std::string> chain(Game& game) {
    std::vector<std::string> paths;
    for (const server::ReceivedRequest& request : game.server().requests()) {
        if (!request.path.starts_with("cdn/")) paths.push_back(request.path);
    }
    return paths;
}

// Counts what the server has received so far, including requests of lives already killed. The path
// need not be complete: "cdn/" also finds the files below it.
size_t sent(Game& game, const std::string& path) {
    return game.server().requests(path).size();
}

Query errorDialog(int code) {
    return textWith(std::to_string(code)).in(ofClass("ErrorDialogLayer"));
}

// Needs at least one material row: front() on an empty table is undefined, so the cache test
// checks the cleared table with empty() instead.
std::string firstMaterialName() {
    return DaoMst::create()->getMaterialsData().front()->material_name;
}

TEST_F(Startup, TheSplashCoversTheScreenForTwoSecondsThroughATurn) {
    Game& game = launch({.size = {768, 1024}});
    EXPECT_TRUE(game.shows("Default@2x.png"));
    // The splash keeps the aspect of the screen at a height of 960 points: 768 * 960 / 1024 = 720.
    EXPECT_NEAR(engine::winSize().width, 720, 0.01);
    game.back();
    game.rotate();
    // After 1.7 seconds the splash must still stand in spite of the back key and the turn; the
    // title then has 0.4 more, so the change falls between about 1.7 and 2.1 seconds.
    game.wait(1.7);
    EXPECT_TRUE(game.shows(picture("Phone-Landscape@2x.png")));

    game.waitFor<TitleScene2>(0.4);
    EXPECT_EQ(engine::winSize(), engine::Size(960, 640));
}

TEST_F(Startup, AGuestGetsAnAccountThatTheNextStartFindsAgain) {
    const std::string userId = liveAndKill([&] {
        Game& game = launch();
        game.waitFor(guestButton);
        game.wait(2.5);
        game.screenshot("title_first");
        game.tap(guestButton);
        // A new account begins with the first run, which needs no login.
        readOn(game, 60);
        game.waitFor<TutorialScene>(60);
        EXPECT_THAT(chain(game), ElementsAre("user/ver/", "tutorial/create_user/", "tutorial/get_flg/"));
        return UserModel::getInstance()->getGameUserId();
    });
    // The password is taken in plain from the creation request, and the account file is then
    // searched for it.
    const std::string password = server().requests("tutorial/create_user/").at(0).parameters["pw"].text();
    EXPECT_EQ(password.size(), 12u);
    EXPECT_THAT(host::readFile(files() / "U001.dat"), Not(HasSubstr(password)));

    Game& game = launch({.size = {1136, 640}, .language = "ja"});
    game.waitFor(startButton);
    EXPECT_FALSE(game.shows(guestButton));
    game.wait(2.5);
    game.screenshot("title_returning");
    game.tap(startButton);
    game.waitFor<TutorialScene>(60);
    EXPECT_EQ(UserModel::getInstance()->getGameUserId(), userId);
    // The count covers both lives, so one request means that the second start created nothing.
    EXPECT_EQ(sent(game, "tutorial/create_user/"), 1u);
}

TEST_F(Startup, TheTitleIsWrittenInThePlayersLanguage) {
    const auto look = [this](const std::string& language) {
        Game& game = launch({.language = language});
        game.waitFor(guestButton);
        game.wait(2.5);
        for (const char* name : {"Base/kana.png", "Base/Tile_Logo.png"}) {
            EXPECT_TRUE(game.shows(picture(language + "/" + name))) << language << " " << name;
        }
        if (language != "ja") EXPECT_FALSE(game.shows(picture("ja/Base/kana.png"))) << language;
        return "";
    };
    for (const char* language : {"en", "ko"}) liveAndKill([&] { return look(language); });
    look("ja");
}

TEST_F(Startup, AGuestWhoseAccountCannotBeKeptDoesNotPlay) {
    // A directory under the account file's name cannot be opened as a file, so storing the new
    // account fails.
    std::filesystem::create_directory(files() / "U001.dat");
    Game& game = launch();
    game.expectErrorReport("setSystemInfoFromLocalDB");
    game.tap(guestButton);
    game.waitFor(errorDialog(-9999));
    game.settle();
    // The chain has to stop at the failed save; going on would let a guest play with an account
    // that the next start could not find.
    EXPECT_EQ(sent(game, "tutorial/get_flg/"), 0u);
}

TEST_F(Startup, ASocialLoginCanFailBeCancelledAndFindAnAccount) {
    Game& game = launch();
    // While a network signs the player in, none of the login buttons nor the information button can be tapped; a
    // cancel brings them all back.
    const Query loginButtons[] = {googleButton, facebookButton, guestButton, picture("Info.png")};
    for (const auto& [network, button, cancelled] :
         {std::tuple{Service::GoogleLogin, googleButton, "MESSAGE_CANCEL_GOOGLEPLUS_LOGIN"},
          {Service::FacebookLogin, facebookButton, "MESSAGE_CANCEL_FACEBOOK_LOGIN"}}) {
        game.choose(network, Outcome::Wait);
        game.tap(button);
        for (const Query& any : loginButtons) EXPECT_FALSE(game.shows(any)) << any.description();
        game.answer(Outcome::Cancel);
        game.waitFor(localized(cancelled));
        game.tap(dialogOk);
        for (const Query& any : loginButtons) EXPECT_TRUE(game.shows(any)) << any.description();
    }

    game.expectErrorReport("failGPLogin");
    game.choose(Service::GoogleLogin, Outcome::Failure);
    game.tap(googleButton);
    game.waitFor("MESSAGE_FAIL_GOOGLEPLUS_LOGIN");
    game.tap(dialogOk);
    game.choose(Service::FacebookLogin, Outcome::Cancel);
    game.tap(facebookButton);
    game.waitFor("MESSAGE_CANCEL_FACEBOOK_LOGIN");
    game.back();

    // No account is linked yet: one is created, and the second conversion names the seeded player's.
    const auto linkedTo = [](int id) { return Fault::reply(0, Json::object({{"user_id", id}})); };
    // The latest injection is served first, and a count of 1 uses it up. The lasting answer
    // therefore goes in first, and the replies come out in reverse: "x", then user id 0, then the
    // seeded account.
    server().inject("user/convert/", linkedTo(account.userId));
    server().inject("user/convert/", linkedTo(0), 1);
    server().inject("user/login/", Fault::reply(-1000));
    // Before them, a reply that names no account at all: the chain starts again.
    server().inject("user/convert/", Fault::reply(0, Json::object({{"user_id", "x"}})), 1);
    game.choose(Service::FacebookLogin, Outcome::Success);
    game.tap(facebookButton);
    game.waitFor(errorDialog(ResultCode::Fatal));
    // The malformed reply led to an error before an account was created. OK starts the chain
    // again: id 0 leads to one creation, the second conversion to the seeded id, and the login to
    // the injected -1000.
    EXPECT_EQ(sent(game, "tutorial/create_user/"), 0u);
    game.tap(dialogOk);
    game.waitFor(errorDialog(-1000));
    EXPECT_EQ(sent(game, "tutorial/create_user/"), 1u);
    // The stored id is the one of the second conversion, not that of the account just created.
    EXPECT_EQ(AccountFile::read()->userId, account.userId);

    // A new title knows the network, and Start logs in there.
    engine::director().replaceScene(TitleScene2::scene());
    game.tap(startButton);
    game.settle();
    // Four Facebook logins: the two cancelled ones, the successful one and the one that Start
    // makes on the new title.
    EXPECT_EQ(game.javaCalls("fbLogin").size(), 4u);
    EXPECT_EQ(server().requests("user/convert/").back().parameters["sns_id"].text(), "100001");
}

TEST_F(Startup, NewerMasterRowsAreAppliedAndAClearedCacheIsRefilled) {
    server().publish([](server::Master& master, server::Release&) {
        changeRows(master, "mst_materials", {{"material_id", 1}}, {{"name_en", "Star Dust"}});
    });
    Game& game = launchToMap();
    EXPECT_EQ(firstMaterialName(), "Star Dust");

    openSheetItem(game, Tab::Menu, "MenuOption.png");
    game.tap("CacheClear.png");
    game.tap(dialogYes);
    game.waitFor("MESSAGE_CACHE_CLEAR");
    EXPECT_TRUE(DaoMst::create()->getMaterialsData().empty());
    game.tap(dialogOk);
    game.tap(startButton);
    waitForMap(game);
    EXPECT_EQ(firstMaterialName(), "Star Dust");
    EXPECT_EQ(DaoHolderGrimoires::create()->getCount(), std::ssize(player().grimoires));
}

TEST_F(Startup, TheMastersRowsAndANewAccountAreCommittedBesideTheFrames) {
    server().publish([](server::Master& master, server::Release&) {
        changeRows(master, "mst_materials", {{"material_id", 1}}, {{"name_en", "Star Dust"}});
    });
    Game& game = launch();
    game.waitFor(guestButton);
    disk::noteSyncs(files());
    game.tap(guestButton);
    // The flag is requested after the version check and the account's creation, so by now both the
    // master rows and the account must have been written.
    game.waitUntil(
        "the tutorial flag's request", [&] { return sent(game, "tutorial/get_flg/") > 0; }, 60);
    std::set<std::string> waitedFor, beside;
    for (const disk::Sync& sync : disk::notedSyncs()) {
        const std::string name = std::filesystem::path(sync.path).filename();
        // Files other than the two databases are passed over. The journals count too, because a
        // sync of SQLite's rollback journal holds up its thread just as one of the database does.
        if (!std::set<std::string>{"LocalDB.db", "LocalDB.db-journal", "U001.dat", "U001.dat-journal"}.contains(name))
            continue;
        (sync.thread == std::this_thread::get_id() ? waitedFor : beside).insert(name);
    }
    EXPECT_THAT(waitedFor, testing::IsEmpty()) << "the frames waited for these syncs";
    EXPECT_THAT(beside, testing::IsSupersetOf({"LocalDB.db", "U001.dat"}));
    EXPECT_EQ(firstMaterialName(), "Star Dust");
    EXPECT_EQ(AccountFile::read()->userId, UserModel::getInstance()->getUid());
}

TEST_F(Startup, AForcedUpdateCannotBeDismissed) {
    server().publish([](server::Master&, server::Release& release) { release.oldestClient = 99999; });
    Game& game = launchToTitle();
    game.tap(startButton);
    // OK opens the store and leaves the dialog standing, and the two back keys do the same: three
    // launchUrl calls.
    game.tap(dialogOk);
    game.back();
    game.back();
    EXPECT_TRUE(game.shows("MESSAGE_NEED_UPDATE_VALUE"));
    ASSERT_EQ(game.javaCalls("launchUrl").size(), 3u);
    EXPECT_THAT(game.javaCalls("launchUrl").back().text(0), HasSubstr("jp.orvane.Zarkenfall"));
    EXPECT_THAT(chain(game), ElementsAre("user/ver/"));
}

TEST_F(Startup, EveryStepRecoversFromALostConnection) {
    Game& game = launchToTitle();
    for (const char* path :
         {"user/ver/", "tutorial/get_flg/", "user/login/", "grimoire/gears", "user/get_user_info/"}) {
        server().inject(path, Fault::drop(), 1);
    }
    game.tap(startButton);
    // Just these three losses ask the player. The flag and the login are repeated without a
    // dialog, so the chain is already further on when the next one opens.
    for (const char* path : {"user/ver/", "grimoire/gears", "user/get_user_info/"}) {
        game.waitFor("MESSAGE_NET_DISCONNECT");
        EXPECT_EQ(chain(game).back(), path);
        game.tap(dialogOk);
    }
    // The last of the three dialogs only closes.
    game.tap(startButton);
    waitForMap(game);
    // The four checks are the lost one, one after each of the first two dialogs and one for the
    // last tap on Start. Three of them are answered, so two of the five flag requests are silent
    // repeats.
    EXPECT_EQ(sent(game, "user/ver/"), 4u);
    EXPECT_EQ(sent(game, "tutorial/get_flg/"), 5u);
}

TEST_F(Startup, MaintenanceLeadsToANewTitle) {
    Game& game = launchToTitle();
    server().inject("user/login/", Fault::maintenance("Back at noon"), 1);
    game.tap(startButton);
    game.waitFor("Back at noon");
    game.tap(dialogOk);
    game.tap(startButton);
    waitForMap(game);
}

TEST_F(Startup, ALocalTableThatCannotBeWrittenStopsTheChain) {
    Game& game = launchToMap();
    game.expectErrorReport("LocalDBUtil");
    DaoMst* lock = DaoMst::create();
    // The reference keeps this connection, and the transaction open on it, alive through the
    // frames until rollBack.
    const engine::Ref<DaoMst> held = lock;
    ASSERT_TRUE(lock->beginTransaction());
    // A read inside the transaction is needed because SQLite gives a deferred transaction its lock
    // at the first access, not at BEGIN.
    lock->getMasterVersions();
    server().inject("user/ver/", Fault::reply(0, Json::object()), 1);

    engine::director().replaceScene(TitleScene2::scene());
    game.tap(startButton);
    game.waitFor(errorDialog(-9999));
    // The one request is that of the first launch to the map: the new title's chain stopped before
    // it.
    EXPECT_EQ(sent(game, "user/get_user_info/"), 1u);

    // The lock has to go before OK is tapped, or the repeated chain would fail at the same write.
    lock->rollBack();
    game.tap(dialogOk);
    waitForMap(game);
}

TEST_F(Startup, ABannerIsRememberedOnlyOnceItsFileHasArrived) {
    const auto banner = [](const char* kind, const char* file) {
        return Json::object({{"type", kind}, {"banner_file", file}});
    };
    const Json banners =
        Json::array({banner("rare", "Lost.png"), banner("rare", "Second.png"), banner("eleven", "Kept.png")});
    server().inject(
        "user/ver/",
        Fault::reply(0, Json::object({{"versionup", 1}, {"gacha_banners", Json::object({{"grimoires", banners}})}})));
    Game& game = launchToTitle();
    engine::userDefaults().set("eleven", "Kept.png");
    engine::userDefaults().set("normal", "Withdrawn.png");
    game.tap(startButton);
    game.waitFor("MESSAGE_NEED_UPDATE_VALUE");

    // Each holds for an empty list too, hence the count check after it. The second banner of the
    // same kind and the one already remembered are not requested.
    EXPECT_THAT(server().requests("cdn/"),
                testing::Each(testing::Field(&server::ReceivedRequest::path, HasSubstr("Lost.png"))));
    EXPECT_GT(sent(game, "cdn/"), 0u);
    // A name is stored once its file has come, so the lost one leaves its kind empty; the kind
    // that the reply does not list is cleared.
    EXPECT_EQ(engine::userDefaults().getString("rare"), "");
    EXPECT_EQ(engine::userDefaults().getString("eleven"), "Kept.png");
    EXPECT_EQ(engine::userDefaults().getString("normal"), "");
}

TEST_F(Startup, ANewAssetRevisionIsFetchedOnASceneOfItsOwn) {
    Game& game = launchToMap();
    server().publish([](server::Master&, server::Release& release) { ++release.foregroundRevision; });
    engine::director().replaceScene(TitleScene2::scene());
    game.tap(startButton);
    game.waitFor(ofClass("DownloadLayer"));
    EXPECT_FALSE(game.shows(ofType<TitleScene2>()));
    waitForMap(game);
    EXPECT_EQ(DownloadModel::getFileVersion(), 2);
}

TEST_F(Startup, TheTutorialsLastDownloadIsReportedUntilTheServerHasIt) {
    editPlayer([](server::World&, server::Player& player) { player.tutorialFlag = 8; });
    // Served in reverse order: the lost connection first, then the refusal. The third report
    // reaches the server, and the flag goes from 8 to 0.
    server().inject("tutorial/complete_download/", Fault::reply(-1000), 1);
    server().inject("tutorial/complete_download/", Fault::drop(), 1);
    Game& game = launchToTitle();
    game.tap(startButton);
    game.waitFor("MESSAGE_NET_DISCONNECT");
    game.tap(dialogOk);
    game.waitFor(errorDialog(-1000));
    game.tap(dialogOk);
    waitForMap(game);
    EXPECT_EQ(player().tutorialFlag, 0);
}

/// A life that is killed in the first turn of a battle, on a device that has its player's account.
void dieInBattle(GameTest& test) {
    test.liveAndKill([&] {
        startBattle(test.launch({.emptyScene = true}));
        ASSERT_TRUE(TitleScene2::chageUserIdFromLocalDB(UserModel::getInstance()));
    });
}

TEST_F(Startup, ASavedBattleIsResumedWithoutPayingAgain) {
    dieInBattle(*this);
    Game& game = launchToTitle();
    game.tap(startButton);
    game.waitFor("MESSAGE_RESTART_BATTLE");
    game.tap(dialogYes);
    game.waitFor<BattleScene>();
    waitForTurn(game);
    // The one payment is that of the life killed in battle.
    EXPECT_EQ(sent(game, "battle/consume_stamina"), 1u);
}

TEST_F(Startup, ASavedBattleOutlivesAKillBeforeTheResumedBattleHasSavedAgain) {
    dieInBattle(*this);
    liveAndKill([&] {
        Game& game = launchToTitle();
        game.tap(startButton);
        game.tap(dialogYes);
        // The life ends as soon as the battle scene is up, without waiting for a turn, so the
        // earlier save must still be there for the third life.
        game.waitFor<BattleScene>();
    });
    Game& game = launchToTitle();
    game.tap(startButton);
    game.waitFor("MESSAGE_RESTART_BATTLE");
    game.tap(dialogYes);
    game.waitFor<BattleScene>();
    waitForTurn(game);
    EXPECT_EQ(sent(game, "battle/consume_stamina"), 1u);
}

TEST_F(Startup, ASavedBattleThatIsDeclinedIsGone) {
    dieInBattle(*this);
    Game& game = launchToTitle();
    game.tap(startButton);
    game.waitFor("MESSAGE_RESTART_BATTLE");
    game.tap(dialogNo);
    waitForMap(game);
    EXPECT_FALSE(BattleModel::m_isRestoreData);
    EXPECT_FALSE(BattleModel::canLoad());
}

TEST_F(Startup, TheBackKeyAsksBeforeItQuits) {
    Game& game = launchToTitle();
    game.tap("Info.png");
    game.settle();
    EXPECT_THAT(game.javaCalls("addWebView").back().text(0), testing::EndsWith("info/?lang=en&id=0"));

    game.choose(Service::ExitScreen, Outcome::Failure);
    game.back();
    game.waitFor("MESSAGE_GAME_END");
    // The back key opens the question and closes it again without quitting; it has to be opened
    // once more before Yes can end the game.
    game.back();
    EXPECT_FALSE(game.shows("MESSAGE_GAME_END"));
    EXPECT_FALSE(game.hasQuit());
    game.back();
    game.tap(dialogYes);
    game.waitUntil("the game ends", [&] { return game.hasQuit(); });
}

}  // namespace
