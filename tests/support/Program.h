#pragma once

#include <string>
#include <vector>

namespace support {

struct ProgramResult {
    /// The exit code; -1 after a signal.
    int status;
    /// Standard output and standard error together.
    std::string output;
};

/// Runs a program found on the path, without a shell, to its end.
ProgramResult runProgram(const std::vector<std::string>& command);

}  // namespace support
