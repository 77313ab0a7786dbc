/*
 * Small helpers for text endings, clock texts, text writers and the reloading of a sprite's
 * picture.
 */
#include "game/app/legacy/UnusedUtilities.h"

#include "game/ui/photos/CCAsyncSprite.h"
#include "game/ui/photos/TextWriterUtil.h"

bool StringUtil::endsWith(std::string_view text, char last) {
    return text.ends_with(last);
}

std::string StringUtil::convertSecToTime(int seconds) {
    // Minutes do not roll over into hours: 3725 seconds give "62:05".
    return engine::format("%02d:%02d", seconds / 60, seconds % 60);
}

TextWriterUtil* TextWriterUtil::create(const std::string& fileName) {
    return engine::make<TextWriterUtil>(fileName);
}

void CCAsyncSprite::reloadImage(const std::string& url, const std::string& placeholder, const std::string& cacheName) {
    // The placeholder goes in first; set after the load, it could replace the new picture.
    initWithFile(placeholder);
    asyncLoadImage(url, cacheName);
}
