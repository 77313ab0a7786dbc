/*
 * Takes the title's commands and shows their text on two labels, one of them the shadow. The
 * commands differ in where the string comes from: an item, a word key or the value as it stands.
 * All of them end in showText, which keeps the string in text_, so that state and restore can
 * carry it over to another scene.
 */
#include "game/script/elements/SPTitle.h"

using namespace engine;

namespace SPlayer {
namespace {

constexpr char kPlay[] = "PLAY";

}  // namespace

bool SPTitle::onAssignCCBMemberVariable(const LayoutMember& member) {
    return member.assign("m_pShadowText", shadow_) || member.assign("m_pMainText", main_);
}

void SPTitle::receiveAction(const std::string& type, const Value& value) {
    if (type == "play") return playTimeline(kPlay);
    if (type == "set") return setText(value);
    if (type == "set_localize") return setLocalizedText(value);
    if (type == "set_play") return setAndPlay(value);
    if (type == "set_play_localize") return setAndPlayLocalize(value);
    // An unknown type still completes, or the script would wait for this step.
    complete();
}

void SPTitle::setText(const Value& item) {
    if (!item.isNull()) showText(reviewItem(item.asString()));
    complete();
}

void SPTitle::setLocalizedText(const Value& key) {
    if (!key.isNull()) showText(word(key.asString()));
    complete();
}

void SPTitle::setAndPlay(const Value& text) {
    if (!text.isNull()) showText(text.asString());
    playTimeline(kPlay);
}

void SPTitle::setAndPlayLocalize(const Value& key) {
    // A null key completes without playing, while a null text in setAndPlay still plays the
    // timeline.
    if (key.isNull()) return complete();
    setAndPlay(word(key.asString()));
}

void SPTitle::showText(std::string text) {
    text_ = std::move(text);
    updateText();
}

void SPTitle::updateText() {
    if (shadow_) shadow_->setString(text_);
    if (main_) main_->setString(text_);
}

Dictionary SPTitle::state() const {
    return SPElement::state().set("text", text_);
}

void SPTitle::restore(const Dictionary& state) {
    SPElement::restore(state);
    showText(state.getString("text"));
}

}  // namespace SPlayer
