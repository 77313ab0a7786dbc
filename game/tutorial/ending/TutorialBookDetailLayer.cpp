/*
 * Links the steps that end the tutorial through callbacks. A closing touch or the back key plays
 * the closing script, whose End event asks for the user's information; a good reply leads to the
 * completion request, directly or by way of the download scene. From the download on, the view may
 * be off the stage, so the callbacks are retained and the dialogs go on the running scene.
 * `ending_` lets the chain start only once.
 */
#include "game/tutorial/ending/TutorialBookDetailLayer.h"

#include "game/data/download/DownloadLayer.h"
#include "game/data/download/DownloadModel.h"
#include "game/data/network/LoadingLayer.h"
#include "game/data/network/NetworkManager.h"
#include "game/data/player/UserModel.h"
#include "game/home/shell/MapScene.h"
#include "game/home/shell/TabMenuLayer.h"
#include "game/home/title/StartupReplies.h"
#include "game/home/title/TitleScene2.h"
#include "game/home/title/TutorialFlag.h"
#include "game/script/player/ScriptPlayer.h"
#include "game/script/player/ScriptPlayerManager.h"
#include "game/tutorial/gacha/TutorialPremiumGachaScene.h"
#include "game/ui/dialogs/Modal.h"
#include "game/ui/text/LocalizedString.h"

using namespace engine;

namespace {

constexpr char kClosingScript[] = "Scenario/script/Demo_Tutorial_8.plist";
// Ranks the script among this view's own children only, so it does not compete with the dialogs,
// which hang on the scene.
constexpr int kScriptZ = 999999;
/// Above the view, on the tutorial gacha's scene.
constexpr int kUserInfoDialogDepth = 9999;
constexpr int kCompletionDialogZ = 9999;

}  // namespace

// ---- The start of the end

void TutorialBookDetailLayer::onTouchEnded(const Touch& touch) {
    // Until the view is set to close on a touch, touches work as in the ordinary detail view. The
    // flag is cleared with the first closing touch.
    if (!closesOnTouch_) return MonsterDetailLayer::onTouchEnded(touch);
    closesOnTouch_ = false;
    startEnd();
}

// Does not wait for `closesOnTouch_`: the back key starts the end at any moment.
void TutorialBookDetailLayer::keyBackClicked() {
    startEnd();
}

void TutorialBookDetailLayer::startEnd() {
    // A touch and the back key can both arrive; the second one finds true and does nothing, so the
    // script is not started twice.
    if (std::exchange(ending_, true)) return;
    setTouchEnabled(false);
    TabMenuLayer::getInstance()->setVisible(true);
    showMessageEndTutorial();
}

void TutorialBookDetailLayer::showMessageEndTutorial() {
    player_ = ScriptPlayerManager::getInstance()->getScriptPlayer(kClosingScript);
    player_->setAssetPathDirectory("Scenario/defs/");
    player_->setSceneFile("Scenario/Demo_Shared/DemoScene_PL.ccbi", "Scenario/Demo_Shared/DemoScene_LS.ccbi");
    player_->isRotatable(true);
    // The paths, the scene files for both orientations and the rotation setting are given before
    // this call, which builds the scene for the way the window stands now.
    player_->buildScene(isWindowLandscape() ? DEVICE_ORIENTATION::Landscape : DEVICE_ORIENTATION::Portrait);
    player_->playScript(kClosingScript);
    // The event's value is not needed; the end of the script is the signal to go on.
    player_->addEventCallback(SP_PLAYER_EVENT::End, bind(this, [this](const Value&) { pagingTappedEditParty(); }));
    addChild(player_, kScriptZ);
}

// ---- The player's state afresh

void TutorialBookDetailLayer::pagingTappedEditParty() {
    const UserModel* user = UserModel::getInstance();
    LoadingLayer::showLoadingLayer();
    NetworkManager::send(
        "user/get_user_info/",
        {{"user_id", user->getGameUserId()}, {"pw", user->getPw()}, {"sns", std::to_string(user->getSns())}},
        bind(this, &TutorialBookDetailLayer::successGetUserInfo),
        bind(this, &TutorialBookDetailLayer::failGetUserInfo));
}

// Repeats the request alone; the closing script is not played again.
void TutorialBookDetailLayer::errorDialogTapped() {
    pagingTappedEditParty();
}

modal::Options TutorialBookDetailLayer::userInfoFailureOptions(int tag) const {
    auto* scene = findAncestor<TutorialPremiumGachaScene>();
    // Counted from this view's own depth: a view at 10 gets its dialog at 10009.
    return {.parent = scene, .zOrder = getZOrder() + kUserInfoDialogDepth, .tag = tag};
}

void TutorialBookDetailLayer::failGetUserInfo() {
    LoadingLayer::hideLoadingLayer();
    modal::showMessage(this, CCLocalizedString("MESSAGE_NET_DISCONNECT"),
                       bind(this, &TutorialBookDetailLayer::errorDialogTapped),
                       userInfoFailureOptions(kDisconnectedDialogTag));
}

void TutorialBookDetailLayer::successGetUserInfo(TransferDataModel* reply) {
    LoadingLayer::hideLoadingLayer();
    // The server answered but refused. The dialog shows the reply's header under its own tag, and
    // its button asks again just as after a lost connection.
    if (!reply->succeeded()) {
        modal::showError(this, reply->getHeader(), bind(this, &TutorialBookDetailLayer::errorDialogTapped),
                         userInfoFailureOptions(kCodeDialogTag));
        return;
    }
    // A table that could not be written is filled again by the next start.
    StartupReplies::applyUserInformation(reply);
    TitleScene2::chageUserIdFromLocalDB(UserModel::getInstance());
    DownloadModel* download = DownloadModel::getInstance();
    // Set before the branch, so it holds whether or not a download follows.
    download->setTutorialFlg(TutorialFlag::Download);
    // With everything already on the device no download scene is needed, and the chain goes on at
    // once with this view still on the stage.
    if (download->isBulkDownloaded()) {
        download->setIsTutorialDownloaded(true);
        return downloadComplete();
    }
    // The download replaces the scene, and this view lives on in its callback.
    director().replaceScene(
        DownloadLayer::scene(Callback<>(bind(this, &TutorialBookDetailLayer::downloadComplete)).retained()));
}

// ---- The server hears that the tutorial is over

void TutorialBookDetailLayer::downloadComplete() {
    completeTutorialDownload();
}

void TutorialBookDetailLayer::completeTutorialDownload() {
    // After a download this view is off the stage, and only the callbacks keep it.
    NetworkManager::send(
        "tutorial/complete_download/", {},
        NetworkManager::ReplyCallback(bind(this, &TutorialBookDetailLayer::successTutorialComplete)).retained(),
        Callback<>(bind(this, &TutorialBookDetailLayer::failTutorialComplete)).retained());
}

void TutorialBookDetailLayer::successTutorialComplete(TransferDataModel* reply) {
    if (!reply->succeeded()) {
        // The running scene carries the dialog, because after a download this view no longer
        // belongs to one.
        modal::showError(director().getRunningScene(), reply->getHeader(), completionRetry(), completionOptions());
        return;
    }
    UserModel* user = UserModel::getInstance();
    user->setDisplayWebView(false);
    // Stored only after the server has agreed; after a failure the local flag is left as it was.
    user->setTutorial_flg(std::to_string(TutorialFlag::Finished));
    director().replaceScene(MapScene::scene(nullptr));
}

void TutorialBookDetailLayer::failTutorialComplete() {
    modal::showMessage(director().getRunningScene(), CCLocalizedString("MESSAGE_NET_DISCONNECT"), completionRetry(),
                       completionOptions());
}

// The request's callbacks are done by the time the dialog waits, so the button's callback must
// keep the view alive by itself.
Callback<> TutorialBookDetailLayer::completionRetry() {
    return Callback<>(bind(this, &TutorialBookDetailLayer::errorTutorialCompleteDialogTapped)).retained();
}

modal::Options TutorialBookDetailLayer::completionOptions() {
    return {.zOrder = kCompletionDialogZ, .tag = kCompletionDialogTag};
}

// Asks only for the completion again; the user's information and the download are already settled.
void TutorialBookDetailLayer::errorTutorialCompleteDialogTapped() {
    completeTutorialDownload();
}
