/*
 * Resolves names to paths, reads whole files and hands writes to FileWriter. Lookups and reads go
 * through locate, which tries the search paths in order and then the package itself, and which
 * also finds files still waiting in the write queue. mutex_ guards the folder settings and is not
 * recursive; locate takes it itself, so its callers must not hold it.
 */
#include "engine/files/FileUtils.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "engine/core/Immortal.h"
#include "engine/core/Log.h"
#include "engine/core/PropertyList.h"
#include "engine/files/FileWriter.h"
#include "engine/files/WriteQueue.h"

namespace engine {
namespace {

std::string asFolder(std::string_view path) {
    std::string folder(path);
    // The slash lets callers join folder and name directly. An empty folder stays empty, since a
    // lone slash would point at the root of the file system.
    if (!folder.empty() && !folder.ends_with('/')) folder += '/';
    return folder;
}

bool isAbsolute(std::string_view path) {
    return path.starts_with('/');
}

/// A file that is still queued to be written counts as there.
bool isFile(const std::string& path) {
    struct stat status;
    return (stat(path.c_str(), &status) == 0 && S_ISREG(status.st_mode)) || queuedBytes(path);
}

}  // namespace

void FileUtils::setPackagePath(std::string_view folder) {
    // Absolute, so that a full path can be looked up again.
    std::error_code ignored;
    const std::lock_guard lock(mutex_);
    // With a relative folder, a path returned by locate would get the prefix twice when looked up
    // again: assets/a.png would become assets/assets/a.png.
    packagePath_ = asFolder(std::filesystem::absolute(folder, ignored).string());
}

std::string FileUtils::getPackagePath() const {
    const std::lock_guard lock(mutex_);
    return packagePath_;
}

void FileUtils::setWritablePath(std::string_view folder) {
    std::error_code ignored;
    const std::lock_guard lock(mutex_);
    writablePath_ = asFolder(std::filesystem::absolute(folder, ignored).string());
}

std::string FileUtils::getWritablePath() const {
    const std::lock_guard lock(mutex_);
    return writablePath_;
}

std::vector<std::string> FileUtils::getSearchPaths() const {
    const std::lock_guard lock(mutex_);
    return searchPaths_;
}

void FileUtils::setSearchPaths(const std::vector<std::string>& folders) {
    const std::lock_guard lock(mutex_);
    searchPaths_.clear();
    for (const auto& folder : folders) searchPaths_.push_back(asFolder(folder));
}

void FileUtils::addSearchPath(std::string_view folder) {
    const std::lock_guard lock(mutex_);
    std::string path = asFolder(folder);
    if (std::ranges::find(searchPaths_, path) == searchPaths_.end()) searchPaths_.push_back(std::move(path));
}

std::optional<std::string> FileUtils::locate(const std::string& name) const {
    if (isAbsolute(name)) return isFile(name) ? std::optional(name) : std::nullopt;
    const std::lock_guard lock(mutex_);
    for (const auto& folder : searchPaths_) {
        // With the package in /app/ and a search path of hd/, a.png is tried as /app/hd/a.png here
        // and as /app/a.png after the loop.
        const std::string path = (isAbsolute(folder) ? folder : packagePath_ + folder) + name;
        // mutex_ is held during this check, so queuedBytes, which isFile calls, must not call back
        // into a method that locks it.
        if (isFile(path)) return path;
    }
    const std::string packaged = packagePath_ + name;
    return isFile(packaged) ? std::optional(packaged) : std::nullopt;
}

std::string FileUtils::fullPath(const std::string& name) const {
    return locate(name).value_or(name);
}

bool FileUtils::exists(const std::string& name) const {
    return locate(name).has_value();
}

std::optional<std::string> FileUtils::read(const std::string& name) const {
    const auto path = locate(name);
    if (!path) return std::nullopt;
    // Queued bytes come first, because the disk may still hold the older content or no file at
    // all.
    if (auto queued = queuedBytes(*path)) return queued;
    std::ifstream file(*path, std::ios::binary | std::ios::ate);
    if (!file) return std::nullopt;
    // The stream was opened at its end, so tellg gives the size. An empty file yields an empty
    // string, not nullopt.
    std::string bytes(static_cast<size_t>(file.tellg()), '\0');
    if (!file.seekg(0).read(bytes.data(), std::ssize(bytes))) return std::nullopt;
    return bytes;
}

Value FileUtils::readPropertyList(const std::string& name) const {
    Value root = parsePropertyList(read(name).value_or(""));
    if (root.isNull()) logMissing("property list", name);
    return root;
}

bool FileUtils::write(const std::string& path, std::string_view bytes) const {
    FileWriter file(path);
    // If append fails, commit is skipped and the older file stays as it was.
    return file.append(bytes) && file.commit();
}

FileUtils& fileUtils() {
    return immortal<FileUtils>();
}

}  // namespace engine
