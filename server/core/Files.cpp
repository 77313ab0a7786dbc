/*
 * Reads whole files as bytes and gives nothing when that fails. `readFileInside` first resolves
 * the name to a real path, checks that it lies under the folder and then hands it to `readFile`.
 */
#include "server/core/Files.h"

#include <filesystem>
#include <fstream>
#include <sstream>

namespace fs = std::filesystem;

namespace server {

std::optional<std::string> readFile(const std::string& path) {
    std::error_code error;
    // The error code keeps a missing path from throwing, and a directory ends here too.
    if (!fs::is_regular_file(path, error)) return std::nullopt;
    std::ifstream file(path, std::ios::binary);
    if (!file) return std::nullopt;
    std::ostringstream bytes;
    bytes << file.rdbuf();
    return std::move(bytes).str();
}

std::optional<std::string> readFileInside(const std::string& folder, const std::string& name) {
    // System calls end a path at a zero byte, so the file opened could differ from the name given.
    if (name.find('\0') != std::string::npos) return std::nullopt;
    std::error_code error;
    const fs::path root = fs::canonical(folder, error);
    if (error) return std::nullopt;
    // Resolves links and ".." before the comparison, and fails for a file that does not exist.
    const fs::path file = fs::canonical(root / name, error);
    // Joining with an empty name ends the prefix in a separator. Without it, a folder /data/web
    // would also match /data/webold/a.
    if (error || !file.string().starts_with((root / "").string())) return std::nullopt;
    return readFile(file);
}

}  // namespace server
