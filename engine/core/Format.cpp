/*
 * Expands printf patterns against a list of typed arguments. formatList copies the plain text and
 * hands each percent sign to takeConversion; print then converts the argument to the type that the
 * letter needs, and printNumber calls snprintf with a pattern rebuilt from the parsed pieces. The
 * caller's pattern itself never reaches snprintf, so its length modifiers cannot disagree with the
 * value passed.
 */
#include "engine/core/Format.h"

#include <algorithm>
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <optional>

#include "engine/core/Log.h"
#include "engine/core/Value.h"

namespace engine {
namespace {

using Kind = FormatArgument::Kind;

constexpr std::string_view kDigits = "0123456789";
constexpr std::string_view kRealLetters = "fFeEgG";
constexpr std::string_view kLetters = "diuxXocsfFeEgG";
/// Bounds the width and the precision that a pattern can ask for.
constexpr int64_t kLargestField = 4096;

locale_t cLocale() {
    static const locale_t locale = newlocale(LC_ALL_MASK, "C", nullptr);
    return locale;
}

/// One "%...d" of a pattern.
struct Conversion {
    // Counted from zero; when empty, the next argument in sequence is used.
    std::optional<size_t> argument;
    std::string flags;
    int width = 0;
    // A negative precision counts as none, both for printf and in printText.
    int precision = -1;
    char letter = 0;
};

std::string_view take(std::string_view& text, std::string_view allowed) {
    const std::string_view taken = text.substr(0, text.find_first_not_of(allowed));
    text.remove_prefix(taken.size());
    return taken;
}

int takeNumber(std::string_view& text) {
    // No digits give 0. An overlong run saturates in parseInteger and is then cut to the limit, so
    // the cast to int cannot overflow.
    return static_cast<int>(std::min(parseInteger(take(text, kDigits)), kLargestField));
}

/// Reads what follows a percent sign, and moves past it when it is a conversion.
std::optional<Conversion> takeConversion(std::string_view& pattern) {
    Conversion conversion;
    std::string_view rest = pattern;
    // Leading digits are a position only if a dollar sign follows: "%2$d" picks index 1. In "%05d"
    // the same digits are a flag and a width, so reading starts over.
    if (const int position = takeNumber(rest); position > 0 && rest.starts_with('$')) {
        conversion.argument = position - 1;
        rest.remove_prefix(1);
    } else {
        rest = pattern;
    }
    conversion.flags = take(rest, "-+ #0");
    conversion.width = takeNumber(rest);
    if (!take(rest, ".").empty()) conversion.precision = takeNumber(rest);
    take(rest, "hlLzjt");
    // On failure `pattern` has not moved, and the caller prints the percent sign as text. That
    // covers "%%" and letters outside the list, such as "%n".
    if (rest.empty() || kLetters.find(rest.front()) == kLetters.npos) return std::nullopt;
    conversion.letter = rest.front();
    pattern = rest.substr(1);
    return conversion;
}

template <class T>
std::string printNumber(const Conversion& conversion, std::string_view length, T number) {
    // Width and precision travel as arguments: "%05.2f" becomes "%0*.*f" with 5 and 2.
    const std::string pattern = "%" + conversion.flags + "*.*" + std::string(length) + conversion.letter;
    // uselocale affects the calling thread alone, and the previous locale must be put back before
    // returning.
    const locale_t previous = uselocale(cLocale());
    // The first call only measures. The second writes the text, with its terminating zero landing
    // on the string's own.
    std::string text(std::snprintf(nullptr, 0, pattern.c_str(), conversion.width, conversion.precision, number), '\0');
    std::snprintf(text.data(), text.size() + 1, pattern.c_str(), conversion.width, conversion.precision, number);
    uselocale(previous);
    return text;
}

// Width and precision count bytes, and padding is always spaces: "%-5.2s" with "abc" gives "ab"
// and three spaces.
std::string printText(const Conversion& conversion, std::string_view text) {
    std::string shown(conversion.precision < 0 ? text : text.substr(0, conversion.precision));
    const std::string padding(std::max(0, conversion.width - static_cast<int>(shown.size())), ' ');
    return conversion.flags.find('-') == std::string::npos ? padding + shown : shown + padding;
}

std::string print(const Conversion& conversion, const FormatArgument& argument) {
    if (argument.kind == Kind::Text) return printText(conversion, argument.text);
    const Value number = argument.kind == Kind::Real ? Value(argument.real) : Value(argument.integer);
    if (kRealLetters.find(conversion.letter) != kRealLetters.npos)
        return printNumber(conversion, "", number.asDouble());

    const long long whole = number.asInt64();
    switch (conversion.letter) {
        case 's': return printText(conversion, number.asString());
        case 'c': return printText(conversion, std::string(1, static_cast<char>(whole)));
        case 'd':
        case 'i': return printNumber(conversion, "ll", whole);
        // A narrow argument is cut to 32 bits first, so an int of -1 prints as ffffffff under "%x"
        // and not as sixteen digits.
        default: return printNumber<unsigned long long>(conversion, "ll", argument.wide ? whole : uint32_t(whole));
    }
}

void complain(std::string_view pattern) {
    // Calls logLine directly, because logError would enter formatList again.
    logLine(LogLevel::Error, kLogTag, "format: the arguments do not fit \"" + std::string(pattern) + '"');
}

}  // namespace

std::string formatList(std::string_view pattern, std::span<const FormatArgument> arguments) {
    std::string result;
    size_t nextArgument = 0;
    std::string_view rest = pattern;
    for (size_t percent; (percent = rest.find('%')) != rest.npos;) {
        result += rest.substr(0, percent);
        const std::string_view start = rest.substr(percent);
        rest = start.substr(1);

        const auto conversion = takeConversion(rest);
        if (!conversion) {
            result += '%';
            if (rest.starts_with('%')) rest.remove_prefix(1);
            continue;
        }
        // An explicit position does not advance the sequence: "%2$s %s" with a and b gives "b a".
        const size_t index = conversion->argument ? *conversion->argument : nextArgument++;
        if (index >= arguments.size()) {
            complain(pattern);
            // Copies the conversion unchanged. With "%5d left", start has 8 characters and rest
            // has 5, so the 3 of "%5d" are kept.
            result += start.substr(0, start.size() - rest.size());
            continue;
        }
        if (arguments[index].kind == Kind::Text && conversion->letter != 's') complain(pattern);
        result += print(*conversion, arguments[index]);
    }
    return result += rest;
}

int64_t parseInteger(std::string_view text) {
    // The copy supplies the terminating zero that strtoll needs; a view may lack one.
    return std::strtoll(std::string(text).c_str(), nullptr, 10);
}

double parseReal(std::string_view text) {
    return strtod_l(std::string(text).c_str(), nullptr, cLocale());
}

}  // namespace engine
