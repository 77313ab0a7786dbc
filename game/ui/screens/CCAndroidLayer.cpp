/*
 * Gives screens their life cycle: layout on entry and on a turn of the window, scene changes, and
 * the checks made when the app becomes active again. The time of the last scene change is static,
 * so all screens share one clock. A stale date or a timeout ends in timeoutOrOverDateProc, whose
 * dialog leads to the title.
 */
#include "game/ui/screens/CCAndroidLayer.h"

#include "game/app/Notifications.h"
#include "game/data/network/LoadingLayer.h"
#include "game/data/network/NetworkManager.h"
#include "game/data/player/UserModel.h"
#include "game/home/shell/TabMenuLayer.h"
#include "game/home/title/TitleScene2.h"
#include "game/ui/screens/LayerUtill.h"
#include "game/ui/screens/MenuBackground.h"
#include "game/ui/text/LocalizedString.h"
#include "game/ui/text/StringUtil.h"

using namespace engine;

namespace {

constexpr double kTimeOutSeconds = 60;

void replaceSceneByTitle() {
    TitleScene2::returnTo();
}

}  // namespace

CCAndroidLayer::CCAndroidLayer() {
    setKeypadEnabled(true);
    // Set the flag after the last screen has been constructed, or that construction clears it
    // again.
    isStopChocoRate = false;
    // Registered for the screen's whole life, unlike the orientation notice, which is only heard
    // between onEnter and onExit.
    notifications().addObserver(notice::kDidBecomeActive, bind(this, &CCAndroidLayer::applicationDidBecomeActive));
}

void CCAndroidLayer::goToNextScene(Scene* scene) {
    director().replaceScene(scene);
    start = Clock::now();
}

void CCAndroidLayer::returnTitle() {
    replaceSceneByTitle();
}

void CCAndroidLayer::endGame() {
    director().end();
}

void CCAndroidLayer::addMenuBackground(int zOrder) {
    addChild(MenuBackground::create(), zOrder);
}

void CCAndroidLayer::onEnter() {
    Layer::onEnter();
    isOffStage = false;
    notifications().addObserver(notice::kOrientationChanged, bind(this, &CCAndroidLayer::onOrientationChanged));
    // Turns of the window go unheard off stage, so the layout is brought up to date on every
    // entry.
    initPosition();
}

void CCAndroidLayer::onEnterTransitionDidFinish() {
    Layer::onEnterTransitionDidFinish();
    // Only onExit raises this flag, so a first entry is laid out once, and a return is laid out
    // again when the transition ends.
    if (!std::exchange(needsRelayoutOnEntry, false)) return;
    LoadingLayer::changeLayout();
    initPosition();
}

void CCAndroidLayer::onExit() {
    notifications().removeObserver(this, notice::kOrientationChanged);
    Layer::onExit();
    isOffStage = true;
    needsRelayoutOnEntry = true;
}

void CCAndroidLayer::onOrientationChanged() {
    runAction(call(bind(this, &CCAndroidLayer::chengeCallEvent)));
}

void CCAndroidLayer::chengeCallEvent() {
    // The screen may have left the stage between the notice and this action; onEnter will then lay
    // it out.
    if (isRunning()) followOrientation();
}

void CCAndroidLayer::applicationDidBecomeActive() {
    // Matches any class with this text in its name, TitleScene2 included, so the title is never
    // sent to itself.
    if (isStopChocoRate || LayerUtill::classNameContains(*this, "TitleScene")) return;
    // Unset until the first goToNextScene. The clock restarts here even if the date is still good,
    // so isTimeOutInternal counts from this moment.
    if (start) {
        start = Clock::now();
        if (UserModel::getInstance()->isOverDate()) {
            timeoutOrOverDateProc(CCLocalizedString("MESSAGE_OVERDATE"));
            return;
        }
    }
    if (LayerUtill::classNameContains(*this, "MapScene")) connectForGetChoco();
}

bool CCAndroidLayer::isTimeOut(double seconds) {
    // Exactly 60 seconds is still in time; 60.5 shows the dialog and answers true.
    if (seconds <= kTimeOutSeconds) return false;
    timeoutOrOverDateProc(CCLocalizedString("MESSAGE_TIMEOUT"));
    return true;
}

bool CCAndroidLayer::isTimeOutInternal() {
    return isTimeOut(Clock::now() - start.value_or(0));
}

void CCAndroidLayer::timeoutOrOverDateProc(const std::string& message) {
    // The dialog hangs on the running scene and its callback is static, so neither depends on the
    // screen that asked.
    if (Scene* scene = director().getRunningScene()) modal::showMessage(scene, message, timeOutProc);
}

void CCAndroidLayer::timeOutProc() {
    TabMenuLayer::getInstance()->setVisible(true);
    replaceSceneByTitle();
}

void CCAndroidLayer::connectForGetChoco() {
    NetworkManager::send("user/choco/", {{"user_id", UserModel::getInstance()->getGameUserId()}},
                         bind(this, &CCAndroidLayer::successConnectionForGetPearl),
                         bind(this, &CCAndroidLayer::failConnectionForGetPearl));
}

void CCAndroidLayer::successConnectionForGetPearl(TransferDataModel* reply) {
    const Value& balance = reply->getValue(0, "choco");
    // The balance may arrive as a number or as a string of digits. Anything else leaves the stored
    // balance as it was, rather than storing a wrong one.
    const bool readable = balance.isNumber() || StringUtil::isNumber(balance.asString());
    if (reply->succeeded() && readable) UserModel::getInstance()->setChoco(balance.asInt());
}
