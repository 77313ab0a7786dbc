#pragma once

#include <string>

#include "game/ui/screens/ZQCommonLayer.h"

class AccountConversion;
class SnsConnectLayer;

/// A screen that holds nothing but the sign-in to a social network and the conversion of the account that follows it.
/// No screen of the game opens it; those that offer a sign-in carry the same procedure with their own last step.
class LoginFunctionLayer : public ZQCommonLayer {
public:
    static constexpr int kDialogTag = 100;

    static LoginFunctionLayer* create() { return engine::make<LoginFunctionLayer>(); }
    SnsConnectLayer* getConnectLayer() const { return connectLayer_; }

private:
    void initialize() override;

    void successSnsLogin(int kind, const std::string& message);
    void failSnsLogin(int kind, const std::string& message);
    void cancelSnsLogin(int kind, const std::string& message);
    void successConversion();
    void showFailDialog(const std::string& text);
    void failDialogTapCallBack();

    SnsConnectLayer* connectLayer_ = nullptr;
    engine::Ref<AccountConversion> conversion_;
};
