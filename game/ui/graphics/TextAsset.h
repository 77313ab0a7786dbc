#pragma once

#include <optional>
#include <string>
#include <string_view>

/// Copies a file, found along the search paths, to the same relative name in the writable folder. False, writing
/// nothing, when it is missing, when its name would leave that folder, or when the copy cannot be written.
bool AssetToCasheFromTextFile(const std::string& name);

/// Makes that copy and reads it.
std::optional<std::string> readCachedTextAsset(const std::string& name);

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
