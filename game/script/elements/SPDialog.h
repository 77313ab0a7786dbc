#pragma once

#include "game/script/elements/SPElement.h"

namespace SPlayer {

/// The talk window: the speaker's name, a thumbnail, and a text that is typed out. It is hidden until its layout says
/// otherwise.
class SPDialog : public SPElement {
public:
    static SPDialog* create() { return engine::make<SPDialog>(); }
    SPDialog() { setVisible(false); }

    engine::Dictionary state() const override;
    /// Shows the whole text, however much of it had been typed.
    void restore(const engine::Dictionary& state) override;
    void receiveAction(const std::string& type, const engine::Value& value) override;
    bool onAssignCCBMemberVariable(const engine::LayoutMember& member) override;
    void update(float seconds) override;

    // Each is a whole step. Those that add text complete when all of it shows.
    void addText(const std::string& item) { type(reviewItem(item)); }
    void addLocalizedText(const std::string& key);
    void addTextInstant(const std::string& item) { print(reviewItem(item)); }
    void addLocalizedTextInstant(const std::string& key) { print(word(key)); }
    void clearText();
    void setSpeed(const std::string& name);
    void setName(const std::string& item) { showName(reviewItem(item)); }
    void setNameKey(const std::string& key) { showName(word(reviewItem(key))); }
    void setThumbTexture(const std::string& path);
    void setThumbTextureKey(const std::string& key) { setThumbTexture(assetPath(key)); }

    void updateText();

private:
    static constexpr int kInstant = 0, kNormalSpeed = 80;

    void append(const std::string& text);
    void type(const std::string& text);
    void print(const std::string& text);
    void showName(std::string name);
    void showThumbnail(const std::string& path);

    engine::LabelTTF* mainText_ = nullptr;
    engine::LabelTTF* nameText_ = nullptr;
    engine::Sprite* thumbnail_ = nullptr;
    engine::LayerColor* textBox_ = nullptr;

    /// All the text added since the last clearing; `length_` and `shown_` count its characters.
    std::string textPool_;
    int length_ = 0, shown_ = 0;
    std::string name_, thumbnailPath_;
    /// Characters a second.
    int speed_ = kNormalSpeed;
    float elapsed_ = 0;
    /// Steps that wait for the typing to end: more than one only in an at-once block.
    int typingSteps_ = 0;
};

}  // namespace SPlayer
