#pragma once

#include <functional>
#include <string>
#include <vector>

#include "game/battle/flow/BattleManager.h"
#include "game/battle/flow/BattleScene.h"
#include "game/battle/flow/model/BattleModel.h"
#include "tests/support/GameTest.h"

namespace support {

/// A row of one of the server's tables, or the columns in which it differs from another.
using Columns = std::vector<server::Json::Member>;

/// A battle as a test wants it. Whatever is left out is as a new player finds it on the floor. It is all arranged on
/// the server, and reaches the game through the version check, the user information and the sortie's reply.
///
///     startBattle(game, {.party = {1, 5}, .waves = {{weakling, weakling}, {{{"hp", 9999}, {"skill_id", 1}}}}});
struct BattlePlan {
    int dungeonId = 1;
    int layerId = 1;
    /// The furthest scenario that the player has cleared; at least what the floor needs.
    int scenario = 0;

    /// Grimoire ids, the leader first.
    std::vector<int> party;
    int level = 1;
    /// 0 for none.
    int swordId = 101;

    /// In play order. An enemy is the columns of "floor_enemies" in which it differs from a small green one with
    /// 1000 HP, attack 50, no defence, no skill and no drop, that attacks every third turn and leaves 50 mana.
    std::vector<std::vector<Columns>> waves;
    /// An id of "mst_patterns" for every wave, with so many blocks to a turn.
    std::string pattern;
    int blocks = 3;
    /// In place of `pattern`: rows of a new one. They need only "block_id", such as "BAR".
    std::vector<Columns> patternRows;

    /// Any other change of the tables, with `changeRows` and `addRow`.
    std::function<void(server::Master&)> editMaster;
    /// The last word, for what no table says.
    std::function<void(BattleModel&)> editModel;
};

/// An enemy that falls to any hit, and one that outlasts a test and hardly hurts.
inline const Columns weakling{{"hp", 1}}, sandbag{{"hp", 1'000'000}, {"attack", 1}};

/// Each dates its rows so that the game's next version check fetches them. `addRow` copies the table's first row.
void changeRows(server::Master& master, const std::string& table, const Columns& key, const Columns& changes);
void addRow(server::Master& master, const std::string& table, const Columns& columns);

/// Does what the title would for the test's player, who is created at the first call: the master database, the
/// downloaded archives, the version check and the user information.
void signIn(Game& game);
/// Arranges the plan, signs in and sets out. The model lives until the next frame.
BattleModel* setOut(Game& game, const BattlePlan& plan = {});
/// Ends an earlier battle and runs the preloader.
void preload(Game& game, BattleModel* model);
/// Preloads, and then runs the model's battle scene for one frame.
BattleScene* openBattle(Game& game, BattleModel* model);
/// All of the above, then through the payment, the walk and the banner until the first turn can start.
BattleScene* startBattle(Game& game, const BattlePlan& plan = {});
/// In a later life: signs in and opens the saved battle, as the title would.
BattleScene* resumeBattle(Game& game);

/// A player of the server, and the `editModel` that lends his leader to a battle as the helper choice would.
struct LentHelper {
    int id = 0;
    std::function<void(BattleModel&)> lend;
};
/// Adds Aldo, a player of rank 12 who is not yet the test player's friend, to lend.
LentHelper lendAStranger(server::World& world);

/// Whether a battle is on and its queue takes a touch that starts a turn.
bool isTurnReady();
/// The next three need a battle, however it was started.
void waitForState(Game& game, BattleState state, Patience patience = {});
/// Until a turn can start, or the last wave is over, or the party is dead.
void waitForTurn(Game& game, Patience patience = {});
/// Waits for that and taps the queue; the blocks are in the air when it returns.
void startTurn(Game& game, Patience patience = {});
/// A whole turn in which the player touches nothing.
void passTurn(Game& game);

/// The game on an empty scene, for `startBattle`.
using BattleTest = StageTest;

}  // namespace support
