#pragma once

#include <cmath>
#include <concepts>
#include <limits>

namespace engine {

// Sums, products and counts of figures that come from outside the game, from a server or a file: each keeps to the
// range of its type, ending at the largest or the smallest value it holds instead of overflowing.

template <std::integral T>
constexpr T saturatingAdd(T a, T b) {
    T sum{};
    if (!__builtin_add_overflow(a, b, &sum)) return sum;
    return b > 0 ? std::numeric_limits<T>::max() : std::numeric_limits<T>::min();
}

template <std::integral T>
constexpr T saturatingSubtract(T a, T b) {
    T difference{};
    if (!__builtin_sub_overflow(a, b, &difference)) return difference;
    return b < 0 ? std::numeric_limits<T>::max() : std::numeric_limits<T>::min();
}

template <std::integral T>
constexpr T saturatingMultiply(T a, T b) {
    T product{};
    if (!__builtin_mul_overflow(a, b, &product)) return product;
    return (a < 0) == (b < 0) ? std::numeric_limits<T>::max() : std::numeric_limits<T>::min();
}

/// One more, or the largest value.
template <std::integral T>
constexpr void saturatingIncrement(T& count) {
    count = saturatingAdd(count, T{1});
}

/// A real number cut to a whole one, as a cast does, but held to the range of the type; not a number gives 0.
template <std::integral T = int>
constexpr T saturatingCast(double value) {
    if (std::isnan(value)) return 0;
    if (value >= static_cast<double>(std::numeric_limits<T>::max())) return std::numeric_limits<T>::max();
    if (value <= static_cast<double>(std::numeric_limits<T>::min())) return std::numeric_limits<T>::min();
    return static_cast<T>(value);
}

}  // namespace engine
