#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "game/data/files/AssetFile.h"

/// Reads the file lists of both downloads. A list is an array of groups, and a group an array of entries such as
/// {"server": "Grimoires", "file": [1, 5], "priority": 10}. An id stands for a picture and its thumbnail. Unknown
/// servers, items of the wrong kind, unsafe names and repetitions are left out.
namespace FileList {

/// Every file, in the order of the list.
std::vector<AssetFile> readForeground(const engine::Array& groups);

/// The files of lists in JSON, the groups of each after those of the one before, read on any thread: a long list takes
/// a while.
struct Read {
    std::vector<AssetFile> files;
    /// The text of a list that is no JSON array, which leaves `files` empty.
    std::optional<std::string> unreadable;
};
Read readForeground(const std::vector<std::string>& texts);
Read readBackground(const std::string& text);
/// The files of the servers that are fetched in the background: server by server, each by ascending priority.
std::vector<AssetFile> readBackground(const engine::Array& groups);

}  // namespace FileList
