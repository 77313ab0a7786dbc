#include "tests/support/home/Startup.h"

#include <GLES2/gl2.h>

#include "benchmarks/Budget.h"
#include "tests/support/home/Home.h"

namespace {

using namespace support;

/// A player who has started the game before, so that nothing is left to download.
class ReturningPlayer : public PlayerTest {
public:
    ReturningPlayer() {
        liveAndKill([this] { launchToMap(); });
    }

    /// From before the window is opened and the library is started.
    double untilFirstFrame() {
        return std::stod(liveAndKill([this] {
            server();
            return timeUntilDrawn([this]() -> Game& { return launch(); });
        }));
    }

    /// The work and the waiting for the server; the frames in between pass at once.
    double fromStartToMap() {
        return std::stod(liveAndKill([this] {
            Game& game = launchToTitle();
            return timeUntilDrawn([&]() -> Game& {
                game.tap(startButton);
                waitForMap(game);
                return game;
            });
        }));
    }

private:
    static std::string timeUntilDrawn(const std::function<Game&()>& work) {
        return std::to_string(budget::millisecondsOf([&] {
            work().host().frame(true);
            glFinish();
        }));
    }

    void TestBody() override {}
};

void FirstFrame(benchmark::State& state) {
    double milliseconds = 0;
    for ([[maybe_unused]] auto round : state) milliseconds = ReturningPlayer().untilFirstFrame();
    budget::report(state, milliseconds, 500, "ms");
}
BENCHMARK(FirstFrame)->Iterations(1);

void StartToMap(benchmark::State& state) {
    double milliseconds = 0;
    for ([[maybe_unused]] auto round : state) milliseconds = ReturningPlayer().fromStartToMap();
    budget::report(state, milliseconds, 1500, "ms");
}
BENCHMARK(StartToMap)->Iterations(1);

}  // namespace
