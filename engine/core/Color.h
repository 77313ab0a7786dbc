/*
 * Holds colours as bytes or as floats and converts between the two. The numeric constructors of
 * both byte types go through toChannel, which clamps and drops the fraction, so they accept ints
 * and floats alike. A Color3 turns into an opaque Color4 implicitly, while the step to floats must
 * be spelled out and bytes() leads back.
 */
#pragma once

#include <cstdint>

#include "engine/core/Geometry.h"

namespace engine {

/// A number as a colour channel, held within 0 to 255.
constexpr uint8_t toChannel(Number auto value) {
    const auto wide = static_cast<double>(value);
    // Clamping comes before the cast because converting a double outside the byte range is
    // undefined. 300 gives 255, -4 gives 0 and 127.9 gives 127.
    return static_cast<uint8_t>(wide < 0 ? 0 : wide > 255 ? 255 : wide);
}

/// A tint.
struct Color3 {
    uint8_t r = 255, g = 255, b = 255;

    constexpr Color3() = default;
    constexpr Color3(Number auto red, Number auto green, Number auto blue)
        : r(toChannel(red)), g(toChannel(green)), b(toChannel(blue)) {}
    constexpr bool operator==(const Color3&) const = default;
};

/// A colour with opacity.
struct Color4 {
    uint8_t r = 0, g = 0, b = 0, a = 0;

    constexpr Color4() = default;
    constexpr Color4(Number auto red, Number auto green, Number auto blue, Number auto alpha)
        : r(toChannel(red)), g(toChannel(green)), b(toChannel(blue)), a(toChannel(alpha)) {}
    constexpr Color4(Color3 color, int alpha = 255) : Color4(color.r, color.g, color.b, alpha) {}
    constexpr Color3 rgb() const { return {r, g, b}; }
    constexpr bool operator==(const Color4&) const = default;
};

/// A colour with opacity in channels of 0 to 1.
struct Color4F {
    float r = 0, g = 0, b = 0, a = 0;

    constexpr Color4F() = default;
    constexpr Color4F(float red, float green, float blue, float alpha) : r(red), g(green), b(blue), a(alpha) {}
    constexpr explicit Color4F(Color4 c) : Color4F(c.r / 255.f, c.g / 255.f, c.b / 255.f, c.a / 255.f) {}
    // The added half turns the truncation in toChannel into rounding: 0.5 becomes 127.5 + 0.5 =
    // 128, and 1 becomes 255.5, which is held at 255.
    constexpr Color4 bytes() const { return {r * 255 + 0.5f, g * 255 + 0.5f, b * 255 + 0.5f, a * 255 + 0.5f}; }
    constexpr bool operator==(const Color4F&) const = default;
};

namespace color {
inline constexpr Color3 White{255, 255, 255}, Black{0, 0, 0}, Gray{166, 166, 166};
inline constexpr Color3 Red{255, 0, 0}, Green{0, 255, 0}, Blue{0, 0, 255};
inline constexpr Color3 Yellow{255, 255, 0}, Magenta{255, 0, 255}, Orange{255, 127, 0};
}  // namespace color

}  // namespace engine
