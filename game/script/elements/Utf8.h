#pragma once

#include <string_view>

namespace SPlayer {

/// The number of characters. One that the end of the text cuts off still counts.
int utf8length(std::string_view text);
/// The byte offset just after the n-th character; the text's length for 0, and for more than it has.
size_t utf8posOfIndex(std::string_view text, int count);

}  // namespace SPlayer
