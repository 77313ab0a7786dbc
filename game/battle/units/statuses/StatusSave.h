#pragma once

#include <string>
#include <vector>

#include "game/battle/units/statuses/StatusList.h"

// A status list reaches the battle save in two steps. The holder turns it into an array with one dictionary of texts
// for each status, and the battle model turns the array into text.

engine::Array UnitStatusFromCCArray(const StatusList& list);
NewStatuses UnitStatusToCCArray(const engine::Array& saved);

/// `"name":[{"key":"value"},{"key":"value"}],`
std::string UnitStatusToString(const std::string& name, const engine::Array& saved);
/// Takes the list alone, from its opening to its closing bracket.
engine::Array UnitStatusFromString(const std::string& text);

/// Empty pieces are kept, so n separators give n + 1 pieces.
std::vector<std::string> CCSplit(const std::string& text, char separator);
