#include <GLES2/gl2.h>

#include "benchmarks/Budget.h"
#include "game/collection/list/GrimoireListLayer.h"
#include "server/player/Grimoires.h"
#include "tests/support/home/Home.h"
#include "tests/support/home/Startup.h"

namespace {

using namespace support;

/// A player with a box of so many grimoires, all in the local database already.
class Collector : public PlayerTest {
public:
    explicit Collector(int count) {
        editPlayer([count](server::World& world, server::Player& player) {
            player.boxSize = count;
            for (int i = static_cast<int>(player.grimoires.size()); i < count; ++i) {
                server::giveGrimoire(world.master, player, 101 + 2 * (i % 5), 1 + i % 9);
            }
        });
        liveAndKill([this] { launchToMap(); });
    }

    /// From the sheet's button to the list's first drawn frame, the median of a few openings.
    double openingTheList() {
        return std::stod(liveAndKill([this] {
            Game& game = launchToMap({.drawing = true});
            std::vector<double> times;
            for (int round = 0; round < 5; ++round) {
                openTab(game, Tab::Grimoire);
                // The frames drawn so far may still be rasterised behind the scenes; they are not the list's.
                glFinish();
                // The screen is built at the tap, laid out in the next frame and drawn in the one after.
                times.push_back(budget::millisecondsOf([&] {
                    TabMenuLayer::getInstance()->bookself_Tapped();
                    game.host().frame(false);
                    game.host().frame(true);
                    glFinish();
                }));
                game.back();
                waitForMap(game);
            }
            return std::to_string(budget::percentile(times, 50));
        }));
    }

private:
    void TestBody() override {}
};

/// Milliseconds for a box of 100 and for one of 1,000, measured once for both benchmarks.
const std::pair<double, double>& openingTimes() {
    static const std::pair<double, double> times{Collector(100).openingTheList(), Collector(1000).openingTheList()};
    return times;
}

void OwnedList(benchmark::State& state) {
    for ([[maybe_unused]] auto round : state) openingTimes();
    budget::report(state, openingTimes().second, 100, "ms");
}
BENCHMARK(OwnedList)->Iterations(1);

void OwnedListGrowth(benchmark::State& state) {
    for ([[maybe_unused]] auto round : state) openingTimes();
    budget::report(state, openingTimes().second / openingTimes().first, 12, "times");
}
BENCHMARK(OwnedListGrowth)->Iterations(1);

}  // namespace
