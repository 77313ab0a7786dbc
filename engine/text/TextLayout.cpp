/*
 * Decodes UTF-8 into code points and cuts the result into lines. For each line `breakLines` asks
 * `findBreak` how far it may run, drops the spaces at a wrap and measures what is left. Widths
 * come from the caller's `advance`, so nothing here depends on a font. The positions in a
 * `TextLine` count decoded characters, not bytes.
 */
#include "engine/text/TextLayout.h"

#include <algorithm>
#include <bit>
#include <cstdint>

namespace engine {
namespace {

constexpr char32_t kReplacement = 0xfffd;
/// Closing brackets and punctuation, small kana, the long vowel and iteration marks, in full and half width.
constexpr std::u32string_view kNeverFirst =
    U",.!?:;)]}%”’％、。，．・：；！？）］｝」』】〉》〕〗〙〟…‥‼⁇⁈⁉"
    U"ー～〜々〻ゝゞヽヾぁぃぅぇぉっゃゅょゎゕゖァィゥェォッャュョヮヵヶ"
    U"｡｣､･ｰｧｨｩｪｫｬｭｮｯ";
constexpr std::u32string_view kNeverLast = U"([{（［｛「『【〈《〔〖〘〝“‘｢";
/// Japanese sets a full-width space between sentences; like a space, it never begins a line that wraps.
constexpr char32_t kIdeographicSpace = 0x3000;

bool isSpace(char32_t character) {
    return character == ' ' || character == kIdeographicSpace;
}

/// Scripts that are written without spaces. Korean has them, and wraps by words.
bool breaksAnywhere(char32_t character) {
    return (character >= 0x2e80 && character <= 0x9fff) || (character >= 0xf900 && character <= 0xfaff) ||
           (character >= 0xff00 && character <= 0xffef) || character >= 0x20000;
}

// The bans come first and override the rest. A space is refused as `after`, so a run of spaces
// stays with the line before it. A hyphen lets "well-known" break but keeps "2-3" whole.
bool canBreakBetween(char32_t before, char32_t after) {
    if (isSpace(after) || kNeverFirst.find(after) != std::u32string_view::npos) return false;
    if (kNeverLast.find(before) != std::u32string_view::npos) return false;
    if (before == '-') return after < '0' || after > '9';
    return isSpace(before) || breaksAnywhere(before) || breaksAnywhere(after);
}

/// Where the line that starts at `begin` has to end, and the next one starts.
size_t findBreak(std::u32string_view text, size_t begin, float maxWidth, LongWords longWords,
                 const std::function<float(size_t)>& advance) {
    float width = 0;
    size_t lastChance = begin;
    size_t index = begin;
    for (; index < text.size() && text[index] != '\n'; ++index) {
        if (maxWidth <= 0) continue;
        // With characters 10 wide and a limit of 35, "ab cd" notes a chance at index 3, reaches
        // width 40 there and breaks before the "c".
        if (index > begin && canBreakBetween(text[index - 1], text[index])) lastChance = index;
        width += advance(index);
        // Spaces may hang over the edge, since `breakLines` trims them. The first character is
        // accepted however wide it is; otherwise the line would be empty and the caller would
        // never advance.
        if (width <= maxWidth || isSpace(text[index]) || index == begin) continue;
        if (lastChance > begin) return lastChance;
        // With `Overflow` the scan goes on, and a word that is too long runs to the next permitted
        // break.
        if (longWords == LongWords::Split) return index;
    }
    return index;
}

}  // namespace

std::u32string decodeUtf8(std::string_view text) {
    // The smallest code point that needs each length in bytes. Anything below it is an overlong
    // form and is rejected.
    constexpr char32_t kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};
    std::u32string decoded;
    while (!text.empty()) {
        const auto lead = static_cast<uint8_t>(text.front());
        // The leading ones give the length: none for ASCII, two to four for a longer character. A
        // single one marks a continuation byte, which cannot come first.
        const size_t ones = std::countl_one(lead);
        const size_t length = std::max<size_t>(ones, 1);
        char32_t character = lead & (0x7f >> ones);
        bool sound = ones != 1 && ones <= 4 && length <= text.size();
        for (size_t i = 1; sound && i < length; ++i) {
            sound = (text[i] & 0xc0) == 0x80;
            character = character << 6 | (text[i] & 0x3f);
        }
        sound = sound && character >= kSmallest[length] && character <= 0x10ffff;
        decoded += sound ? character : kReplacement;
        // After a fault one byte is skipped, so a cut-off lead byte followed by "A" gives U+FFFD
        // and then "A".
        text.remove_prefix(sound ? length : 1);
    }
    return decoded;
}

std::vector<TextLine> breakLines(std::u32string_view text, float maxWidth, LongWords longWords,
                                 const std::function<float(size_t)>& advance) {
    std::vector<TextLine> lines;
    for (size_t begin = 0; begin < text.size();) {
        const size_t next = findBreak(text, begin, maxWidth, longWords, advance);
        // Trailing spaces are trimmed at a wrap; before a line feed or at the end of the text they
        // stay and count towards the width.
        const bool wrapped = next < text.size() && text[next] != '\n';
        TextLine line{begin, next};
        while (wrapped && line.end > begin && isSpace(text[line.end - 1])) --line.end;
        for (size_t index = begin; index < line.end; ++index) line.width += advance(index);
        lines.push_back(line);
        // A line feed is stepped over, a wrap is not. "a\n\nb" gives three lines, "a\n" one, and
        // an empty text none.
        begin = wrapped ? next : next + 1;
    }
    return lines;
}

float widestLine(const std::vector<TextLine>& lines) {
    float widest = 0;
    for (const TextLine& line : lines) widest = std::max(widest, line.width);
    return widest;
}

}  // namespace engine
