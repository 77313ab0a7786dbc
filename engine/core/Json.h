#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Value.h"

namespace engine {

/// Nothing when the text is not JSON.
std::optional<Value> parseJson(std::string_view text);
/// Without white space, entries in their order. Objects of the engine are written as null.
std::string toJson(const Value& value);

}  // namespace engine
