#pragma once

/// The colour of a grimoire, a sword, an enemy or a block. It converts to `int`, because it indexes per-colour tables.
enum ColorAttribute : int {
    kColorNone = 0,
    kColorRed = 1,
    kColorBlue = 2,
    kColorGreen = 3,
    kColorYellow = 4,
    kColorPurple = 5,
    // Only blocks have the colours below.
    kColorPink = 6,  ///< Heals the party.
    kColorFiller = 7,
    kColorRainbow = 8,
};
