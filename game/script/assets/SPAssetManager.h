#pragma once

#include <set>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "game/script/assets/SPTransformer.h"

namespace SPlayer {

/// The pictures, sounds and words that scripts name by key. All players share it: assets add up over the life of the
/// process, and the words are those of the list loaded last. An unknown key answers empty text.
class SPAssetManager {
public:
    static SPAssetManager* sharedManager();

    /// The folder of the list files. Without one they are found along the engine's search paths.
    void setSearchPath(std::string directory);
    const std::string& getSearchPath() const { return searchPath_; }

    /// Each file is read once; its keys replace earlier ones.
    void addAssetList(const std::string& file);
    std::string getAssetPath(const std::string& key) const;
    bool keyExists(const std::string& key) const { return assets_.has(key); }
    /// Whether the entry is a dictionary, which may say how to place the picture.
    bool hasDetail(const std::string& key) const { return assets_[key].isDictionary(); }
    /// Null for an entry without details.
    SPTransformer* getAssetTransormer(const std::string& key) const;
    std::vector<std::string> getAssetKeys() const { return assets_.keys(); }

    void addLocalizedList(const std::string& file);
    std::string getLocalizedText(const std::string& key) const { return words_.getString(key); }
    std::vector<std::string> getLanguageKeys() const { return words_.keys(); }
    /// The language that the next word list is read in.
    void setLanguageKey(std::string code) { languageKey_ = std::move(code); }
    const std::string& getLanguageKey() const { return languageKey_; }

    void setLanguage(engine::Language language) { language_ = language; }
    void setDefaultLanguage();
    /// The code of the device's language. Traditional Chinese counts as English here.
    std::string getLanguageString();

    void purge();

private:
    engine::Dictionary assets_, words_;
    std::set<std::string> loadedLists_;
    std::string searchPath_;
    std::string languageKey_ = "ja";
    engine::Language language_ = engine::Language::Japanese;
};

}  // namespace SPlayer
