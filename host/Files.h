#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace host {

/// Empty when the file cannot be read.
std::string readFile(const std::filesystem::path& path);

/// What a lost power may do to a file just written.
enum class Durability {
    Synced,  ///< nothing: the file is on the disk before it takes the old one's place
    Cached,  ///< leave it empty, for a copy of something that can be fetched again
};

/// Writes an owner-only file whole or not at all, making its parent folders.
bool writeFile(const std::filesystem::path& path, std::string_view content, Durability durability = Durability::Synced);

/// `count` unpredictable bytes.
std::string randomBytes(std::size_t count);
std::string toHex(std::string_view bytes);
/// Empty when `hex` is not pairs of hexadecimal digits.
std::string fromHex(const std::string& hex);

}  // namespace host
