// Killed: the game is killed at a random moment of something that writes, and started again. Every start reaches the
// map, the question whether to resume the battle, or the step of the first run where it was; an account once in its
// file stays; a resumed battle is not paid for again.

#include <gtest/gtest.h>

#include <filesystem>

#include "game/battle/flow/BattleScene.h"
#include "game/data/player/UserModel.h"
#include "game/home/shell/MapScene.h"
#include "game/home/title/AccountFile.h"
#include "game/home/title/TitleScene2.h"
#include "game/tutorial/opening/TutorialScene.h"
#include "tests/support/Soak.h"
#include "tests/support/battle/Battles.h"
#include "tests/support/battle/Strokes.h"
#include "tests/support/home/Home.h"
#include "tests/support/home/Startup.h"
#include "tests/support/script/Reading.h"

namespace {

using namespace support;

/// A device and a server of their own, as in a test of their own, and a player on the server.
class Device : public PlayerTest {
public:
    /// A fresh install that makes its guest account and goes on into the first run. After an earlier kill it may
    /// offer Start instead.
    void createAccount() {
        Game& game = launch();
        game.waitUntil(
            "a way in", [&] { return game.shows(startButton) || game.shows(guestButton); }, 60);
        game.tap(game.shows(startButton) ? startButton : guestButton, 60);
        readOn(game, 60);
        game.waitFor<TutorialScene>(60);
    }

    /// The player's battle on the first floor, won with real strokes.
    void battleAndWin() {
        Game& game = launch({.emptyScene = true});
        startBattle(game);
        TitleScene2::chageUserIdFromLocalDB(UserModel::getInstance());
        for (int turn = 0; turn < 40 && battle().getWavesLeft() > 0; ++turn) {
            startTurn(game);
            cutEveryBlock(game);
            waitForTurn(game, 60);
        }
        game.settle(60);
    }

    /// A start after the kill, through the title as a player would. Answers the id of the account in the file.
    std::string restart(bool hasAccount) {
        std::string id;
        liveAndKill([&] {
            Game& game = hasAccount ? launchToTitle() : launch();
            const std::optional<Account> stored = AccountFile::read();
            id = stored ? std::to_string(stored->userId) : "0";
            if (stored && stored->userId != 0) {
                bool known = false;
                server().edit([&](server::World& world) {
                    for (const server::Player* player : world.players()) known = known || player->id == stored->userId;
                });
                EXPECT_TRUE(known) << "the server does not know the account " << id;
            }
            // A player who has tapped a way in once is offered Start, which makes the guest account if need be.
            game.waitUntil(
                "a way in", [&] { return game.shows(startButton) || game.shows(guestButton); }, 60);
            game.tap(game.shows(startButton) ? startButton : guestButton, 60);
            const size_t paid = server().requests("battle/consume_stamina").size();
            const auto arrived = [&] {
                return game.find<MapScene>() || game.shows("MESSAGE_RESTART_BATTLE") || game.find<TutorialScene>();
            };
            // A download that was cut short tells its story again while it goes on.
            for (int stories = 0; stories < 3 && !arrived(); ++stories) {
                game.waitUntil(
                    "the map, the resume question or a step of the first run",
                    [&] { return arrived() || !currentLine().empty(); }, 120);
                if (!arrived()) readOn(game, 120);
            }
            game.waitUntil("the map, the resume question or a step of the first run", arrived, 120);
            // The map may first show its notices.
            if (game.find<MapScene>()) waitForMap(game, 120);
            if (game.shows("MESSAGE_RESTART_BATTLE")) {
                game.tap(dialogYes);
                game.waitFor<BattleScene>(60);
                waitForTurn(game, 60);
            }
            EXPECT_EQ(server().requests("battle/consume_stamina").size(), paid);
        });
        return id;
    }

private:
    void TestBody() override {}
};

struct Moment {
    const char* name;
    void (Device::*life)();
    bool hasAccount;
    /// About how long the life takes, in seconds of the real clock; the kill comes before, or it may come too late.
    double length;
};

const Moment kMoments[] = {
    {"account creation", &Device::createAccount, false, 3},
    {"battle and win", &Device::battleAndWin, true, 6},
};

TEST(Killed, EveryStartGoesOnWhereItWasAndLosesNoAccount) {
    int kills = 0, lives = 0;
    soak(1, 50, [&](SoakRound& round) {
        for (const Moment& moment : kMoments) {
            SCOPED_TRACE(moment.name);
            Device device;
            std::string kept = "0";
            for (int kill = 0; kill < (soakAtFullLength() ? 3 : 2); ++kill) {
                const double seconds = 0.2 + round.between(0, 1000) / 1000.0 * moment.length;
                kills += !device.liveAndKillAfter(seconds, [&] { (device.*moment.life)(); });
                ++lives;
                const std::string id = device.restart(moment.hasAccount);
                if (kept != "0") EXPECT_EQ(id, kept) << "the account was lost after a kill at " << seconds << " s";
                if (id != "0") kept = id;
            }
        }
    });
    std::printf("killed: %d of %d lives were cut short\n", kills, lives);
}

}  // namespace
