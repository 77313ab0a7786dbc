#pragma once

#include <optional>
#include <string_view>

#include "engine/core/Value.h"

namespace CCJSONConverter {

/// The elements of a JSON text whose top level is an array. Any other text is reported to the server.
std::optional<engine::Array> arrayFrom(std::string_view text);
/// The same without the report, for any thread; the rendering thread reports a failure with `reportWrongFormat`.
std::optional<engine::Array> quietArrayFrom(std::string_view text);
void reportWrongFormat(std::string_view text);

}  // namespace CCJSONConverter
