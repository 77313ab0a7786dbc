/*
 * Looks up how two colours fare against each other and which tint a colour has, with the tables of
 * the header. The damage multiplier is derived from the flag, so the two cannot disagree.
 */
#include "game/battle/flow/Attributes.h"

using namespace engine;

namespace {

bool isAttribute(int color) {
    return color >= 0 && color < static_cast<int>(ATTRIBUTE_COLOR_ARRAY.size());
}

}  // namespace

int GetWithAttriFlag(int defender, int attacker) {
    if (!isAttribute(attacker)) return 0;
    // For attacker 1 the tables hold 2 as weak and 3 as strong, so defender 2 gives -1 and
    // defender 3 gives 1.
    if (defender == BAD_ATTRIBUTE_ARRAY[attacker]) return -1;
    return defender == GOOD_ATTRIBUTE_ARRAY[attacker] ? 1 : 0;
}

float GetWithAttriValue(int defender, int attacker) {
    const int advantage = GetWithAttriFlag(defender, attacker);
    if (advantage < 0) return 0.5f;
    return advantage > 0 ? 2.0f : 1.0f;
}

Color3 attributeColor(int color) {
    return ATTRIBUTE_COLOR_ARRAY[isAttribute(color) ? color : 0];
}

Color3 ccColor3BLerp(Color3 a, Color3 b, float t) {
    const auto channel = [t](float from, float to) {
        return static_cast<uint8_t>(static_cast<int>(from * (1 - t) + to * t));
    };
    return {channel(a.r, b.r), channel(a.g, b.g), channel(a.b, b.b)};
}
