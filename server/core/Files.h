#pragma once

#include <optional>
#include <string>

namespace server {

/// The bytes of a regular file.
std::optional<std::string> readFile(const std::string& path);

/// The bytes of the file that `name` names inside `folder`. Nothing for a name or link that leads out of it.
std::optional<std::string> readFileInside(const std::string& folder, const std::string& name);

}  // namespace server
