#pragma once

#include <string>
#include <vector>

/// Standard Base64 with padding.
namespace algorithm {

/// Always succeeds.
bool encode_base64(const std::vector<unsigned char>& bytes, std::string& out);

/// Decodes up to the first group that holds padding. False, with `out` untouched, for malformed text.
bool decode_base64(const std::string& in, std::vector<unsigned char>& out);

}  // namespace algorithm
