/*
 * Keeps the entries of all asset lists in one dictionary and the words of one language in another.
 * An entry is either a plain path or a dictionary with a path and placement, and the lookups
 * handle both.
 */
#include "game/script/assets/SPAssetManager.h"

using namespace engine;

namespace SPlayer {

SPAssetManager* SPAssetManager::sharedManager() {
    static SPAssetManager instance;
    return &instance;
}

void SPAssetManager::setSearchPath(std::string directory) {
    if (!directory.empty() && !directory.ends_with('/')) directory += '/';
    searchPath_ = std::move(directory);
}

void SPAssetManager::addAssetList(const std::string& file) {
    const std::string path = searchPath_ + file;
    if (loadedLists_.contains(path)) return;
    const Value list = fileUtils().readPropertyList(path);
    // A list that cannot be read is not marked as loaded, so a later call tries it again.
    if (list.isNull()) return;
    for (const auto& [key, entry] : list["asset"].asDictionary()) assets_.set(key, entry);
    loadedLists_.insert(path);
}

std::string SPAssetManager::getAssetPath(const std::string& key) const {
    return (hasDetail(key) ? assets_[key]["path"] : assets_[key]).asString();
}

SPTransformer* SPAssetManager::getAssetTransormer(const std::string& key) const {
    if (!hasDetail(key)) return nullptr;
    SPTransformer* transformer = SPTransformer::create();
    transformer->setTransformObject(assets_.getDictionary(key));
    return transformer;
}

void SPAssetManager::addLocalizedList(const std::string& file) {
    // Replaces all words. The language is picked by languageKey_, not language_, so the key has to
    // be set beforehand.
    words_ = fileUtils().readPropertyList(searchPath_ + file)[languageKey_].asDictionary();
}

void SPAssetManager::setDefaultLanguage() {
    setLanguage(currentLanguage());
}

std::string SPAssetManager::getLanguageString() {
    // This overwrites a language chosen through setLanguage.
    setDefaultLanguage();
    switch (language_) {
        case Language::Korean: return "ko";
        case Language::Japanese: return "ja";
        case Language::Chinese: return "zh";
        default: return "en";
    }
}

void SPAssetManager::purge() {
    assets_.clear();
    words_.clear();
    // Without this, addAssetList would skip the files it had read before and the assets would stay
    // empty.
    loadedLists_.clear();
}

}  // namespace SPlayer
