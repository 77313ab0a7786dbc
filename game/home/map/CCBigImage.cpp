/*
 * Draws a large picture as tiles and keeps textures only for those near the window. Each visit()
 * hands the watcher the area to be loaded, takes its latest verdict and loads or unloads tiles by
 * it. A tile fetches its file if need be, has the texture cache load it asynchronously and draws
 * nothing until that is done. The watcher exists from the first onEnter() until onExit().
 */
#include "game/home/map/CCBigImage.h"

#include <cstdio>

#include "game/data/files/ImageStore.h"
#include "game/home/map/TileWatcher.h"

using namespace engine;

namespace {

constexpr float kDownloadDelay = 0.1f;
constexpr int kDrawsBetweenPurges = 30;

/// "{w, h}"; empty for any other text.
Size parseSize(const std::string& text) {
    Size size;
    // sscanf returns how many numbers it read. With fewer than two, as for "{100}", a fresh empty
    // size is returned instead of the half-filled one.
    return std::sscanf(text.c_str(), " { %f , %f }", &size.width, &size.height) == 2 ? size : Size();
}

/// "{{x, y}, {w, h}}"; empty for any other text.
Rect parseRect(const std::string& text) {
    Rect rect;
    const int numbers = std::sscanf(text.c_str(), " { { %f , %f } , { %f , %f } }", &rect.origin.x, &rect.origin.y,
                                    &rect.size.width, &rect.size.height);
    return numbers == 4 ? rect : Rect();
}

/// The list comes from the network, and its names become paths.
bool isPlainFileName(const std::string& name) {
    // The name is appended to the directory as it stands, so a slash or ".." could lead to another
    // directory.
    return !name.empty() && name.find('/') == std::string::npos && name.find("..") == std::string::npos;
}

}  // namespace

// ---- A tile

UnloadableSpriteNode::UnloadableSpriteNode(std::string path, const Rect& rect) : path_(std::move(path)) {
    setPosition(rect.origin);
    setContentSize(rect.size);
}

UnloadableSpriteNode::~UnloadableSpriteNode() {
    // path_ is also the key under which the texture was cached.
    textureCache().removeTextureForKey(path_);
}

void UnloadableSpriteNode::load() {
    // Verdicts ask for the same tile again and again; loading_ covers both the delay and the
    // asynchronous load, so only one request is under way.
    if (sprite_ || loading_) return;
    loading_ = true;
    // The download blocks, so it waits for a later tick than the drawing that asks for it.
    if (fileUtils().exists(path_)) return loadMainThread();
    scheduleOnce(bind(this, &UnloadableSpriteNode::loadMainThread), kDownloadDelay);
}

void UnloadableSpriteNode::loadMainThread() {
    ImageStore::getMapTile(path_);
    textureCache().addImageAsync(path_, bind(this, &UnloadableSpriteNode::loadedTexture));
}

void UnloadableSpriteNode::loadedTexture(Texture* texture) {
    // Cleared before the null check, so a tile whose texture failed can be asked for again.
    loading_ = false;
    if (!texture) return;
    texture->setFilter(TextureFilter::Linear);
    sprite_ = Sprite::createWithTexture(texture);
    sprite_->setAnchorPoint(anchor::BottomLeft);
    // Stretches the texture over the tile's rectangle: one of 256 on a tile of 512 gets scale 2.
    sprite_->setScale(getContentSize().width / sprite_->getContentSize().width,
                      getContentSize().height / sprite_->getContentSize().height);
}

void UnloadableSpriteNode::draw(Renderer& renderer) {
    if (sprite_) sprite_->visit(renderer);
}

// ---- The image

CCBigImage* CCBigImage::nodeWithTilesFileTilesDirectoryTilesZ(const std::string& tilesFile,
                                                              const std::string& directory, int tilesZ) {
    Renderer::shared().setDepthTest(false);
    auto* image = make<CCBigImage>();
    return image->prepareTilesWithFileDirectoryZ(tilesFile, directory, tilesZ) ? image : nullptr;
}

CCBigImage::CCBigImage() = default;
CCBigImage::~CCBigImage() = default;

bool CCBigImage::prepareTilesWithFileDirectoryZ(const std::string& tilesFile, const std::string& directory,
                                                int tilesZ) {
    const Value list = fileUtils().readPropertyList(tilesFile);
    const Size size = parseSize(list["Source"]["Size"].asString());
    // Without a readable size the image fails before any tile is made, and the factory returns
    // null.
    if (size.empty()) return false;
    setContentSize(size);
    // The first tile's size serves as the measure for the loading margin and for what counts as a
    // long move.
    extension_ = parseRect(list["Tiles"][0]["Rect"].asString()).size;

    for (const Value& entry : list["Tiles"].asArray()) {
        const std::string name = entry["Name"].asString();
        if (!isPlainFileName(name)) {
            logWarning("The map tile \"%s\" is refused", name);
            continue;
        }
        Rect rect = parseRect(entry["Rect"].asString());
        // The list measures y from the top, nodes from the bottom. In a picture 1000 high, a tile
        // at y 0 and 256 high moves to 1000 - 256 = 744.
        rect.origin.y = size.height - rect.maxY();
        tiles_.push_back(UnloadableSpriteNode::nodeWithImageForRect(directory + name, rect));
        addChild(tiles_.back(), tilesZ);
    }
    return true;
}

void CCBigImage::startTilesLoadingThread() {
    // Once stopped, the image does not start a watcher again.
    if (watcher_ || stopped_) return;
    std::vector<Rect> places;
    // The places keep the order of tiles_, which lets updateTiles() match verdict and tile by
    // index.
    for (const Node* tile : tiles_) places.push_back(tile->getBoundingBox());
    watcher_ = std::make_unique<TileWatcher>(std::move(places));
}

void CCBigImage::stopTilesLoadingThread() {
    stopped_ = true;
    watcher_.reset();
}

void CCBigImage::onEnter() {
    Node::onEnter();
    startTilesLoadingThread();
}

void CCBigImage::onExit() {
    stopTilesLoadingThread();
    Node::onExit();
}

void CCBigImage::setPosition(Point position) {
    // Compares with the old position, so it has to come before the base class stores the new one.
    // With tiles of 512 by 256, a move of more than 128 is long.
    if (position.distance(getPosition()) > std::min(extension_.width, extension_.height) / 2) movedFar_ = true;
    Node::setPosition(position);
}

void CCBigImage::updateLoadRect() {
    const Rect screen = getTransformToWorld().inverse().apply(Rect({}, winSize()));
    // One tile of margin goes to the left and below, two to the right and above: for a screen from
    // 0 to 640 and tiles of 512, x runs from -512 to 1664.
    loadRect_ = {screen.origin - extension_.at(1, 1), screen.size + extension_ * 3};
    watcher_->watch(loadRect_);
}

void CCBigImage::updateTiles(const std::vector<bool>& wanted) {
    for (size_t i = 0; i < tiles_.size(); ++i) wanted[i] ? tiles_[i]->load() : tiles_[i]->unload();
}

void CCBigImage::visit(Renderer& renderer) {
    // Without a watcher nothing is drawn, the tiles included.
    if (!watcher_) return;
    // The new area must reach the watcher before judgeNow(), or the verdict would be on the old
    // one.
    updateLoadRect();
    // A verdict on the place before a long move is of no use.
    if (std::exchange(movedFar_, false)) watcher_->judgeNow();
    const std::optional<std::vector<bool>> wanted = watcher_->getVerdict();
    // Until there is a verdict, the tiles stay as they are.
    if (wanted) updateTiles(*wanted);
    Node::visit(renderer);

    // The counter is static, so all images share it: every thirtieth draw among them may purge the
    // cache, provided that draw had a verdict.
    static int drawsUntilPurge = kDrawsBetweenPurges;
    if (--drawsUntilPurge > 0) return;
    drawsUntilPurge = kDrawsBetweenPurges;
    if (wanted) textureCache().removeUnusedTextures();
}
