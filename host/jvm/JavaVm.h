#pragma once

#include <jni.h>

#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace host {

/// A Java value as the host sees it. Texts are UTF-8; null and void are `std::monostate`.
using JavaValue =
    std::variant<std::monostate, bool, std::int32_t, std::int64_t, float, std::string, std::vector<std::string>>;

/// One call that the library made to a static method.
struct JavaCall {
    std::string method;
    std::vector<JavaValue> arguments;

    const std::string& text(std::size_t index) const { return std::get<std::string>(arguments.at(index)); }
};

/// The JNI descriptor of each C++ type that a static method may take or return. An optional is a boxed number.
template <class T>
inline constexpr const char* javaDescriptor = nullptr;
template <>
inline constexpr const char* javaDescriptor<void> = "V";
template <>
inline constexpr const char* javaDescriptor<bool> = "Z";
template <>
inline constexpr const char* javaDescriptor<std::int32_t> = "I";
template <>
inline constexpr const char* javaDescriptor<std::int64_t> = "J";
template <>
inline constexpr const char* javaDescriptor<float> = "F";
template <>
inline constexpr const char* javaDescriptor<std::string> = "Ljava/lang/String;";
template <>
inline constexpr const char* javaDescriptor<std::vector<std::string>> = "[Ljava/lang/String;";
template <>
inline constexpr const char* javaDescriptor<std::optional<std::int64_t>> = "Ljava/lang/Long;";
template <>
inline constexpr const char* javaDescriptor<std::optional<bool>> = "Ljava/lang/Boolean;";

/// A `JavaVM` and `JNIEnv` whose static methods are C++ functions. It has the JNI functions that the library uses;
/// any other one, or a misuse that a real VM would reject, ends the process with a message. One exists at a time.
class JavaVm {
public:
    JavaVm();
    ~JavaVm();
    JavaVm(const JavaVm&) = delete;
    JavaVm& operator=(const JavaVm&) = delete;

    static JavaVM* vm();
    /// Valid on every thread.
    static JNIEnv* env();

    /// Offers `body` as a static method. Its JNI signature follows from its C++ one.
    template <class Body>
    void define(const std::string& className, const std::string& name, Body body) {
        defineTyped(className, name, std::function(std::move(body)));
    }
    /// From now on the look-up of every method of this name fails.
    void undefine(const std::string& name);

    /// `observer` sees every call before it runs, on the caller's thread.
    void observeCalls(std::function<void(const JavaCall&)> observer) { observer_ = std::move(observer); }

    /// Local references that were handed out and not deleted.
    static int liveReferences();

private:
    friend struct JniFunctions;

    struct Method {
        std::string name;
        std::string signature;
        std::function<JavaValue(std::span<const JavaValue>)> body;
        bool defined = true;
    };

    template <class T>
    static T unpack(const JavaValue& value) {
        if constexpr (requires(T boxed) { boxed.has_value(); }) {
            const auto* number = std::get_if<typename T::value_type>(&value);
            return number ? T(*number) : T();
        } else {
            return std::holds_alternative<std::monostate>(value) ? T() : std::get<T>(value);
        }
    }

    template <class Result, class... Arguments>
    void defineTyped(const std::string& className, const std::string& name, std::function<Result(Arguments...)> body) {
        const std::string signature =
            (std::string("(") + ... + javaDescriptor<std::decay_t<Arguments>>)+")" + javaDescriptor<Result>;
        auto call = [body]<std::size_t... I>([[maybe_unused]] std::span<const JavaValue> values,
                                             std::index_sequence<I...>)
                        ->JavaValue {
            if constexpr (std::is_void_v<Result>) {
                body(unpack<std::decay_t<Arguments>>(values[I])...);
                return {};
            } else {
                return body(unpack<std::decay_t<Arguments>>(values[I])...);
            }
        };
        add(className,
            {name, signature, [call](auto values) { return call(values, std::index_sequence_for<Arguments...>()); }});
    }

    void add(const std::string& className, Method method);

    std::mutex mutex_;
    /// By class, then by name and signature. Method ids point in here, so an entry is never erased.
    std::map<std::string, std::map<std::string, Method>> classes_;
    std::function<void(const JavaCall&)> observer_;
};

/// A Java string that lasts for one call into the library.
class JavaString {
public:
    explicit JavaString(const std::string& utf8);
    /// Takes over the reference that a native method returned.
    explicit JavaString(jstring reference) : reference_(reference) {}
    ~JavaString();
    JavaString(const JavaString&) = delete;
    JavaString& operator=(const JavaString&) = delete;

    operator jstring() const { return reference_; }
    std::string text() const;

private:
    jstring reference_;
};

}  // namespace host
