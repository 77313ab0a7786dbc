#pragma once

#include <string>
#include <vector>

#include "tests/support/Game.h"

namespace support {

inline const Query summonOnce = picture("ButtonOnce_en.png"), summonEleven = picture("ButtonEleven_en.png"),
                   summonFriend = picture("ButtonFriend_en.png");

/// The review prompt is not due for a while, so that it does not stand in the way of what a test looks at.
void putOffReview();
/// Touches the reveal once each grimoire has shown, until the detail screen has opened. Gives the file of the picture
/// that each grimoire showed, in order.
std::vector<std::string> watchReveal(Game& game);
/// The file of the picture that the reveal shows for a grimoire, as its timeline finds it in the texture cache.
std::string revealPicture(int grimoireId);

}  // namespace support
