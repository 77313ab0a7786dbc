#pragma once

#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>

namespace engine {

/// One argument of `format`, with its real type.
struct FormatArgument {
    enum class Kind { Integer, Real, Text };

    template <class T>
    requires(std::is_integral_v<T> || std::is_enum_v<T>) FormatArgument(T number)
        : kind(Kind::Integer), integer(static_cast<int64_t>(number)), wide(sizeof(T) > 4) {}
    FormatArgument(double number) : kind(Kind::Real), real(number) {}
    FormatArgument(const char* characters) : kind(Kind::Text), text(characters ? characters : "") {}
    FormatArgument(const std::string& characters) : kind(Kind::Text), text(characters) {}
    FormatArgument(std::string_view characters) : kind(Kind::Text), text(characters) {}

    Kind kind;
    int64_t integer = 0;
    bool wide = false;
    double real = 0;
    std::string_view text;
};

std::string formatList(std::string_view pattern, std::span<const FormatArgument> arguments);

/// printf in the C locale that is safe with patterns from files: it takes `std::string` for "%s", ignores length
/// modifiers, understands "%2$d", and logs an error where an argument is missing or is a text in place of a number.
template <class... Args>
std::string format(std::string_view pattern, const Args&... args) {
    const std::initializer_list<FormatArgument> arguments{FormatArgument(args)...};
    return formatList(pattern, {arguments.begin(), arguments.size()});
}

/// The number that a text begins with after white space, in the C locale; 0 when there is none.
int64_t parseInteger(std::string_view text);
double parseReal(std::string_view text);

}  // namespace engine
