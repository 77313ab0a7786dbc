#include "game/ui/graphics/TextAsset.h"

#include <charconv>
#include <future>
#include <map>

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

/// The material library that a mesh names, as its reader takes it: the word after its last "mtllib".
std::string libraryOf(std::string_view mesh) {
    std::string library;
    WordReader words(mesh);
    for (std::string_view word = words.word(); !word.empty(); word = words.word()) {
        if (word == "mtllib") library = words.word();
    }
    return library;
}

/// Texts copied ahead, by name, and the search paths that found them. Used on the rendering thread only.
struct Prefetched {
    std::vector<std::string> searchPaths;
    std::map<std::string, std::string> texts;
};
std::future<Prefetched> pending;
Prefetched prefetched;

/// The text copied ahead for `name`, taken out of the store, when the search paths would find the same file now.
std::optional<std::string> takePrefetched(const std::string& name) {
    if (pending.valid()) prefetched = pending.get();
    const auto found = prefetched.texts.find(name);
    if (found == prefetched.texts.end() || fileUtils().getSearchPaths() != prefetched.searchPaths) return std::nullopt;
    std::string text = std::move(found->second);
    prefetched.texts.erase(found);
    return text;
}

}  // namespace

bool AssetToCasheFromTextFile(const std::string& name) {
    return copyToCache(name).has_value();
}

std::optional<std::string> readCachedTextAsset(const std::string& name) {
    if (std::optional<std::string> text = takePrefetched(name)) return text;
    // The copy holds these very bytes, so a battle that opens a hundred meshes need not read each a third time.
    return copyToCache(name);
}

void prefetchMeshTexts(std::vector<std::string> meshes) {
    if (pending.valid()) pending.wait();
    pending = inBackground([meshes = std::move(meshes), searchPaths = fileUtils().getSearchPaths()] {
        Prefetched made{searchPaths, {}};
        const auto fetch = [&](const std::string& name) {
            if (name.empty() || made.texts.contains(name)) return;
            if (std::optional<std::string> text = copyToCache(name)) made.texts.emplace(name, std::move(*text));
        };
        for (const std::string& mesh : meshes) {
            fetch(mesh);
            if (const auto text = made.texts.find(mesh); text != made.texts.end()) fetch(libraryOf(text->second));
        }
        return made;
    });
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
