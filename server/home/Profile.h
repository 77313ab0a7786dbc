#pragma once

#include <string>

#include "server/core/Request.h"

namespace server {

constexpr size_t longestName = 10;
/// Ten characters of UTF-8 take at most this many bytes.
constexpr size_t longestNameBytes = 4 * longestName;

/// Refuses a name that is empty, is not well-formed UTF-8, or is longer than ten characters.
void rename(Player& player, const std::string& name);

void addProfileRoutes(Routes& routes);

}  // namespace server
