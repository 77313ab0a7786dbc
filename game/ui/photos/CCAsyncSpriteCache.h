#pragma once

#include <atomic>
#include <deque>
#include <string>

#include "engine/Engine.h"
#include "game/ui/photos/TextWriterUtil.h"

class CCAsyncSprite;

namespace NativeKit {

/// The Java side's download of a picture in the background. It answers `CCAsyncSpriteCache::downloadResult`.
struct CCAsyncSpriteWrapper {
    static void downloadImage(const std::string& url, const std::string& path);
};

}  // namespace NativeKit

/// Downloads the photos of `CCAsyncSprite`s one at a time, in the order asked for, and remembers which address each
/// photo on disk came from. Only `downloadResult` may be called from another thread, and it touches nothing else, so
/// the queue and the store need no lock.
class CCAsyncSpriteCache : public engine::Object {
public:
    static CCAsyncSpriteCache* sharedInstance();

    /// A photo with a cache name is kept on disk. A name that would lead out of the photo folder counts as none.
    void addAsyncSprite(const std::string& url, CCAsyncSprite* sprite, const std::string& cacheName = {});
    /// Shows the photo on disk when it came from this address; false when it did not.
    bool loadLocalCache(const std::string& url, CCAsyncSprite* sprite, const std::string& cacheName) const;
    /// Without a cache name, a new temporary file. Empty when there is no writable directory.
    std::string getPhotoThumbPath(const std::string& cacheName);

    /// The end of the download under way.
    void downloadResult(bool ok);

private:
    struct Request {
        std::string url;
        engine::Ref<CCAsyncSprite> sprite;
        std::string cacheName;
        /// Known once the download has started.
        std::string path;
    };

    void loadImage();
    void addImageAsyncCallBack();
    void finishRequest();

    std::deque<Request> queue_;
    std::atomic<bool> downloading_ = false;
    TextWriterUtil urls_{"urls.txt"};
    int temporaryFiles_ = 0;
};
