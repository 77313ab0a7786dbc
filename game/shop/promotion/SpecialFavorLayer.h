#pragma once

#include "game/ui/screens/ZQCommonLayer.h"

/// Takes a promotion code and sends it to the server, which puts its reward into the gift box. The code is checked
/// on the device first.
class SpecialFavorLayer : public ZQCommonLayer {
public:
    static constexpr int kMaxLength = 16;

    /// The parent is not kept.
    static SpecialFavorLayer* create(engine::Node* /*parent*/ = nullptr) { return engine::make<SpecialFavorLayer>(); }

    /// The key of the refusal of a code by the checks that need no platform, or empty when it passes them.
    static std::string inputCheck(const std::string& code);

    void keyBackClicked() override;

private:
    void initialize() override;
    void sendButtonCallback();
    void sendNameAndId(const std::string& code);
    void successSendSerialCode(int code);
    /// The text box is hidden for as long as a dialog shows.
    void showDialog(const std::string& message);
    void showInput() { codeBox_->setVisible(true); }

    engine::EditBox* codeBox_ = nullptr;
};
