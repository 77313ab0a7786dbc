#pragma once

#include <array>

#include "engine/core/Color.h"

// The colour wheel: red beats green, green beats blue, blue beats red, and yellow and purple beat each other.
// Every table is indexed by `ColorAttribute`.

/// The colour that an attacker hits hard.
inline constexpr std::array<int, 9> GOOD_ATTRIBUTE_ARRAY{0, 3, 1, 2, 5, 4, 0, 0, 0};
/// The colour that an attacker hits weakly.
inline constexpr std::array<int, 9> BAD_ATTRIBUTE_ARRAY{0, 2, 3, 1, 0, 0, 0, 0, 0};

inline constexpr std::array<engine::Color3, 9> ATTRIBUTE_COLOR_ARRAY{{
    {255, 255, 255},
    {255, 28, 28},
    {62, 221, 255},
    {169, 248, 44},
    {255, 236, 20},
    {220, 165, 255},
    {250, 76, 215},
    {255, 255, 255},
    {255, 255, 255},
}};

/// 1 for a strong hit, -1 for a weak one, else 0. An attacker outside the wheel is neutral.
int GetWithAttriFlag(int defender, int attacker);
/// The damage multiplier of the same three cases: 2, 0.5 or 1.
float GetWithAttriValue(int defender, int attacker);

/// The entry of `ATTRIBUTE_COLOR_ARRAY`; white for a colour that it lacks.
engine::Color3 attributeColor(int color);
/// From `a` at 0 to `b` at 1, each channel truncated.
engine::Color3 ccColor3BLerp(engine::Color3 a, engine::Color3 b, float t);
