#include <fstream>

#include "benchmarks/Budget.h"
#include "game/battle/flow/result/BattleResultFriendDialogLayer.h"
#include "game/battle/flow/result/BattleResultLayer.h"
#include "game/battle/flow/result/RankUpDialogLayer.h"
#include "game/battle/flow/result/TresureDialog.h"
#include "game/battle/units/party/PlayerManager.h"
#include "tests/support/battle/Battles.h"
#include "tests/support/battle/Strokes.h"
#include "tests/support/home/Home.h"
#include "tests/support/home/Startup.h"

namespace {

using namespace engine;
using namespace support;

constexpr int kBattles = 50, kEarlyBattle = 5;

/// A line of /proc/self/status, such as "VmRSS", in megabytes.
double statusMegabytes(const std::string& field) {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with(field + ":")) return std::stod(line.substr(field.size() + 1)) / 1024;
    }
    throw std::runtime_error("/proc/self/status has no " + field);
}

struct Footprint {
    double early = 0, late = 0, peak = 0;
};

/// The library starts once in a process, so each measurement is a life of its own.
class Veteran : public PlayerTest {
public:
    /// Plays one floor again and again, each battle from the sortie through the clear and the result back to the map,
    /// and reads the resident memory at rest on the map. The frames are not drawn, which would take an hour on the
    /// software driver; the textures are loaded all the same.
    Footprint fiftyBattles() {
        const std::string figures = liveAndKill([&] {
            Game& game = launch({.emptyScene = true});
            Footprint footprint;
            for (int battle = 1; battle <= kBattles; ++battle) {
                // The enemies are arranged once, as later plans would add theirs to the same floor. No sword is given,
                // as one a battle would fill the box.
                startBattle(game,
                            battle == 1 ? BattlePlan{.swordId = 0, .waves = {{weakling}}} : BattlePlan{.swordId = 0});
                win(game);
                if (battle == kEarlyBattle) footprint.early = statusMegabytes("VmRSS");
            }
            if (const size_t won = game.server().requests("battle/save_win").size(); won != kBattles)
                game.fail(format("Only %zu battles were won", won));
            footprint.late = statusMegabytes("VmRSS");
            footprint.peak = statusMegabytes("VmHWM");
            return format("%f %f %f", footprint.early, footprint.late, footprint.peak);
        });
        Footprint footprint;
        std::istringstream(figures) >> footprint.early >> footprint.late >> footprint.peak;
        return footprint;
    }

private:
    void TestBody() override {}

    /// Cuts every block until the last wave falls, then taps through the clear and the result as a player would.
    static void win(Game& game) {
        constexpr int kMostTurns = 30;
        for (int turn = 0; waitForTurn(game, 60), battle().getWavesLeft() > 0; ++turn) {
            if (turn == kMostTurns || playerManager().getHp() <= 0) game.fail("The party does not win");
            startTurn(game);
            cutEveryBlock(game);
        }
        game.waitFor(ofClass("ClearScene"), 60);
        game.tap(dialogOk, 60);
        game.waitFor<BattleResultLayer>(30);
        for (int taps = 0; game.find<BattleResultLayer>(); ++taps) {
            if (taps == 60) game.fail("The result screen does not come to an end");
            // Its dialogs close with the back key, the result itself with touches.
            if (game.find<TresureDialog>() || game.find<RankUpDialogLayer>() ||
                game.find<BattleResultFriendDialogLayer>()) {
                game.back();
            } else {
                game.touch(winCenter());
            }
            game.wait(1);
        }
        waitForMap(game, 60);
        game.settle();
    }
};

void BattleMemory(benchmark::State& state) {
    Footprint footprint;
    for ([[maybe_unused]] auto round : state) footprint = Veteran().fiftyBattles();
    state.counters["after5thMB"] = footprint.early;
    state.counters["after50thMB"] = footprint.late;
    budget::report(
        state, {{.figure = 100 * (footprint.late - footprint.early) / footprint.early, .limit = 3, .unit = "% growth"},
                {.figure = footprint.peak, .limit = 500, .unit = "MB peak"}});
}
BENCHMARK(BattleMemory)->Iterations(1);

}  // namespace
