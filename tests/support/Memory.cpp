#include "tests/support/Memory.h"

#include <fstream>
#include <string>

namespace support {
namespace {

/// A line of /proc/self/status, such as "VmRSS", in bytes.
int64_t statusBytes(const std::string& field) {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with(field + ":")) return int64_t{std::stol(line.substr(field.size() + 1))} * 1024;
    }
    return -1;
}

}  // namespace

int64_t peakMemoryGrowth() {
    static int64_t mark = statusBytes("VmRSS");
    const int64_t growth = statusBytes("VmHWM") - mark;
    // Lowers the peak to what the process holds now.
    std::ofstream("/proc/self/clear_refs") << "5";
    mark = statusBytes("VmRSS");
    return growth;
}

}  // namespace support
