#pragma once

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>

/// A `java.lang.Long`, or null.
struct BoxedLong {
    std::optional<int64_t> value;
};

/// A `java.lang.Boolean`.
struct BoxedBoolean {
    bool value;
};

using JavaArgument =
    std::variant<bool, int, float, std::string_view, std::span<const std::string>, BoxedLong, BoxedBoolean>;

/// The static methods of a Java class. A method's signature follows from the arguments and the result, and it is looked
/// up anew for every call, on any thread. A method that is missing is logged; one that throws counts as missing.
class JavaClass {
public:
    using Arguments = std::initializer_list<JavaArgument>;

    explicit constexpr JavaClass(const char* path) : path_(path) {}

    void call(const char* method, Arguments arguments = {}) const;
    /// `Result` is `bool`, `int`, `int64_t` or `std::string`. Nothing when the method is missing.
    template <class Result>
    std::optional<Result> get(const char* method, Arguments arguments = {}) const;
    /// Empty when the method is missing.
    std::string getText(const char* method, Arguments arguments = {}) const;
    /// Whether `getText` would find a method of this name without arguments.
    bool hasTextGetter(const char* method) const;

private:
    const char* path_;
};

namespace java {
inline constexpr JavaClass activity("jp/orvane/Zarkenfall/Zarkenfall");
inline constexpr JavaClass googlePlus("jp/orvane/Zarkenfall/GooglePlusManager");
}  // namespace java
