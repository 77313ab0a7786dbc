#include <GLES2/gl2.h>

#include <cmath>

#include "benchmarks/Budget.h"
#include "game/battle/flow/BattleManager.h"
#include "tests/support/battle/Battles.h"
#include "tests/support/battle/Strokes.h"
#include "tests/support/home/Startup.h"

namespace {

using namespace engine;
using namespace support;

constexpr int kTurns = 5;

/// The library starts once in a process, so each measurement is a life of its own.
class Fighter : public PlayerTest {
public:
    /// Of the frames in which a finger sweeps to and fro across the flying blocks until the time is up: the cutting
    /// phase, which takes the most sub-steps, each with the physics, the blade and every block.
    double slowestCuttingFrames(bool drawing) {
        return std::stod(liveAndKill([&] {
            Game& game = launch({.drawing = drawing, .emptyScene = true});
            startBattle(game, {.waves = {{sandbag, sandbag, sandbag}}});
            std::vector<double> frames;
            for (int turn = 0; turn < kTurns; ++turn) {
                startTurn(game);
                waitForBlocks(game);
                cutTillTheTimeIsUp(game, drawing, frames);
                waitForTurn(game);
            }
            // Five seconds of cutting a turn, seven sub-steps a frame.
            if (frames.size() < kTurns * 140) game.fail(format("Only %zu frames of cutting", frames.size()));
            return std::to_string(budget::percentile(frames, 99));
        }));
    }

private:
    void TestBody() override {}

    static void cutTillTheTimeIsUp(Game& game, bool drawing, std::vector<double>& frames) {
        const Size window = winSize();
        const auto fingerAt = [&](int frame) {
            const float sweep = static_cast<float>(frame) / 12;
            return Point(window.width * (0.5f + 0.4f * std::sin(sweep)),
                         window.height * (0.45f + 0.2f * std::cos(sweep * 0.7f)));
        };
        game.fingerDown(fingerAt(0));
        game.step();
        // The clock ends the cutting after five seconds, and the grace after two more.
        constexpr int kMostFrames = 300;
        for (int frame = 1; frame < kMostFrames && battle().is(BattleState::Puzzle); ++frame) {
            game.fingerMove(fingerAt(frame));
            frames.push_back(budget::millisecondsOf([&] {
                game.host().frame(drawing);
                if (drawing) glFinish();
            }));
        }
        game.fingerUp(fingerAt(0));
        game.step();
    }
};

void BattleLogic(benchmark::State& state) {
    double milliseconds = 0;
    for ([[maybe_unused]] auto round : state) milliseconds = Fighter().slowestCuttingFrames(false);
    budget::report(state, milliseconds, 1, "ms");
}
BENCHMARK(BattleLogic)->Iterations(1);

void BattleFrame(benchmark::State& state) {
    double milliseconds = 0;
    for ([[maybe_unused]] auto round : state) milliseconds = Fighter().slowestCuttingFrames(true);
    budget::report(state, milliseconds, 33, "ms");
}
BENCHMARK(BattleFrame)->Iterations(1);

}  // namespace
