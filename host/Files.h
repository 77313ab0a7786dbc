#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace host {

/// Empty when the file cannot be read.
std::string readFile(const std::filesystem::path& path);

/// Writes an owner-only file whole or not at all, making its parent folders.
bool writeFile(const std::filesystem::path& path, std::string_view content);

/// `count` unpredictable bytes.
std::string randomBytes(std::size_t count);
std::string toHex(std::string_view bytes);
/// Empty when `hex` is not pairs of hexadecimal digits.
std::string fromHex(const std::string& hex);

}  // namespace host
