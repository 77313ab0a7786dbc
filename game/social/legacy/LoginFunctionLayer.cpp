/*
 * Puts a social network's connect layer on the screen and acts on its three outcomes. A successful
 * sign-in switches the child layers off and starts the account conversion, whose callback switches
 * them on again. A failure or a cancel shows a message, and the tab menu stays disabled until that
 * message's callback runs.
 */
#include "game/social/legacy/LoginFunctionLayer.h"

#include "game/data/network/LoadingLayer.h"
#include "game/data/player/UserModel.h"
#include "game/home/shell/TabMenuLayer.h"
#include "game/social/accounts/AccountConversion.h"
#include "game/social/accounts/SnsConnectLayer.h"
#include "game/ui/screens/LayerUtill.h"
#include "game/ui/text/LocalizedString.h"

using namespace engine;

namespace {

constexpr int kConnectZ = 120;
constexpr int kFailDialogZ = 99999;

void setTabMenuEnabled(bool enabled) {
    if (TabMenuLayer* menu = TabMenuLayer::getInstance()) menu->setEnableAllTabMenu(enabled);
}

}  // namespace

void LoginFunctionLayer::initialize() {
    connectLayer_ = SnsConnectLayer::createWithLogin(
        CCLocalizedString("MESSAGE_SNS_LOGIN_DETAIL"), bind(this, &LoginFunctionLayer::successSnsLogin),
        bind(this, &LoginFunctionLayer::failSnsLogin), bind(this, &LoginFunctionLayer::cancelSnsLogin));
    addPinned(connectLayer_, kConnectZ, fromCenter(), fromCenter());
}

void LoginFunctionLayer::successSnsLogin(int, const std::string&) {
    LayerUtill::setEnableChildLayers(this, false);
    // The member holds a reference beyond this call, because the result comes back through
    // successConversion.
    conversion_ = AccountConversion::start(this, bind(this, &LoginFunctionLayer::successConversion));
}

void LoginFunctionLayer::successConversion() {
    // The account is the network's now; this screen has no step of its own to add.
    LayerUtill::setEnableChildLayers(this, true);
}

void LoginFunctionLayer::failSnsLogin(int kind, const std::string&) {
    // Any kind other than Facebook gets the Google Plus text; cancelSnsLogin chooses in the same
    // way.
    showFailDialog(
        CCLocalizedString(kind == Sns::Facebook ? "MESSAGE_FAIL_FACEBOOK_LOGIN" : "MESSAGE_FAIL_GOOGLEPLUS_LOGIN"));
}

void LoginFunctionLayer::cancelSnsLogin(int kind, const std::string&) {
    LayerUtill::setEnableChildLayers(this, true);
    showFailDialog(
        CCLocalizedString(kind == Sns::Facebook ? "MESSAGE_CANCEL_FACEBOOK_LOGIN" : "MESSAGE_CANCEL_GOOGLEPLUS_LOGIN"));
}

void LoginFunctionLayer::showFailDialog(const std::string& text) {
    setTabMenuEnabled(false);
    // The dialog goes to the parent, beside this layer and not among the children that
    // setEnableChildLayers switches.
    showModalMessage(text, bind(this, &LoginFunctionLayer::failDialogTapCallBack),
                     {.parent = getParent(), .zOrder = kFailDialogZ, .tag = kDialogTag});
}

void LoginFunctionLayer::failDialogTapCallBack() {
    setTabMenuEnabled(true);
}
