#pragma once

#include <string>
#include <string_view>

namespace host {

/// Bytes that are not UTF-8 become U+FFFD, as when Java decodes them.
std::u16string toUtf16(std::string_view utf8);
/// A surrogate without its partner becomes U+FFFD.
std::string toUtf8(std::u16string_view units);

}  // namespace host
