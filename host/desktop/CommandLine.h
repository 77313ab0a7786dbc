#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "host/Activity.h"

namespace host {

/// What the program was asked to do.
struct Command {
    /// Without a server URL the program starts its own server.
    Activity::Options activity;
    std::optional<long> frames;
    std::filesystem::path screenshot;
    /// A developer scene to open in place of the title; empty for the game as shipped.
    std::string scene;
};

/// Prints the help and answers nothing when that is what was asked for. A bad option throws a line for the user.
std::optional<Command> parseCommandLine(int argc, const char* const* argv);

}  // namespace host
