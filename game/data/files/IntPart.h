#pragma once

#include <cmath>
#include <limits>
#include <optional>

/// The whole-number part of a number that came from outside (a reply, a file list, a stored setting), when an int holds
/// it; nothing when it is too large, too small or not a number. So a revision or an id is never rounded or wrapped.
inline std::optional<int> intPartOf(double number) {
    const double whole = std::trunc(number);
    // NaN fails both comparisons.
    if (!(whole >= std::numeric_limits<int>::min() && whole <= std::numeric_limits<int>::max())) return std::nullopt;
    return static_cast<int>(whole);
}
