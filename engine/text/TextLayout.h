#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class TextAlign { Left, Center, Right };
enum class VerticalAlign { Top, Center, Bottom };

/// The share of the spare room that goes before the text.
constexpr float leadingShare(TextAlign align) {
    return static_cast<float>(align) / 2;
}
constexpr float leadingShare(VerticalAlign align) {
    return static_cast<float>(align) / 2;
}

/// Every byte that is not part of a well-formed character becomes U+FFFD.
std::u32string decodeUtf8(std::string_view text);

/// A stretch of a text that stands on one line.
struct TextLine {
    size_t begin = 0;
    size_t end = 0;
    float width = 0;

    bool operator==(const TextLine&) const = default;
};

enum class LongWords { Split, Overflow };

/// Breaks a text at its line feeds and, when `maxWidth` is above 0, wherever a line would grow wider: after spaces and
/// hyphens, and between Chinese and Japanese characters unless that strands a bracket or a punctuation mark.
/// `advance` gives the width of the character at an index.
std::vector<TextLine> breakLines(std::u32string_view text, float maxWidth, LongWords longWords,
                                 const std::function<float(size_t)>& advance);

float widestLine(const std::vector<TextLine>& lines);

}  // namespace engine
