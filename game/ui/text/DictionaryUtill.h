#pragma once

#include <string>
#include <string_view>

#include "engine/core/Value.h"

/// Typed entries of a dictionary, whether they came as texts or as numbers. A missing entry reads as 0 or as empty.
namespace DictionaryUtill {

inline int parseInt(const engine::Dictionary& dictionary, std::string_view key) {
    return dictionary[key].asInt();
}

inline unsigned parseUInt(const engine::Dictionary& dictionary, std::string_view key) {
    return static_cast<unsigned>(dictionary[key].asInt64());
}

inline float parseFloat(const engine::Dictionary& dictionary, std::string_view key) {
    return dictionary[key].asFloat();
}

inline std::string parseStr(const engine::Dictionary& dictionary, std::string_view key) {
    return dictionary[key].asString();
}

/// False for nothing, 0, "", "0" and "false".
inline bool parseBool(const engine::Dictionary& dictionary, std::string_view key) {
    return dictionary[key].asBool();
}

}  // namespace DictionaryUtill
