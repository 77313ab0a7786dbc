/*
 * Walks UTF-8 text by its lead bytes alone, without checking the bytes that follow.
 */
#include "game/script/elements/Utf8.h"

#include <algorithm>
#include <bit>

namespace SPlayer {
namespace {

size_t endOfCharacter(std::string_view text, size_t start) {
    // The leading one bits give the length: 0xE3 has three, so three bytes. ASCII has none, and
    // the minimum of 1 keeps the callers' loops moving.
    const int bytes = std::max(std::countl_one(static_cast<unsigned char>(text[start])), 1);
    return std::min(start + bytes, text.size());
}

}  // namespace

int utf8length(std::string_view text) {
    int count = 0;
    for (size_t at = 0; at < text.size(); at = endOfCharacter(text, at)) ++count;
    return count;
}

size_t utf8posOfIndex(std::string_view text, int count) {
    if (count <= 0) return text.size();
    size_t at = 0;
    for (; count > 0 && at < text.size(); --count) at = endOfCharacter(text, at);
    return at;
}

}  // namespace SPlayer
