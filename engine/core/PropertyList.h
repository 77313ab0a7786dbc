#pragma once

#include <string>
#include <string_view>

#include "engine/core/Value.h"

namespace engine {

/// The root of an XML property list; null when the text is none. Dates and data stay texts.
Value parsePropertyList(std::string_view xml);
std::string toPropertyList(const Value& root);

}  // namespace engine
