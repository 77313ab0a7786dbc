#pragma once

#include <string>

/// The defaults that every new `ScriptPlayer` takes. They are set once, at launch.
class ScriptPlayerSettings {
public:
    /// Where the game's own asset and word lists lie.
    static constexpr const char* kSharedAssetDirectory = "Scenario/defs/";

    static ScriptPlayerSettings* sharedSettings();

    void setAssetPathDirectory(std::string directory) { assetDirectory_ = std::move(directory); }
    const std::string& getAssetPathDirectory() const { return assetDirectory_; }
    void setLanguage(std::string code) { language_ = std::move(code); }
    const std::string& getLanguage() const { return language_; }
    void setTapSound(std::string path) { tapSound_ = std::move(path); }
    const std::string& getTapSound() const { return tapSound_; }
    void setBreakSound(std::string path) { breakSound_ = std::move(path); }
    const std::string& getBreakSound() const { return breakSound_; }
    /// Players start rotatable whatever this says.
    void setRotatable(bool rotatable) { rotatable_ = rotatable; }
    bool getRotatable() const { return rotatable_; }

private:
    std::string assetDirectory_, tapSound_, breakSound_;
    std::string language_ = "ja";
    bool rotatable_ = false;
};
