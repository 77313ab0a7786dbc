#pragma once

#include <string_view>

#include "engine/core/Format.h"

namespace engine {

enum class LogLevel { Debug, Info, Warning, Error };

/// Receives every line, on the thread that logs it and never two at once.
using LogSink = void (*)(LogLevel level, const char* tag, const char* line);

inline constexpr std::string_view kLogTag = "Zarkenfall";
/// Every line of `logMissing` begins with this.
inline constexpr std::string_view kMissingContent = "missing content: ";

/// Null restores the default, which prints warnings and errors on the standard error stream.
void setLogSink(LogSink sink);
void logLine(LogLevel level, std::string_view tag, std::string_view line);
/// Reports content that could not be loaded: `logMissing("texture", path)`, `logMissing("text", key)`.
void logMissing(std::string_view kind, std::string_view name);

template <class... Args>
void logDebug(std::string_view pattern, const Args&... args) {
    logLine(LogLevel::Debug, kLogTag, engine::format(pattern, args...));
}

template <class... Args>
void logWarning(std::string_view pattern, const Args&... args) {
    logLine(LogLevel::Warning, kLogTag, engine::format(pattern, args...));
}

template <class... Args>
void logError(std::string_view pattern, const Args&... args) {
    logLine(LogLevel::Error, kLogTag, engine::format(pattern, args...));
}

}  // namespace engine
