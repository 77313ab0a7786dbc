#pragma once

#include "game/script/elements/SPElement.h"

namespace SPlayer {

/// A heading with its shadow, shown by the timeline "PLAY".
class SPTitle : public SPElement {
public:
    static SPTitle* create() { return engine::make<SPTitle>(); }

    engine::Dictionary state() const override;
    void restore(const engine::Dictionary& state) override;
    void receiveAction(const std::string& type, const engine::Value& value) override;
    bool onAssignCCBMemberVariable(const engine::LayoutMember& member) override;

    // Each is a whole step. Without a value the text stays as it is.
    void setText(const engine::Value& item);
    void setLocalizedText(const engine::Value& key);
    /// The text is taken as it stands, not as an item.
    void setAndPlay(const engine::Value& text);
    void setAndPlayLocalize(const engine::Value& key);

    void updateText();

private:
    void showText(std::string text);

    engine::LabelTTF* shadow_ = nullptr;
    engine::LabelTTF* main_ = nullptr;
    std::string text_;
};

}  // namespace SPlayer
