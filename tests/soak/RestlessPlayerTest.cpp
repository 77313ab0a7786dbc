// A player who touches everything: random taps, strokes, back presses, rotations and trips to the background, and
// afterwards the way home by the back key and the ways out that the screens offer. Each round is a life of its own.

#include "game/battle/flow/BattleScene.h"
#include "game/data/network/LoadingLayer.h"
#include "game/tutorial/battle/TutorialBattleScene.h"
#include "game/tutorial/opening/GrimoiresPagerSelectorLayer.h"
#include "game/tutorial/opening/TutorialScene.h"
#include "game/tutorial/opening/TutorialSnsLoginScene.h"
#include "game/ui/dialogs/DialogLayer.h"
#include "server/tutorial/FirstRun.h"
#include "tests/support/Soak.h"
#include "tests/support/home/Home.h"
#include "tests/support/home/Startup.h"

namespace {

using namespace engine;
using namespace support;

/// The ways out that are not the back key, the frontmost first: a dialog's yes or its single button, the continue
/// question's no, the battle's give-up and the title's start.
const Query waysOut[] = {dialogYes, dialogOk, picture("Button/No.png"), picture("Button/GiveupOption.png"),
                         startButton};

/// Events in a storm, after which the player finds the way home. A full trial has 100 rounds of 5 storms, 200,000
/// events, and spends its time on them rather than on starting the game again.
constexpr int kStormEvents = 400, kFullRounds = 100, kFullStormsInARound = 5;

/// What shows in front: the running scene and its topmost child, for the report of a screen that nothing leaves.
std::string frontmostScreen() {
    const Scene* scene = director().getRunningScene();
    if (!scene) return "no scene";
    std::string name = className(scene);
    const RefVector<Node> children = scene->getChildren();
    if (!children.empty()) name += " / " + className(children.back());
    return name;
}

class RestlessPlayer : public PlayerTest {
protected:
    RestlessPlayer() { refill(); }

    /// What the storms of a life may spend, so that each can set out: stamina, and room for what they draw.
    void refill() {
        constexpr int kRoom = 20 * kFullStormsInARound;
        editPlayer([](server::World&, server::Player& player) {
            player.stamina = 999;
            player.boxSize = std::max(player.boxSize, static_cast<int>(player.grimoires.size()) + kRoom);
            player.swordBoxSize = std::max(player.swordBoxSize, static_cast<int>(player.swords.size()) + kRoom);
        });
    }

    /// A random point of the window, or of its edge now and then, where the close buttons and tabs are.
    static Point anywhere(SoakRound& round) {
        const Size window = winSize();
        const auto along = [&](float length) {
            const float margin = round.chance(0.3) ? length * 0.12f : 0;
            return round.chance(0.5) ? static_cast<float>(round.between(0, static_cast<int>(margin)))
                                     : static_cast<float>(round.between(0, static_cast<int>(length)));
        };
        Point point(along(window.width), along(window.height));
        if (round.chance(0.5)) point.x = window.width - point.x;
        if (round.chance(0.5)) point.y = window.height - point.y;
        return point;
    }

    /// Answers false when the game has quit. Adds the events to `played`.
    static bool storm(Game& game, SoakRound& round, int touches, int& played) {
        for (int touch = 0; touch < touches && !game.hasQuit(); ++touch, ++played) {
            const int kind = round.between(0, 99);
            if (kind < 45) {
                game.touch(anywhere(round));
            } else if (kind < 70) {
                std::vector<Point> points(static_cast<size_t>(round.between(2, 5)));
                for (Point& point : points) point = anywhere(round);
                game.stroke(points, round.between(1, 6));
            } else if (kind < 82) {
                game.back();
            } else if (kind < 86) {
                game.rotate();
            } else if (kind < 89) {
                game.visitBackground(round.between(0, 30) / 10.0);
            } else {
                game.step(round.between(1, 45));
            }
        }
        return !game.hasQuit();
    }

    /// By the back key and the ways out until the map takes touches, or the game has quit; a story or a result that
    /// wants a touch gets one. Fails naming the screen where it gives up.
    static void comeHome(Game& game, const std::function<bool()>& home = isMapUsable) {
        constexpr int kMostTries = 120;
        for (int tries = 0; !game.hasQuit(); ++tries) {
            if (home()) return;
            if (tries == kMostTries) game.fail("Nothing gets out of " + frontmostScreen());
            const Query* way = std::ranges::find_if(waysOut, [&](const Query& query) { return game.shows(query); });
            if (LoadingLayer::isShowing()) {
                game.wait(1);
                continue;
            }
            if (way != std::end(waysOut) && tries % 3 != 2) {
                game.touch(*way);
            } else if (tries % 2) {
                game.back();
            } else {
                game.touch(winCenter());
            }
            game.wait(1);
        }
    }

    /// Rounds of 400 events in a brief trial and of 2,000 at full length, in storms of 400: the start-up to the map,
    /// then `begin`, a storm and the way home, and again. A round goes on in a new life when the player has quit.
    void trial(const std::function<void(Game&)>& begin, const std::function<bool()>& home = isMapUsable) {
        const int quota = kStormEvents * (soakAtFullLength() ? kFullStormsInARound : 1);
        long events = 0, lives = 0;
        soak(
            3, kFullRounds,
            [&](SoakRound& round) {
                for (int played = 0, more = 1; played < quota && more > 0; played += more, events += more, ++lives) {
                    // What a life draws is lost with it, so the next one goes on from a number drawn here.
                    if (played > 0) round.random.seed(round.random());
                    more = std::stoi("0" + liveAndKill([&] {
                                         int thisLife = 0;
                                         Game& game = launchToTitle({.seed = static_cast<int>(round.seed % 100'000)});
                                         // The exit screen's refusal brings up the game's own question, which the storm
                                         // may answer.
                                         game.choose(Service::ExitScreen, Outcome::Failure);
                                         game.tap(startButton);
                                         comeHome(game, home);
                                         while (played + thisLife < quota && !game.hasQuit()) {
                                             begin(game);
                                             const int events = std::min(kStormEvents, quota - played - thisLife);
                                             if (!storm(game, round, events, thisLife)) break;
                                             comeHome(game, home);
                                         }
                                         return std::to_string(thisLife);
                                     }));
                    refill();
                }
            },
            120 * quota / kStormEvents);
        std::printf("restless player: %ld events in %ld lives\n", events, lives);
    }
};

TEST_F(RestlessPlayer, AlwaysFindsItsWayBackToTheMap) {
    trial([](Game&) {});
}

/// A screen of the first run that waits for the player to go on: the map, the name, the link, the starters, or the
/// tutorial battle, which leads by lessons of its own.
bool waitsOnTheFirstRun() {
    if (isMapUsable()) return true;
    if (LoadingLayer::isShowing() || director().isChangingScene() || !ofType<DialogLayer>().all().empty()) return false;
    return !ofType<EditBox>().in(ofType<TutorialScene>()).all().empty() ||
           !picture("Button/ButtonNext.png").in(ofType<TutorialSnsLoginScene>()).all().empty() ||
           !tagged(GrimoiresPagerSelectorLayer::kPortraitTag).all().empty() ||
           !ofType<TutorialBattleScene>().all().empty();
}

TEST_F(RestlessPlayer, AlwaysFindsItsWayOnThroughTheFirstRun) {
    editPlayer([](server::World&, server::Player& player) {
        player.tutorialFlag = server::firstRun::naming;
        player.grimoires.clear();
        player.swords.clear();
        player.parties.clear();
    });
    trial([](Game&) {}, waitsOnTheFirstRun);
}

TEST_F(RestlessPlayer, AlwaysFindsItsWayOutOfABattle) {
    trial([](Game& game) {
        tapFloor(game, 1, 1);
        game.tap(picture("Map/UnselectLabel.png"), 60);
        game.tap("Button_StartDungeon.png");
        game.waitFor<BattleScene>(60);
    });
}

}  // namespace
