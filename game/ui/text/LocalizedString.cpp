/*
 * Looks up texts and picture paths for the current language. The text table is filled at the first
 * lookup, and picture paths are resolved once and then remembered. Both lookups return references,
 * so answers from outside the table are kept in static containers.
 */
#include "game/ui/text/LocalizedString.h"

#include <set>

#include "engine/Engine.h"
#include "game/ui/text/TextTable.h"

using namespace engine;

namespace LocalizedString {
namespace {

struct Locale {
    const char* textFile;
    const char* code;
    const char* serverCode;
};

Locale currentLocale() {
    switch (currentLanguage()) {
        case Language::Chinese:
        case Language::TraditionalChinese: return {"Localized_zh", "zh-Hant", "zh"};
        case Language::Korean: return {"Localized_kr", "ko", "ko"};
        case Language::Japanese: return {"Localized_ja", "ja", "ja"};
        default: return {"Localized_en", "en", "en"};
    }
}

TextTable texts;

/// Keeps an answer that is not in the table for the life of the process.
const std::string& lasting(const std::string& text) {
    static std::set<std::string> answers;
    // Inserting into a set moves no element, so references handed out earlier stay valid.
    return *answers.insert(text).first;
}

}  // namespace

const std::string& CCLocalizedString(const std::string& key) {
    // As long as the table stays empty, each call reads the file again. A file that cannot be read
    // counts as empty text.
    if (texts.entries().empty()) {
        const std::string value = texts.load(fileUtils().read(currentLocale().textFile).value_or(""), key);
        if (texts.find(key)) return lasting(value.empty() ? key : value);
    }
    if (const std::string* text = texts.find(key)) return *text;
    logMissing("text", key);
    // A missing text shows as its key.
    return lasting(key);
}

std::map<std::string, std::string> getLocalizedStrings() {
    return texts.entries();
}

const char* getLocaleCode() {
    return currentLocale().code;
}

const char* getLocaleCodeForOV() {
    return currentLocale().serverCode;
}

std::string getLocaleUrlString(std::string name) {
    // The code goes before the last dot: "a.b.png" becomes "a.b_ja.png" in Japanese. A name
    // without a dot stays as it is.
    if (const size_t dot = name.rfind('.'); dot != std::string::npos) name.insert(dot, format("_%s", getLocaleCode()));
    return name;
}

const std::string& getLocaleImagePath(const std::string& path) {
    static std::map<std::string, std::string> resolved;
    // The entry starts as the plain path, which remains the answer if no variant exists. Either
    // result is kept, so a later change of language does not alter it.
    const auto [entry, isNew] = resolved.try_emplace(path, path);
    if (isNew) {
        const std::string variant = format("%s/%s", getLocaleCode(), path);
        if (existFile(variant)) entry->second = variant;
    }
    return entry->second;
}

bool existFile(const std::string& path) {
    return fileUtils().exists(fileUtils().getPackagePath() + path);
}

}  // namespace LocalizedString
