#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/Engine.h"

class TileWatcher;

/// One tile of a `CCBigImage`. It holds its picture only while it is wanted. Rendering thread only.
class UnloadableSpriteNode : public engine::Node {
public:
    /// The rectangle is the tile's place in the big image, from its lower left corner.
    static UnloadableSpriteNode* nodeWithImageForRect(const std::string& path, const engine::Rect& rect) {
        return engine::make<UnloadableSpriteNode>(path, rect);
    }
    UnloadableSpriteNode(std::string path, const engine::Rect& rect);
    ~UnloadableSpriteNode() override;

    /// Fetches the file if it is missing and decodes it in the background. Does nothing while loading or loaded.
    void load();
    void unload() { sprite_ = nullptr; }
    /// Null while the tile is not loaded.
    engine::Sprite* getSprite() const { return sprite_; }

    void draw(engine::Renderer& renderer) override;

private:
    void loadMainThread();
    void loadedTexture(engine::Texture* texture);

    std::string path_;
    /// No child, so that code which switches a tree's sprites off leaves the map alone.
    engine::Ref<engine::Sprite> sprite_;
    bool loading_ = false;
};

/// A picture far larger than a texture, as a grid of tiles of which only those near the screen are loaded.
/// A thread of its own decides which those are; it runs from the first entry to the first exit.
class CCBigImage : public engine::Node {
public:
    /// The list is a property list: "Source" holds the picture's "Size", and "Tiles" the "Name" and the "Rect", from
    /// the top left, of each tile. The directory ends in "/". Null when the list cannot be read.
    static CCBigImage* nodeWithTilesFileTilesDirectoryTilesZ(const std::string& tilesFile, const std::string& directory,
                                                             int tilesZ);
    CCBigImage();
    ~CCBigImage() override;

    void startTilesLoadingThread();
    /// For good; the image is no longer drawn.
    void stopTilesLoadingThread();

    /// How far beyond the screen tiles are loaded: once this to the left and below, twice to the right and above.
    engine::Size getscreenLoadRectExtension() const { return extension_; }
    void setscreenLoadRectExtension(engine::Size extension) { extension_ = extension; }
    /// In the image's own coordinates, as of the last drawing.
    const engine::Rect& getLoadRect() const { return loadRect_; }

    using Node::setPosition;
    void setPosition(engine::Point position) override;
    void onEnter() override;
    void onExit() override;
    void visit(engine::Renderer& renderer) override;

private:
    bool prepareTilesWithFileDirectoryZ(const std::string& tilesFile, const std::string& directory, int tilesZ);
    void updateLoadRect();
    void updateTiles(const std::vector<bool>& wanted);

    std::vector<UnloadableSpriteNode*> tiles_;
    std::unique_ptr<TileWatcher> watcher_;
    engine::Rect loadRect_;
    engine::Size extension_;
    bool movedFar_ = false;
    bool stopped_ = false;
};
