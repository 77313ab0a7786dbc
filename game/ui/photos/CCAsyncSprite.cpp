/*
 * Shows a placeholder at once and swaps in a photo when the shared cache delivers it. The two
 * createWithImagePath methods load the placeholder first and then place a request through
 * asyncLoadImage. The cache answers with showPhoto, which changes the texture but not the content
 * size, and draw scales the texture to that size.
 */
#include "game/ui/photos/CCAsyncSprite.h"

#include "game/data/player/UserModel.h"
#include "game/ui/photos/CCAsyncSpriteCache.h"

using namespace engine;

CCAsyncSprite* CCAsyncSprite::create(const std::string& file) {
    auto* sprite = make<CCAsyncSprite>();
    return sprite->initWithFile(file) ? sprite : nullptr;
}

CCAsyncSprite* CCAsyncSprite::createWithImagePath(const std::string& url, const std::string& placeholder) {
    CCAsyncSprite* sprite = create(placeholder);
    if (sprite) sprite->asyncLoadImage(url);
    return sprite;
}

CCAsyncSprite* CCAsyncSprite::createWithImagePathCache(const std::string& url, const std::string& placeholder,
                                                       const std::string& cacheName) {
    // The two networks number their users independently.
    const bool isGooglePlus = UserModel::getInstance()->getSns() == Sns::GooglePlus;
    CCAsyncSprite* sprite = create(placeholder);
    // User 123 is kept as "g123" for Google+ and as "123" otherwise, so two users with the same
    // number never share a file.
    if (sprite) sprite->asyncLoadImage(url, isGooglePlus ? "g" + cacheName : cacheName);
    return sprite;
}

void CCAsyncSprite::asyncLoadImage(const std::string& url, const std::string& cacheName) {
    CCAsyncSpriteCache::sharedInstance()->addAsyncSprite(url, this, cacheName);
}

void CCAsyncSprite::reloadImage(const std::string& url, const std::string& placeholder) {
    initWithFile(placeholder);
    asyncLoadImage(url);
}

void CCAsyncSprite::showPhoto(Texture* photo) {
    // Read before the texture changes, because initWithTexture gives the sprite the texture's own
    // size.
    const Size size = getContentSize();
    initWithTexture(photo);
    setContentSize(size);
}

void CCAsyncSprite::draw(Renderer& renderer) {
    const Size picture = getTextureRect().size;
    // An empty picture would divide by zero below. A picture of 200 by 100 in a sprite of 50 by 50
    // is scaled by 0.25 and 0.5.
    if (picture.empty()) return;
    renderer.pushTransform(
        {.a = getContentSize().width / picture.width, .d = getContentSize().height / picture.height});
    Sprite::draw(renderer);
    renderer.popTransform();
}
