/*
 * Reads a script's talk as a player does, line by line with a tap after each. Two queries tell the
 * script's states apart, one for a player that is not paused and one for a player that waits for a
 * tap. Reading a whole script repeats the reading of one line until the script is over.
 */
#include "tests/support/script/Reading.h"

#include "game/script/elements/SPDialog.h"

namespace support {
namespace {

const Query runningPlayer = ofType<ScriptPlayer>().where(
    "running", [](engine::Node* node) { return !static_cast<ScriptPlayer*>(node)->isPausing(); });
const Query waitingPlayer = ofType<ScriptPlayer>().where(
    "waiting for a tap", [](engine::Node* node) { return static_cast<ScriptPlayer*>(node)->isWaitingForTap(); });

}  // namespace

std::string currentLine() {
    // Of a window's two labels, only the main one has a box to wrap in.
    const Query line =
        ofType<engine::LabelTTF>().in(ofType<SPlayer::SPDialog>()).where("boxed", [](engine::Node* node) {
            return static_cast<engine::LabelTTF*>(node)->getDimensions().width > 0;
        });
    const std::vector<engine::Node*> labels = line.all();
    return labels.empty() ? "" : textOf(labels.front());
}

bool scriptWaits() {
    return !waitingPlayer.all().empty();
}

std::string waitForLine(Game& game, Patience patience) {
    game.waitFor(waitingPlayer, patience);
    return currentLine();
}

std::string readLine(Game& game, Patience patience) {
    std::string line = waitForLine(game, patience);
    // The line is taken before the touch, which moves the script on.
    game.touch(engine::winCenter());
    return line;
}

std::vector<std::string> readOn(Game& game, Patience patience) {
    // Held weakly, because the script's player may be destroyed while its lines are read.
    const engine::Weak<ScriptPlayer> player = static_cast<ScriptPlayer*>(game.waitFor(runningPlayer, patience));
    // A vanished player counts as over, and that is tested first so the other two calls never
    // reach a dead one. A pause ends the reading as well.
    const auto isOver = [&] { return !player || player->hasEnded() || player->isPausing(); };
    std::vector<std::string> lines;
    while (true) {
        game.waitUntil(
            "a line, or the script's end", [&] { return isOver() || player->isWaitingForTap(); }, patience);
        // The wait also ends when the script does, and then there is no line left to read.
        if (isOver()) break;
        lines.push_back(readLine(game, patience));
    }
    // The host hears of it in the next frame.
    game.step();
    return lines;
}

}  // namespace support
