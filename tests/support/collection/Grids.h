#pragma once

#include "tests/support/Game.h"

namespace support {

/// The tile of the owned copy `seq` on the grid in view.
Query tileOf(int seq);
/// Turns the pages of the grid with its arrows until the tile of `seq` shows; answers whether it does.
bool turnTo(Game& game, int seq);
/// Turns to the tile of `seq` and taps it.
void tapTile(Game& game, int seq);

}  // namespace support
