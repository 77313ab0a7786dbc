#include <GLES2/gl2.h>

#include "benchmarks/Budget.h"
#include "game/shop/gacha/BaseGachaLayer.h"
#include "game/shop/gacha/PremiumGachaLayer.h"
#include "game/ui/text/LocalizedString.h"
#include "tests/support/home/Home.h"
#include "tests/support/home/Startup.h"

namespace {

using namespace engine;
using namespace support;

constexpr int kGrimoires = 11;

/// The library starts once in a process, so each measurement is a life of its own.
class Summoner : public PlayerTest {
public:
    /// Everything is downloaded, and there are crystals for an eleven-draw.
    Summoner() {
        editPlayer([](server::World&, server::Player& player) {
            player.crystals = 60;
            player.boxSize = static_cast<int>(player.grimoires.size()) + kGrimoires;
        });
        liveAndKill([this] { launchToMap(); });
    }

    /// Of every frame of an eleven-draw's reveal, from the first grimoire's entrance to the last touch: each plays
    /// its timeline with its particles, and a touch moves on as soon as it has shown.
    double slowestFrames() {
        return std::stod(liveAndKill([this] {
            Game& game = launchToMap({.drawing = true});
            // The review prompt is not due, so that it does not stand in the way.
            userDefaults().set("latestReviewCanceled", static_cast<int>(Clock::time()));
            openTab(game, Tab::Gacha);
            game.tap(picture("ButtonEleven_en.png"));
            game.tap(dialogYes);
            game.waitFor<PremiumGachaLayer>();

            std::vector<double> frames;
            int shown = 0;
            bool fingerDown = false;
            constexpr size_t kMostFrames = kGrimoires * 600;
            while (auto* reveal = game.find<BaseGachaLayer>()) {
                if (frames.size() == kMostFrames) game.fail("The reveal does not come to an end");
                // The touch that moves on is measured too: its frame starts the next grimoire's entrance.
                if (fingerDown) {
                    game.fingerUp(winCenter());
                    fingerDown = false;
                } else if (reveal->isReady()) {
                    game.fingerDown(winCenter());
                    fingerDown = true;
                    ++shown;
                }
                frames.push_back(budget::millisecondsOf([&] {
                    game.host().frame(true);
                    glFinish();
                }));
                // Answers and pictures are had beside the frames, not in them.
                game.host().waitForAnswers();
                BackgroundWork::waitUntilIdle(1);
            }
            if (fingerDown) game.fingerUp(winCenter());
            if (shown != kGrimoires) game.fail(format("Only %d grimoires were revealed", shown));
            return std::to_string(budget::percentile(frames, 99));
        }));
    }

private:
    void TestBody() override {}
};

void GachaRevealFrame(benchmark::State& state) {
    double milliseconds = 0;
    for ([[maybe_unused]] auto round : state) milliseconds = Summoner().slowestFrames();
    budget::report(state, milliseconds, 33, "ms");
}
BENCHMARK(GachaRevealFrame)->Iterations(1);

}  // namespace
