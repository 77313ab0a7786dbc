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

/// Runs a program found on the path, without a shell, to its end. `environment` ("NAME=value" each) is added to this
/// process's own, replacing a variable of the same name; several threads may run programs at once.
ProgramResult runProgram(const std::vector<std::string>& command, const std::vector<std::string>& environment = {});

}  // namespace support
