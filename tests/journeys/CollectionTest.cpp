/*
 * Plays through the grimoire screens against a test server: powerups, locks, sorting, the
 * compendium, box expansion and the layout of hints and page counters. Players are set up on the
 * server with editPlayer before the game is launched, and the tests then tap through the real
 * screens, often with a fault injected into one request. Most of the powerup tests end by checking
 * that the local database and the server agree on every grimoire and on the mana. Where
 * liveAndKill is used, the game is killed after its block and launched again, which shows what was
 * really stored.
 */
#include <gmock/gmock.h>

#include "game/collection/detail/MonsterDetailLayer.h"
#include "game/collection/evolution/GrimoireEvolutionLayer.h"
#include "game/collection/expansion/BookExpansionDialogLayer.h"
#include "game/collection/grids/PagingLayer.h"
#include "game/collection/levelup/LevelupWindowLayer.h"
#include "game/collection/list/GrimoireDictionaryLayer.h"
#include "game/collection/list/GrimoireListLayer.h"
#include "game/collection/powerup/GrimoirePowerupDetailLayer.h"
#include "game/collection/powerup/GrimoirePowerupLayer.h"
#include "game/collection/powerup/PowerupRules.h"
#include "game/collection/sale/MaterialSellShop.h"
#include "game/data/database/DaoHolderGrimoires.h"
#include "game/data/player/UserModel.h"
#include "game/shop/store/ShopLayer.h"
#include "game/social/accounts/BoastDialog.h"
#include "server/player/Grimoires.h"
#include "tests/support/collection/Grids.h"
#include "tests/support/home/Home.h"
#include "tests/support/home/Startup.h"

using namespace support;
using server::Fault;

namespace {

using Collection = PlayerTest;

// Used both to inject faults and to count requests, so the two always refer to the same call.
constexpr char kPowerup[] = "grimoire/powerup_execute/";
constexpr char kExpansion[] = "shop/ex_bookshelf/";

/// What the local database and the server both know of an owned grimoire.
struct Owned {
    // Both map builders below fill these by position, so a change of order has to be made in all
    // three places.
    int grimoireId, level, experience, skillLevel;
    bool favorite;
    // The defaulted comparison also supplies ==, which comparing two maps of these needs.
    auto operator<=>(const Owned&) const = default;
};

// Reads the tables anew on each call and returns copies, so a result can be kept as a snapshot and
// compared after a later step.
std::map<int, Owned> localGrimoires() {
    std::map<int, Owned> owned;
    for (const DtoHolderGrimoires* row : DaoHolderGrimoires::create()->getHolderGrimoires()) {
        owned[row->SEQ] = {row->grimoire_id, row->level, row->experience, row->skill_level, row->is_favorite};
    }
    return owned;
}

// Keyed by the same sequence number as the local map, so that a missing, surplus or differing
// grimoire makes the two unequal.
std::map<int, Owned> serverGrimoires(const server::Player& player) {
    std::map<int, Owned> owned;
    for (const server::OwnedGrimoire& grimoire : player.grimoires) {
        owned[grimoire.seq] = {grimoire.grimoireId, grimoire.level, grimoire.experience, grimoire.skillLevel,
                               grimoire.favorite};
    }
    return owned;
}

/// Whether the node shows whole in the window, below the title row and clear of every tile of the screen's grid.
template <class Screen>
bool standsClearOfTheTitleAndTheTiles(Game& game, const Query& query) {
    const engine::Rect box = game.waitFor(query.in(ofType<Screen>()))->getWorldBoundingBox();
    const engine::Rect title =
        game.waitFor(picture("stateless/Grimoire/TitleFrameLarge.png").in(ofType<Screen>()))->getWorldBoundingBox();
    // Cutting the box with the window leaves it unchanged only if it lies wholly inside, so a hint
    // that is even partly off the screen fails here.
    if (engine::Rect({}, engine::winSize()).intersection(box) != box || box.intersects(title)) return false;
    // With no tiles on the screen this holds trivially, so callers that mean to test against tiles
    // have to give the player something to show.
    return std::ranges::none_of(ofType<ThumbImageLayer>().in(ofType<Screen>()).all(),
                                [&](const engine::Node* tile) { return tile->getWorldBoundingBox().intersects(box); });
}

/// Taps through so many level-up windows: through each one's title, then its board.
void dismissWindows(Game& game, int count = 1) {
    for (int shown = 0; shown < count; ++shown) {
        game.waitUntil("a window is ready", [&] {
            auto* window = game.find<LevelupWindowLayer>();
            // A window that is still busy is not ready for the tap, so both its state and its
            // idleness are awaited.
            return window && window->getState() == LevelupWindowLayer::State::Title && !window->isBusy();
        });
        auto* window = game.find<LevelupWindowLayer>();
        game.touch(engine::winSize().center());
        game.waitUntil("its board is ready",
                       [&] { return window->getState() == LevelupWindowLayer::State::Board && !window->isBusy(); });
        if (shown == 0) game.screenshot("powerup_window");
        game.touch(engine::winSize().center());
        // Waits for a different result rather than for none, because the next window may already
        // have taken this one's place. Comparing with the pointer covers both cases.
        game.waitUntil("it has gone", [&] { return game.find<LevelupWindowLayer>() != window; });
    }
}

void shootBothWays(Game& game, const std::string& name) {
    // Two rotations leave the window as it was found. The names are right only if it is in
    // portrait when this is called.
    for (const char* orientation : {"_portrait", "_landscape"}) {
        game.screenshot(name + orientation);
        game.rotate();
        game.step(2);
    }
}

// Sets up a player for powerups and keeps the sequence numbers of the grimoires given, since tests
// find tiles and server rows by them. The constructor runs before any launch, so the first start
// already sees these grimoires.
class CollectionPowerups : public Collection {
protected:
    /// A red Cindrel at level 1, red blobs that share its skill, green bookworms full of experience, a rare one, and
    /// a locked blob.
    CollectionPowerups() {
        editPlayer([this](server::World& world, server::Player& player) {
            player.mana = 20'000;
            base = server::giveGrimoire(world.master, player, 1).seq;
            for (int i = 0; i < 2; ++i) blobs.push_back(server::giveGrimoire(world.master, player, 101).seq);
            for (int i = 0; i < 2; ++i) worms.push_back(server::giveGrimoire(world.master, player, 411).seq);
            rare = server::giveGrimoire(world.master, player, 201).seq;
            locked = server::giveGrimoire(world.master, player, 101).seq;
            player.findGrimoire(locked)->favorite = true;
        });
    }

    /// Both screens on the way say how their tiles are used.
    GrimoirePowerupDetailLayer* openBase(Game& game) {
        openSheetItem(game, Tab::Grimoire, "MenuPowerup.png");
        EXPECT_TRUE(game.shows(localized("MESSAGE_DESCRIPTION_HOLD_SWIPE")));
        tapTile(game, base);
        game.waitFor("stateless/Grimoire/PowerupWindow.png");
        // The search is limited to the detail screen, so a similar hint on the list it was opened
        // from cannot satisfy it.
        EXPECT_TRUE(game.shows(localized("MESSAGE_DESCRIPTION_HOLD").in(ofType<GrimoirePowerupDetailLayer>())));
        // The pointer is good only while this screen is open; tests that close the screen must not
        // use it afterwards.
        return game.find<GrimoirePowerupDetailLayer>();
    }

    void expectMirrored(Game& game) {
        // Answers still under way have to be applied first, or the two sides would be compared in
        // mid-change.
        game.settle();
        EXPECT_EQ(localGrimoires(), serverGrimoires(player()));
        EXPECT_EQ(UserModel::getInstance()->getMana(), player().mana);
    }

    int base = 0, rare = 0, locked = 0;
    std::vector<int> blobs, worms;
};

TEST_F(CollectionPowerups, TwiceOnOneScreenThroughBothWindowsAndThenToTheTopWithASkip) {
    liveAndKill([&] {
        Game& game = launchToMap();
        GrimoirePowerupDetailLayer* screen = openBase(game);
        game.screenshot("powerup_base");

        // Neither the base, a party member nor a locked grimoire can be chosen.
        for (const int seq : {base, player().parties.at(0).members[0], locked}) {
            // Turns to the page that holds the grimoire first, so that the touch reaches its tile
            // and a count of zero really means a refusal.
            turnTo(game, seq);
            game.touch(tileOf(seq));
            EXPECT_EQ(screen->getSelectionCount(), 0) << seq;
        }
        tapTile(game, blobs[0]);
        tapTile(game, blobs[1]);
        // Two blobs of the base's colour: 150 x 1.5 each, for the base's level x 100 each.
        EXPECT_EQ(screen->getExperienceGain(), 450);
        EXPECT_EQ(screen->getManaCost(), 200);
        EXPECT_TRUE(game.shows(localized("MESSAGE_POWERUP_SAME_BONUS")));
        game.tap("Button/Action.png");

        game.waitFor(localized("MESSAGE_POWERUP_SYNTHESIS"));
        game.screenshot("powerup_animation");
        EXPECT_TRUE(game.shows(picture("stateless/Button/skip.png")));
        // The blobs raise the base's level and, sharing its skill, the skill too, so two windows
        // follow one another.
        dismissWindows(game, 2);
        EXPECT_TRUE(game.shows(text("Lv.5").in(ofType<GrimoirePowerupDetailLayer>())));
        expectMirrored(game);

        // The bookworms lead to the last level; the skip ends the bar at once.
        tapTile(game, worms[0]);
        tapTile(game, worms[1]);
        game.tap("Button/Action.png");
        game.tap("stateless/Button/skip.png");
        // Only one window this time: the bookworms have another skill, so only the level rises.
        dismissWindows(game);
        game.waitUntilGone(ofType<LevelupWindowLayer>());
        EXPECT_TRUE(game.shows(text("Lv.MAX!!")));
        // The same screen has to be usable again after two powerups, without being reopened.
        EXPECT_FALSE(screen->isSynthesising());
        expectMirrored(game);
        EXPECT_EQ(server().requests(kPowerup).size(), 2u);

        game.back();
        game.waitFor<GrimoirePowerupLayer>();
        // Looks among hidden tiles as well, so the sacrificed bookworm cannot merely be on another
        // page.
        EXPECT_FALSE(game.shows(tileOf(worms[0]).evenIfHidden()));
        EXPECT_TRUE(game.shows(text("Lv.MAX").in(tileOf(base))));
    });

    // After a restart the list knows the grown base from the local database.
    Game& game = launchToMap();
    openSheetItem(game, Tab::Grimoire, "MenuBookShelf.png");
    game.waitFor(text("Lv.MAX").in(tileOf(base)));
    EXPECT_EQ(localGrimoires(), serverGrimoires(player()));
}

TEST_F(CollectionPowerups, WhatAPowerupStoresOutlivesAKillInItsAnimation) {
    liveAndKill([&] {
        Game& game = launchToMap();
        openBase(game);
        tapTile(game, blobs[0]);
        tapTile(game, blobs[1]);
        game.tap("Button/Action.png");
        // The life ends as soon as the animation shows. What is found afterwards must therefore
        // have been stored before the animation ended.
        game.waitFor(localized("MESSAGE_POWERUP_SYNTHESIS"));
    });

    // The tables as the killed life left them, before a start fetches the user information that would mend them.
    launch({.emptyScene = true});
    // The empty scene runs no normal start, so the user id is set by hand before the tables are
    // read.
    UserModel::getInstance()->setUid(account.userId);
    const std::map<int, Owned> local = localGrimoires();
    EXPECT_EQ(local, serverGrimoires(player()));
    // Level 5 is what the same two blobs give when the animation is allowed to finish.
    EXPECT_EQ(local.at(base).level, 5);
    EXPECT_FALSE(local.contains(blobs[0]));
}

TEST_F(CollectionPowerups, ALongPressOnEachGrimoireListLocksFromTheDetailAndTheListShowsIt) {
    Game& game = launchToMap();
    const int worm = worms[0];
    // Limited to this one tile, because the locked blob of the fixture shows the same icon
    // elsewhere in the lists.
    const Query lockOnWorm = picture("stateless/Grimoire/IconLocked.png").in(tileOf(worm));
    for (const char* list : {"MenuPowerup.png", "MenuEvolution.png", "MenuMana.png"}) {
        SCOPED_TRACE(list);
        openSheetItem(game, Tab::Grimoire, list);
        turnTo(game, worm);
        game.longPress(tileOf(worm));
        game.waitFor(ofType<MonsterDetailLayer>());
        // A lock that does not reach the server is not kept.
        server().inject("grimoire/set_favorite", Fault::drop(), 1);
        game.tap("Button/AddFAV.png");
        game.waitFor("MESSAGE_NET_DISCONNECT");
        game.tap(dialogOk);
        // The server's own record is checked, since the screen alone could not show whether the
        // lock had arrived.
        EXPECT_FALSE(player().findGrimoire(worm)->favorite);

        game.tap("Button/AddFAV.png");
        game.waitFor("Button/RemoveFAV.png");
        EXPECT_TRUE(player().findGrimoire(worm)->favorite);
        game.back();
        game.waitUntilGone(ofType<MonsterDetailLayer>());
        EXPECT_TRUE(game.shows(lockOnWorm));

        // Unlocked again, for the next list.
        game.longPress(tileOf(worm));
        game.tap("Button/RemoveFAV.png");
        game.waitFor("Button/AddFAV.png");
        game.back();
        game.waitUntilGone(ofType<MonsterDetailLayer>());
        EXPECT_FALSE(game.shows(lockOnWorm));
        EXPECT_FALSE(player().findGrimoire(worm)->favorite);
        game.back();
        waitForMap(game);
    }
    // Each round has undone its lock, so both sides end as they began, and a lock left on one side
    // only would show here.
    expectMirrored(game);
}

TEST_F(CollectionPowerups, FiveChosenGreyTheRestAResetFreesThemAndALockTakesOneBack) {
    editPlayer([this](server::World& world, server::Player& player) {
        // With the two from the fixture this makes six blobs, one more than can be chosen at once.
        for (int i = 0; i < 4; ++i) blobs.push_back(server::giveGrimoire(world.master, player, 101).seq);
    });
    Game& game = launchToMap();
    GrimoirePowerupDetailLayer* screen = openBase(game);
    const auto greyed = [&](int seq) {
        // A tile is looked up on the page being shown, so the page has to be turned before its
        // state is read.
        turnTo(game, seq);
        return static_cast<ThumbImageLayer*>(game.find(tileOf(seq)))->isGrayout();
    };
    for (int i = 0; i < powerup::kMaxSacrifices; ++i) tapTile(game, blobs[i]);
    EXPECT_EQ(screen->getSelectionCount(), powerup::kMaxSacrifices);
    const int sixth = blobs[powerup::kMaxSacrifices];
    EXPECT_TRUE(greyed(sixth));
    // Touching a greyed tile must neither add it nor push out one of the five.
    game.touch(tileOf(sixth));
    EXPECT_EQ(screen->getSelectionCount(), powerup::kMaxSacrifices);

    game.tap("Button/Reset.png");
    EXPECT_EQ(screen->getSelectionCount(), 0);
    EXPECT_EQ(screen->getExperienceGain(), 0);
    EXPECT_EQ(screen->getManaCost(), 0);
    // The reset has to free the greyed tiles as well as clear the three totals.
    EXPECT_FALSE(greyed(sixth));
    tapTile(game, sixth);
    EXPECT_EQ(screen->getSelectionCount(), 1);

    // Locked from its detail, a chosen grimoire leaves the choice and cannot be chosen again.
    game.longPress(tileOf(sixth));
    game.tap("Button/AddFAV.png");
    game.waitFor("Button/RemoveFAV.png");
    game.back();
    game.waitUntilGone(ofType<MonsterDetailLayer>());
    EXPECT_EQ(screen->getSelectionCount(), 0);
    // Grey for a different reason now: nothing is chosen, so it is the lock and not the limit that
    // bars it.
    EXPECT_TRUE(greyed(sixth));
    game.touch(tileOf(sixth));
    EXPECT_EQ(screen->getSelectionCount(), 0);

    // The base above the grid opens its own detail.
    const Query baseTile =
        ofType<ThumbImageLayer>()
            .where("outside the grid", [](engine::Node* node) { return !node->findAncestor<ThumbPagingLayer>(); })
            .in(ofType<GrimoirePowerupDetailLayer>());
    // The base uses the same kind of tile as the sacrifices. Having no paging layer among its
    // ancestors is what singles it out.
    game.tap(baseTile);
    game.waitFor(ofType<MonsterDetailLayer>());
    game.back();
    game.waitUntilGone(ofType<MonsterDetailLayer>());
    // Choosing, resetting and locking are all done without a powerup being sent.
    EXPECT_TRUE(server().requests(kPowerup).empty());
    expectMirrored(game);
}

TEST_F(CollectionPowerups, ALostLevelTableSendsThePowerupBackToItsList) {
    Game& game = launchToMap();
    // Only the first request for the table is lost, so the second attempt below finds the server
    // answering again.
    server().inject("grimoire/levelup_info/", Fault::drop(), 1);
    openSheetItem(game, Tab::Grimoire, "MenuPowerup.png");
    tapTile(game, base);
    game.waitFor(localized("MESSAGE_NET_DISCONNECT"));
    game.tap(dialogOk);
    // Without the table the detail screen closes itself once the message is confirmed, and the
    // list under it is still there.
    game.waitUntilGone(ofType<GrimoirePowerupDetailLayer>());
    EXPECT_TRUE(game.shows(ofType<GrimoirePowerupLayer>()));
    // The next try opens it.
    tapTile(game, base);
    game.waitFor("stateless/Grimoire/PowerupWindow.png");
    EXPECT_TRUE(server().requests(kPowerup).empty());
}

TEST_F(CollectionPowerups, ARareSacrificeAsksFirstAndNoAnswerChangesNothing) {
    Game& game = launchToMap();
    openBase(game);
    tapTile(game, rare);
    tapTile(game, blobs[0]);
    game.tap("Button/Action.png");
    game.tap(localized("MESSAGE_CONTAINTS_RARE"));
    game.tap(dialogNo);
    // Answering no sends nothing. The choice stays, since the next tap on the button asks again
    // without a tile being tapped in between.
    EXPECT_TRUE(server().requests(kPowerup).empty());

    // The server cannot be reached: the player may try again, and nothing has changed meanwhile.
    const auto before = localGrimoires();
    const int mana = UserModel::getInstance()->getMana();
    server().inject(kPowerup, Fault::drop(), 1);
    game.tap("Button/Action.png");
    game.tap(dialogYes);
    game.waitFor(localized("MESSAGE_NET_DISCONNECT"));
    EXPECT_EQ(localGrimoires(), before);
    EXPECT_EQ(UserModel::getInstance()->getMana(), mana);

    // Confirming the message repeats the request by itself: the button is not tapped again before
    // the windows appear.
    game.tap(dialogOk);
    dismissWindows(game, 2);
    expectMirrored(game);
    // The rare one was tapped first but is sent last, so the list does not follow the order of
    // choosing.
    EXPECT_EQ(server().requests(kPowerup).back().parameters["sacrifice"].text(),
              std::to_string(blobs[0]) + "," + std::to_string(rare));
}

TEST_F(CollectionPowerups, ARefusalClosesTheScreenAndAppliesNothing) {
    Game& game = launchToMap();
    game.rotate();
    openBase(game);
    tapTile(game, blobs[0]);
    game.screenshot("powerup_landscape");
    const auto before = localGrimoires();
    // The refusal is given once. It closes the screen, unlike a lost connection, after which the
    // player may try again.
    server().inject(kPowerup, Fault::reply(1901), 1);
    game.tap("Button/Action.png");
    game.tap(dialogOk);
    game.waitUntilGone(ofType<GrimoirePowerupDetailLayer>());
    EXPECT_EQ(localGrimoires(), before);

    // A success that does not name the base is no success.
    tapTile(game, base);
    game.waitFor("stateless/Grimoire/PowerupWindow.png");
    tapTile(game, blobs[0]);
    // The reply reports success but carries no grimoires. It has to be treated like the refusal
    // above, or the sacrifice would vanish locally while the server still has it.
    server().inject(kPowerup, Fault::reply(0), 1);
    game.tap("Button/Action.png");
    game.tap(dialogOk);
    game.waitUntilGone(ofType<GrimoirePowerupDetailLayer>());
    EXPECT_EQ(localGrimoires(), before);
    // The fault answered in place of a real powerup, so the server's mana is unspent and the local
    // figure has to equal it.
    EXPECT_EQ(UserModel::getInstance()->getMana(), player().mana);
}

TEST_F(CollectionPowerups, ClosingDuringTheAnimationStillTakesTheMana) {
    Game& game = launchToMap();
    openBase(game);
    tapTile(game, worms[0]);
    game.tap("Button/Action.png");
    game.waitFor(localized("MESSAGE_POWERUP_SYNTHESIS"));
    // The animation holds off the back key but not the tabs, so the screen is left by way of the
    // map tab.
    game.back();
    EXPECT_TRUE(game.shows(ofType<GrimoirePowerupDetailLayer>())) << "the back key waits for the animation";
    openTab(game, Tab::Map);
    game.waitUntilGone(ofType<GrimoirePowerupDetailLayer>());
    // The powerup was already accepted when the screen closed, so its cost and its results must be
    // in the local data even though the animation never finished.
    expectMirrored(game);
}

TEST_F(CollectionPowerups, ABaseAtItsTopLevelGrowsOnlyInSkillAndGivesTheScreenBack) {
    editPlayer([this](server::World& world, server::Player& player) {
        // Taken from the master data, so the test stays right if the top level of this grimoire
        // changes.
        player.findGrimoire(base)->level = server::grimoireRow(world.master, 1)["max_level"].integer();
    });
    Game& game = launchToMap();
    GrimoirePowerupDetailLayer* screen = openBase(game);
    // A bookworm has another skill: the base has nothing to gain from it, but may still be fed.
    tapTile(game, worms[0]);
    game.tap("Button/Action.png");
    // No animation or window can be waited for here, so the test waits for the request itself and
    // then lets its answer settle.
    game.waitUntil("the powerup's answer", [&] { return !server().requests(kPowerup).empty(); });
    game.settle();
    EXPECT_TRUE(server().requests(kPowerup).back().accepted());
    // Nothing was gained and so nothing is animated. The screen must not stay locked waiting for
    // an animation that never starts.
    EXPECT_FALSE(screen->isSynthesising());
    EXPECT_FALSE(game.shows(picture("stateless/Button/skip.png")));
    expectMirrored(game);
    game.back();
    game.waitUntilGone(ofType<GrimoirePowerupDetailLayer>());
}

TEST_F(Collection, TheListSortsAndLocksAndTheCompendiumPages) {
    // The last of them has the highest level, and so comes first by level.
    int locked = 0;
    editPlayer([&](server::World& world, server::Player& player) {
        // Spreads the thirty over the ids 101, 103, 105, 107 and 109 and the levels 1 to 7; the
        // last, with i = 29, is id 109 at level 2.
        for (int i = 0; i < 30; ++i) server::giveGrimoire(world.master, player, 101 + 2 * (i % 5), 1 + i % 7);
        // Level 9 is above the 7 reached by the others, which puts this one on the first page when
        // sorted by level.
        locked = server::giveGrimoire(world.master, player, 101, 9).seq;
    });
    liveAndKill([&] {
        Game& game = launchToMap();
        openSheetItem(game, Tab::Grimoire, "MenuBookShelf.png");
        // The 31 given above and the nine the player had before fill the box.
        EXPECT_TRUE(game.shows(text("40/40")));
        game.tap("Button/REG.png");
        game.tap("Button/Level.png");
        game.tap("ArrowRight.png");
        EXPECT_TRUE(game.shows(text("2 / 2")));
        // Back to the first page, where the tile to be locked stands.
        game.tap("ArrowLeft.png");
        game.tap(tileOf(locked));
        game.tap("Button/AddFAV.png");
        game.waitFor("Button/RemoveFAV.png");
        game.back();
        game.waitFor("stateless/Grimoire/IconLocked.png");
        shootBothWays(game, "grimoire_list");
        EXPECT_EQ(localGrimoires(), serverGrimoires(player()));
    });

    Game& game = launchToMap();
    openSheetItem(game, Tab::Grimoire, "MenuBookShelf.png");
    // The button still shows the level order, so the choice of order has survived the restart
    // along with the lock.
    EXPECT_TRUE(game.shows(picture("Button/Level.png")));
    EXPECT_TRUE(game.shows(picture("stateless/Grimoire/IconLocked.png").in(tileOf(locked))));
    game.back();
    waitForMap(game);

    // Locked, it is greyed out among the sacrifices.
    openSheetItem(game, Tab::Grimoire, "MenuPowerup.png");
    tapTile(game, player().grimoires.front().seq);
    game.waitFor("stateless/Grimoire/PowerupWindow.png");
    turnTo(game, locked);
    // The page has been turned to this tile first, so that the lookup finds it and the cast has a
    // tile to work on.
    EXPECT_TRUE(dynamic_cast<ThumbImageLayer*>(game.find(tileOf(locked)))->isGrayout());
    game.back();
    game.back();
    waitForMap(game);

    openSheetItem(game, Tab::Grimoire, "MenuDictionary.png");
    game.waitFor(text("1 / 3"));
    const auto met = [](bool isMet) {
        return ofType<ThumbImageLayer>().where(isMet ? "met" : "not met", [isMet](engine::Node* node) {
            // An entry not yet met has a disabled tile, and this is the only thing the two queries
            // tell apart.
            return dynamic_cast<ThumbImageLayer*>(node)->isEnabled() == isMet;
        });
    };
    // A touch on an entry not met must open nothing, while the next one, on an entry that was met,
    // opens the detail.
    game.touch(met(false).nth(0));
    EXPECT_FALSE(game.shows(ofType<MonsterDetailLayer>()));
    game.tap(met(true).nth(0));
    game.waitFor<MonsterDetailLayer>();
    // A compendium entry is not an owned grimoire, so its detail offers no lock.
    EXPECT_FALSE(game.shows(picture("Button/AddFAV.png")));
    game.back();
    game.waitUntilGone(ofType<MonsterDetailLayer>());
    game.tap("ArrowRight.png");
    EXPECT_TRUE(game.shows(text("2 / 3")));
    game.screenshot("compendium");
}

TEST_F(Collection, TheBoxGrowsOnceForItsPriceAndNotBeyondItsLargest) {
    editPlayer([](server::World&, server::Player& player) {
        // Each expansion costs 10 crystals and adds 5 places: 25 crystals and 290 places become 15
        // and 295, then 5 and 300. After that the box is full-grown and the crystals no longer pay
        // for another.
        player.crystals = 25;
        player.boxSize = 290;
    });
    Game& game = launchToMap();
    // Opens the question and agrees at once. What follows depends on the player's box and
    // crystals, so the callers wait for their own message.
    const auto expand = [&] {
        openSheetItem(game, Tab::Shop, "MenuExpandBookshelf.png");
        game.tap("Button/Yes.png");
    };
    openSheetItem(game, Tab::Shop, "MenuExpandBookshelf.png");
    game.waitFor(textWith("290"));
    // The question stands on its own frame, a little wider and lower than the other crystal screens' boards.
    EXPECT_EQ(game.find(textWith("290"))->getParent()->getContentSize(), engine::Size(560, 340.8f));
    game.screenshot("expansion_question");
    // Leaving the question unanswered must not buy anything, which the single request counted
    // further down confirms.
    game.back();
    expand();
    game.waitFor(localized("MESSAGE_END_EXPAND_BOOKSHELF"));
    game.screenshot("expansion_done");
    game.tap(dialogOk);
    game.waitUntilGone(ofType<BookExpansionDialogLayer>());
    EXPECT_EQ(UserModel::getInstance()->getBookshelf_size(), 295);
    EXPECT_EQ(UserModel::getInstance()->getChoco(), 15);
    // One purchase, one request: opening the question and backing out of it sent none.
    EXPECT_EQ(server().requests(kExpansion).size(), 1u);

    expand();
    game.tap(dialogOk);
    game.waitUntilGone(ofType<BookExpansionDialogLayer>());
    EXPECT_EQ(player().boxSize, 300);

    // At its largest, the question stays; too poor, the player is offered crystals.
    expand();
    game.waitFor(localized("MESSAGE_MAX_BOOKSHELF"));
    game.tap(dialogOk);
    EXPECT_TRUE(game.shows(ofType<BookExpansionDialogLayer>()));
    game.back();
    // Makes room in the box again, so that the 5 crystals left, and not the size, are what stops
    // the next attempt.
    editPlayer([](server::World&, server::Player& player) { player.boxSize = 100; });
    expand();
    // The review comes first, while it is due.
    game.tap("Button/ButtonLater.png");
    game.waitFor(localized("MESSAGE_GACHA_BUY_CHOCO"));
    game.tap(dialogYes);
    game.waitFor<ShopLayer>();
    game.settle();
    // Back from the shop, the expansion is asked for again at once; a guest is offered a network first.
    game.back();
    game.tap(dialogClose.in(ofType<SnsConnectDialog>()));
    game.waitFor(localized("MESSAGE_GACHA_BUY_CHOCO"));
    // Two purchases, the attempt at the largest size, the one with too few crystals, and the one
    // repeated on the return from the shop. The refused attempts reach the server too.
    EXPECT_EQ(server().requests(kExpansion).size(), 5u);
    // Declining the crystals gives up the expansion, as the back key would.
    game.tap(dialogNo);
    game.waitUntilGone(ofType<BookExpansionDialogLayer>());
    waitForMap(game);
    EXPECT_EQ(UserModel::getInstance()->getChoco(), player().crystals);
    // Neither the refusals nor the visit to the shop have cost anything: 25 less two times 10
    // leaves 5.
    EXPECT_EQ(player().crystals, 5);
}

TEST_F(Collection, TheHintsOfTheListsShowWholeUnderTheTitleOfAShortWindow) {
    editPlayer([](server::World& world, server::Player& player) {
        player.spotsEmptyAt = {{1, world.now}};
        // Gives the material screen tiles, without which its hint would have nothing to stand
        // clear of.
        player.materials = {{1, 3}, {2, 10}};
    });
    // At 768 by 1024 the window is short for its width, which leaves little height between the
    // title and the grid.
    Game& game = launchToMap({.size = {768, 1024}});
    openSheetItem(game, Tab::Grimoire, "MenuEvolution.png");
    game.waitFor<GrimoireEvolutionLayer>();
    game.settle();
    EXPECT_TRUE(standsClearOfTheTitleAndTheTiles<GrimoireEvolutionLayer>(
        game, text("Hold for details. Swipe to turn the page.")));
    game.back();
    waitForMap(game);

    openSheetItem(game, Tab::Grimoire, "MenuMaterial.png");
    game.waitFor<MaterialSellShop>();
    game.settle();
    EXPECT_TRUE(standsClearOfTheTitleAndTheTiles<MaterialSellShop>(game, textWith("material to sell it")));
    game.back();
    waitForMap(game);

    // Turned, the powerup list's hint stands in the title row, readable, clear of the count and the page counter.
    openSheetItem(game, Tab::Grimoire, "MenuPowerup.png");
    game.waitFor<GrimoirePowerupLayer>();
    game.settle();
    const Query hint = text("Hold for details. Swipe to turn the page.").in(ofType<GrimoirePowerupLayer>());
    EXPECT_TRUE(standsClearOfTheTitleAndTheTiles<GrimoirePowerupLayer>(game, hint));
    game.rotate();
    game.settle();
    engine::Node* turned = game.waitFor(hint);
    // The hint may shrink to fit the title row, but not below 0.8 of its size, where it would be
    // hard to read.
    EXPECT_GE(turned->getScale(), 0.8f);
    // The words, not the box of 640 that they stand in.
    const engine::Rect box = turned->getWorldBoundingBox();
    const auto* label = static_cast<engine::LabelTTF*>(turned);
    // A second label with the same text and font, but no fixed box, measures the words themselves.
    // Its width is then scaled like the real one.
    const float words = engine::LabelTTF::create(label->getString(), label->getFontName(), label->getFontSize())
                            ->getContentSize()
                            .width *
                        turned->getScale();
    // The words are centred in their box, so they reach half their width to either side of its
    // middle: words 400 wide around x = 500 cover 300 to 700.
    const engine::Rect letters(box.midX() - words / 2, box.minY(), words, box.size.height);
    // Only the letters are compared with these neighbours, because the wider empty box may overlap
    // them without anything being hidden.
    for (const Query& neighbour : {localized("MESSAGE_ALL_ITEMS"), text("1 / 1")}) {
        EXPECT_FALSE(letters.intersects(game.waitFor(neighbour)->getWorldBoundingBox()));
    }
    // Against the tiles the whole box is tested, which is stricter than testing the letters.
    EXPECT_TRUE(
        std::ranges::none_of(ofType<ThumbImageLayer>().in(ofType<GrimoirePowerupLayer>()).all(),
                             [&](const engine::Node* tile) { return tile->getWorldBoundingBox().intersects(box); }));
}

TEST_F(Collection, TurnedTheListsShowTheirPageCounterInOnePlace) {
    Game& game = launchToMap();
    // Everything measured below is for the turned window, so the test stops here if the rotation
    // fails.
    ASSERT_TRUE(game.rotate());
    game.step(2);
    // On the title row, its right edge at the right edge of the tiles' columns.
    for (const char* item : {"MenuPowerup.png", "MenuEvolution.png"}) {
        openSheetItem(game, Tab::Grimoire, item);
        auto* grid = static_cast<PagingLayer*>(game.waitFor(ofType<PagingLayer>()));
        game.settle();
        const engine::Rect counter = game.waitFor(text("1 / 1").in(ofType<PagingLayer>()))->getWorldBoundingBox();
        // The columns are centred in the window, so their right edge is half the window plus half
        // the scaled grid: for a window of 1136 and a grid of 600 that is 868.
        const float tilesRight = (engine::winSize().width + grid->getThumbListWidth() * grid->getPagingScale()) / 2;
        EXPECT_NEAR(counter.maxX(), tilesRight, 1) << item;
        // The lower edge of the counter lies 145 points below the top of the window on both
        // screens, which keeps it from jumping between them.
        EXPECT_NEAR(counter.minY(), engine::winSize().height - 145, 1) << item;
        game.back();
        waitForMap(game);
    }
}

}  // namespace
