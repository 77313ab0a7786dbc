/*
 * Passes each line to one replaceable sink under a lock that also guards its replacement.
 */
#include "engine/core/Log.h"

#include <cstdio>
#include <mutex>
#include <string>

namespace engine {
namespace {

void printProblems(LogLevel level, const char* tag, const char* line) {
    if (level >= LogLevel::Warning) std::fprintf(stderr, "%s: %s\n", tag, line);
}

// Recursive, so that a sink may log or change the sink on its own thread without a deadlock.
std::recursive_mutex sinkMutex;
LogSink currentSink = printProblems;

}  // namespace

void setLogSink(LogSink sink) {
    const std::lock_guard lock(sinkMutex);
    currentSink = sink ? sink : printProblems;
}

void logLine(LogLevel level, std::string_view tag, std::string_view line) {
    const std::lock_guard lock(sinkMutex);
    // These copies add terminating zeros and die after the call, so a sink must copy what it
    // keeps.
    currentSink(level, std::string(tag).c_str(), std::string(line).c_str());
}

void logMissing(std::string_view kind, std::string_view name) {
    logWarning("%s%s \"%s\"", kMissingContent, kind, name);
}

}  // namespace engine
