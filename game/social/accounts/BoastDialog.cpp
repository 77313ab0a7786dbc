/*
 * Shows a board that offers sharing to a player with a linked network and login buttons to a
 * guest; build picks between the two from the user model's sns. A login records the network, runs
 * an AccountConversion, refreshes the map and then calls refresh, which builds the board again
 * with the share button. SnsConnectDialog reuses the frame and the login, but offers a log out in
 * place of sharing and closes once a link is made. The close button, a successful post and such a
 * link end in successAndClose.
 */
#include "game/social/accounts/BoastDialog.h"

#include "game/app/social/FBWrapper.h"
#include "game/app/social/GPlusWrapper.h"
#include "game/data/network/LoadingLayer.h"
#include "game/data/player/UserModel.h"
#include "game/home/shell/MapScene.h"
#include "game/home/title/StoredLogin.h"
#include "game/home/title/TitleScene2.h"
#include "game/social/accounts/AccountConversion.h"
#include "game/ui/buttons/CCMenuItemSpriteWithTapSE.h"
#include "game/ui/dialogs/Modal.h"
#include "game/ui/labels/LabelFactory.h"
#include "game/ui/screens/LayerUtill.h"
#include "game/ui/text/LocalizedString.h"
#include "game/ui/widgets/SpriteUtil.h"

using namespace engine;

namespace {

constexpr int kLabelTag = 1000;
constexpr int kLabelZ = 4;
constexpr int kCloseTag = 10000;
constexpr int kCloseMenuTag = 2000;
constexpr int kFirstTag = 10001;
constexpr int kSecondTag = 10002;
constexpr float kCloseSide = 60;
constexpr float kCloseInset = 55;
constexpr float kButtonGap = 10;
/// Between the close button and the words below it.
constexpr float kLabelGap = 5;
constexpr Size kLogOutSize{165, 60};

MenuItem* pictureButton(const std::string& path, MenuCallback tapped, int tag) {
    auto* button = CCMenuItemSpriteWithTapSE::create(Sprite::create(path), Sprite::create(path), std::move(tapped));
    button->setTag(tag);
    return button;
}

}  // namespace

BoastDialog* BoastDialog::create(Callback<> closed, const std::string& labelText, const std::string& postName,
                                 const std::string& postDescription, const std::string& pictureOrLink) {
    // initDialog is called after construction because build uses setLabel and setBoastDialog,
    // which SnsConnectDialog replaces; from the base constructor the base versions would run.
    auto* dialog = make<BoastDialog>(std::move(closed), labelText, postName, postDescription, pictureOrLink);
    dialog->initDialog();
    return dialog;
}

// The words start 55 + 30 + 5 = 90 below the board's top edge: the close button's inset, half its
// side and the gap.
BoastDialog::BoastDialog(Callback<> closed, std::string labelText, std::string postName, std::string postDescription,
                         std::string pictureOrLink)
    : closed_(std::move(closed)),
      labelText_(std::move(labelText)),
      postName_(std::move(postName)),
      postDescription_(std::move(postDescription)),
      pictureOrLink_(std::move(pictureOrLink)),
      // The first line of a long find would run under the close button in the board's top right corner.
      labelTop_(kSize.height / 2 - kCloseInset - kCloseSide / 2 - kLabelGap) {}

BoastDialog::~BoastDialog() = default;

bool BoastDialog::initDialog() {
    initEmpty(size_);
    setKeypadEnabled(false);
    build();
    return true;
}

void BoastDialog::build() {
    contentLayer->removeAllChildren();
    // These two point at children that were just removed. loginMenu_ is set again only for a
    // guest, so it stays null for a linked player.
    label_ = nullptr;
    loginMenu_ = nullptr;
    board = contentLayer->add(SpriteUtil::createScalableSprite(FrameType::BBlack, size_), middle(), 0);
    setCloseButton();
    const bool linked = UserModel::getInstance()->getSns() != Sns::Guest;
    if (linked) {
        setLabel(labelText_);
        setBoastDialog();
    } else {
        // kConnectOnly in place of a post name marks a dialog with nothing to share, so its text
        // goes without the added login sentence.
        setLabel(postName_ == kConnectOnly ? labelText_ : labelText_ + CCLocalizedString("MESSAGE_SNS_LOGIN_DOIT"));
        setLoginButton();
    }
    layOut();
    actionShowing(board, size_);
}

void BoastDialog::refresh() {
    build();
}

void BoastDialog::setLabel(const std::string& text) {
    auto* label = LabelFactory::create(text, 34, {size_.width * 0.9f, size_.height * 0.65f}, TextAlign::Center,
                                       VerticalAlign::Top);
    // Anchored by its top edge, so labelTop_ fixes the first line and longer texts grow downwards.
    label->setAnchorPoint({0.5f, 1});
    label_ = contentLayer->add(label, middle() + Point(0, labelTop_), kLabelZ, kLabelTag);
}

void BoastDialog::setCloseButton() {
    auto* close = CCMenuItemSpriteWithTapSE::create(Sprite::create("stateless/Button/CloseNoticeButton.png"), nullptr,
                                                    bind(this, &BoastDialog::snsLoginDialogClose));
    // The lower bound of 1 keeps a picture without width from dividing by zero. A picture 120 wide
    // gets the scale 60 / 120 = 0.5, and pressed 0.5 * 65 / 60, which is 65 points across.
    const float side = std::max(close->getContentSize().width, 1.0f);
    close->setScale(kCloseSide / side);
    close->scaleOnSelect = true;
    close->selectedScale = close->getScale() * 65 / kCloseSide;
    close->setTag(kCloseTag);
    closeMenu = addMenu({close});
    closeMenu->setTag(kCloseMenuTag);
}

void BoastDialog::setBoastDialog() {
    const int network = UserModel::getInstance()->getSns();
    auto* share = CCMenuItemSpriteWithTapSE::create(
        Sprite::create(getLocaleImagePath("Button/Wall_Posts_Bunner.png")), nullptr,
        network == Sns::Facebook ? bind(this, &BoastDialog::doFBBoast) : bind(this, &BoastDialog::doGPBoast));
    share->scaleOnSelect = true;
    share->selectedScale = 1.05f;
    share->setTag(kFirstTag);
    share->setScale(0);
    share->runAction(easeBackOut(scaleTo(0.4f, 1)));
    buttonMenu = addMenu({share});
}

void BoastDialog::setLoginButton() {
    MenuItem* facebook =
        pictureButton("stateless/Button/Button_Facebooklogin.png", bind(this, &BoastDialog::doFBLogin), kFirstTag);
    MenuItem* google =
        pictureButton("stateless/Button/Button_Googlelogin.png", bind(this, &BoastDialog::doGPLogin), kSecondTag);
    // Google's button stands above Facebook's: if that one is 100 high, this one goes to 110.
    google->setPosition(0, facebook->getContentSize().height + kButtonGap);
    buttonMenu = loginMenu_ = addMenu({facebook, google});
}

void BoastDialog::layOut() {
    if (board) board->setPosition(middle());
    if (label_) label_->setPosition(middle() + Point(0, labelTop_));
    if (closeMenu) {
        closeMenu->setPosition(middle() + Point(size_.width / 2 - kCloseInset, size_.height / 2 - kCloseInset));
    }
    // The buttons stand 75 above the middle when buttonDrop_ is 0; the connect dialog's 225 brings
    // them to 75 - 225 = -150, below it.
    if (buttonMenu) buttonMenu->setPosition(middle() + Point(0, 75 - buttonDrop_));
}

// ---- Signing in

void BoastDialog::doFBLogin() {
    // On success the overlay stays up, since the conversion goes straight on and successConversion
    // takes it down; failure and cancel take it down themselves.
    LoadingLayer::showLoadingLayer();
    FBSupport::FBWrapper::sharedInstance()->fbLogin(
        bind(this, [this] { successLogin(Sns::Facebook); }),
        bind(this,
             [this](const std::string&) {
                 LoadingLayer::hideLoadingLayer();
                 showFailDialog(CCLocalizedString("MESSAGE_FAIL_FACEBOOK_LOGIN"));
             }),
        bind(this, [this] {
            LoadingLayer::hideLoadingLayer();
            showFailDialog(CCLocalizedString("MESSAGE_CANCEL_FACEBOOK_LOGIN"));
        }));
}

void BoastDialog::doGPLogin() {
    LoadingLayer::showLoadingLayer();
    GPlusSupport::GPlusWrapper::sharedInstance()->gplusLogin(
        bind(this, [this] { successLogin(Sns::GooglePlus); }),
        bind(this,
             [this](const std::string&) {
                 LoadingLayer::hideLoadingLayer();
                 showFailDialog(CCLocalizedString("MESSAGE_FAIL_GOOGLEPLUS_LOGIN"));
             }),
        bind(this, [this] {
            LoadingLayer::hideLoadingLayer();
            showFailDialog(CCLocalizedString("MESSAGE_CANCEL_GOOGLEPLUS_LOGIN"));
        }));
}

void BoastDialog::successLogin(int kind) {
    StoredLogin::remember(kind);
    // The user model has to hold the network by the time refresh runs, since build reads it there
    // to choose between sharing and login.
    UserModel::getInstance()->setSns(kind);
    // The dialog holds the conversion while it runs; its messages go one level above this dialog.
    conversion_ = AccountConversion::start(this, bind(this, &BoastDialog::successConversion),
                                           {.dialog = {.zOrder = getZOrder() + 1, .tag = kFailureTag}});
}

void BoastDialog::successConversion() {
    LoadingLayer::hideLoadingLayer();
    // The map is refreshed before the dialog, which waits for the callback: a share dialog then
    // rebuilds its board, a connect dialog closes.
    MapScene* home = MapScene::SearchMapScene(dialogHost());
    if (!home) return;
    // A lost refresh shows its own message over the dialog.
    home->refleshMapLayer(this, bind(this, &BoastDialog::refresh));
}

// ---- Posting

void BoastDialog::doFBBoast() {
    LoadingLayer::showLoadingLayer();
    FBSupport::FBWrapper::sharedInstance()->postWall(bind(this, &BoastDialog::successBoast),
                                                     bind(this, &BoastDialog::failBoast), postName_, postDescription_,
                                                     pictureOrLink_);
}

void BoastDialog::doGPBoast() {
    LoadingLayer::showLoadingLayer();
    GPlusSupport::GPlusWrapper::sharedInstance()->gPlusInteractivePost(
        bind(this, &BoastDialog::successBoast), bind(this, &BoastDialog::failBoast),
        bind(this, &BoastDialog::cancelBoast), postDescription_, pictureOrLink_);
}

void BoastDialog::successBoast() {
    LoadingLayer::hideLoadingLayer();
    successAndClose();
}

void BoastDialog::failBoast(const std::string&) {
    LoadingLayer::hideLoadingLayer();
    showFailDialog(CCLocalizedString("MESSAGE_FAIL_SENDREQUEST"));
}

void BoastDialog::cancelBoast() {
    LoadingLayer::hideLoadingLayer();
}

// ---- Closing

void BoastDialog::successAndClose() {
    // removeFromParent may drop the last reference, so the dialog is held until the callback has
    // returned.
    const Ref<BoastDialog> alive = this;
    // Taken out of the member first, so that a second way of closing cannot run it again.
    const Callback<> closed = std::exchange(closed_, {});
    removeFromParent();
    if (closed) closed();
}

void BoastDialog::snsLoginDialogClose() {
    setEnableChildLayers(contentLayer, true);
    // Has to come before successAndClose: unless viewParent_ is set, dialogHost starts from the
    // parent, which is gone after the removal.
    removeFailDialog();
    successAndClose();
}

void BoastDialog::onBackKeyClicked() {
    // While the overlay shows, a login or post is still under way: the dialog stays open and is
    // pushed to the user model's dialogs again.
    if (LoadingLayer::isShowing()) return UserModel::getInstance()->pushDialog(this);
    snsLoginDialogClose();
}

Node* BoastDialog::dialogHost() const {
    return viewParent_ ? viewParent_.get() : getParent();
}

void BoastDialog::showFailDialog(const std::string& text) {
    Node* home = MapScene::SearchMapScene(dialogHost());
    // The message hangs on the map scene when there is one, one level above the dialog, and the
    // tag lets removeFailDialog find it there.
    modal::showMessage(contentLayer, text, {},
                       {.parent = home ? home : getParent(), .zOrder = getZOrder() + 1, .tag = kFailureTag});
}

void BoastDialog::removeFailDialog() {
    if (MapScene* home = MapScene::SearchMapScene(dialogHost())) home->removeChildByTag(kFailureTag);
}

// ---- The dialog that connects

SnsConnectDialog* SnsConnectDialog::create(Callback<> closed, const std::string& labelText) {
    auto* dialog = make<SnsConnectDialog>(std::move(closed), labelText);
    dialog->initDialog();
    return dialog;
}

// The post texts stay empty because this class's setBoastDialog puts a log out button where the
// share button would be.
SnsConnectDialog::SnsConnectDialog(Callback<> closed, std::string labelText)
    : BoastDialog(std::move(closed), std::move(labelText), kConnectOnly, "", "") {
    buttonDrop_ = 225;
    // Its narrower words keep clear of the close button.
    labelTop_ = 200;
}

void SnsConnectDialog::setLabel(const std::string& text) {
    // On the same board as the share dialog, the words keep to a smaller area.
    constexpr Size kWordsArea{600, 450};
    auto* label = LabelFactory::create(text, 30, {kWordsArea.width * 0.7f, kWordsArea.height * 0.5f}, TextAlign::Center,
                                       VerticalAlign::Top);
    label->setAnchorPoint({0.5f, 1});
    label_ = contentLayer->add(label, middle() + Point(0, labelTop_), kLabelZ, kLabelTag);
}

void SnsConnectDialog::setBoastDialog() {
    auto* logOut = CCMenuItemSpriteWithTapSE::createLocalized("Button/logout.png", kLogOutSize,
                                                              bind(this, &SnsConnectDialog::doLogOut));
    logOut->setTag(kFirstTag);
    buttonMenu = addMenu({logOut});
}

void SnsConnectDialog::refresh() {
    // A link has just been made: the dialog has done its work.
    const Ref<SnsConnectDialog> alive = this;
    // Emptied so that successAndClose does not report a plain close; connected_ reports the link
    // instead.
    closed_ = {};
    successAndClose();
    if (connected_) connected_();
}

void SnsConnectDialog::snsLoginDialogClose() {
    const Ref<SnsConnectDialog> alive = this;
    // Runs before the base closes the dialog, whose closed_ callback then follows.
    if (closedUnlinked_) closedUnlinked_();
    BoastDialog::snsLoginDialogClose();
}

void SnsConnectDialog::doLogOut() {
    UserModel* user = UserModel::getInstance();
    // The network is tested before setSns overwrites it with Guest; afterwards this would never
    // match.
    if (user->getSns() == Sns::GooglePlus) GPlusSupport::GPlusWrapper::sharedInstance()->gplusSignOut();
    user->setSns(Sns::Guest);
    userDefaults().set("sns", "0");
    userDefaults().flush();
    // Replacing the scene takes the dialog with it, so none of its closing callbacks is called
    // here.
    director().replaceScene(TitleScene2::scene());
}
