#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// Copies a file, found along the search paths, to the same relative name in the writable folder. False, writing
/// nothing, when it is missing, when its name would leave that folder, or when the copy cannot be written.
bool AssetToCasheFromTextFile(const std::string& name);

/// Makes that copy and reads it, or takes what `prefetchMeshTexts` made of it while the search paths have not changed.
std::optional<std::string> readCachedTextAsset(const std::string& name);

/// Makes the copies of these meshes and of the material libraries that they name, and reads them, on a thread of its
/// own, along the search paths as they stand now, so that the reader finds them at hand instead of waiting for the
/// disk. Both this and `readCachedTextAsset` are called on the rendering thread.
void prefetchMeshTexts(std::vector<std::string> meshes);

/// Reads a text as words between white space. A word that begins with "#" hides the rest of its line.
class WordReader {
public:
    explicit WordReader(std::string_view text) : rest_(text) {}

    /// Empty at the end.
    std::string_view word();
    /// 0, consuming nothing, when the next word is no number.
    float number();

private:
    std::string_view rest_;
};
