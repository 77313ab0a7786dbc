/*
 * Builds a panel with a message and, if asked, two sign-in buttons, and sees a sign-in through
 * from tap to report. A tap locks the menu and puts up the loading layer, then hands three
 * callbacks to the network's wrapper. Whichever of them answers lifts the loading layer, tells the
 * owner and unlocks the menu. The menu and the owner's callbacks are set only when all three
 * callbacks were given, so the sign-in methods rely on being reached through the buttons.
 */
#include "game/social/accounts/SnsConnectLayer.h"

#include "game/app/social/FBWrapper.h"
#include "game/app/social/GPlusWrapper.h"
#include "game/data/network/LoadingLayer.h"
#include "game/data/player/UserModel.h"
#include "game/home/title/StoredLogin.h"
#include "game/ui/buttons/CCMenuItemSpriteWithTapSE.h"
#include "game/ui/labels/LabelFactory.h"
#include "game/ui/widgets/SpriteUtil.h"

using namespace engine;

namespace {

constexpr int kLabelTag = 1000;
constexpr int kLabelZ = 4;
constexpr int kGoogleTag = 10001;
constexpr int kFacebookTag = 10002;
// Offsets from the panel's middle, (300, 200): with buttons the message centres at y 280 and the
// menu stands at y 105, which puts Google+ at 145 and Facebook at 65.
constexpr float kLabelRaise = 80;
constexpr float kMenuDrop = 95;
constexpr float kButtonGap = 40;

}  // namespace

SnsConnectLayer* SnsConnectLayer::createWithLogin(const std::string& message, Report success, Report failure,
                                                  Report cancel) {
    auto* panel = make<SnsConnectLayer>();
    panel->initWithLogin(message, std::move(success), std::move(failure), std::move(cancel));
    return panel;
}

bool SnsConnectLayer::initWithLogin(const std::string& message, Report success, Report failure, Report cancel) {
    if (!LayerColor::initWithColor({0, 0, 0, 0}, kSize)) return false;
    setIgnoreAnchorPointForPosition(false);
    setAnchorPoint({0.5f, 0.5f});
    // Only a first place, centred across the window; the middle anchor set above lets the owner
    // move the panel by its centre.
    setPosition(winSize().width / 2, 0);
    const Point middle = kSize.center();
    add(SpriteUtil::createScalableSprite(FrameType::BBlack, kSize), middle);

    // All or nothing: if even one callback is empty, the panel stays a plain message, so the
    // reports below can call theirs without a check.
    const bool withLogin = success && failure && cancel;
    label_ = LabelFactory::create(message, 30, {kSize.width * 0.9f, kSize.height - 100}, TextAlign::Center,
                                  VerticalAlign::Center);
    label_->setAnchorPoint({0.5f, 0.5f});
    add(label_, withLogin ? middle + Point(0, kLabelRaise) : middle, kLabelZ, kLabelTag);
    if (!withLogin) return true;

    success_ = std::move(success);
    failure_ = std::move(failure);
    cancel_ = std::move(cancel);
    menu_ = add(Menu::create(), middle - Point(0, kMenuDrop));
    menu_->add(CCMenuItemSpriteWithTapSE::create(Sprite::create("stateless/Button/Button_Googlelogin.png"), nullptr,
                                                 bind(this, &SnsConnectLayer::doGpLogin)),
               {0, kButtonGap}, 0, kGoogleTag);
    menu_->add(CCMenuItemSpriteWithTapSE::create(Sprite::create("stateless/Button/Button_Facebooklogin.png"), nullptr,
                                                 bind(this, &SnsConnectLayer::doFBLogin)),
               {0, -kButtonGap}, 0, kFacebookTag);
    return true;
}

const std::string& SnsConnectLayer::getMessage() const {
    return label_->getString();
}

// Shared start of both sign-ins. The disabled menu keeps a second tap from starting another
// sign-in while one is under way; each of the three outcomes has to undo both steps.
void SnsConnectLayer::begin() {
    menu_->setEnabled(false);
    LoadingLayer::showLoadingLayer();
}

void SnsConnectLayer::doFBLogin() {
    begin();
    FBSupport::FBWrapper::sharedInstance()->fbLogin(
        bind(this, [this] { succeeded(Sns::Facebook); }),
        bind(this, [this](const std::string& text) { failed(Sns::Facebook, text); }),
        bind(this, [this] { cancelled(Sns::Facebook); }));
}

void SnsConnectLayer::doGpLogin() {
    begin();
    GPlusSupport::GPlusWrapper::sharedInstance()->gplusLogin(
        bind(this, [this] { succeeded(Sns::GooglePlus); }),
        bind(this, [this](const std::string& text) { failed(Sns::GooglePlus, text); }),
        bind(this, [this] { cancelled(Sns::GooglePlus); }));
}

// The network's kind is stored on the device and in the user model before the owner hears of it,
// so code run from the callback already finds it there.
void SnsConnectLayer::succeeded(int kind) {
    StoredLogin::remember(kind);
    UserModel::getInstance()->setSns(kind);
    LoadingLayer::hideLoadingLayer();
    // The owner may remove this panel inside its callback. The extra reference keeps the object,
    // and so menu_, valid until the last line has run.
    const Ref<SnsConnectLayer> alive = this;
    success_(kind, "");
    menu_->setEnabled(true);
}

// Nothing is stored here. The loading layer goes before the callback, so one that the owner puts
// up in answer is not taken down by this method.
void SnsConnectLayer::failed(int kind, const std::string& message) {
    LoadingLayer::hideLoadingLayer();
    const Ref<SnsConnectLayer> alive = this;
    failure_(kind, message);
    menu_->setEnabled(true);
}

// Reports an empty message, as a success does, since only a failure carries the network's words.
void SnsConnectLayer::cancelled(int kind) {
    LoadingLayer::hideLoadingLayer();
    const Ref<SnsConnectLayer> alive = this;
    cancel_(kind, "");
    menu_->setEnabled(true);
}
