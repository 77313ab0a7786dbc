/*
 * Breaks a time into UTC fields and formats them, whatever the time zone of the machine.
 */
#include "server/core/Calendar.h"

#include <ctime>

namespace server {

std::string formatTime(Time time, const char* format) {
    const std::time_t seconds = time;
    std::tm fields{};
    gmtime_r(&seconds, &fields);
    char text[64];
    // The length comes from strftime, which returns 0 when the result does not fit into 64 bytes
    // with its terminator. The string is then empty.
    return {text, std::strftime(text, sizeof text, format, &fields)};
}

}  // namespace server
