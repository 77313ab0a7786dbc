#pragma once

#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Value.h"

namespace engine {

/// Finds and reads the game's files. A relative name is the first match along the search paths, and then in the
/// package itself; a relative search path lies inside the package. Folders end in "/". Any thread may use it.
class FileUtils {
public:
    /// The folder of the app's assets.
    void setPackagePath(std::string_view folder);
    std::string getPackagePath() const;
    void setWritablePath(std::string_view folder);
    std::string getWritablePath() const;
    std::string getCachePath() const { return getWritablePath(); }

    /// Begins with the package's root, "", unless it has been set otherwise.
    std::vector<std::string> getSearchPaths() const;
    void setSearchPaths(const std::vector<std::string>& folders);
    /// Searched after those already there.
    void addSearchPath(std::string_view folder);

    /// A name that is absolute, or is not found, comes back unchanged.
    std::string fullPath(const std::string& name) const;
    /// Files only, not folders.
    bool exists(const std::string& name) const;

    /// The whole file. It is silent about a missing one: a loader that needs the file calls `logMissing`.
    std::optional<std::string> read(const std::string& name) const;
    /// Property lists. A missing or broken file is logged as missing content and reads as null or empty.
    Value readPropertyList(const std::string& name) const;
    Dictionary readDictionary(const std::string& name) const { return readPropertyList(name).asDictionary(); }
    Array readArray(const std::string& name) const { return readPropertyList(name).asArray(); }

    /// Replaces the file at an absolute path whole or not at all, making its folders first.
    bool write(const std::string& path, std::string_view bytes) const;

private:
    std::optional<std::string> locate(const std::string& name) const;

    mutable std::mutex mutex_;
    std::string packagePath_;
    std::string writablePath_;
    std::vector<std::string> searchPaths_{""};
};

FileUtils& fileUtils();

}  // namespace engine
