#pragma once

#include <cstdint>
#include <string>

namespace server {

/// Seconds since 1970. The server's days begin at midnight UTC.
using Time = std::int64_t;

inline constexpr Time secondsPerDay = Time{24} * 60 * 60;

inline int dayOf(Time time) {
    return static_cast<int>(time / secondsPerDay);
}

/// `time` in UTC, in a format of strftime.
std::string formatTime(Time time, const char* format);

}  // namespace server
