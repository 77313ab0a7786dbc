/*
 * Turns each step into a new picture for one of two sprites or into a timeline. A picture's path
 * is stored before the sprite is touched, and the saved state consists of both paths and the base
 * class's timeline, from which a new scene's sprites can be filled again.
 */
#include "game/script/elements/SPCharacter.h"

using namespace engine;

namespace SPlayer {

bool SPCharacter::onAssignCCBMemberVariable(const LayoutMember& member) {
    return member.assign("m_pChara", chara_) || member.assign("m_pPattern", pattern_);
}

void SPCharacter::receiveAction(const std::string& type, const Value& value) {
    static constexpr TimelineStep kSteps[] = {
        {"in", "IN"}, {"out", "OUT"}, {"in_left", "IN_LEFT"}, {"out_left", "OUT_LEFT"}};
    const std::string item = reviewItem(value.asString());
    // The item has been through reviewItem by now, so the "k" types look up the reviewed key.
    if (type == "load") return setCharaImage(item);
    if (type == "loadk") return setCharaImageWithKey(item);
    if (type == "pattern") return setPatternImage(item);
    if (type == "patternk") return setPatternImageKey(item);
    playStep(kSteps, type);
}

void SPCharacter::setCharaImage(std::string path) {
    charaPath_ = std::move(path);
    updateCharaImage();
    complete();
}

void SPCharacter::setPatternImage(std::string path) {
    patternPath_ = std::move(path);
    updatePatternImage();
    complete();
}

Dictionary SPCharacter::state() const {
    return SPElement::state().set("chara_img", charaPath_).set("pattern_img", patternPath_);
}

void SPCharacter::restore(const Dictionary& state) {
    charaPath_ = state.getString("chara_img");
    patternPath_ = state.getString("pattern_img");
    // The update methods are used here because the setters would also complete a step.
    updateCharaImage();
    updatePatternImage();
    SPElement::restore(state);
}

}  // namespace SPlayer
