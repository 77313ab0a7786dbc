/*
 * Lets a guest link the account to a network or go on without one. After a network login the
 * server names the account that belongs to it. If that is the device's own, the starter choice
 * follows; if it is another, the scene switches the device to it and runs a chain of requests:
 * grimoires, login, player state, download and completion. Replies drive the chain, each success
 * method starting the next step. The last steps run after the download scene has taken over, so
 * their callbacks keep this object alive and their dialogs hang on the running scene.
 */
#include "game/tutorial/opening/TutorialSnsLoginScene.h"

#include "game/app/platform/ParseWrapper.h"
#include "game/app/social/FBWrapper.h"
#include "game/app/social/GPlusWrapper.h"
#include "game/data/database/LocalDBUtil.h"
#include "game/data/download/DownloadLayer.h"
#include "game/data/download/DownloadModel.h"
#include "game/data/network/ErrorDialogLayer.h"
#include "game/data/network/LoadingLayer.h"
#include "game/data/network/NetworkManager.h"
#include "game/data/player/UserModel.h"
#include "game/home/shell/MapScene.h"
#include "game/home/title/StartupReplies.h"
#include "game/home/title/StoredLogin.h"
#include "game/home/title/TitleScene2.h"
#include "game/home/title/TutorialFlag.h"
#include "game/shop/bonus/TotalLoginModel.h"
#include "game/tutorial/opening/OpeningLook.h"
#include "game/tutorial/opening/TutorialGrimoiresSelectionScene.h"
#include "game/ui/audio/AudioManager.h"
#include "game/ui/buttons/ButtonMenu.h"
#include "game/ui/buttons/CCMenuItemSpriteWithTapSE.h"
#include "game/ui/dialogs/DialogLayer.h"
#include "game/ui/labels/LabelFactory.h"
#include "game/ui/text/LocalizedString.h"
#include "game/ui/widgets/SpriteUtil.h"

using namespace engine;

namespace {

enum Depth { kBackgroundZ = -1, kFrameZ = 10, kContentZ = 20 };

constexpr uint8_t kFrameOpacity = 210;
constexpr Size kPortraitFrame{600, 620}, kLandscapeFrame{760, 560};
constexpr Size kNextSize{200, 62};
constexpr float kLoginSpacing = 10;
constexpr int kCompletionDialogZ = 9999;

/// Keeps the scene alive in the callback, for the steps that run after another scene has replaced it.
template <class Signature = void()>
Callback<Signature> kept(std::type_identity_t<Callback<Signature>> callback) {
    // type_identity_t keeps the argument out of template deduction, so the signature is void()
    // unless the caller names another, as the callback with a reply does in
    // completeTutorialDownload.
    return callback.retained();
}

}  // namespace

Scene* TutorialSnsLoginScene::scene() {
    return Scene::createWith(create());
}

bool TutorialSnsLoginScene::init() {
    if (!CCAndroidLayer::init()) return false;
    setLayer();
    return true;
}

void TutorialSnsLoginScene::setLayer() {
    frame_ = addPinned(SpriteUtil::createScalableSprite(FrameType::BBlack), kFrameZ, fromCenter());
    title_ =
        frame_->add(LabelFactory::create(CCLocalizedString("MESSAGE_PLEASE_SNS_LOGIN"), 27, {540, 0}), {}, kContentZ);
    detail_ =
        frame_->add(LabelFactory::create(CCLocalizedString("MESSAGE_SNS_LOGIN_DETAIL"), 25, {540, 0}), {}, kContentZ);

    // Both states of a button show the same picture, but through two separate sprites.
    const auto loginButton = [](const char* picture, MenuCallback tapped) {
        return CCMenuItemSpriteWithTapSE::create(Sprite::create(picture), Sprite::create(picture), std::move(tapped));
    };
    loginMenu_ = Menu::createWithArray(
        {loginButton("stateless/Button/Button_Googlelogin.png", bind(this, &TutorialSnsLoginScene::doGPLogin)),
         loginButton("stateless/Button/Button_Facebooklogin.png", bind(this, &TutorialSnsLoginScene::doFBLogin))});
    loginMenu_->alignItemsVertically(kLoginSpacing);
    frame_->add(loginMenu_, {}, kContentZ);
    nextMenu_ = frame_->add(
        ButtonMenu::create("Button/ButtonNext.png", kNextSize, bind(this, &TutorialSnsLoginScene::nextButtonCallback)),
        {}, kContentZ);
}

void TutorialSnsLoginScene::layOut() {
    if (background_) background_->removeFromParent();
    background_ = opening::addStreet(this, kBackgroundZ);
    // The size must be set before it is read back below, since the rows are measured from it. In
    // portrait, 600 by 620, the title's top is at 580, the detail's at 510, the login buttons at
    // 260.4 and Next at 60.
    frame_->setContentSize(byOrientation(kPortraitFrame, kLandscapeFrame));
    frame_->setOpacity(kFrameOpacity);

    // From the top: the request, its reasons, the two networks, and the way on without them.
    const Size frame = frame_->getContentSize();
    title_->setAnchorPoint(anchor::Top);
    title_->setPosition({frame.width / 2, frame.height - 40});
    detail_->setAnchorPoint(anchor::Top);
    detail_->setPosition({frame.width / 2, frame.height - 110});
    loginMenu_->setPosition({frame.width / 2, frame.height * 0.42f});
    nextMenu_->setPosition({frame.width / 2, 60});
}

// ---- The networks

void TutorialSnsLoginScene::doFBLogin() {
    // Stays up through a successful login, because linked goes straight on to a request. The fail
    // and cancel callbacks take it down themselves.
    LoadingLayer::showLoading(this);
    FBSupport::FBWrapper::sharedInstance()->fbLogin(bind(this, &TutorialSnsLoginScene::successFbLogin),
                                                    bind(this, &TutorialSnsLoginScene::failFbLogin),
                                                    bind(this, &TutorialSnsLoginScene::cancelFbLogin));
}

void TutorialSnsLoginScene::doGPLogin() {
    LoadingLayer::showLoadingLayer();
    GPlusSupport::GPlusWrapper::sharedInstance()->gplusLogin(bind(this, &TutorialSnsLoginScene::successGPLogin),
                                                             bind(this, &TutorialSnsLoginScene::failGPLogin),
                                                             bind(this, &TutorialSnsLoginScene::cancelGPLogin));
}

void TutorialSnsLoginScene::successFbLogin() {
    linked(Sns::Facebook);
}

void TutorialSnsLoginScene::successGPLogin() {
    linked(Sns::GooglePlus);
}

// The kind is put in UserModel before the requests start, because serverAccessForGetUserInfo later
// sends it as "sns".
void TutorialSnsLoginScene::linked(int kind) {
    StoredLogin::remember(kind);
    UserModel::getInstance()->setSns(kind);
    serverAccessForConvertUser();
}

void TutorialSnsLoginScene::failFbLogin(const std::string&) {
    LoadingLayer::hideLoadingLayer();
    showModalMessage(CCLocalizedString("MESSAGE_FAIL_FACEBOOK_LOGIN"));
}

void TutorialSnsLoginScene::failGPLogin(const std::string&) {
    LoadingLayer::hideLoadingLayer();
    showModalMessage(CCLocalizedString("MESSAGE_FAIL_GOOGLEPLUS_LOGIN"));
}

void TutorialSnsLoginScene::cancelFbLogin() {
    LoadingLayer::hideLoadingLayer();
}

void TutorialSnsLoginScene::cancelGPLogin() {
    LoadingLayer::hideLoadingLayer();
    showModalMessage(CCLocalizedString("MESSAGE_NET_DISCONNECT"));
}

// Going on without a network leaves the account as it is and sends no request.
void TutorialSnsLoginScene::nextButtonCallback() {
    LoadingLayer::hideLoadingLayer();
    goToNextScene(TutorialGrimoiresSelectionScene::scene());
}

// ---- The conversion

void TutorialSnsLoginScene::showRetryDialog(const TransferDataModel* reply, void (TutorialSnsLoginScene::*retry)()) {
    // Common end of failed requests. A reply means that the server answered with a refusal, whose
    // header picks the message; null means that the request itself failed. Closing the dialog runs
    // the given step, which puts the loading layer up again.
    LoadingLayer::hideLoadingLayer();
    const Callback<> then = bind(this, retry);
    if (reply) {
        showModalError(reply->getHeader(), then);
    } else {
        showModalMessage(CCLocalizedString("MESSAGE_NET_DISCONNECT"), then);
    }
}

void TutorialSnsLoginScene::serverAccessForConvertUser() {
    // This is also the retry step of the grimoire download, so it has to tell a first conversion
    // from a take-over under way.
    UserModel* user = UserModel::getInstance();
    // Once the account file names the other account, only its take-over is left to do.
    if (takingOver_) return gearsDownload();
    LoadingLayer::showLoadingLayer();
    NetworkManager::send(
        "user/convert/", {{"pw", user->getPw()}}, bind(this, &TutorialSnsLoginScene::successConvertUser),
        bind(this, [this] { showRetryDialog(nullptr, &TutorialSnsLoginScene::serverAccessForConvertUser); }));
}

// The id in the reply decides. With 12 on the device, a reply of 12 leads to the starter choice,
// 34 switches the device to account 34 and downloads its grimoires, and 0 or less shows an error
// that offers the request again.
void TutorialSnsLoginScene::successConvertUser(TransferDataModel* reply) {
    if (!reply->succeeded()) return showRetryDialog(reply, &TutorialSnsLoginScene::serverAccessForConvertUser);
    UserModel* user = UserModel::getInstance();
    const int linkedId = reply->getValue("user_id").asInt();
    // No account to switch to is no answer at all: taking it would lose the one that the device plays.
    if (linkedId <= 0) {
        LoadingLayer::hideLoadingLayer();
        return void(showModalError(ResultCode::Fatal, bind(this, &TutorialSnsLoginScene::serverAccessForConvertUser)));
    }
    if (linkedId == user->getUid()) {
        LoadingLayer::hideLoadingLayer();
        return goToNextScene(TutorialGrimoiresSelectionScene::scene());
    }
    // chageUserIdFromLocalDB is given the user object, so the new id has to be in it before the
    // call. The old one is kept to undo that when the call fails.
    const int previousId = user->getUid();
    user->setUid(linkedId);
    if (!TitleScene2::chageUserIdFromLocalDB(user)) {
        // The account file still names the old account, and so does the device.
        user->setUid(previousId);
        LoadingLayer::hideLoadingLayer();
        return void(showModalError(ResultCode::Fatal));
    }
    // Set after the local database has accepted the new id, never before: a failed switch must go
    // through "user/convert/" again. Nothing in this class clears it.
    takingOver_ = true;
    gearsDownload();
}

// Runs under the linked account's id. A failed request is retried through
// serverAccessForConvertUser, which comes straight back here because takingOver_ is set.
void TutorialSnsLoginScene::gearsDownload() {
    LoadingLayer::showLoadingLayer();
    NetworkManager::send(
        "grimoire/gears", {}, bind(this, &TutorialSnsLoginScene::successGearsDownload),
        bind(this, [this] { showRetryDialog(nullptr, &TutorialSnsLoginScene::serverAccessForConvertUser); }));
}

void TutorialSnsLoginScene::successGearsDownload(TransferDataModel* reply) {
    if (!reply->succeeded()) return showRetryDialog(reply, &TutorialSnsLoginScene::serverAccessForConvertUser);
    // The login must not start without the linked account's grimoires in the local database. This
    // dialog has no retry step; a new network login leads back to the download through
    // takingOver_.
    if (!LocalDBUtil::updateLocalGears(reply)) {
        LoadingLayer::hideLoadingLayer();
        return void(showModalError(ResultCode::Fatal));
    }
    LoadingLayer::hideLoadingLayer();
    didLogin();
}

// Reads the id and password from UserModel, which has named the linked account since
// successConvertUser, so the push registration and the login both concern that account.
void TutorialSnsLoginScene::didLogin() {
    UserModel* user = UserModel::getInstance();
    ParseSupport::ParseWrapper::updateParseSdk(user->getUid(), ParseSupport::ParseWrapper::kChannel);
    Dictionary parameters{{"user_id", user->getGameUserId()}, {"pw", user->getPw()}};
    // The device token may be null; the parameter is then left out instead of being sent empty.
    if (const char* token = user->getDtid()) parameters.set("dtid", token);
    LoadingLayer::showLoadingLayer();
    NetworkManager::send(
        "user/login/", parameters, bind(this, &TutorialSnsLoginScene::successLogin),
        bind(this, [this] { showRetryDialog(nullptr, &TutorialSnsLoginScene::serverAccessForGetUserInfo); }));
}

void TutorialSnsLoginScene::successLogin(TransferDataModel* reply) {
    if (!reply->succeeded()) return showRetryDialog(reply, &TutorialSnsLoginScene::serverAccessForGetUserInfo);
    TotalLoginModel::getInstance()->initWithLoginReply(reply);
    // The player state is requested after this part of the login reply is stored; if storing
    // fails, the chain stops at the error.
    if (!LocalDBUtil::updateMaterialsAppearance(reply)) {
        LoadingLayer::hideLoadingLayer();
        return void(showModalError(ResultCode::Fatal));
    }
    serverAccessForGetUserInfo();
}

void TutorialSnsLoginScene::serverAccessForGetUserInfo() {
    UserModel* user = UserModel::getInstance();
    Dictionary parameters{
        {"user_id", user->getGameUserId()}, {"pw", user->getPw()}, {"sns", std::to_string(user->getSns())}};
    if (const char* token = user->getDtid()) parameters.set("dtid", token);
    LoadingLayer::showLoadingLayer();
    NetworkManager::send(
        "user/get_user_info/", parameters, bind(this, &TutorialSnsLoginScene::successGetUserInfo),
        bind(this, [this] { showRetryDialog(nullptr, &TutorialSnsLoginScene::serverAccessForGetUserInfo); }));
}

void TutorialSnsLoginScene::successGetUserInfo(TransferDataModel* reply) {
    if (!reply->succeeded()) return showRetryDialog(reply, &TutorialSnsLoginScene::serverAccessForGetUserInfo);
    LoadingLayer::hideLoadingLayer();
    // The player state must be applied before the download starts; a failure ends the chain here,
    // with this scene still on screen.
    if (!StartupReplies::applyUserInformation(reply)) return void(showModalError(ResultCode::Fatal));
    AudioManager::getInstance()->playBGM("sounds/Main1", true);
    // DownloadModel is shared, so the flag is set before the download scene is created.
    DownloadModel::getInstance()->setTutorialFlg(TutorialFlag::Download);
    // Opening the download scene replaces this one. Without kept, this object could be gone by the
    // time the download reports its end.
    goToNextScene(DownloadLayer::scene(kept(bind(this, &TutorialSnsLoginScene::didFinishDownload))));
}

void TutorialSnsLoginScene::didFinishDownload() {
    completeTutorialDownload();
}

void TutorialSnsLoginScene::completeTutorialDownload() {
    LoadingLayer::showLoadingLayer();
    // The running scene is looked up when the failure happens, because this layer is no longer on
    // screen and a dialog attached to it would not be seen. The retry is kept as well, so the
    // object outlives the wait for the player's tap.
    const auto failed = [this] {
        LoadingLayer::hideLoadingLayer();
        Scene* running = director().getRunningScene();
        modal::showMessage(running, CCLocalizedString("MESSAGE_NET_DISCONNECT"),
                           kept(bind(this, &TutorialSnsLoginScene::completeTutorialDownload)),
                           {.parent = running, .zOrder = kCompletionDialogZ});
    };
    // Both callbacks hold the object, since either may be the one that arrives.
    NetworkManager::send("tutorial/complete_download/", {},
                         kept<void(TransferDataModel*)>(bind(this, &TutorialSnsLoginScene::successTutorialComplete)),
                         kept(bind(this, failed)));
}

void TutorialSnsLoginScene::successTutorialComplete(TransferDataModel* reply) {
    LoadingLayer::hideLoadingLayer();
    // A refusal offers the same request again; the local flag stays untouched until the server has
    // confirmed the completion.
    if (!reply->succeeded()) {
        Scene* running = director().getRunningScene();
        modal::showError(running, reply->getHeader(),
                         kept(bind(this, &TutorialSnsLoginScene::completeTutorialDownload)),
                         {.parent = running, .zOrder = kCompletionDialogZ});
        return;
    }
    UserModel* user = UserModel::getInstance();
    user->setDisplayWebView(false);
    // Stored as text, the form in which UserModel holds the flag. It is set before the map scene
    // is created.
    user->setTutorial_flg(std::to_string(TutorialFlag::Finished));
    // The director is asked directly, as the scene to replace is the running one and not this
    // layer's own.
    director().replaceScene(MapScene::scene(nullptr));
}

void TutorialSnsLoginScene::keyBackClicked() {
    // The key is swallowed during a request or a login. Otherwise it can close a dialog but does
    // not leave the scene.
    if (LoadingLayer::isShowing()) return;
    DialogLayer::passBackKeyToTopDialog();
}
