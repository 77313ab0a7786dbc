#pragma once

#include <string>
#include <vector>

#include "game/script/player/ScriptPlayer.h"
#include "tests/support/Game.h"

namespace support {

/// What the talk window says now; empty when none shows.
std::string currentLine();
/// Whether a script that shows waits for a tap.
bool scriptWaits();

/// Waits until a script waits for a tap, and answers its line.
std::string waitForLine(Game& game, Patience patience = {});
/// The same, and then taps.
std::string readLine(Game& game, Patience patience = {});
/// Waits for a script to run and taps through it until it ends or pauses for its host. Answers its lines.
std::vector<std::string> readOn(Game& game, Patience patience = {});

}  // namespace support
