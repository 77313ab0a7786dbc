#pragma once

#include <string>

#include "engine/Engine.h"

class LabelFactory;

/// The panel that a list shows where its social-network content would be: a message and, when the owner wants them,
/// the buttons that sign in to Google+ or Facebook. A sign-in stores the network's identity on the device and then
/// tells the owner, which goes on to convert the account. Its owner places it by its middle.
class SnsConnectLayer : public engine::LayerColor {
public:
    static constexpr engine::Size kSize{600, 400};
    /// Each gets the network's kind (`Sns`) and, after a failure, the network's words for it.
    using Report = engine::Callback<void(int kind, const std::string& message)>;

    /// Without the three callbacks the panel shows the message alone.
    static SnsConnectLayer* createWithLogin(const std::string& message, Report success = {}, Report failure = {},
                                            Report cancel = {});
    bool initWithLogin(const std::string& message, Report success, Report failure, Report cancel);

    bool hasLoginButtons() const { return menu_ != nullptr; }
    const std::string& getMessage() const;

private:
    void doFBLogin();
    void doGpLogin();
    void begin();
    void succeeded(int kind);
    void failed(int kind, const std::string& message);
    void cancelled(int kind);

    LabelFactory* label_ = nullptr;
    engine::Menu* menu_ = nullptr;
    Report success_, failure_, cancel_;
};
