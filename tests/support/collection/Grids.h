#pragma once

#include "tests/support/Game.h"

namespace support {

/// The tile of the owned copy `seq`, a grimoire or a sword, on the grid in view.
Query tileOf(int seq);
/// Turns the pages of the grid with its arrows until the tile of `seq` shows; answers whether it does.
bool turnTo(Game& game, int seq);
/// Turns to the tile of `seq` and taps it.
void tapTile(Game& game, int seq);
/// The same on the grid of one screen, with its own arrows, where another grid may show beneath.
bool turnTo(Game& game, int seq, const Query& screen);

}  // namespace support
