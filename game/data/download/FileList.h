#pragma once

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
/// The files of the servers that are fetched in the background: server by server, each by ascending priority.
std::vector<AssetFile> readBackground(const engine::Array& groups);

}  // namespace FileList
