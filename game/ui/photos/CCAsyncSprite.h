#pragma once

#include <string>

#include "engine/Engine.h"

/// A profile photo. It shows a placeholder until the photo has been downloaded, and keeps the placeholder's size.
class CCAsyncSprite : public engine::Sprite {
public:
    /// Hiding a screen's controls passes this one by.
    engine::NodeKind getKind() const override { return engine::NodeKind::Other; }

    /// Each is null when the picture or the placeholder cannot be loaded.
    static CCAsyncSprite* create(const std::string& file);
    /// The photo is downloaded for this sprite alone.
    static CCAsyncSprite* createWithImagePath(const std::string& url, const std::string& placeholder);
    /// The photo stays on disk under the cache name, and is only downloaded again when its address changes.
    static CCAsyncSprite* createWithImagePathCache(const std::string& url, const std::string& placeholder,
                                                   const std::string& cacheName);

    /// Without a cache name the photo is not kept.
    void asyncLoadImage(const std::string& url, const std::string& cacheName = {});
    /// Goes back to the placeholder and downloads another photo.
    void reloadImage(const std::string& url, const std::string& placeholder);
    /// The same, keeping the photo on disk.
    void reloadImage(const std::string& url, const std::string& placeholder, const std::string& cacheName);
    void showPhoto(engine::Texture* photo);

    /// Stretches the picture over the content size.
    void draw(engine::Renderer& renderer) override;
};
