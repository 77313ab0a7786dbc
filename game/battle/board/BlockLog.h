#pragma once

#include <string>

#include "engine/core/Value.h"

/// The shoot log as a member of the battle save: `"name":[...],`.
std::string BlockLogToString(const engine::Array& log, const std::string& name);
/// Reads the JSON array of that member; empty when it is unreadable.
engine::Array StringToBlockLog(const std::string& text);
