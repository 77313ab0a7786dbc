#pragma once

#include <string>

#include "game/app/NativeEntries.h"
#include "host/jvm/JavaThread.h"
#include "host/jvm/JavaVm.h"
#include "host/services/Simulator.h"

#define RENDERER_NATIVE(name) Java_jp_orvane_engine_Renderer_##name
#define ACTIVITY_NATIVE(name) Java_jp_orvane_Zarkenfall_Zarkenfall_##name
#define GOOGLE_PLUS_NATIVE(name) Java_jp_orvane_Zarkenfall_GooglePlusManager_##name

namespace host {

inline constexpr char kActivityClass[] = "jp/orvane/Zarkenfall/Zarkenfall";
inline constexpr char kGooglePlusClass[] = "jp/orvane/Zarkenfall/GooglePlusManager";

/// What every service is made with.
struct JavaSide {
    JavaVm& vm;
    JavaThread& thread;
    Simulator& simulator;
};

namespace detail {
inline JavaString toJava(const std::string& text) {
    return JavaString(text);
}
template <class Number>
requires std::is_arithmetic_v<Number> Number toJava(Number number) {
    return number;
}
}  // namespace detail

/// Calls one of the library's native methods, passing texts as Java strings.
template <class Result, class... Parameters, class... Arguments>
Result callNative(Result (*entry)(JNIEnv*, jclass, Parameters...), const Arguments&... arguments) {
    return entry(JavaVm::env(), nullptr, detail::toJava(arguments)...);
}

/// The same call, to be made later.
template <class Entry, class... Arguments>
std::function<void()> nativeCall(Entry entry, Arguments... arguments) {
    return [=] { callNative(entry, arguments...); };
}

}  // namespace host
