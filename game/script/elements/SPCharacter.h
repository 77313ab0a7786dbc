/*
 * Pairs each sprite with the path of its picture, so that the picture can be saved by path and
 * loaded again into another layout's sprite.
 */
#pragma once

#include "game/script/elements/SPElement.h"

namespace SPlayer {

/// The figure on stage, and a pattern laid over it.
class SPCharacter : public SPElement {
public:
    static SPCharacter* create() { return engine::make<SPCharacter>(); }

    engine::Dictionary state() const override;
    void restore(const engine::Dictionary& state) override;
    void receiveAction(const std::string& type, const engine::Value& value) override;
    bool onAssignCCBMemberVariable(const engine::LayoutMember& member) override;

    // These complete the step.
    void setCharaImage(std::string path);
    void setPatternImage(std::string path);
    void setCharaImageWithKey(const std::string& key) { setCharaImage(assetPath(key)); }
    void setPatternImageKey(const std::string& key) { setPatternImage(assetPath(key)); }

    // An empty path leaves the sprite with the picture its layout gave it.
    void updateCharaImage() { showImage(chara_, charaPath_); }
    void updatePatternImage() { showImage(pattern_, patternPath_); }

private:
    engine::Sprite* chara_ = nullptr;
    engine::Sprite* pattern_ = nullptr;
    // Stored whether or not the picture loads, so state() returns the last path asked for.
    std::string charaPath_, patternPath_;
};

}  // namespace SPlayer
