/*
 * Plays the first run of a new player, from the naming over the starter choice and the first
 * battle to the map lessons and the home map, and tests the lesson overlay of the battle by
 * itself. The fixtures set the tutorial flag on the server, and the game enters the run at the
 * step which that flag names, so a test can begin midway without playing the steps before. Shared
 * helpers drive the scenes, while the tests inject lost requests, refused inserts, unreadable
 * files, turns and kills. Progress is judged by the server's flag and its log of requests, which
 * outlives a killed game. The overlay tests need no first run: they write a small script to disk,
 * push the overlay over a running battle and count how often it reports its end.
 */
#include <gmock/gmock.h>

#include "engine/core/PropertyList.h"

#include "game/battle/board/BlockManager.h"
#include "game/battle/board/selector/SelectBlockUI4.h"
#include "game/battle/flow/BattleManager.h"
#include "game/battle/flow/result/BattleResultLayer.h"
#include "game/battle/units/debug/DebugSettings.h"
#include "game/battle/units/party/PlayerManager.h"
#include "game/data/database/DaoHolderGrimoires.h"
#include "game/data/download/DownloadLayer.h"
#include "game/data/files/ImageStore.h"
#include "game/data/network/ResultCode.h"
#include "game/data/player/UserModel.h"
#include "game/home/map/MapLayer.h"
#include "game/home/shell/TabMenuItemLayer.h"
#include "game/script/layout/CCBHandlerNode.h"
#include "game/script/story/StoryHandler.h"
#include "game/shop/gacha/PremiumGachaLayer.h"
#include "game/tutorial/battle/LessonBoard.h"
#include "game/tutorial/battle/LessonLayoutNodes.h"
#include "game/tutorial/battle/TutorialBattleLayer.h"
#include "game/tutorial/battle/TutorialBattleLayerDelegator.h"
#include "game/tutorial/battle/TutorialBattleScene.h"
#include "game/tutorial/battle/TutorialBattleSlashLayer.h"
#include "game/tutorial/battle/TutorialClearScene.h"
#include "game/tutorial/map/TutorialMapScene.h"
#include "game/tutorial/map/TutorialTabMenuLayer.h"
#include "game/tutorial/opening/GrimoiresPagerSelectorLayer.h"
#include "game/tutorial/opening/TutorialContactScene.h"
#include "game/tutorial/opening/TutorialGrimoiresSelectionScene.h"
#include "game/tutorial/opening/TutorialScene.h"
#include "game/tutorial/opening/TutorialSnsLoginScene.h"
#include "game/tutorial/widgets/FingerPointerSprite.h"
#include "game/ui/dialogs/DialogLayer.h"
#include "host/Files.h"
#include "server/player/Accounts.h"
#include "server/tutorial/FirstRun.h"
#include "tests/support/battle/Battles.h"
#include "tests/support/battle/Strokes.h"
#include "tests/support/home/Home.h"
#include "tests/support/home/Startup.h"
#include "tests/support/script/Reading.h"
#include "tests/support/tutorial/FirstRun.h"
#include "tests/support/tutorial/Lessons.h"

namespace {

using namespace support;
using testing::ElementsAre;

/// A player whose account the server has just made: the first run lies ahead, from the naming on.
class Tutorial : public PlayerTest {
protected:
    // Runs before any launch, so the game finds this state at its first request. A derived
    // fixture's constructor runs after this one and can move the flag on and fill the emptied
    // lists again.
    Tutorial() {
        editPlayer([](server::World&, server::Player& player) {
            player.tutorialFlag = server::firstRun::naming;
            player.grimoires.clear();
            player.swords.clear();
            player.parties.clear();
        });
    }

    /// A new device: a guest account, made at the title, and the prologue while the first download runs.
    Game& launchFresh() {
        // The guest made here is an account of its own beside the seeded one, so tests that start
        // this way read the player through me() and not through player().
        Game& game = launch();
        becomeAGuest(game);
        return game;
    }

    /// The first start downloads, and tells the prologue meanwhile.
    Game& launchToTutorial(bool firstStart = true) {
        // The seeded account is played from the title here. A later life of the same install
        // passes false, since the first download and its prologue belong to the first start.
        Game& game = launchToTitle();
        startFromTheTitle(game, firstStart);
        return game;
    }

    // Null until a battle has been entered; enterBattle sets it, or a test that has to do
    // something before the battle. The game owns the scene.
    TutorialBattleScene* battleScene = nullptr;

    /// The player that the game plays now: the seeded one, or the guest that a fresh install has made.
    server::Player me() {
        // A uid of 0 means that the game has no account yet, and then the seeded player is the one
        // to look at.
        const int id = UserModel::getInstance()->getUid();
        return id ? server().player(id) : player();
    }
    int flag() { return me().tutorialFlag; }
};

TEST_F(Tutorial, AFreshInstallGoesFromTheNameToTheFirstBattle) {
    Game& game = launchFresh();
    giveName(game, "Mira");
    skipTheLink(game);
    EXPECT_EQ(flag(), server::firstRun::starterChoice);
    EXPECT_EQ(UserModel::getInstance()->getSns(), Sns::Guest);
    game.screenshot("tutorial_starters");

    // The carousel shows the first, the third and the second candidate.
    chooseStarter(game, 2);
    game.waitFor<TutorialContactScene>();
    EXPECT_EQ(flag(), server::firstRun::tutorialBattle);
    ASSERT_FALSE(me().grimoires.empty());
    // Page 2 is the third page. The pages hold the grimoires 1, 9 and 5, so the choice must have
    // given 5, both on the server and in the device's own table.
    EXPECT_EQ(me().grimoires.front().grimoireId, 5);
    EXPECT_FALSE(DaoHolderGrimoires::create()->getHolderGrimoires(5).empty());
    game.screenshot("tutorial_contact");

    readOn(game, 60);
    readOn(game, 60);
    game.waitFor<TutorialBattleScene>(60);
    const auto sorties = server().requests("battle/outbreak");
    ASSERT_EQ(sorties.size(), 1u);
    EXPECT_EQ(sorties[0].parameters["dungeon_id"].text(), "0");
    EXPECT_EQ(sorties[0].parameters["helper_id"].text(), "-1");
    EXPECT_EQ(server().requests("tutorial/create_name/").at(0).parameters["user_name"].text(), "Mira");
}

TEST_F(Tutorial, LinkingAnAccountThatExistsTakesItOverWithoutAStarterChoice) {
    // The network's account already has a game account: the seeded player, whose first run is over.
    editPlayer([](server::World& world, server::Player& player) {
        // This is the account to be found behind the network, with a finished run and a starter
        // set of its own. The launch below makes a second account, the guest, which the link then
        // gives up for this one.
        player.tutorialFlag = server::firstRun::finished;
        player.facebookId = "100001";
        server::giveStarterSet(world, player, 9);
    });
    Game& game = launchFresh();
    giveName(game, "Mira");
    game.waitFor<TutorialSnsLoginScene>();
    // The take-over's first step fails once: its dialog goes on with the take-over, not with a new conversion, which
    // would answer the account that the device has already become and send it to the starters.
    server().inject("grimoire/gears", server::Fault::drop(), 1);
    game.choose(Service::FacebookLogin, Outcome::Success);
    game.tap(facebookButton);
    game.waitFor(localized("MESSAGE_NET_DISCONNECT"), 30);
    game.tap(dialogOk);
    waitForMap(game, 120);
    EXPECT_FALSE(game.shows(ofType<TutorialGrimoiresSelectionScene>()));
    // One conversion although the take-over was interrupted: the dialog resumed after it.
    EXPECT_EQ(server().requests("user/convert/").size(), 1u);
    // The lost request and its repetition.
    EXPECT_EQ(server().requests("grimoire/gears").size(), 2u);
    // The uid is now the seeded account's and no longer the guest's.
    EXPECT_EQ(UserModel::getInstance()->getUid(), account.userId);
    // The device keeps the flag as text, and "0" is what it holds for a finished run.
    EXPECT_EQ(UserModel::getInstance()->getTutorial_flg(), "0");
    EXPECT_EQ(server().requests("tutorial/complete_download/").size(), 1u);
    // A request for a starter would mean that the take-over went through the choice after all.
    EXPECT_TRUE(server().requests("tutorial/create_party/").empty());
}

TEST_F(Tutorial, TheNetworkStepSaysWhatFailedKeepsACancelAndLinksGooglePlus) {
    Game& game = launchFresh();
    giveName(game, "Mira");
    game.waitFor<TutorialSnsLoginScene>();
    const struct {
        Service network;
        Outcome outcome;
        // Held by reference, so the queries named in the table have to outlive it.
        const Query& button;
        const char* message;  ///< None for a cancelled Facebook sign-in.
    } attempts[] = {
        {Service::FacebookLogin, Outcome::Failure, facebookButton, "MESSAGE_FAIL_FACEBOOK_LOGIN"},
        {Service::FacebookLogin, Outcome::Cancel, facebookButton, nullptr},
        {Service::GoogleLogin, Outcome::Failure, googleButton, "MESSAGE_FAIL_GOOGLEPLUS_LOGIN"},
        {Service::GoogleLogin, Outcome::Cancel, googleButton, "MESSAGE_NET_DISCONNECT"},
    };
    // The outcome is set before the tap, because the tap starts the sign-in that reads it. The
    // four attempts share one scene, so each must leave the step usable for the next one.
    for (const auto& attempt : attempts) {
        game.choose(attempt.network, attempt.outcome);
        game.tap(attempt.button);
        // Without a message there is no dialog to wait for or to close, and the settling below
        // gives an unexpected change the time to show.
        if (attempt.message) {
            game.waitFor(localized(attempt.message));
            game.back();
            game.waitUntilGone(localized(attempt.message));
        }
        game.settle();
        EXPECT_TRUE(game.shows(googleButton)) << "the step is still open";
    }
    // None of the four attempts may have reached the server, so the single conversion counted
    // below comes from the successful sign-in alone.
    EXPECT_TRUE(server().requests("user/convert/").empty());

    game.choose(Service::GoogleLogin, Outcome::Success);
    game.tap(googleButton);
    game.waitFor<TutorialGrimoiresSelectionScene>(60);
    EXPECT_EQ(server().requests("user/convert/").size(), 1u);
    EXPECT_EQ(UserModel::getInstance()->getSns(), Sns::GooglePlus);
    EXPECT_FALSE(me().googleId.empty());
    EXPECT_EQ(flag(), server::firstRun::starterChoice);
}

TEST_F(Tutorial, ADamagedPictureOfAStarterIsFetchedAgain) {
    editPlayer([](server::World&, server::Player& player) { player.tutorialFlag = server::firstRun::starterChoice; });
    const Query portraits = tagged(GrimoiresPagerSelectorLayer::kPortraitTag).in(ofType<GrimoiresPagerSelectorLayer>());
    // The first life fills the cache. Ending it makes the second life read the picture from the
    // disk again, where it has been damaged in between.
    liveAndKill([&] {
        Game& game = launchToTutorial();
        auto* carousel = game.waitFor<GrimoiresPagerSelectorLayer>(60);
        game.waitUntil("the starters are shown", [&] { return carousel->getPageCount() == 3; });
    });
    Game& game = launchToTitle();
    const std::string picture = ImageStore::getGrimoireCachePath(1);
    // Also confirms that the path is the one that the game stores to. Otherwise the damage would
    // go to a file that nobody reads, and the test would pass without testing anything.
    ASSERT_TRUE(std::filesystem::exists(picture));
    host::writeFile(picture, "not a picture");
    game.expectMissing(std::filesystem::path(picture).filename().string());
    game.tap(startButton);
    auto* carousel = game.waitFor<GrimoiresPagerSelectorLayer>(60);
    game.waitUntil("the starters are shown", [&] { return carousel->getPageCount() == 3; });
    // The first page is the first starter's, and it shows in front.
    carousel->setSelectedIndex(0, false);
    game.settle();
    EXPECT_TRUE(game.shows(portraits.where("in front", [](engine::Node* node) {
        return std::abs(node->getWorldBoundingBox().midX() - engine::winSize().width / 2) < 40;
    })));
    // The new content proves that the picture was fetched into the cache again.
    EXPECT_NE(host::readFile(picture), "not a picture");
}

TEST_F(Tutorial, AStarterThatCannotBeGivenShowsOneDialogAndNoRevealAndCanBeTakenAgain) {
    editPlayer([](server::World&, server::Player& player) { player.tutorialFlag = server::firstRun::starterChoice; });
    const Query starterReveal = ofType<PremiumGachaLayer>();
    // Reads the table anew at each call, so that the count can be compared before and after a
    // failure.
    const auto stored = [] { return DaoHolderGrimoires::create()->getHolderGrimoires().size(); };
    // OK closes the error, the touch on the middle of the window asks for the starter in front
    // again, and Yes confirms it.
    const auto askAgain = [&](Game& game) {
        game.tap(dialogOk);
        game.touch(engine::winCenter());
        game.tap(dialogYes);
    };
    Game& game = launchToTutorial();

    server().inject("tutorial/create_party/", server::Fault::drop(), 1);
    askForStarter(game, 0);
    game.waitFor(localized("MESSAGE_FAIL_CONECTION"), 30);
    // The failure may pass through several handlers but must end in one dialog, and the reveal
    // must not start for a starter that the device does not have.
    EXPECT_EQ(game.count(ofType<DialogLayer>()), 1);
    EXPECT_FALSE(game.shows(starterReveal));

    // The server gives the starter, but it cannot be stored: what was stored before stays, whole.
    const size_t before = stored();
    game.expectErrorReport("LocalDBUtil::updateLocalGears");
    // The trigger lets the request succeed and makes the storing fail, so this attempt fails after
    // the server's answer, unlike the first one, which lost the request.
    localDatabase(
        "CREATE TRIGGER full BEFORE INSERT ON tblHolderGrimoires BEGIN SELECT RAISE(ABORT, 'disk full'); END");
    askAgain(game);
    game.waitFor(localized("MESSAGE_FAIL_CONECTION"), 30);
    EXPECT_EQ(game.count(ofType<DialogLayer>()), 1);
    EXPECT_FALSE(game.shows(starterReveal));
    EXPECT_EQ(stored(), before);

    localDatabase("DROP TRIGGER full");
    askAgain(game);
    game.waitFor(starterReveal, 30);
    // Page 0 holds grimoire 1, and the third attempt must have stored it.
    EXPECT_FALSE(DaoHolderGrimoires::create()->getHolderGrimoires(1).empty());
    EXPECT_EQ(flag(), server::firstRun::tutorialBattle);
}

TEST_F(Tutorial, ANameThatTheFormRefusesIsNeverSent) {
    Game& game = launchToTutorial();
    game.waitFor<TutorialScene>(60);
    readOn(game, 60);
    game.screenshot("tutorial_name_portrait");
    ASSERT_TRUE(game.rotate());
    game.wait(0.5);  // the boxes slide in again after the turn
    game.screenshot("tutorial_name_landscape");
    // Three blanks are not an empty text, yet the form has to treat them as no name.
    game.type(nameBox, "   ");
    game.tap(nextButton);
    game.waitFor(localized("MESSAGE_PROF_NONAME"));
    EXPECT_EQ(game.count(ofType<engine::EditBox>()), 1);  // the name's box waits behind the dialog
    game.tap(dialogOk);
    game.type(nameBox, "Mira");
    // The name is valid by now, so the refusal below can come only from the second box, the one
    // for the code.
    game.type(ofType<engine::EditBox>().nth(1), "not-a-code");
    game.tap(nextButton);
    game.waitFor(localized("MESSAGE_TUTORIAL_INPUT_INVITATION_FAIL"));
    game.tap(dialogOk);
    EXPECT_TRUE(server().requests("tutorial/create_name/").empty());
    EXPECT_EQ(flag(), server::firstRun::naming);
}

TEST_F(Tutorial, TheNameFormKeepsItsWayBackClosedAndTakesTheNameAgainAfterARefusal) {
    Game& game = launchToTutorial();
    game.waitFor<TutorialScene>(60);
    readOn(game, 60);
    const Query back = picture("Button/ButtonBack.png").in(ofType<TutorialScene>());
    // Two turns check the button in both orientations and bring the window back to the one it
    // started in.
    for (int turn = 0; turn < 2; ++turn) {
        game.settle();
        // The button must be there but hidden. Without this check the next one would also hold if
        // the query matched nothing at all.
        ASSERT_FALSE(back.evenIfHidden().all().empty());
        EXPECT_FALSE(game.shows(back));
        ASSERT_TRUE(game.rotate());
    }

    server().inject("tutorial/create_name/", server::Fault::reply(ResultCode::Fatal), 1);
    game.type(nameBox, "Mira");
    game.tap(nextButton);
    const Query refusal = textWith(std::to_string(ResultCode::Fatal)).in(ofClass("ErrorDialogLayer"));
    game.waitFor(refusal);
    game.tap(dialogOk);
    game.waitUntilGone(refusal);
    // The refusal must leave the form open and not lead on to the network step.
    EXPECT_TRUE(game.shows(nameBox));
    // Nothing is typed again: the form has kept the name, since a blank one would be refused and
    // would not lead to the next scene.
    game.tap(nextButton);
    game.waitFor<TutorialSnsLoginScene>();
    EXPECT_EQ(server().requests("tutorial/create_name/").size(), 2u);
}

TEST_F(Tutorial, KilledAtEachStepItGoesOnFromThere) {
    // This life ends on the form without sending a name, so the server's flag still stands at the
    // naming when the next life begins.
    liveAndKill([&] {
        Game& game = launchToTutorial();
        game.waitFor<TutorialScene>(60);
    });
    liveAndKill([&] {
        // Killed before the name was given, it asks for the name again.
        Game& game = launchToTutorial(false);
        giveName(game, "Mira");
        game.waitFor<TutorialSnsLoginScene>();
    });
    liveAndKill([&] {
        Game& game = launchToTutorial(false);
        // The name is given, so the first run goes on at the starters, here on a window turned on its side.
        game.waitFor<TutorialGrimoiresSelectionScene>(60);
        EXPECT_TRUE(game.rotate());
        chooseStarter(game, 0);
        game.waitFor<TutorialContactScene>();
    });
    Game& game = launchToTutorial(false);
    game.waitFor<TutorialContactScene>(60);
    readOn(game, 60);
    readOn(game, 60);
    game.waitFor<TutorialBattleScene>(60);
    // The log covers all four lives, so the starter was asked for once and not again by the life
    // that went on at the contact. Page 0 stands for grimoire 1.
    EXPECT_EQ(server().requests("tutorial/create_party/").size(), 1u);
    ASSERT_FALSE(player().grimoires.empty());
    EXPECT_EQ(player().grimoires.front().grimoireId, 1);
}

}  // namespace

namespace {

/// A player who has won the first battle: the map lessons begin with the party.
class TutorialMap : public PlayerTest {
protected:
    // Built on PlayerTest and not on Tutorial, so the seeded player keeps grimoires and parties
    // and the lesson has something to work with.
    TutorialMap() {
        editPlayer([](server::World&, server::Player& player) { player.tutorialFlag = server::firstRun::partyLesson; });
    }
};

TEST_F(TutorialMap, ThePartyLessonPointsAtTheGrimoireTabAndThenAtTheParty) {
    Game& game = launchToTitle();
    game.tap(startButton);
    readOn(game, 60);  // the prologue, while the lessons' pictures download
    game.waitUntilGone(ofType<DownloadLayer>(), 60);
    auto* map = game.waitFor<TutorialMapScene>(60);
    readOn(game, 60);
    game.screenshot("tutorial_map_party");

    auto* menu = TutorialTabMenuLayer::getInstance();
    ASSERT_TRUE(map->getFingerPointer());
    EXPECT_EQ(map->getFingerPointer()->getParent(), static_cast<engine::Node*>(menu->getGrimoireTabMenu()));
    // Every other tab is locked.
    game.touch(tabButton(Tab::Shop));
    game.settle();
    EXPECT_FALSE(game.shows(picture("MenuPresent.png")));

    game.tap(tabButton(Tab::Grimoire));
    // The getter gives null until the sheet has been opened, so the items are not looked at
    // before.
    game.waitUntil("the sheet is open", [&] { return menu->getPartyMenuItem() != nullptr; });
    game.settle();
    EXPECT_TRUE(menu->getPartyMenuItem()->isEnabled());
    EXPECT_FALSE(menu->getPowerupMenuItem()->isEnabled());
    // A locked item looks as the one that the finger marks: each shows one picture in every state.
    const auto* locked = dynamic_cast<const engine::MenuItemSprite*>(menu->getPowerupMenuItem());
    // The cast gives null for an item of another type, and the lines below use the pointer.
    ASSERT_NE(locked, nullptr);
    // An opacity of 255 is fully opaque, so the locked item is not dimmed, and a scale of 1 means
    // that it does not grow when pressed.
    EXPECT_EQ(locked->getDisabledImage()->getOpacity(), 255);
    EXPECT_FLOAT_EQ(locked->getSelectedImage()->getScale(), 1);
    ASSERT_TRUE(map->getFingerPointer());
    EXPECT_EQ(map->getFingerPointer()->getParent(), static_cast<engine::Node*>(menu->getPartyMenuItem()));
    EXPECT_FALSE(game.shows(ofType<MapLayer>()));
}

TEST_F(TutorialMap, AFinishedRunWithNoLessonLeftGoesHome) {
    editPlayer([](server::World&, server::Player& player) { player.tutorialFlag = server::firstRun::finished; });
    Game& game = launchToTitle();
    game.tap(startButton);
    waitForMap(game);
    EXPECT_FALSE(game.shows(ofType<TutorialMapScene>()));
}

}  // namespace

namespace {

/// A player who has chosen a starter: the first battle lies ahead.
class TutorialBattle : public Tutorial {
protected:
    // The constructor of Tutorial has emptied the player before this one runs, so grimoires,
    // swords and parties come from the starter set of grimoire 1.
    TutorialBattle() {
        editPlayer([](server::World& world, server::Player& player) {
            player.tutorialFlag = server::firstRun::tutorialBattle;
            server::giveStarterSet(world, player, 1);
        });
    }

    Game& enterBattle() {
        Game& game = launchToTutorial();
        battleScene = enterTheTutorialBattle(game);
        return game;
    }
};

TEST_F(TutorialBattle, TeachesEveryLessonByDoingThemUpToTheTutorialMap) {
    Game& game = enterBattle();
    winTheTutorialBattle(game, battleScene);
    // The flag is asked for until it comes, however often the network fails.
    const size_t asked = server().requests("tutorial/get_flg/").size();
    // Three losses and the answer that finally comes make the four requests counted below. The
    // fault has to be in place before the OK, which is where the asking begins.
    server().inject("tutorial/get_flg/", server::Fault::drop(), 3);
    game.tap(dialogOk, 30);
    game.waitFor<TutorialMapScene>(60);
    EXPECT_EQ(server().requests("tutorial/get_flg/").size(), asked + 4);
    EXPECT_EQ(flag(), server::firstRun::partyLesson);
    // The device holds the flag as text, here "4" for the party lesson.
    EXPECT_EQ(UserModel::getInstance()->getTutorial_flg(), "4");
    // The repeated questions for the flag must not send the victory again.
    EXPECT_EQ(server().requests("battle/save_win").size(), 1u);
}

TEST_F(TutorialBattle, TheSortieNamesTheFirstPartyAndNeedsTheFloorsRow) {
    // Another party is selected on purpose. The sortie checked below must still name party 1.
    editPlayer([](server::World&, server::Player& player) { player.selectedParty = 2; });
    Game& game = launchToTutorial();
    game.waitFor<TutorialContactScene>(60);
    // The master data has lost the tutorial's floor: the battle would have no field and give no rank experience.
    game.expectErrorReport("TutorialContactScene::successOutbreak");
    // The row is removed once the contact scene is up and before its script has been read to the
    // end, so the loss is met when the answer to the sortie arrives.
    localDatabase("DELETE FROM mst_dungeons_layers WHERE dungeon_id = 0 AND dungeon_layer_id = 0");
    readOn(game, 60);
    readOn(game, 60);
    game.waitFor(localized("MESSAGE_FAIL_CONECTION"), 60);
    EXPECT_FALSE(game.find<TutorialBattleScene>());
    const auto sorties = server().requests("battle/outbreak");
    ASSERT_EQ(sorties.size(), 1u);
    EXPECT_EQ(sorties[0].parameters["SEQ"].text(), "1");
    game.tap(dialogOk);
    game.waitFor(localized("MESSAGE_FAIL_CONECTION"), 60);
    // OK sends the sortie again. The row is still missing, so the second answer fails in the same
    // way, and no battle may begin.
    EXPECT_EQ(server().requests("battle/outbreak").size(), 2u);
    EXPECT_FALSE(game.find<TutorialBattleScene>());
}

TEST_F(TutorialBattle, TheLessonsGoOnWithoutTheirMarkers) {
    Game& game = launchToTutorial();
    game.waitFor<TutorialContactScene>(60);
    // The broken copies lie in a directory of their own under the same relative names, so the real
    // layouts stay untouched.
    const std::string broken = engine::fileUtils().getWritablePath() + "broken/";
    for (const char* file :
         {"view/BattleTutorial/Tutorial_HoldFrame.ccbi", "view/BattleTutorial/Tutorial_TouchTarget.ccbi",
          "view/BattleTutorial/Tutorial_OKMark.ccbi"}) {
        engine::fileUtils().write(broken + file, "?");
        game.expectMissing(file);
        game.expectErrorReport(file);
    }
    std::vector<std::string> paths = engine::fileUtils().getSearchPaths();
    // Search paths are tried in order, so the directory must come first for its files to hide the
    // real ones.
    paths.insert(paths.begin(), broken);
    engine::fileUtils().setSearchPaths(paths);

    winTheTutorialBattle(game, enterTheTutorialBattle(game), false);
    // No empty marker waits on the battle, below its clear, for an end that it has no timeline to reach.
    int empty = 0;
    // A named std::function is used because the body calls itself for the children. It counts the
    // handler nodes that hold no layout, in the whole tree below the battle layer.
    const std::function<void(const engine::Node*)> count = [&](const engine::Node* node) {
        const auto* marker = dynamic_cast<const SPlayer::CCBHandlerNode*>(node);
        if (marker && !marker->getNode()) ++empty;
        for (const engine::Node* child : node->getChildren()) count(child);
    };
    count(battle().getBattleLayer());
    EXPECT_EQ(empty, 0);
}

TEST_F(TutorialBattle, TheContactsHooksForATalkWindowAskForThePlayersState) {
    Game& game = launchToTutorial();
    auto* contact = game.waitFor<TutorialContactScene>(60);
    const size_t asked = server().requests("user/get_user_info/").size();
    // The hooks are called directly, without waiting for the script to reach them.
    contact->nextScene(1);
    contact->failGetUserInfo();
    game.waitFor(localized("MESSAGE_FAIL_CONECTION"));
    // No request has gone out by the time the message shows. The OK is followed by exactly one,
    // and the battle then begins with a single sortie.
    EXPECT_EQ(server().requests("user/get_user_info/").size(), asked);
    game.tap(dialogOk);
    game.waitFor<TutorialBattleScene>(60);
    EXPECT_EQ(server().requests("user/get_user_info/").size(), asked + 1);
    EXPECT_EQ(server().requests("battle/outbreak").size(), 1u);
}

TEST_F(TutorialBattle, TeachesEveryLessonOnAWindowTurnedOnItsSide) {
    // A battle keeps the orientation that it starts in.
    Game& game = launchToTutorial();
    // The turn has to come before the battle is entered, because it is refused from then on, as
    // the check after the entry shows.
    ASSERT_TRUE(game.rotate());
    battleScene = enterTheTutorialBattle(game);
    EXPECT_FALSE(game.rotate());
    game.settle();
    game.screenshot("tutorial_battle_landscape");
    winTheTutorialBattle(game, battleScene);
    game.tap(dialogOk, 30);
    game.waitFor<TutorialMapScene>(60);
    EXPECT_EQ(flag(), server::firstRun::partyLesson);
    EXPECT_EQ(server().requests("battle/save_win").size(), 1u);
}

/// A new install played to its end, once with each starter: the carousel's pages hold the first, the third and the
/// second candidate.
class FirstRun : public Tutorial, public testing::WithParamInterface<int> {
public:
    // Takes a page from 0 to 2 and does not check it. It is public and static because the function
    // that names the test cases lies outside the class.
    static int starterOfPage(int page) {
        constexpr int starters[] = {1, 9, 5};
        return starters[page];
    }
};

TEST_P(FirstRun, AFreshInstallReachesTheHomeMap) {
    const int page = GetParam();
    Game& game = launch();
    const MapScene* home = playTheFirstRun(game, page);
    game.screenshot("tutorial_home_" + std::to_string(starterOfPage(page)));

    // The pointer's type alone does not tell whether this is the tutorial's map, so the object
    // itself is asked.
    EXPECT_FALSE(dynamic_cast<const TutorialMapScene*>(home));
    EXPECT_EQ(flag(), server::firstRun::finished);
    EXPECT_EQ(UserModel::getInstance()->getTutorial_flg(), "0");
    // The end of the tutorial spares the first home map the news page.
    EXPECT_TRUE(game.javaCalls("addWebView").empty());
    const server::Player player = me();
    ASSERT_FALSE(player.parties.empty());
    ASSERT_FALSE(player.grimoires.empty());
    EXPECT_EQ(player.grimoires.front().grimoireId, starterOfPage(page));
    // A party refers to its members by serial and not by grimoire id. The starter is at the front
    // because it was the first grimoire given, before the gacha drew another.
    EXPECT_EQ(player.parties.front().members[0], player.grimoires.front().seq);
    // Each of these requests changes the account, so a second one would mean that a step was done
    // twice. The name is printed with a failure, since the line is the same for all seven.
    for (const char* request :
         {"tutorial/create_party/", "battle/save_win", "grimoire/change_party/", "grimoire/powerup_execute/",
          "tutorial/complete/", "gacha/draw_gacha/", "tutorial/complete_download/"}) {
        EXPECT_EQ(server().requests(request).size(), 1u) << request;
    }
}

// Turns the page into the name of the test case, for example page 1 into "Starter9". GoogleTest
// needs these names to be unique and made of letters, digits or underscores, which different
// starters ensure.
std::string starterName(const testing::TestParamInfo<int>& info) {
    return "Starter" + std::to_string(FirstRun::starterOfPage(info.param));
}

// The range leaves out its end, so the pages are 0, 1 and 2, one for each starter.
INSTANTIATE_TEST_SUITE_P(Tutorial, FirstRun, testing::Range(0, 3), starterName);

}  // namespace

namespace {

/// A lesson overlay over a running battle, playing a script of the test's own.
class TutorialOverlay : public BattleTest, public TutorialBattleLayerDelegator {
protected:
    // The test is itself the delegator that it hands to the overlay. It counts instead of setting
    // a flag, so an overlay that reports its end twice is noticed.
    void OnCloseTutorial() override { ++closed; }

    /// A story whose script makes these calls, one after another, and then waits so many seconds.
    StoryHandler* storyCalling(const std::vector<std::string>& calls, int thenWait = 0) {
        // Writes the calls as a property list into the game's files and gives back a story whose
        // condition names that file. For the calls {"Push"} and a wait of 30, the sequence has two
        // steps, a call with "Push" and a delay with "30"; a wait of 0 adds no step. Each use
        // overwrites the same file, so one story has to be done with before the next is made.
        engine::Array steps;
        for (const std::string& call : calls) {
            steps.push_back(engine::Dictionary{{"target", "player"}, {"type", "call"}, {"value", call}});
        }
        if (thenWait) {
            steps.push_back(
                engine::Dictionary{{"target", "player"}, {"type", "delay"}, {"value", std::to_string(thenWait)}});
        }
        const std::string script = "Scenario/script/TestCalls.plist";
        const std::filesystem::path file = game.files() / script;
        // The directories of the script do not come with the test, so they are made before the
        // file is written.
        std::filesystem::create_directories(file.parent_path());
        engine::fileUtils().write(file,
                                  engine::toPropertyList(engine::Dictionary{{"resource", engine::Array{"assets.plist"}},
                                                                            {"localize", "words/Demo_Tutorial_1.plist"},
                                                                            {"sequence", steps}}));
        // The condition names the script by its relative path, which is found because the
        // directory is among the search paths.
        engine::fileUtils().addSearchPath(game.files().string());
        StoryHandler* story = StoryHandler::create();
        // Both orientations get a layout, so the story can be played whichever way the window
        // stands.
        story->setCondition({{"StoryId", "9999"},
                             {"ScriptFile", script},
                             {"CcbiPortrait", "Scenario/Demo_Shared/DemoScene_PL.ccbi"},
                             {"CcbiLandscape", "Scenario/Demo_Shared/DemoScene_LS.ccbi"},
                             {"ResourceSearchPath", "Scenario/defs/"}});
        return story;
    }

    int closed = 0;
};

TEST_F(TutorialOverlay, CallsThatItCannotFollowLetTheScriptGoOnToItsEnd) {
    // The overlay is pushed on top of the battle's scene, so a battle has to be running first.
    startBattle(game);
    // No key, a layout that does not exist though it would hold the script, no word after "Push", and no word at all.
    engine::director().pushScene(TutorialBattleLayer::scene(
        storyCalling({"CCBI", "CCBI, NO_SUCH_LAYOUT, Modal", "Push", "Push, Nothing", ", ,"}), this));
    game.waitUntil(
        "the script has ended", [&] { return closed == 1; }, 10);
    game.settle();
    EXPECT_FALSE(game.shows(lessonOverlay));
    // Checked again after the settling, because the wait above would not notice a second report of
    // the end.
    EXPECT_EQ(closed, 1);
}

TEST_F(TutorialOverlay, ALayoutOfTheReleaseTypeLeavesWhenItCloses) {
    startBattle(game);
    // The delay of 30 outlasts the wait of 10 below. The layout can therefore not have left
    // because the script ended, which the count of 0 confirms.
    engine::director().pushScene(
        TutorialBattleLayer::scene(storyCalling({"CCBI, POINTER_SHOOT, Modal, TypeRelease"}, 30), this));
    game.waitFor(ofType<TutorialBattleCCBLayer>());
    // Its timeline runs out, it closes, and the script goes on while it is gone.
    game.waitUntilGone(ofType<TutorialBattleCCBLayer>().evenIfHidden(), 10);
    EXPECT_EQ(closed, 0);
}

TEST_F(TutorialOverlay, ALayoutThatCannotBeReadIsReportedAndTheScriptGoesOn) {
    startBattle(game);
    const std::string broken = engine::fileUtils().getWritablePath() + "broken/";
    // The call below leads to this layout through the key POINTER_SHOOT, so the unreadable copy is
    // what the overlay meets.
    engine::fileUtils().write(broken + "view/BattleTutorial/Tutorial_Intro.ccbi", "?");
    game.expectMissing("Tutorial_Intro.ccbi");
    game.expectErrorReport("Tutorial_Intro.ccbi");
    std::vector<std::string> paths = engine::fileUtils().getSearchPaths();
    // Put in front so that the broken copy is found before the real one. The whole list is
    // replaced afterwards, so storyCalling, which adds a path of its own, has to come later or its
    // path would be lost.
    paths.insert(paths.begin(), broken);
    engine::fileUtils().setSearchPaths(paths);
    engine::director().pushScene(TutorialBattleLayer::scene(storyCalling({"CCBI, POINTER_SHOOT, Modal"}), this));
    game.waitUntil(
        "the script has ended", [&] { return closed == 1; }, 10);
}

TEST_F(TutorialOverlay, AStoryWithoutAScriptEndsAtOnce) {
    startBattle(game);
    StoryHandler* story = StoryHandler::create();
    // The story is a proper one, but its script names a file that does not exist.
    story->setCondition({{"StoryId", "9999"}, {"ScriptFile", "Scenario/script/NoSuchScript.plist"}});
    engine::director().pushScene(TutorialBattleLayer::scene(story, this));
    game.waitUntil(
        "the overlay has gone", [&] { return closed == 1; }, 10);
    // Here there is no story at all. The overlay must report its end in this case too, which
    // brings the running count from 1 to 2.
    engine::director().pushScene(TutorialBattleLayer::scene(nullptr, this));
    game.waitUntil(
        "the empty overlay has gone", [&] { return closed == 2; }, 10);
    game.settle();
    EXPECT_FALSE(game.shows(lessonOverlay));
}

}  // namespace
