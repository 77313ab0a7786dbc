// A new install, played from the title through the first run and then floor by floor through the sample world with
// real touches, using only what the game gives: a helper on every sortie, the lessons of the map, powerups and sales
// to keep room on the bookshelf, a continue for crystals it has won, and floors played again to grow stronger when one
// is lost. The player decides by what the screens show: the floors on the map and their costs, the header, the
// bookshelf and the parties as the device holds them. It never asks the server, and it waits for stamina as a player
// does, with the device put away until the header shows enough; only at the end does the server say whether every
// floor of the world is cleared.

#include "game/battle/flow/BattleScene.h"
#include "game/collection/expansion/BookExpansionDialogLayer.h"
#include "game/collection/grids/ThumbImageLayer.h"
#include "game/collection/levelup/LevelupWindowLayer.h"
#include "game/collection/powerup/GrimoirePowerupDetailLayer.h"
#include "game/collection/powerup/GrimoirePowerupLayer.h"
#include "game/collection/sale/GrimoireReduceManaLayer.h"
#include "game/data/database/DaoParties.h"
#include "game/data/network/LoadingLayer.h"
#include "game/data/player/UserModel.h"
#include "game/home/map/DungeonFloorModel.h"
#include "game/home/map/MapLayer.h"
#include "game/social/friends/FriendModel.h"
#include "game/social/helpers/HelperContentsLayer.h"
#include "game/social/helpers/SelectHelperLayer.h"
#include "game/tutorial/map/TutorialMapScene.h"
#include "game/ui/dialogs/DialogLayer.h"
#include "tests/support/GameTest.h"
#include "tests/support/Soak.h"
#include "tests/support/battle/Battles.h"
#include "tests/support/battle/Strokes.h"
#include "tests/support/collection/Grids.h"
#include "tests/support/home/Home.h"
#include "tests/support/script/Reading.h"
#include "tests/support/tutorial/FirstRun.h"
#include "tests/support/tutorial/Lessons.h"

namespace {

using namespace engine;
using namespace support;

/// A floor as its button on the map shows it: its number and what it costs in stamina.
struct Floor {
    int dungeonId, layerId, stamina;

    std::string name() const { return format("%d-%d", dungeonId, layerId); }
    bool operator==(const Floor& other) const { return dungeonId == other.dungeonId && layerId == other.layerId; }
};

/// The floors that have a button on the map, scrolled into view or not, by their numbers.
std::vector<Floor> floorsOnTheMap() {
    const Query buttons = Query("a floor", [](Node* node) {
                              return node->getKind() == NodeKind::MenuItem &&
                                     node->getUserObject<DungeonFloorModel>() &&
                                     node->getParent()->getTag() == MapLayer::kFloorTag;
                          }).evenIfHidden();
    std::vector<Floor> floors;
    for (Node* button : buttons.all()) {
        const auto* floor = button->getUserObject<DungeonFloorModel>();
        const Floor shown{floor->getDungeonId(), floor->getDungeonLayerID(), floor->getStamina()};
        if (std::ranges::find(floors, shown) == floors.end()) floors.push_back(shown);
    }
    std::ranges::sort(floors, {}, [](const Floor& floor) { return std::pair(floor.dungeonId, floor.layerId); });
    return floors;
}

/// The floors of the world but the tutorial's, and whether the server holds each as cleared by `player`.
std::vector<std::pair<std::string, bool>> clearedOnTheServer(server::Server& server, int player) {
    std::vector<std::pair<std::string, bool>> floors;
    server.edit([&](server::World& world) {
        server::Player& me = world.player(player);
        for (const server::Json& row : world.master.table("mst_dungeons_layers")) {
            if (row["dungeon_id"].integer() == 0) continue;
            const int dungeon = static_cast<int>(row["dungeon_id"].integer());
            const int layer = static_cast<int>(row["dungeon_layer_id"].integer());
            const auto* progress = me.findProgress(dungeon, layer);
            floors.emplace_back(format("%d-%d", dungeon, layer), progress && progress->cleared);
        }
    });
    return floors;
}

/// The tile of the owned copy `seq` on the grid of `Screen`, and the pages turned to it.
template <class Screen>
Query tileOn(int seq) {
    return tileOf(seq).in(ofType<Screen>());
}
template <class Screen>
bool turnTo(Game& game, int seq) {
    return turnTo(game, seq, ofType<Screen>());
}

class Beatable : public GameTest {
protected:
    /// A sortie is refused unless every enemy of the floor could drop a grimoire.
    static constexpr int kRoomForAFloor = 20;
    /// Crystals, of a continue and of five more shelves.
    static constexpr int kPrice = 10;

    static UserModel& user() { return *UserModel::getInstance(); }
    /// The grimoires on the bookshelf, as the device holds them.
    static int owned() { return static_cast<int>(DaoHolderGrimoires::create()->getHolderGrimoires().size()); }
    static int bookshelf() { return user().getBookshelf_size(); }

    /// The grimoires that the player may let go, the least worth first: neither in a party nor locked, and not among
    /// the few best, which it keeps for the parties to come.
    static std::vector<int> spareGrimoires() {
        constexpr size_t kBestKept = 4;
        std::vector<std::pair<std::pair<int, int>, int>> spare;  // (rarity, level), seq
        for (const DtoHolderGrimoires* grimoire : DaoHolderGrimoires::create()->getHolderGrimoires()) {
            if (grimoire->is_partymember || grimoire->is_favorite) continue;
            spare.push_back({{grimoire->rare, grimoire->level}, grimoire->SEQ});
        }
        std::ranges::sort(spare);
        std::vector<int> seqs;
        for (size_t index = 0; index + kBestKept < spare.size(); ++index) seqs.push_back(spare[index].second);
        return seqs;
    }

    /// Goes back until the map takes touches.
    static void backToTheMap(Game& game) {
        game.waitUntil(
            "the map",
            [&] {
                if (isMapUsable()) return true;
                game.back();
                game.wait(0.5);
                return false;
            },
            60);
    }

    /// Feeds a party member as many spare grimoires as one powerup takes and the mana pays for. Answers whether it
    /// grew.
    bool powerUp(Game& game, int base) {
        const std::vector<int> food = spareGrimoires();
        if (food.empty()) return false;
        const int before = owned();

        openSheetItem(game, Tab::Grimoire, "MenuPowerup.png");
        if (!turnTo<GrimoirePowerupLayer>(game, base)) {
            ADD_FAILURE() << "no tile for the member " << base;
            return false;
        }
        // A member at its highest level and skill level is greyed out: it has grown all that it can.
        if (static_cast<ThumbImageLayer*>(game.find(tileOn<GrimoirePowerupLayer>(base)))->isGrayout()) {
            backToTheMap(game);
            return false;
        }
        game.tap(tileOn<GrimoirePowerupLayer>(base));
        auto* screen = game.waitFor<GrimoirePowerupDetailLayer>();
        game.settle();
        for (const int seq : food) {
            const int chosen = screen->getSelectionCount();
            if (!turnTo<GrimoirePowerupDetailLayer>(game, seq)) continue;
            game.tap(tileOn<GrimoirePowerupDetailLayer>(seq));
            if (screen->getSelectionCount() == chosen) break;  // as many as one powerup takes
            if (screen->getManaCost() > user().getMana()) {
                game.tap(tileOn<GrimoirePowerupDetailLayer>(seq));
                break;
            }
        }
        if (screen->getSelectionCount() > 0) {
            game.tap("Button/Action.png");
            // The level-up windows follow the bar one by one, each after a pause: the powerup is over once none has
            // come for a while.
            int quiet = 0;
            game.waitUntil(
                "the powerup's end",
                [&] {
                    // A rare grimoire or an evolution's material among the chosen is asked about first.
                    if (game.shows(dialogYes)) game.tap(dialogYes);
                    auto* window = game.find<LevelupWindowLayer>();
                    if (window && !window->isBusy()) game.touch(winCenter());
                    game.step();
                    const bool over = !window && !screen->isSynthesising() && !LoadingLayer::isShowing();
                    quiet = over ? quiet + 1 : 0;
                    return owned() < before && quiet > 60;
                },
                120);
            ++powerups;
        }
        backToTheMap(game);
        return owned() < before;
    }

    /// Sells spare grimoires, ten at a time, until the bookshelf has `room` left. Answers whether any went.
    bool sell(Game& game, int room) {
        const int before = owned();
        game.waitFor<GrimoireReduceManaLayer>();
        game.settle();
        for (std::vector<int> spare = spareGrimoires(); !spare.empty() && owned() + room >= bookshelf();
             spare = spareGrimoires()) {
            const int going = std::min({static_cast<int>(spare.size()), GrimoireReduceManaLayer::kMostAtOnce,
                                        owned() + room - bookshelf() + 1});
            for (int index = 0; index < going; ++index) {
                if (!turnTo<GrimoireReduceManaLayer>(game, spare[index])) continue;
                game.tap(tileOn<GrimoireReduceManaLayer>(spare[index]));
            }
            const int count = owned();
            game.tap(picture("Action.png").in(ofType<GrimoireReduceManaLayer>()));
            game.tap(dialogYes);
            game.waitUntil(
                "the sale", [&] { return owned() < count && !LoadingLayer::isShowing(); }, 60);
            game.settle();
            ++sales;
        }
        backToTheMap(game);
        return owned() < before;
    }

    /// Makes room when the bookshelf has little left.
    void keepRoom(Game& game) {
        const auto cramped = [&] { return owned() + kRoomForAFloor >= bookshelf(); };
        if (!cramped()) return;
        // Each member in turn, the leader first, grows on the spare grimoires while the mana lasts.
        const Ref<DtoParties> party = DaoParties::create()->getParty(user().getSelectedParty());
        if (!party) game.fail("The device holds no party " + std::to_string(user().getSelectedParty()));
        for (const int member : {party->party1, party->party2, party->party3, party->party4, party->party5}) {
            while (member && cramped() && powerUp(game, member)) {
            }
        }
        // The rest goes for mana.
        if (cramped() && !spareGrimoires().empty()) {
            openSheetItem(game, Tab::Grimoire, "MenuMana.png");
            sell(game, kRoomForAFloor);
        }
        // Then the bookshelf grows for ten crystals, five shelves at a time, while the crystals last.
        for (int before = -1; cramped() && bookshelf() != before && user().getChoco() >= kPrice;) {
            before = bookshelf();
            ++expansions;
            openSheetItem(game, Tab::Shop, "MenuExpandBookshelf.png");
            game.tap("Button/Yes.png");
            game.tap(dialogOk, 30);
            game.waitUntilGone(ofType<BookExpansionDialogLayer>());
            waitForMap(game);
        }
    }

    /// Taps the floor, takes the first helper, or none, and sets out with the party. A full bookshelf is met as the
    /// game offers: the sale, and then the floor again.
    void setOut(Game& game, const Floor& floor) {
        const std::vector<Floor> shown = floorsOnTheMap();
        const auto button = std::ranges::find(shown, floor);
        if (button == shown.end()) game.fail("The map shows no floor " + floor.name());
        waitForStamina(game, button->stamina);
        tapFloor(game, floor.dungeonId, floor.layerId, 60);
        game.waitUntil(
            "the helpers or the full bookshelf",
            [&] { return game.shows(ofType<SelectHelperLayer>()) || game.shows(picture("Button/Reduce.png")); }, 60);
        if (game.shows(picture("Button/Reduce.png"))) {
            game.tap("Button/Reduce.png");
            if (!sell(game, kRoomForAFloor)) game.fail("The bookshelf is full and nothing can be sold");
            return setOut(game, floor);
        }
        auto* helpers = game.waitFor<SelectHelperLayer>(60);
        game.waitUntil(
            "the floor's stories",
            [&] {
                if (scriptWaits()) game.touch(winCenter());
                return ofType<ScriptPlayer>().all().empty();
            },
            120);
        game.settle();
        const auto& friends = helpers->getFriendContents()->getFriendList();
        game.tap(friends.empty() ? picture("Map/UnselectLabel.png") : text(friends.front()->getUserName()));
        game.tap("Button_StartDungeon.png");
        game.waitFor<BattleScene>(60);
    }

    /// Cuts every block of every turn, reads what the battle tells and continues while crystals last. Answers
    /// whether the floor was won; either way it ends on the map, after the lessons that the win brings.
    bool fight(Game& game) {
        bool won = false;
        game.waitUntil(
            "the end of the floor",
            [&] {
                if (game.shows(ofClass("ClearScene"))) return won = true;
                if (game.shows(ofClass("ContinueScene"))) return true;
                if (scriptWaits()) {
                    game.touch(winCenter());
                } else if (isTurnReady()) {
                    startTurn(game);
                    cutEveryBlock(game);
                } else {
                    game.step();
                }
                return false;
            },
            1800);
        if (!won && user().getChoco() >= kPrice) {
            ++continues;
            game.tap(picture("Button/Yes.png").in(ofClass("ContinueScene")));
            game.waitUntilGone(ofClass("ContinueScene"), 30);
            return fight(game);
        }
        if (won) {
            game.tap(dialogOk, 60);
        } else {
            game.tap(picture("Button/No.png").in(ofClass("ContinueScene")));
            game.tap(dialogYes, 30);
        }
        leaveTheResult(game);
        return won;
    }

    /// Taps through the result, the treasure, the rank-up and every notice, and follows the map's lessons, until the
    /// home map takes touches.
    static void leaveTheResult(Game& game) {
        game.waitUntil(
            "the map after the floor",
            [&] {
                if (isMapUsable() && isHomeScene()) return true;
                if (LoadingLayer::isShowing() || director().isChangingScene()) {
                    game.step();
                } else if (game.shows(ofType<TutorialMapScene>())) {
                    followTheMapLessons(game);
                } else if (game.shows(dialogOk)) {
                    game.touch(dialogOk);
                } else if (game.shows(ofType<DialogLayer>())) {
                    game.back();
                } else {
                    game.touch(winCenter());
                }
                game.wait(0.5);
                return false;
            },
            600);
        waitForMap(game, 60);
    }

    /// Stamina comes back with time. A player who lacks it for a floor puts the device away until the header shows
    /// enough: its timer counts down to the next point, and each point after that takes as long as the timer shows
    /// when it starts again.
    void waitForStamina(Game& game, int cost) {
        if (cost > user().getMax_stamina()) {
            game.fail(format("A floor costs %d stamina, and the most that the player has is %d", cost,
                             user().getMax_stamina()));
        }
        for (int tries = 0; user().getCurrent_stamina() < cost; ++tries) {
            if (tries == 10)
                game.fail(format("The stamina stays at %d after %d s away", user().getCurrent_stamina(),
                                 static_cast<int>(secondsAway)));
            const int lacking = cost - user().getCurrent_stamina();
            const double away = user().getRemainingTime() + (lacking - 1) * user().getRecovery_speed() + 1;
            game.visitBackground(away);
            secondsAway += away;
            ++waits;
            waitForMap(game, 60);
        }
    }

    int powerups = 0, sales = 0, expansions = 0, continues = 0, waits = 0;
    double secondsAway = 0;
};

TEST_F(Beatable, AFreshInstallClearsEveryFloorOfTheWorldWithWhatTheGameGives) {
    // The brief run plays the first run and the first floors; the full one every floor that the map opens.
    const size_t mostFloors = soakAtFullLength() ? std::numeric_limits<size_t>::max() : 2;
    constexpr int kMostDefeatsAFloor = 12;
    constexpr int kFloorsPlayedAgain = 2;

    const auto start = std::chrono::steady_clock::now();
    Game& game = launch();
    playTheFirstRun(game, 0);
    waitForMap(game, 60);
    const int crystalsAtStart = user().getChoco();
    std::vector<Floor> won;
    int sorties = 0, defeats = 0;
    while (won.size() < mostFloors) {
        // The next floor is the first on the map that the player has not won yet. A floor that a win has opened may
        // still be on its way.
        std::optional<Floor> next;
        for (int frame = 0; !next && frame < 300; ++frame) {
            for (const Floor& shown : floorsOnTheMap()) {
                if (!next && std::ranges::find(won, shown) == won.end()) next = shown;
            }
            if (!next) game.step();
        }
        if (!next) break;
        SCOPED_TRACE(next->name());
        for (int lost = 0;; ++lost) {
            if (lost == kMostDefeatsAFloor) {
                FAIL() << next->name() << " is lost " << lost << " times in a row";
                return;
            }
            keepRoom(game);
            setOut(game, *next);
            ++sorties;
            if (fight(game)) break;
            ++defeats;
            // The party grows by playing again the floors that it has won last.
            for (int again = 0; again < kFloorsPlayedAgain && again < std::ssize(won); ++again) {
                keepRoom(game);
                setOut(game, won[won.size() - 1 - static_cast<size_t>(again)]);
                ++sorties;
                if (!fight(game)) ++defeats;
            }
        }
        won.push_back(*next);
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();

    // The brief run must have found its floors on the map; at full length the server's word below judges.
    if (!soakAtFullLength()) EXPECT_EQ(won.size(), mostFloors) << "the map offered no more floors to play";
    // The server's word: every floor of the world is cleared, or in the brief run those that the player won.
    for (const auto& [name, cleared] : clearedOnTheServer(server(), user().getUid())) {
        const bool played = std::ranges::any_of(won, [&](const Floor& floor) { return floor.name() == name; });
        if (soakAtFullLength() || played) EXPECT_TRUE(cleared) << name << (played ? " was won" : " never showed");
    }
    std::printf(
        "beatable: %zu floors cleared in %d sorties, %d lost, %d powerups, %d sales, %d expansions, %d continues, "
        "%d crystals used of %d at the start and %d won, %d waits for stamina (%.1f h away), rank %d, %.0f s\n",
        won.size(), sorties, defeats, powerups, sales, expansions, continues, kPrice * (expansions + continues),
        crystalsAtStart, user().getChoco() + kPrice * (expansions + continues) - crystalsAtStart, waits,
        secondsAway / 3600, user().getRank(), seconds);
}

}  // namespace
