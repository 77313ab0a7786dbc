/*
 * Builds the title screen and carries the player from a login button to the start of the request
 * chain. StoredLogin decides between a single Start button and the choice of three logins. Each
 * login hides the buttons, and its success sets the account kind and calls start(), while a
 * failure or cancellation brings the buttons back. Errors inside the chain use other dialogs,
 * whose button begins again at the version check. The flag showsButtons_ links the buttons with
 * the ad banner, which is shown only in portrait and only while they are visible.
 */
#include "game/home/title/TitleScene2.h"

#include "game/app/ErrorReportWrapper.h"
#include "game/app/Notifications.h"
#include "game/app/PostDrawFunc.h"
#include "game/app/Settings.h"
#include "game/app/platform/AdWrapper.h"
#include "game/app/platform/BrowserLauncher.h"
#include "game/app/platform/DeviceInfoUtility.h"
#include "game/app/social/FBWrapper.h"
#include "game/app/social/GAIWrapper.h"
#include "game/app/social/GPlusWrapper.h"
#include "game/battle/flow/model/BattleModel.h"
#include "game/battle/flow/scene/LoadingManager.h"
#include "game/data/network/LoadingLayer.h"
#include "game/data/network/TransferDataModel.h"
#include "game/data/player/UserModel.h"
#include "game/home/title/CCBITitleAnimation.h"
#include "game/home/title/StoredLogin.h"
#include "game/ui/audio/AudioManager.h"
#include "game/ui/buttons/CCMenuItemSpriteWithTapSE.h"
#include "game/ui/labels/LabelFactory.h"
#include "game/ui/text/LocalizedString.h"

using namespace engine;
using AdSupport::AdWrapper;
using GAISupport::GAIWrapper;
using GAISupport::UserDimention;
using NativeKit::BrowserLauncher;

namespace {

// The exit dialog has to lie above the logo and the version, which themselves lie far above the
// buttons.
enum Depth { kBackgroundZ = 0, kButtonZ = 1, kLogoZ = 9999, kVersionZ = 10000, kExitDialogZ = 999999999 };

constexpr int kExitDialogTag = 100;
/// The guest button's word stands right of its icon, which fills the left quarter.
constexpr float kGuestWordSize = 32, kGuestWordCentre = 0.6f, kGuestWordMargin = 24;
constexpr char kGuestWordFont[] = "ArialRoundedMTBold";

bool onAndroid() {
    return targetPlatform() == Platform::Android;
}

// A share of the window with no fixed offset: (0.5, 0.185) is the middle of the width, 18.5% up.
constexpr WindowPoint atFraction(float x, float y) {
    return {{x, y}, {}};
}

/// They stay in the cache for all later screens.
void loadCommonSheets() {
    for (const std::string sheet : {"Base/TabMenuTexture", "Base/TabMenuIemTexture"}) {
        spriteFrameCache().addSpriteFramesWithFile(getLocaleImagePath(sheet + ".plist"),
                                                   getLocaleImagePath(sheet + ".png"));
    }
    spriteFrameCache().addSpriteFramesWithFile("texPack/ArrowImageTexture.plist", "texPack/ArrowImageTexture.png");
    spriteFrameCache().addSpriteFramesWithFile("stateless/Grimoire/ThumbBig.plist");
}

void pulse(Node* button) {
    const auto step = [](float scale) { return easeInOut(scaleTo(0.4f, scale), 2); };
    const float rest = onAndroid() ? 0.9f : 1;
    button->runAction(repeatForever(sequence(step(rest + 0.05f), step(rest))));
}

UserDimention dimensionOf(int accountKind) {
    switch (accountKind) {
        case Sns::Facebook: return UserDimention::Facebook;
        case Sns::GooglePlus: return UserDimention::GooglePlus;
        default: return UserDimention::Guest;
    }
}

}  // namespace

Scene* TitleScene2::scene() {
    Scene* scene = Scene::create();
    scene->addChild(create());
    GAIWrapper::sendView("Title");
    return scene;
}

// replaceScene() exchanges only the running scene, so the stack is first taken down to its bottom
// one; otherwise older scenes would remain beneath the title.
void TitleScene2::returnTo() {
    while (director().getSceneCount() > 1) director().popScene();
    director().replaceScene(scene());
}

TitleScene2::TitleScene2() : user_(UserModel::getInstance()) {}

TitleScene2::~TitleScene2() {
    // The banner belongs to a shared wrapper and not to this layer, so it would not disappear
    // along with it.
    AdWrapper::sharedInstance()->hideAdView();
}

bool TitleScene2::init() {
    if (!CCAndroidLayer::init()) return false;
    PostDrawFunc::create()->setIsSplash(false);
    AudioManager* sound = AudioManager::getInstance();
    // The stored sound options are read before the music starts.
    sound->readMusicOption();
    sound->reloadSEVolume();
    sound->playBGM("sounds/Main1", true);
    loadCommonSheets();

    addPinned(LabelFactory::create(format("ver %s", AppVersion::getAppVersion()), 32), kVersionZ,
              fromTopRight(-120, -40));
    logo_ = CCBITitleAnimation::load();
    addChild(logo_, kLogoZ);
    addLoginButtons();
    pin(addButton(getLocaleImagePath("Base/Info.png"), bind(this, &TitleScene2::infoTapped)), fromTopLeft(0, -10))
        ->setAnchorPoint(anchor::TopLeft);
    initPosition();
    return true;
}

void TitleScene2::addLoginButtons() {
    // This fills in the account kind that the next line reads, so it must come first.
    StoredLogin::restore();
    const int kind = user_->getSns();
    GAIWrapper::setUserDimension(dimensionOf(kind));

    // The flag is needed for guests: they have no network kind that would show that they have
    // played before.
    if (kind == Sns::Facebook || kind == Sns::GooglePlus || userDefaults().getBool(StoredLogin::kHasStartedKey)) {
        auto* start = addButton("stateless/Button/Button_Start.png", bind(this, &TitleScene2::doStartLogin));
        // doStartLogin() reads the kind back from this tag to choose the login.
        start->setTag(kind);
        pulse(pin(start, atFraction(0.5f, 0.185f), atFraction(0.5f, 0.19f)));
        return;
    }

    auto* google = addButton("stateless/Button/Button_Googlelogin.png", bind(this, &TitleScene2::doGPLogin));
    google->setTag(Sns::GooglePlus);
    google->scaleOnSelect = false;
    // In the second of its two places Android sets this button and the Facebook one side by side,
    // at a quarter and three quarters of the width; elsewhere they are stacked.
    pulse(pin(google, atFraction(0.5f, 0.375f), onAndroid() ? atFraction(0.25f, 0.25f) : atFraction(0.5f, 0.4f)));

    auto* facebook = addButton("stateless/Button/Button_Facebooklogin.png", bind(this, &TitleScene2::doFBLogin));
    facebook->setTag(Sns::Facebook);
    pulse(pin(facebook, atFraction(0.5f, 0.26f), atFraction(onAndroid() ? 0.75f : 0.5f, 0.25f)));

    auto* guest = addButton("stateless/Button/Button_Guestlogin.png", bind(this, &TitleScene2::doGuestLogin));
    // The picture is the same in every language, so the word is written on it.
    for (Node* face : {guest->getNormalImage(), guest->getSelectedImage()}) {
        const Size size = face->getContentSize();
        LabelTTF* word =
            face->add(LabelTTF::create(CCLocalizedString("WORD_GUEST_LOGIN"), kGuestWordFont, kGuestWordSize),
                      {size.width * kGuestWordCentre, size.height / 2});
        // The word is centred at 0.6 of the width, so its room is twice the distance from there to
        // the right edge, less the margin. On a face 400 wide the centre is at 240 and the room is
        // 160 * 2 - 24 = 296, which ends the word at 388. A longer word is shrunk to fit.
        const float room = size.width * (1 - kGuestWordCentre) * 2 - kGuestWordMargin;
        if (word->getContentSize().width > room) word->setScale(room / word->getContentSize().width);
    }
    pin(guest, atFraction(0.5f, 0.155f), atFraction(0.5f, 0.1f));
}

CCMenuItemSpriteWithTapSE* TitleScene2::addButton(const std::string& picture, MenuCallback tapped) {
    // The two faces are separate sprites because a node can have only one parent. That is also why
    // the guest word is written twice.
    auto* button =
        CCMenuItemSpriteWithTapSE::create(Sprite::create(picture), Sprite::create(picture), std::move(tapped));
    button->scaleOnSelect = true;
    add(Menu::create(button), {0, 0}, kButtonZ);
    // These are plain pointers; the menu, a child of this layer, keeps the button alive.
    buttons_.push_back(button);
    return button;
}

void TitleScene2::onEnter() {
    CCAndroidLayer::onEnter();
    notifications().post(notice::kOrientationChanged);
}

void TitleScene2::setPortraitLayout() {
    layOut("stateless/Base/Title.jpg", "stateless/Base/TitleLS.jpg", 150);
    // A turn of the window can come while a login is running, and the banner must then stay away
    // with the buttons.
    if (showsButtons_) AdWrapper::sharedInstance()->showAdView();
}

void TitleScene2::setLandscapeLayout() {
    layOut("stateless/Base/TitleLS.jpg", "stateless/Base/Title.jpg", 50);
    AdWrapper::sharedInstance()->hideAdView();
}

void TitleScene2::layOut(const std::string& background, const std::string& turned, float logoRise) {
    // This runs again at each turn, so the previous background has to go first.
    if (background_) background_->removeFromParent();
    background_ = add(Sprite::create(background), winCenter(), kBackgroundZ);
    // The other one is decoded beside the frames, so that a turn of the window finds it ready.
    turnedBackground_ = textureCache().addImage(turned);
    if (turnedBackground_) Renderer::shared().preload(*turnedBackground_);
    // The position is that of the logo's lower left corner, hence the subtraction of its centre.
    // With the window's centre at (320, 480), a 600x400 logo and a rise of 150, it is placed at
    // (20, 430).
    if (logo_) logo_->setPosition(winCenter() - logo_->getContentSize().center() + Point(0, logoRise));
}

void TitleScene2::setVisibleLoginButtons(bool visible) {
    // Remembered for setPortraitLayout(), which consults it at a later turn.
    showsButtons_ = visible;
    for (MenuItem* button : buttons_) {
        button->setVisible(visible);
        button->setEnabled(visible);
    }
    if (!visible) {
        AdWrapper::sharedInstance()->hideAdView();
    } else if (!isWindowLandscape()) {
        AdWrapper::sharedInstance()->showAdView();
    }
}

void TitleScene2::infoTapped() {
    BrowserLauncher::showWebView(settings::webSite() +
                                 format("info/?lang=%s&id=%d", LocalizedString::getLocaleCodeForOV(), user_->getUid()));
}

void TitleScene2::keyBackClicked() {
    // The order matters: passing the key on acts on the top dialog, and this happens only when
    // neither the loading overlay nor a download is up. In those two cases the key is swallowed.
    if (LoadingLayer::isShowing() || downloadLayer_ || DialogLayer::passBackKeyToTopDialog()) return;
    AdWrapper::sharedInstance()->showFinishScreen(bind(this, &TitleScene2::callBackMetapsAppEnd),
                                                  bind(this, &TitleScene2::callBackMetapsShowError));
}

// Stands in for the finish screen when that cannot be shown. Answers other than Yes leave the game
// running.
void TitleScene2::callBackMetapsShowError() {
    const auto answered = bind(this, [this](int button) {
        if (button == DialogButton::Yes) endGame();
    });
    addChild(DialogLayer::createYesNoDialog(DialogLayer::kStandardSize, CCLocalizedString("MESSAGE_GAME_END"),
                                            modal::closing(this, answered)),
             kExitDialogZ, kExitDialogTag);
}

// ---- The choice of login

void TitleScene2::doStartLogin(MenuItem* sender) {
    LoadingLayer::showLoadingLayer();
    // Whatever is not one of the two networks is played as a guest.
    switch (sender->getTag()) {
        case Sns::Facebook: return doFBLogin();
        case Sns::GooglePlus: return doGPLogin();
        default: return doGuestLogin();
    }
}

void TitleScene2::doFBLogin() {
    // Hidden and disabled buttons keep a second tap from starting another login while this one
    // waits for its answer.
    setVisibleLoginButtons(false);
    FBSupport::FBWrapper::sharedInstance()->fbLogin(bind(this, &TitleScene2::successFbLogin),
                                                    bind(this, &TitleScene2::failFbLogin),
                                                    bind(this, &TitleScene2::cancelFbLogin));
}

void TitleScene2::doGPLogin() {
    setVisibleLoginButtons(false);
    GPlusSupport::GPlusWrapper::sharedInstance()->gplusLogin(bind(this, &TitleScene2::successGPLogin),
                                                             bind(this, &TitleScene2::failGPLogin),
                                                             bind(this, &TitleScene2::cancelGPLogin));
}

void TitleScene2::doGuestLogin() {
    setVisibleLoginButtons(false);
    // The guest button comes here directly, without the overlay that doStartLogin() raises.
    LoadingLayer::showLoadingLayer();
    startAs(Sns::Guest);
}

void TitleScene2::successFbLogin() {
    // Stored before the chain begins, so that the next start offers this login even if the chain
    // fails.
    StoredLogin::remember(Sns::Facebook);
    startAs(Sns::Facebook);
}

void TitleScene2::successGPLogin() {
    StoredLogin::remember(Sns::GooglePlus);
    startAs(Sns::GooglePlus);
}

// The player sees a localized message, and only the server gets the error's text. A cancelled
// login is not reported.
void TitleScene2::failFbLogin(const std::string& error) {
    offerLoginAgain("MESSAGE_FAIL_FACEBOOK_LOGIN");
    ErrorReportWrapper::create()->sendErrorToServer("TitleScene2::failFbLogin(const char * err)", "", "%s", error);
}

void TitleScene2::failGPLogin(const std::string& error) {
    offerLoginAgain("MESSAGE_FAIL_GOOGLEPLUS_LOGIN");
    ErrorReportWrapper::create()->sendErrorToServer("TitleScene2::failGPLogin(const char * err)",
                                                    OpenUDIDSupport::OpenUDIDWrapper::getUDID(), "%s", error);
}

// All three logins meet here, so the player state names the account kind before the chain starts.
void TitleScene2::startAs(int accountKind) {
    user_->setSns(accountKind);
    start();
}

// Also serves the chain when the user information cannot be fetched. The overlay is taken down
// first, because keyBackClicked() ignores the key as long as it shows.
void TitleScene2::offerLoginAgain(const std::string& messageKey) {
    LoadingLayer::hideLoadingLayer();
    setVisibleLoginButtons(true);
    showModalMessage(CCLocalizedString(messageKey));
}

// ---- The dialogs of the chain

void TitleScene2::showVersionupAlert() {
    const auto openStore = [](Node* button) {
        BrowserLauncher::launchUrl(onAndroid() ? settings::storePage() : settings::appStorePage());
        // The back key has taken the dialog off the stack, a finger has not.
        auto* dialog = button->findAncestor<DialogLayer>();
        // Erasing before pushing leaves the dialog on the stack exactly once in both cases;
        // pushing alone would enter it twice after a finger's tap.
        UserModel::getInstance()->eraseDialogStack(dialog);
        UserModel::getInstance()->pushDialog(dialog);
    };
    LoadingLayer::hideLoadingLayer();
    modal::show(this, DialogLayer::createOneButtonDialog(DialogLayer::kStandardSize,
                                                         CCLocalizedString("MESSAGE_NEED_UPDATE_VALUE"), openStore));
}

// The login buttons stay hidden here, unlike in offerLoginAgain(): the dialog's own button is the
// way on.
void TitleScene2::showGachiErrorDialog() {
    LoadingLayer::hideLoadingLayer();
    showModalMessage(CCLocalizedString("MESSAGE_NET_DISCONNECT"), bind(this, &TitleScene2::failConnectonDialog_Tapped));
}

void TitleScene2::showGachiErrorDialog(int resultCode) {
    LoadingLayer::hideLoadingLayer();
    showModalError(resultCode, bind(this, &TitleScene2::failConnectonDialog_Tapped));
}

// Goes back to the version check, whichever step failed. The login is not repeated, as the account
// kind is already set.
void TitleScene2::failConnectonDialog_Tapped() {
    LoadingLayer::showLoadingLayer();
    confirmVersion();
}

// After true the dialog is up and its button restarts the chain, so the caller must stop there and
// not go on to its next step.
bool TitleScene2::refused(const TransferDataModel* reply) {
    if (!reply->succeeded()) showGachiErrorDialog(reply->getHeader());
    return !reply->succeeded();
}
