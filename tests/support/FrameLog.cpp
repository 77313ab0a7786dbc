/*
 * Appends tagged text lines to a log file through a raw descriptor, which is opened on first use
 * and kept for the rest of the process; without a file, notes do nothing.
 */
#include "tests/support/FrameLog.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdlib>

#include "engine/core/Format.h"

namespace support::frames {
namespace {

int file() {
    static const int descriptor = [] {
        const char* path = std::getenv("ZARKENFALL_FRAME_LOG");
        // An unset or empty variable gives -1, as a failed open does, so either one just switches
        // recording off.
        return path && *path ? ::open(path, O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644) : -1;
    }();
    return descriptor;
}

void append(const std::string& line) {
    if (file() < 0) return;
    // One write each, so that a life killed in mid-journey leaves whole lines.
    [[maybe_unused]] const ssize_t written = ::write(file(), line.data(), line.size());
}

}  // namespace

bool recording() {
    return file() >= 0;
}

void note(double workMilliseconds, double finishMilliseconds) {
    append(engine::format("F %.3f %.3f\n", workMilliseconds, finishMilliseconds));
}

void mark(const std::string& picture) {
    append("P " + picture + "\n");
}

void life() {
    append("L\n");
}

}  // namespace support::frames
