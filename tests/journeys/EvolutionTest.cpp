/*
 * Evolves grimoires through the evolution list, the question that a tapped tile opens, and the
 * fusion that follows Yes. Choosing a tile sends grimoire/evolution_info/ and Yes sends
 * grimoire/evolution_execute/, so faults on the first test the choice and faults on the second
 * test the evolution itself. After each outcome the tests compare the device's table with the
 * server's player, and some compare the mana too. A failed evolution has to leave the blob, its
 * material and the mana on the device as they were.
 */
#include <gmock/gmock.h>

#include "game/app/Settings.h"
#include "game/collection/detail/MonsterDetailLayer.h"
#include "game/collection/evolution/GrimoireEvolutionAnimationLayer.h"
#include "game/collection/evolution/GrimoireEvolutionDetailLayer.h"
#include "game/collection/evolution/GrimoireEvolutionLayer.h"
#include "game/collection/grids/ThumbImageLayer.h"
#include "game/data/database/AbstractDao.h"
#include "game/data/database/DaoHolderGrimoires.h"
#include "game/data/network/ErrorDialogLayer.h"
#include "game/data/network/ResultCode.h"
#include "game/data/player/UserModel.h"
#include "game/ui/dialogs/DialogLayer.h"
#include "server/player/Grimoires.h"
#include "tests/support/home/Home.h"
#include "tests/support/home/Startup.h"

using namespace support;
using server::Fault;

namespace {

constexpr char kEvolve[] = "grimoire/evolution_execute/";

/// SEQ and grimoire id of every owned grimoire.
std::map<int, int> localGrimoires() {
    // Keyed by SEQ, so the result equals that of serverGrimoires() just when both sides hold the
    // same grimoires in the same forms, whatever order the rows come in.
    std::map<int, int> owned;
    for (const DtoHolderGrimoires* row : DaoHolderGrimoires::create()->getHolderGrimoires()) {
        owned[row->SEQ] = row->grimoire_id;
    }
    return owned;
}

class Evolution : public PlayerTest {
protected:
    /// The second ember blob, SEQ 7, at level 10 with the red ink sprite that it evolves with and 800 mana, and the
    /// list of evolutions open.
    Game& openWithABlobReady() {
        // The edit comes before the launch, so that the login brings these values to the device.
        editPlayer([&](server::World& world, server::Player& player) {
            player.findGrimoire(7)->level = 10;
            ink = server::giveGrimoire(world.master, player, 401).seq;
            player.mana = 800;
        });
        Game& game = launchToMap();
        openSheetItem(game, Tab::Grimoire, "MenuEvolution.png");
        return game;
    }

    // The SEQ that the server gave the red ink sprite, set by openWithABlobReady(). Tests look it
    // up in localGrimoires() to see whether the material has been used.
    int ink = 0;

    std::map<int, int> serverGrimoires() {
        std::map<int, int> owned;
        for (const server::OwnedGrimoire& grimoire : player().grimoires) owned[grimoire.seq] = grimoire.grimoireId;
        return owned;
    }
};

// Built before any game runs, so it only describes the layer; each use looks for it on the screen
// of that moment.
const Query list = ofType<GrimoireEvolutionLayer>();

// Bound to the list, so the same picture on another layer does not match. Callers narrow it
// further with containing().
Query tileWith(const Query& part) {
    return ofType<ThumbImageLayer>().containing(part).in(list);
}

TEST_F(Evolution, AGrimoireAtItsHighestLevelEvolvesWithItsMaterial) {
    // The blob is free; at level 10 it needs one red ink sprite and 500 mana.
    Game& game = openWithABlobReady();
    game.waitFor(list);
    EXPECT_TRUE(game.shows(localized("WORD_LESS_LEVEL")));
    EXPECT_TRUE(game.shows(localized("WORD_LESS_MATERIAL")));
    EXPECT_TRUE(game.shows(tileWith(picture("GT401.png")).containing(localized("MESSAGE_EVO_CANNOT_EVOLUTION"))));
    // Two passes with a turn in each bring the window back to portrait for the taps that follow.
    for (const char* orientation : {"evolution_portrait", "evolution_landscape"}) {
        game.screenshot(orientation);
        game.rotate();
        game.step(2);
    }

    // A lost answer changes nothing, here or on the server.
    game.tap(tileWith(picture("GT101.png")).containing(text("Lv.MAX")));
    game.waitFor(ofType<GrimoireEvolutionDetailLayer>());
    EXPECT_TRUE(game.shows(localized("MESSAGE_EVO_QUESTION")));
    game.screenshot("evolution_detail");
    // The count of 1 spends the fault on this one request, so a later Yes reaches the server.
    server().inject(kEvolve, Fault::drop(), 1);
    game.tap(picture("Button/Yes.png").in(ofType<GrimoireEvolutionDetailLayer>()));
    game.tap(dialogOk);
    EXPECT_EQ(localGrimoires(), serverGrimoires());
    EXPECT_EQ(localGrimoires().at(7), 101);
    EXPECT_EQ(UserModel::getInstance()->getMana(), 800);

    // Nor does an answer without the evolved grimoire.
    server().inject(kEvolve, Fault::reply(0, server::Json::object()), 1);
    // The answer has result code 0 but an empty body. Success alone must not take the material or
    // the mana.
    game.tap(picture("Button/Yes.png").in(ofType<GrimoireEvolutionDetailLayer>()));
    game.tap(dialogOk);
    EXPECT_EQ(localGrimoires().at(7), 101);
    EXPECT_TRUE(localGrimoires().contains(ink));
    EXPECT_EQ(UserModel::getInstance()->getMana(), 800);

    // The fusion takes no touch in its first second.
    game.tap(picture("Button/Yes.png").in(ofType<GrimoireEvolutionDetailLayer>()));
    game.waitFor(ofType<GrimoireEvolutionAnimationLayer>());
    game.touch(engine::winSize().center());
    game.step(3);
    EXPECT_TRUE(game.shows(ofType<GrimoireEvolutionAnimationLayer>()));
    // The window turns under the fusion and back, while the question's rows have gone.
    for (int turn = 0; turn < 2; ++turn) {
        game.rotate();
        game.step(2);
    }
    // Carries the fusion past the second in which it takes no touch, so that the touch below ends
    // it.
    game.wait(1.2);
    game.screenshot("evolution_fusion");
    // A shade counts only if it is shown at the full opacity of 255 and is exactly as large as the
    // window, which has been turned twice by now.
    const auto shades = ofClass("engine::LayerColor").in(ofType<GrimoireEvolutionAnimationLayer>()).all();
    EXPECT_TRUE(std::ranges::any_of(shades, [](const engine::Node* shade) {
        return shade->getDisplayedOpacity() == 255 && shade->getContentSize() == engine::winSize();
    })) << "nothing behind the fusion shows through it";
    game.touch(engine::winSize().center());
    game.waitFor(ofType<MonsterDetailLayer>());
    game.waitUntilGone(ofType<GrimoireEvolutionAnimationLayer>());
    game.step(2);
    game.touch(engine::winSize().center());
    game.waitUntilGone(ofType<MonsterDetailLayer>());

    game.settle();
    EXPECT_EQ(localGrimoires(), serverGrimoires());
    EXPECT_EQ(localGrimoires().at(7), 102);
    EXPECT_FALSE(localGrimoires().contains(ink));
    // The evolution costs 500, so 800 becomes 300, and the device has to agree with the server.
    EXPECT_EQ(UserModel::getInstance()->getMana(), 300);
    EXPECT_EQ(player().mana, 300);
    // The list underneath has to show the new form too, without being opened again.
    EXPECT_TRUE(game.shows(tileWith(picture("GT102.png"))));
}

TEST_F(Evolution, OneThatTheDeviceCannotStoreSaysSoAndKeepsItsTableAndItsQuestion) {
    Game& game = openWithABlobReady();
    // More than one grimoire can have the picture of 101, so the level text picks the one that is
    // ready.
    game.tap(tileWith(picture("GT101.png")).containing(text("Lv.MAX")));
    game.waitFor(ofType<GrimoireEvolutionDetailLayer>());
    // A second connection to the game's own database file. It needs the pass phrase before it can
    // change anything there.
    ZQSQLiteManager connection;
    ASSERT_TRUE(connection.openDatabase(AbstractDao::kLocalDatabase));
    ASSERT_TRUE(connection.authDatabase(settings::databasePassPhrase));
    // Each delete from the table now fails. RAISE(FAIL) does not undo earlier changes by itself,
    // so anything that the game wrote before the delete has to be rolled back by the game for SEQ
    // 7 to read 101 again.
    ASSERT_EQ(connection.exec("CREATE TRIGGER refuse BEFORE DELETE ON tblHolderGrimoires BEGIN "
                              "SELECT RAISE(FAIL, 'full'); END"),
              0);

    // No fault is injected, so the server does carry out the evolution. That is why the checks
    // below look at the device alone and do not compare it with serverGrimoires().
    game.tap(picture("Button/Yes.png").in(ofType<GrimoireEvolutionDetailLayer>()));
    game.waitFor(text(ErrorDialogLayer::createErrorMessage(ResultCode::Disconnected)));
    EXPECT_EQ(localGrimoires().at(7), 101);
    EXPECT_TRUE(localGrimoires().contains(ink));
    EXPECT_FALSE(game.shows(ofType<GrimoireEvolutionAnimationLayer>()));
    game.tap(dialogOk);
    EXPECT_TRUE(game.shows(picture("Button/Yes.png").in(ofType<GrimoireEvolutionDetailLayer>())))
        << "the question is there again";
}

TEST_F(Evolution, ALostAnswerToTheChoiceKeepsTheListAndTheNextTapOpensIt) {
    Game& game = openWithABlobReady();
    const Query blob = tileWith(picture("GT101.png")).containing(text("Lv.MAX"));
    server().inject("grimoire/evolution_info/", Fault::drop(), 1);
    game.tap(blob);
    game.waitFor(localized("MESSAGE_NET_DISCONNECT"));
    game.tap(dialogOk);
    game.settle();
    EXPECT_FALSE(game.shows(ofType<GrimoireEvolutionDetailLayer>()));
    EXPECT_TRUE(game.shows(list));
    game.tap(blob);
    game.waitFor(ofType<GrimoireEvolutionDetailLayer>());
    // Choosing a grimoire only asks about the evolution; nothing is evolved before Yes.
    EXPECT_TRUE(server().requests(kEvolve).empty());
    EXPECT_EQ(localGrimoires(), serverGrimoires());
}

TEST_F(Evolution, AChoiceWhoseFormIsNoNumberShowsNothingOfAnotherGrimoire) {
    Game& game = openWithABlobReady();
    server::Json entries = server::Json::array();
    // The id starts with the number of a real form, 102, but is no number as a whole. Read as part
    // of a query condition, 1=1 would hold for each row, so the game has to refuse the entry and
    // report a server error.
    entries.push(server::Json::object({{"type", "evolution"}, {"grimoire_id", "102 OR 1=1"}, {"grimoire_level", "1"}}));
    server().inject("grimoire/evolution_info/", Fault::reply(0, entries), 1);
    game.tap(tileWith(picture("GT101.png")).containing(text("Lv.MAX")));
    game.waitFor(text(ErrorDialogLayer::createErrorMessage(ResultCode::ServerError)));
    EXPECT_FALSE(game.shows(ofType<GrimoireEvolutionDetailLayer>()));
    EXPECT_TRUE(server().requests(kEvolve).empty());
}

TEST_F(Evolution, OneManaTooFewAllowsOnlyOk) {
    // The free capling, SEQ 9, at level 10 with its green ink sprite; its evolution costs 500.
    editPlayer([](server::World& world, server::Player& player) {
        player.findGrimoire(9)->level = 10;
        server::giveGrimoire(world.master, player, 403);
        player.mana = 499;
    });
    Game& game = launchToMap();
    openSheetItem(game, Tab::Grimoire, "MenuEvolution.png");
    game.waitFor(list);
    game.tap(tileWith(picture("GT105.png")).containing(text("Lv.MAX")));
    game.waitFor(localized("MESSAGE_SHORTAGE_MANA"));
    // The question opens even when the price is out of reach, but with OK in place of Yes, so it
    // has no button that sends the evolution.
    EXPECT_FALSE(game.shows(picture("Button/Yes.png").in(ofType<GrimoireEvolutionDetailLayer>())));
    game.tap(picture("Button/OK.png").in(ofType<GrimoireEvolutionDetailLayer>()));
    game.waitUntilGone(ofType<GrimoireEvolutionDetailLayer>());
    EXPECT_TRUE(server().requests(kEvolve).empty());
}

}  // namespace
