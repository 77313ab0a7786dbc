/*
 * Serves photo requests from disk where it can and otherwise downloads them through Java, one at a
 * time. The front of the queue is the request being served, and it stays there until finishRequest
 * removes it and schedules the next. loadImage starts a download, downloadResult takes the answer
 * and hands it back to the scheduler, and addImageAsyncCallBack shows the photo and records its
 * address.
 */
#include "game/ui/photos/CCAsyncSpriteCache.h"

#include <cstdio>

#include "game/app/bridge/Bridge.h"
#include "game/data/files/OVFileUtils.h"
#include "game/ui/photos/CCAsyncSprite.h"

using namespace engine;

namespace {

std::string photoFolder() {
    return TextWriterUtil::getCachePath() + "PhotoThumb/";
}

/// Null for a file that is gone or damaged, which is the peer's doing and no missing content.
Texture* readPhoto(const std::string& path) {
    std::optional<Image> image = Image::decode(fileUtils().read(path).value_or(""));
    return image ? Texture::createWithImage(std::move(*image)) : nullptr;
}

}  // namespace

void NativeKit::CCAsyncSpriteWrapper::downloadImage(const std::string& url, const std::string& path) {
    java::activity.call("downloadImage", {url, path});
}

void Java_jp_orvane_Zarkenfall_Zarkenfall_callBackDownloadImage(JNIEnv*, jclass, jboolean ok) {
    CCAsyncSpriteCache::sharedInstance()->downloadResult(ok);
}

CCAsyncSpriteCache* CCAsyncSpriteCache::sharedInstance() {
    static auto* cache = new CCAsyncSpriteCache;
    return cache;
}

void CCAsyncSpriteCache::addAsyncSprite(const std::string& url, CCAsyncSprite* sprite, const std::string& cacheName) {
    // A name that is not one file of the photo folder makes a photo that is shown once and kept nowhere.
    const bool isFileName = OVFileUtils::isContainedPath(cacheName) && cacheName.find('/') == std::string::npos;
    const std::string safeName = isFileName ? cacheName : "";
    if (loadLocalCache(url, sprite, safeName)) return;
    queue_.push_back({url, sprite, safeName});
    // A size of 1 means that the queue was idle. With more in it, finishRequest gets to this
    // request in its turn, and a second start would serve the front twice.
    if (queue_.size() == 1) scheduler().handOff(bind(this, &CCAsyncSpriteCache::loadImage));
}

bool CCAsyncSpriteCache::loadLocalCache(const std::string& url, CCAsyncSprite* sprite,
                                        const std::string& cacheName) const {
    // The file is named after the user, not the address, so a changed address means that the file
    // holds an older photo.
    if (cacheName.empty() || url.empty() || urls_.getStringForKey(cacheName) != url) return false;
    Texture* photo = readPhoto(photoFolder() + cacheName);
    if (photo) sprite->showPhoto(photo);
    return photo != nullptr;
}

std::string CCAsyncSpriteCache::getPhotoThumbPath(const std::string& cacheName) {
    if (TextWriterUtil::getCachePath().empty()) return {};
    return photoFolder() + (cacheName.empty() ? format("temp%d", temporaryFiles_++) : cacheName);
}

void CCAsyncSpriteCache::loadImage() {
    Request& request = queue_.front();
    // An earlier request in the queue may have fetched the same photo meanwhile.
    const bool isOnDisk = loadLocalCache(request.url, request.sprite, request.cacheName);
    // The path stays empty when the photo was shown from disk. The next test thus ends the request
    // both then and when there is no writable directory.
    if (!isOnDisk) request.path = getPhotoThumbPath(request.cacheName);
    if (request.path.empty() || !OVFileUtils::createDirectories(photoFolder())) {
        finishRequest();
        return;
    }
    // Raised before the call, since the answer may come from another thread before the call
    // returns.
    downloading_ = true;
    NativeKit::CCAsyncSpriteWrapper::downloadImage(request.url, request.path);
}

void CCAsyncSpriteCache::downloadResult(bool ok) {
    // Only the first answer to a download counts. A second one would remove a request that has not
    // been served, or pop an empty queue.
    if (!downloading_.exchange(false)) return;
    scheduler().handOff(
        bind(this, ok ? &CCAsyncSpriteCache::addImageAsyncCallBack : &CCAsyncSpriteCache::finishRequest));
}

void CCAsyncSpriteCache::addImageAsyncCallBack() {
    const Request& request = queue_.front();
    Texture* photo = readPhoto(request.path);
    if (photo) request.sprite->showPhoto(photo);

    // The address is recorded only once the file has proved readable. A temporary or damaged file
    // is deleted; if an older address remains in the store, loadLocalCache finds no photo and the
    // download is made again.
    if (photo && !request.cacheName.empty()) {
        urls_.setString(request.cacheName, request.url);
    } else {
        std::remove(request.path.c_str());
    }
    finishRequest();
}

void CCAsyncSpriteCache::finishRequest() {
    // This destroys the request and its hold on the sprite, so callers must not use their
    // reference to it afterwards.
    queue_.pop_front();
    if (!queue_.empty()) scheduler().handOff(bind(this, &CCAsyncSpriteCache::loadImage));
}
