#pragma once

#include <string>
#include <string_view>

// The text functions that no screen uses.
namespace StringUtil {

bool endsWith(std::string_view text, char last);
/// Minutes and seconds of at least two digits each: 125 gives "02:05".
std::string convertSecToTime(int seconds);

}  // namespace StringUtil
