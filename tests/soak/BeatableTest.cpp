// A player who has finished the first run with the starter set, and plays the sample world floor by floor with real
// touches, using only what the game gives: a helper on every sortie, a continue for crystals it has won, and floors
// played again to grow stronger when one is lost.

#include "game/battle/flow/BattleScene.h"
#include "game/battle/flow/result/BattleResultLayer.h"
#include "game/battle/units/party/PlayerManager.h"
#include "game/collection/expansion/BookExpansionDialogLayer.h"
#include "game/collection/levelup/LevelupWindowLayer.h"
#include "game/collection/powerup/GrimoirePowerupDetailLayer.h"
#include "game/data/network/LoadingLayer.h"
#include "game/data/player/UserModel.h"
#include "game/script/player/ScriptPlayer.h"
#include "game/social/friends/FriendModel.h"
#include "game/social/helpers/HelperContentsLayer.h"
#include "game/social/helpers/SelectHelperLayer.h"
#include "game/ui/dialogs/DialogLayer.h"
#include "tests/support/Soak.h"
#include "tests/support/battle/Battles.h"
#include "tests/support/battle/Strokes.h"
#include "tests/support/collection/Grids.h"
#include "tests/support/home/Home.h"
#include "tests/support/home/Startup.h"

namespace {

using namespace engine;
using namespace support;

struct Floor {
    int dungeonId, layerId, scenario, branch;
    std::string name;
};

/// Every floor of the world but the tutorial's, in the order in which the road opens them.
std::vector<Floor> floorsOfTheWorld(server::Server& server) {
    std::vector<Floor> floors;
    server.edit([&](server::World& world) {
        for (const server::Json& row : world.master.table("mst_dungeons_layers")) {
            if (row["dungeon_id"].integer() == 0) continue;
            floors.push_back({static_cast<int>(row["dungeon_id"].integer()),
                              static_cast<int>(row["dungeon_layer_id"].integer()),
                              static_cast<int>(row["scenario_id"].integer()), static_cast<int>(row["branch"].integer()),
                              row["name_en"].text()});
        }
    });
    std::ranges::sort(floors, {}, [](const Floor& floor) { return std::pair(floor.scenario, floor.branch); });
    return floors;
}

bool isTurnReady() {
    return battle().getBattleLayer()->isRunning() && !director().isChangingScene() && battle().canStartTurn();
}

bool storyWaits() {
    return !ofType<ScriptPlayer>()
                .where("waiting", [](Node* node) { return static_cast<ScriptPlayer*>(node)->isWaitingForTap(); })
                .all()
                .empty();
}

class Beatable : public PlayerTest {
protected:
    /// Feeds a party member every grimoire that is neither in a party nor locked, as far as the mana goes and one
    /// powerup takes, so that the bookshelf has room for the drops of the next floors.
    void powerUp(Game& game, int base) {
        const server::Player me = player();
        std::vector<int> food;
        for (const server::OwnedGrimoire& grimoire : me.grimoires) {
            if (!me.isInParty(grimoire.seq) && !grimoire.favorite) food.push_back(grimoire.seq);
        }
        if (food.empty()) return;

        openSheetItem(game, Tab::Grimoire, "MenuPowerup.png");
        ASSERT_TRUE(turnTo(game, base));
        game.tap(tileOf(base));
        auto* screen = game.waitFor<GrimoirePowerupDetailLayer>();
        game.settle();
        for (const int seq : food) {
            const int chosen = screen->getSelectionCount();
            if (!turnTo(game, seq)) continue;
            game.tap(tileOf(seq));
            if (screen->getSelectionCount() == chosen) break;  // as many as one powerup takes
            if (screen->getManaCost() > UserModel::getInstance()->getMana()) {
                game.tap(tileOf(seq));
                break;
            }
        }
        if (screen->getSelectionCount() > 0) {
            ++powerups;
            game.tap("Button/Action.png");
            game.waitUntil(
                "the powerup's end",
                [&] {
                    auto* window = game.find<LevelupWindowLayer>();
                    if (window && !window->isBusy()) game.touch(winCenter());
                    game.step();
                    return !window && !screen->isSynthesising() && !LoadingLayer::isShowing();
                },
                120);
            game.settle();
        }
        game.waitUntil(
            "the map after the powerup",
            [&] {
                if (isMapUsable()) return true;
                game.back();
                game.wait(0.5);
                return false;
            },
            60);
    }

    /// Makes room when the bookshelf has little left: a sortie is refused unless every enemy of the floor could
    /// drop a grimoire.
    void keepRoom(Game& game) {
        constexpr int kRoomForAFloor = 20;
        const auto owned = [&] { return static_cast<int>(player().grimoires.size()); };
        // Each member in turn, the leader first, until the members can grow no more.
        const server::Player me = player();
        for (const int member : me.parties.at(static_cast<size_t>(me.selectedParty - 1)).members) {
            for (int before = -1; member && owned() + kRoomForAFloor >= player().boxSize && owned() != before;) {
                before = owned();
                powerUp(game, member);
            }
        }
        // Then the bookshelf grows for ten crystals, five shelves at a time, while the crystals last.
        for (int before = -1; owned() + kRoomForAFloor >= player().boxSize && player().boxSize != before &&
                              UserModel::getInstance()->getChoco() >= 10;) {
            before = player().boxSize;
            ++expansions;
            openSheetItem(game, Tab::Shop, "MenuExpandBookshelf.png");
            game.tap("Button/Yes.png");
            game.tap(dialogOk, 30);
            game.waitUntilGone(ofType<BookExpansionDialogLayer>());
            waitForMap(game);
        }
    }

    int powerups = 0, expansions = 0, continues = 0;

    /// Taps the floor, takes the first helper, or none, and sets out with the party.
    static void setOut(Game& game, const Floor& floor) {
        // Stamina comes back with time, and the player waits for it.
        game.skipTime(6 * 60 * 60);
        tapFloor(game, floor.dungeonId, floor.layerId, 60);
        auto* helpers = game.waitFor<SelectHelperLayer>(60);
        game.waitUntil(
            "the floor's stories",
            [&] {
                if (storyWaits()) game.touch(winCenter());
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
    /// whether the floor was won; either way it ends on the map.
    bool fight(Game& game) {
        bool won = false;
        game.waitUntil(
            "the end of the floor",
            [&] {
                if (game.shows(ofClass("ClearScene"))) return won = true;
                if (game.shows(ofClass("ContinueScene"))) return true;
                if (storyWaits()) {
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
        if (!won && UserModel::getInstance()->getChoco() >= 10) {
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

    /// Taps through the result, the treasure, the rank-up and every notice until the map takes touches.
    static void leaveTheResult(Game& game) {
        game.waitUntil(
            "the map after the floor",
            [&] {
                if (isMapUsable()) return true;
                if (LoadingLayer::isShowing() || director().isChangingScene()) {
                    game.step();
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
            300);
        waitForMap(game, 60);
    }
};

TEST_F(Beatable, EveryFloorOfTheWorldIsClearedWithWhatTheGameGives) {
    // The brief run plays the first floors; the full one the whole world.
    const std::vector<Floor> floors = floorsOfTheWorld(server());
    const size_t playing = soakAtFullLength() ? floors.size() : 2;
    constexpr int kMostDefeatsAFloor = 12;

    Game& game = launchToMap();
    const auto start = std::chrono::steady_clock::now();
    int sorties = 0, defeats = 0;
    for (size_t index = 0; index < playing; ++index) {
        const Floor& floor = floors[index];
        SCOPED_TRACE(floor.name);
        for (int lost = 0;; ++lost) {
            if (lost == kMostDefeatsAFloor) {
                FAIL() << floor.name << " is lost " << lost << " times in a row";
                return;
            }
            keepRoom(game);
            setOut(game, floor);
            ++sorties;
            if (fight(game)) break;
            ++defeats;
            // The party grows by playing again the floors that it has cleared.
            for (size_t earlier = index; earlier-- > 0 && earlier + 3 > index;) {
                keepRoom(game);
                setOut(game, floors[earlier]);
                ++sorties;
                if (!fight(game)) ++defeats;
            }
        }
        EXPECT_TRUE(player().findProgress(floor.dungeonId, floor.layerId)->cleared) << floor.name;
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::printf(
        "beatable: %zu floors cleared in %d sorties, %d lost, %d powerups, %d expansions, %d continues, rank %d, %.0f "
        "s\n",
        playing, sorties, defeats, powerups, expansions, continues, player().rank, seconds);
}

}  // namespace
