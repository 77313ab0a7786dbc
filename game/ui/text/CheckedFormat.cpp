/*
 * Formats text without ever passing the given format to printf. `formatArguments` copies plain
 * text and hands each percent sign to `parseConversion`; the type of the value then picks a
 * `print` overload, and numbers go through a small format built anew from the parsed parts.
 */
#include "game/ui/text/CheckedFormat.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <optional>

namespace {

constexpr std::string_view kDigits = "0123456789";
constexpr std::string_view kWholeKinds = "diuxXo";
constexpr std::string_view kRealKinds = "feEgG";
// Caps width and precision so that a number fits the 1024 bytes in `printNumber`: the largest
// double has 309 digits, and with a point, a sign and 255 decimals that is 566.
constexpr int kWidestField = 255;

/** One "%..." of a format. */
struct Conversion {
    size_t length = 0;  ///< In the format, the percent sign included.
    int position = 0;   ///< Of the value, from 1; 0 takes the next one.
    std::string_view flags;
    int width = 0;
    // A negative precision passed through "*" counts as none given.
    int precision = -1;
    char kind = 0;
};

bool isOneOf(char letter, std::string_view letters) {
    return letters.find(letter) != std::string_view::npos;
}

std::string_view takeAll(std::string_view& text, std::string_view letters) {
    const std::string_view taken = text.substr(0, text.find_first_not_of(letters));
    text.remove_prefix(taken.size());
    return taken;
}

// Gives 0 where there are no digits, and also where the number is too large for an int, since
// `from_chars` then leaves it untouched.
int takeNumber(std::string_view& text) {
    const std::string_view digits = takeAll(text, kDigits);
    int number = 0;
    std::from_chars(digits.data(), digits.data() + digits.size(), number);
    return std::min(number, kWidestField);
}

/** Reads the conversion that `format` begins with. */
std::optional<Conversion> parseConversion(std::string_view format) {
    Conversion conversion;
    std::string_view rest = format.substr(1);

    std::string_view ahead = rest;
    // Reads ahead on a copy, because digits are a position only if a dollar sign follows. In
    // "%12d" the copy is dropped and 12 is read again as the width.
    if (const int position = takeNumber(ahead); ahead.starts_with('$')) {
        conversion.position = position;
        rest = ahead.substr(1);
    }
    conversion.flags = takeAll(rest, "-+0#");
    conversion.width = takeNumber(rest);
    if (rest.starts_with('.')) {
        rest.remove_prefix(1);
        conversion.precision = takeNumber(rest);
    }
    takeAll(rest, "hlz");  // the value knows its own size

    if (rest.empty()) return std::nullopt;
    conversion.kind = rest.front();
    // `rest` still begins with the kind, hence the 1: for "%05.2f!" that is 7 - 2 + 1 = 6.
    conversion.length = format.size() - rest.size() + 1;
    const bool known =
        conversion.kind == 's' || isOneOf(conversion.kind, kWholeKinds) || isOneOf(conversion.kind, kRealKinds);
    return known ? std::optional(conversion) : std::nullopt;
}

template <class Number>
std::string printNumber(const Conversion& conversion, const std::string& kind, Number number) {
    const std::string format = "%" + std::string(conversion.flags) + "*.*" + kind;
    char text[1024];
    std::snprintf(text, sizeof text, format.c_str(), conversion.width, conversion.precision, number);
    return text;
}

std::string print(const Conversion& conversion, double number) {
    return printNumber(conversion, {isOneOf(conversion.kind, kRealKinds) ? conversion.kind : 'g'}, number);
}

std::string print(const Conversion& conversion, long long number) {
    // A whole number is converted first, as snprintf must get the type its kind expects: 3 with
    // "%.1f" gives "3.0".
    if (isOneOf(conversion.kind, kRealKinds)) return print(conversion, static_cast<double>(number));
    return printNumber(conversion, {'l', 'l', conversion.kind == 's' ? 'd' : conversion.kind}, number);
}

/** A precision is not applied, since it counts bytes and could cut a character. */
std::string print(const Conversion& conversion, std::string_view text) {
    const std::string padding(std::max(0, conversion.width - static_cast<int>(text.size())), ' ');
    return isOneOf('-', conversion.flags) ? std::string(text) + padding : padding + std::string(text);
}

}  // namespace

std::string formatArguments(std::string_view format, std::initializer_list<FormatArgument> arguments) {
    std::string result;
    size_t next = 0;
    for (size_t percent; (percent = format.find('%')) != std::string_view::npos;) {
        result += format.substr(0, percent);
        format.remove_prefix(percent);

        const std::optional<Conversion> conversion = parseConversion(format);
        if (!conversion) {
            result += '%';
            // "%%" also ends up here and becomes one percent sign. After an unknown conversion
            // only the sign is stepped over, and its letters follow as plain text.
            format.remove_prefix(format.starts_with("%%") ? 2 : 1);
            continue;
        }
        // A numbered conversion does not advance the counter: "%2$s %s" with a and b gives "b a".
        const size_t index = conversion->position > 0 ? conversion->position - 1 : next++;
        if (index < arguments.size()) {
            result += std::visit([&](auto value) { return print(*conversion, value); }, arguments.begin()[index].value);
        } else {
            result += format.substr(0, conversion->length);
        }
        format.remove_prefix(conversion->length);
    }
    return result += format;
}
