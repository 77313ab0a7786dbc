#include "game/ui/graphics/TextAsset.h"

#include <charconv>

#include "engine/Engine.h"
#include "engine/files/FileWriter.h"
#include "game/data/files/OVFileUtils.h"

using namespace engine;

namespace {

/// The text of the file, once its copy in the writable folder holds the same.
std::optional<std::string> copyToCache(const std::string& name) {
    if (!OVFileUtils::isContainedPath(name)) return std::nullopt;
    std::optional<std::string> text = fileUtils().read(name);
    if (!text) return std::nullopt;
    const std::string copy = fileUtils().getWritablePath() + name;
    // Every battle asks for the same files again, and comparing is far quicker than writing.
    if (fileUtils().read(copy) == text) return text;
    // A copy is a cache: one that a lost power spoils differs from its source and is copied again, so it is not synced.
    FileWriter file(copy);
    if (!file.append(*text) || !file.commit(false)) return std::nullopt;
    return text;
}

}  // namespace

bool AssetToCasheFromTextFile(const std::string& name) {
    return copyToCache(name).has_value();
}

std::optional<std::string> readCachedTextAsset(const std::string& name) {
    // The copy holds these very bytes, so a battle that opens a hundred meshes need not read each a third time.
    return copyToCache(name);
}

std::string_view WordReader::word() {
    const char* at = rest_.data();
    const char* const end = at + rest_.size();
    for (bool inComment = false; at != end; ++at) {
        inComment = *at != '\n' && (inComment || *at == '#');
        if (!inComment && static_cast<unsigned char>(*at) > ' ') break;
    }
    const char* const start = at;
    while (at != end && static_cast<unsigned char>(*at) > ' ') ++at;
    rest_ = {at, end};
    return {start, at};
}

float WordReader::number() {
    const std::string_view before = rest_;
    std::string_view digits = word();
    if (digits.starts_with('+')) digits.remove_prefix(1);
    float value = 0;
    if (std::from_chars(digits.data(), digits.data() + digits.size(), value).ptr == digits.data()) rest_ = before;
    return value;
}
