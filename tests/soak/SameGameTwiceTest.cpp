// The same game twice: one seed and one list of touches, played on two fresh devices against two fresh servers, give
// the same battle, save text for save text.

#include <gtest/gtest.h>

#include "game/battle/units/party/PlayerManager.h"
#include "game/data/player/EncryptionString.h"
#include "host/Files.h"
#include "tests/support/Soak.h"
#include "tests/support/battle/Battles.h"

namespace {

using namespace engine;
using namespace support;

/// The strokes of one turn, in design points of the portrait window; each is a finger's whole way.
using Turn = std::vector<std::vector<Point>>;

std::vector<Turn> touchesFor(SoakRound& round, int turns) {
    std::vector<Turn> touches(turns);
    for (Turn& turn : touches) {
        turn.resize(round.between(0, 4));
        for (std::vector<Point>& stroke : turn) {
            stroke.resize(round.between(2, 5));
            for (Point& point : stroke) {
                point = Point(static_cast<float>(round.between(0, 640)), static_cast<float>(round.between(0, 960)));
            }
        }
    }
    return touches;
}

/// A device and a server of their own, as in a test of their own.
class Device : public GameTest {
public:
    /// Plays the sample floor with these touches, and answers the save after every turn.
    std::string play(int seed, const std::vector<Turn>& touches) {
        return liveAndKill([&] {
            Game& game = launch({.seed = seed, .emptyScene = true});
            startBattle(game);
            std::string saves;
            for (const Turn& turn : touches) {
                waitForTurn(game, 60);
                if (battle().getWavesLeft() == 0 || playerManager().is(PartyState::Dead)) break;
                startTurn(game);
                game.step(10);
                for (const std::vector<Point>& stroke : turn) game.stroke(stroke, 3);
                waitForTurn(game, 60);
                game.settle();
                saves += EncryptionString::decrypt(host::readFile(game.files() / "BattleModel.data")) + '\n';
            }
            return saves;
        });
    }

private:
    void TestBody() override {}
};

TEST(SameGameTwice, GivesTheSameSaves) {
    soak(2, 100, [](SoakRound& round) {
        const int seed = round.between(0, 100'000);
        const std::vector<Turn> touches = touchesFor(round, soakAtFullLength() ? 12 : 4);
        std::string first, second;
        {
            Device device;
            first = device.play(seed, touches);
        }
        {
            Device device;
            second = device.play(seed, touches);
        }
        EXPECT_FALSE(first.empty());
        EXPECT_EQ(first, second);
    });
}

}  // namespace
