#pragma once

#include <map>
#include <string>

#include "engine/core/Format.h"

/// Texts and pictures in the device's language.
namespace LocalizedString {

/// The text of a key, or the key itself when there is none. The answer stays valid for the life of the process.
const std::string& CCLocalizedString(const std::string& key);

/// The text of a key, used as a format (see engine::format).
template <class... Arguments>
std::string localizedFormat(const std::string& key, const Arguments&... arguments) {
    return engine::format(CCLocalizedString(key), arguments...);
}

/// Every text loaded so far, by key.
std::map<std::string, std::string> getLocalizedStrings();

/// For picture folders and purchases: "zh-Hant", "ko", "ja" or "en".
const char* getLocaleCode();
/// For the server and its web pages: "zh", "ko", "ja" or "en".
const char* getLocaleCodeForOV();

/// Puts "_" and the locale code before the last dot: "greeting.html" becomes "greeting_ja.html".
std::string getLocaleUrlString(std::string name);
/// The picture's path in the language's folder when the package has it there, else the path itself.
const std::string& getLocaleImagePath(const std::string& path);
/// Whether the package holds that asset. Downloaded folders do not count.
bool existFile(const std::string& path);

}  // namespace LocalizedString

using LocalizedString::CCLocalizedString;
using LocalizedString::getLocaleImagePath;
using LocalizedString::localizedFormat;
