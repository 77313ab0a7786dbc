#include <GLES2/gl2.h>

#include <cmath>

#include "benchmarks/Budget.h"
#include "tests/support/home/Home.h"
#include "tests/support/home/Startup.h"

namespace {

using namespace engine;
using namespace support;

constexpr int kFrames = 600;

/// The library starts once in a process, so each measurement is a life of its own.
class Traveller : public PlayerTest {
public:
    /// Everything is downloaded, and every floor of the main road shows.
    Traveller() {
        editPlayer([](server::World& world, server::Player& player) { clearMainRoad(world, player, 15); });
        liveAndKill([this] { launchToMap(); });
    }

    /// Of the frames of a drag down the map and up again, which loads and drops tiles all the way.
    double slowestFrames() {
        return std::stod(liveAndKill([this] {
            Game& game = launchToMap({.drawing = true});
            auto* view = game.find<OVScrollView>();
            const Point north = view->getContentOffset();
            std::vector<double> frames;
            for (int frame = 0; frame < kFrames; ++frame) {
                view->setContentOffset({north.x, north.y * std::abs(1 - 2.f * frame / kFrames)});
                frames.push_back(budget::millisecondsOf([&] {
                    game.host().frame(true);
                    glFinish();
                }));
                BackgroundWork::waitUntilIdle(1);  // Tiles are decoded beside the frames, not in them.
            }
            return std::to_string(budget::percentile(frames, 99));
        }));
    }

private:
    void TestBody() override {}
};

void MapFrame(benchmark::State& state) {
    double milliseconds = 0;
    for ([[maybe_unused]] auto round : state) milliseconds = Traveller().slowestFrames();
    budget::report(state, milliseconds, 33, "ms");
}
BENCHMARK(MapFrame)->Iterations(1);

}  // namespace
