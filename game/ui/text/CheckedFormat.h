#pragma once

#include <concepts>
#include <initializer_list>
#include <string>
#include <string_view>
#include <variant>

/** One value for formatChecked: a whole number, a real number or a text that outlives the call. */
struct FormatArgument {
    template <std::integral T>
    FormatArgument(T number) : value(static_cast<long long>(number)) {}
    FormatArgument(double number) : value(number) {}
    FormatArgument(const char* text) : value(std::string_view(text ? text : "")) {}
    FormatArgument(std::string_view text) : value(text) {}
    FormatArgument(const std::string& text) : value(std::string_view(text)) {}

    std::variant<long long, double, std::string_view> value;
};

std::string formatArguments(std::string_view format, std::initializer_list<FormatArgument> arguments);

/**
 * printf for formats that come from a file or a peer. It knows flags, width and precision, and "%2$d" for a translation
 * that needs another order. A value that does not suit its conversion is written in its own plain form; a conversion
 * that is unknown or has no value stays in the result as it stands.
 */
template <class... Arguments>
std::string formatChecked(std::string_view format, const Arguments&... arguments) {
    return formatArguments(format, {FormatArgument(arguments)...});
}
