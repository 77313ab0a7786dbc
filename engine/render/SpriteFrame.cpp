/*
 * Reads sprite sheets and hands out their frames by name. `loadSheet` parses a sheet once into
 * `sheets_`; `addSpriteFramesWithFile` then points an entry in `entries_` at it for each name, and
 * `spriteFrameByName` makes the frame object when it is first asked for. Entries hold plain
 * pointers into `sheets_`, so an entry must not outlive its sheet.
 */
#include "engine/render/SpriteFrame.h"

#include "engine/core/Log.h"
#include "engine/core/PropertyList.h"
#include "engine/files/FileUtils.h"
#include "engine/render/TextureCache.h"

namespace engine {

SpriteFrame* SpriteFrame::create(Texture* texture, const Rect& rect) {
    return texture ? make<SpriteFrame>(texture, rect) : nullptr;
}

SpriteFrame* SpriteFrame::create(const std::string& file) {
    Texture* texture = textureCache().addImage(file);
    return texture ? create(texture, texture->getBounds()) : nullptr;
}

SpriteFrameCache& spriteFrameCache() {
    // Never deleted, so no destructor releases textures while the process exits.
    static auto& cache = *new SpriteFrameCache;
    return cache;
}

// The pointer stays good until the sheet is removed, because an `unordered_map` does not move its
// elements when it grows. For a sheet already loaded, `textureFile` has no effect.
const SpriteFrameCache::Sheet* SpriteFrameCache::loadSheet(const std::string& path, const std::string& textureFile) {
    if (const auto found = sheets_.find(path); found != sheets_.end()) return &found->second;

    const Value list = parsePropertyList(fileUtils().read(path).value_or(""));
    if (!list["frames"].isDictionary()) {
        logMissing("sprite sheet", path);
        return nullptr;
    }
    Sheet sheet;
    if (!textureFile.empty()) {
        sheet.texturePath = fileUtils().fullPath(textureFile);
    } else if (list.has("texture")) {
        sheet.texturePath = pictureBeside(path, list["texture"].asString());
    } else {
        // `ui/menu.plist` gets `ui/menu.png`.
        sheet.texturePath = path.substr(0, path.rfind('.')) + ".png";
    }
    // Comes before the sheet is stored, so one whose picture fails is not remembered and can be
    // tried again.
    if (!textureCache().addImage(sheet.texturePath)) return nullptr;

    for (const auto& [name, frame] : list["frames"].asDictionary()) {
        sheet.frames.emplace_back(
            name, Rect(frame["x"].asInt(), frame["y"].asInt(), frame["width"].asInt(), frame["height"].asInt()));
    }
    return &(sheets_[path] = std::move(sheet));
}

bool SpriteFrameCache::addSpriteFramesWithFile(const std::string& sheetFile, const std::string& textureFile) {
    const Sheet* sheet = loadSheet(fileUtils().fullPath(sheetFile), textureFile);
    if (!sheet) return false;
    for (const auto& [name, rect] : sheet->frames) {
        Entry& entry = entries_[name];
        // Adding the same sheet again keeps the frames already made. A name that belonged to
        // another sheet is replaced whole, and its old frame is let go.
        if (entry.sheet != sheet) entry = {sheet, rect};
    }
    return true;
}

void SpriteFrameCache::removeSpriteFramesFromFile(const std::string& sheetFile) {
    const auto found = sheets_.find(fileUtils().fullPath(sheetFile));
    if (found == sheets_.end()) return;
    // Entries go first, while the sheet they point to still exists. Names that a later sheet has
    // taken over point elsewhere and stay.
    std::erase_if(entries_, [&](const auto& entry) { return entry.second.sheet == &found->second; });
    sheets_.erase(found);
}

SpriteFrame* SpriteFrameCache::spriteFrameByName(const std::string& name) {
    const auto found = entries_.find(name);
    if (found == entries_.end()) {
        logMissing("sprite frame", name);
        return nullptr;
    }
    Entry& entry = found->second;
    // When the picture cannot be loaded the entry stays without a frame, and the next call tries
    // again.
    if (!entry.frame) entry.frame = SpriteFrame::create(textureCache().addImage(entry.sheet->texturePath), entry.rect);
    return entry.frame;
}

// Compares file and rectangle rather than frame objects, so it also finds frames that were never
// made. `texture` must not be null.
std::string SpriteFrameCache::nameOf(const Texture* texture, const Rect& rect) const {
    for (const auto& [path, sheet] : sheets_) {
        if (sheet.texturePath != texture->getFile()) continue;
        for (const auto& [name, area] : sheet.frames) {
            if (area == rect) return name;
        }
    }
    return {};
}

void SpriteFrameCache::removeUnusedSpriteFrames() {
    for (auto& [name, entry] : entries_) {
        // A count of 1 is the cache's own reference. The entry keeps its sheet and rectangle, from
        // which the frame can be made anew.
        if (entry.frame && entry.frame->referenceCount() == 1) entry.frame.reset();
    }
}

// Frames held elsewhere live on through their own references.
void SpriteFrameCache::removeSpriteFrames() {
    entries_.clear();
    sheets_.clear();
}

}  // namespace engine
