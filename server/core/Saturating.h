#pragma once

#include <cmath>
#include <concepts>
#include <limits>

namespace server {

// Sums and products of figures from a request, the master data or the stored state: each keeps to the range of its
// type, ending at the largest or the smallest value it holds instead of overflowing. The engine has the same for the
// game; the server is built without the engine, so it keeps its own.

template <std::integral T>
constexpr T saturatingAdd(T a, T b) {
    T sum{};
    if (!__builtin_add_overflow(a, b, &sum)) return sum;
    return b > 0 ? std::numeric_limits<T>::max() : std::numeric_limits<T>::min();
}

template <std::integral T>
constexpr T saturatingMultiply(T a, T b) {
    T product{};
    if (!__builtin_mul_overflow(a, b, &product)) return product;
    return (a < 0) == (b < 0) ? std::numeric_limits<T>::max() : std::numeric_limits<T>::min();
}

/// A real number cut to an int, as a cast does, but held to its range; not a number gives 0.
constexpr int saturatingCast(double value) {
    if (std::isnan(value)) return 0;
    if (value >= std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
    if (value <= std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
    return static_cast<int>(value);
}

}  // namespace server
