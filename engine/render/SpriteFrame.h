#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "engine/render/Texture.h"

namespace engine {

/// A rectangle of a texture, in pixels from its top left.
class SpriteFrame : public Object {
public:
    SpriteFrame(Texture* texture, const Rect& rect) : texture_(texture), rect_(rect) {}

    static SpriteFrame* create(Texture* texture, const Rect& rect);
    /// A whole picture; null for a missing or broken file.
    static SpriteFrame* create(const std::string& file);

    Texture* getTexture() const { return texture_; }
    const Rect& getRect() const { return rect_; }

private:
    Ref<Texture> texture_;
    Rect rect_;
};

/// The frames of the sprite sheets that were added, by name. Of two sheets with the same name the later added wins.
class SpriteFrameCache {
public:
    /// False, and reported, for a missing or broken sheet. Adding a sheet again is cheap.
    /// `textureFile`, when given, replaces the picture that the sheet names.
    bool addSpriteFramesWithFile(const std::string& sheetFile, const std::string& textureFile = {});
    void removeSpriteFramesFromFile(const std::string& sheetFile);

    /// Null, and reported, for an unknown name.
    SpriteFrame* spriteFrameByName(const std::string& name);
    /// The name of the frame that is this rectangle of this texture; empty when there is none.
    std::string nameOf(const Texture* texture, const Rect& rect) const;
    bool hasSpriteFrame(const std::string& name) const { return entries_.contains(name); }

    /// Lets go of the textures of the frames that nobody holds. Their names stay known and load them again.
    void removeUnusedSpriteFrames();
    void removeSpriteFrames();

private:
    struct Sheet {
        std::string texturePath;
        std::vector<std::pair<std::string, Rect>> frames;
    };
    struct Entry {
        const Sheet* sheet = nullptr;
        Rect rect;
        Ref<SpriteFrame> frame;
    };

    const Sheet* loadSheet(const std::string& path, const std::string& textureFile);

    std::unordered_map<std::string, Sheet> sheets_;
    std::unordered_map<std::string, Entry> entries_;
};

SpriteFrameCache& spriteFrameCache();

}  // namespace engine
