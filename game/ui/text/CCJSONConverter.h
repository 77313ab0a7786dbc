#pragma once

#include <optional>
#include <string_view>

#include "engine/core/Value.h"

namespace CCJSONConverter {

/// The elements of a JSON text whose top level is an array. Any other text is reported to the server.
std::optional<engine::Array> arrayFrom(std::string_view text);

}  // namespace CCJSONConverter
