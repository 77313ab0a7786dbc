/*
 * Leads from the title to the opening, a lesson, a saved battle or the map through a chain of
 * requests, in which the success handlers look at their reply and start the next step. The order
 * is version check, account, tutorial flag, download, login, gears and player data; a player still
 * in the opening leaves the chain without a login. Local writes that the chain depends on run in
 * the background and are polled from the scene's schedule. The steps share the player state and
 * tutorialFlag_, which decides the branches until the player data has arrived.
 */
#include <algorithm>

#include "engine/core/BackgroundWork.h"
#include "game/app/ErrorReportWrapper.h"
#include "game/app/billing/PurchaseWrapper.h"
#include "game/app/platform/DeviceInfoUtility.h"
#include "game/app/platform/DeviceScreenUtil.h"
#include "game/app/platform/ParseWrapper.h"
#include "game/battle/flow/BattleScene.h"
#include "game/battle/flow/model/BattleModel.h"
#include "game/battle/flow/scene/LoadingManager.h"
#include "game/data/database/LocalDBUtil.h"
#include "game/data/database/VersionCheck.h"
#include "game/data/download/DownloadLayer.h"
#include "game/data/download/DownloadModel.h"
#include "game/data/network/ErrorDialogLayer.h"
#include "game/data/network/LoadingLayer.h"
#include "game/data/network/NetworkManager.h"
#include "game/data/player/UserModel.h"
#include "game/home/shell/MapScene.h"
#include "game/home/title/AccountFile.h"
#include "game/home/title/PackagedMaster.h"
#include "game/home/title/StartupReplies.h"
#include "game/home/title/StoredLogin.h"
#include "game/home/title/TitleScene2.h"
#include "game/home/title/TutorialFlag.h"
#include "game/shop/bonus/TotalLoginModel.h"
#include "game/tutorial/gacha/TutorialPremiumGachaScene.h"
#include "game/tutorial/map/TutorialMapScene.h"
#include "game/tutorial/opening/TutorialOpeningScnene.h"
#include "game/ui/text/LocalizedString.h"
#include "game/ui/text/StringUtil.h"

using namespace engine;
using OpenUDIDSupport::OpenUDIDWrapper;
using ParseSupport::ParseWrapper;
using SleepSupport::SleepWrapper;

namespace {

constexpr int kDownloadZ = 10000;
constexpr int kCompletionDialogZ = 9999;
constexpr int kRestartDialogZ = 99999;
constexpr int kRestartDialogTag = 9999;

bool usesSocialNetwork(const UserModel* user) {
    return user->getSns() == Sns::Facebook || user->getSns() == Sns::GooglePlus;
}

Account accountOf(const UserModel* user) {
    return {user->getUid(), user->getPw()};
}

/// Adds the password and, when the device has one, the push token.
Dictionary withCredentials(const UserModel* user, Dictionary parameters) {
    parameters.set("pw", user->getPw());
    if (const char* token = user->getDtid()) parameters.set("dtid", token);
    return parameters;
}

/// A user id of a reply, 0 included, as a number or as its digits.
bool isAccountNumber(const Value& id) {
    if (id.isNumber()) return id.asInt() >= 0;
    const std::string digits = id.isString() ? id.asString() : std::string();
    // all_of is true for an empty range, so an empty text has to be ruled out by itself. "0" and
    // "57" pass; "", "-5" and "12a" do not, nor does a value that is neither number nor text.
    return !digits.empty() && std::ranges::all_of(digits, [](char c) { return c >= '0' && c <= '9'; });
}

}  // namespace

void TitleScene2::start() {
    userDefaults().set(StoredLogin::kHasStartedKey, true);
    confirmVersion();
}

// Binds both steps to this scene. A reply that carries an error code still arrives at the success
// step, so each of those has to check the result before it uses the values.
void TitleScene2::send(const std::string& path, Dictionary parameters, ReplyStep success, Step failure) {
    NetworkManager::send(path, std::move(parameters), bind(this, success), bind(this, failure));
}

// ---- The version check

void TitleScene2::confirmVersion() {
    PackagedMaster::installIfNeeded();
    send(VersionCheck::kRequestPath, VersionCheck::parameters(), &TitleScene2::successConnectonForConfirmVersion,
         &TitleScene2::failConnectonForConfirmVersion);
}

void TitleScene2::successConnectonForConfirmVersion(TransferDataModel* reply) {
    if (!refused(reply)) startApplication(reply);
}

// The server's settings are taken over even when an update is demanded. In that case the chain
// ends at the alert: no account is read and no master rows are written.
void TitleScene2::startApplication(TransferDataModel* reply) {
    StartupReplies::applyServerSettings(reply);
    if (reply->getValue("versionup").asInt() == 1) return showVersionupAlert();
    // The result is not needed, as identifyAccount recognises a new player by the user id alone.
    // The read has to come before the wait, whose next step already uses the id and the password.
    getSystemInfoFromLocalDB();
    // The master's new rows are committed beside the frames, and the chain goes on once they are in.
    afterWrites(VersionCheck::applyInBackground(reply), &TitleScene2::identifyAccount, &TitleScene2::failApplication);
}

void TitleScene2::failApplication() {
    showGachiErrorDialog(ResultCode::Fatal);
}

// Waits for a background write without holding up the frames, then runs next or failed. The future
// and both steps sit in single fields, so only one wait can be under way at a time; the chain
// keeps to that, as the account is written after the wait for the version check has ended.
void TitleScene2::afterWrites(std::future<bool> writes, Step next, Step failed) {
    writes_ = std::move(writes);
    afterWrites_ = next;
    failedWrites_ = failed;
    schedule(bind(this, &TitleScene2::lookAtWrites));
    lookAtWrites(0);
}

void TitleScene2::lookAtWrites(float /*seconds*/) {
    if (!isReady(writes_)) return;
    // Unscheduled before the step runs, because the step may start another wait with this same
    // callback. get() also uses the future up, so it must not be looked at again.
    unschedule(bind(this, &TitleScene2::lookAtWrites));
    const Step step = writes_.get() ? afterWrites_ : failedWrites_;
    (this->*step)();
}

// ---- The account

bool TitleScene2::getSystemInfoFromLocalDB() {
    const std::optional<Account> stored = AccountFile::read();
    const Account account = stored.value_or(Account());
    UserModel::getInstance()->setUid(account.userId);
    UserModel::getInstance()->setPw(account.password);
    return stored.has_value();
}

// Writes, whatever its name says: the account goes from the player state into the file, and the
// future tells whether it got there.
std::future<bool> TitleScene2::setSystemInfoFromLocalDB() {
    return AccountFile::add(accountOf(user_));
}

void TitleScene2::failSetSystemInfo() {
    ErrorReportWrapper::create()->sendErrorToServer("TitleScene2::setSystemInfoFromLocalDB", OpenUDIDWrapper::getUDID(),
                                                    "The account file could not be written.");
    showGachiErrorDialog(ResultCode::Fatal);
}

bool TitleScene2::chageUserIdFromLocalDB(const UserModel* player) {
    return AccountFile::rewrite(accountOf(player));
}

// Sorts the players by user id and network. Id 0 without a social network creates a user, and any
// other id goes straight to the tutorial flag. A social account is converted in both cases, as it
// may already have a game account.
void TitleScene2::identifyAccount() {
    const bool isNew = user_->getUid() == 0;
    if (isNew) user_->setPw(UserModel::createPassword());
    if (usesSocialNetwork(user_)) return convertUser();
    isNew ? createUser() : getTutorialFlag();
}

void TitleScene2::createUser() {
    const Dictionary device{{"user_agent", DeviceInfoUtility::getDeviceInfo()}, {"udid", OpenUDIDWrapper::getUDID()}};
    send("tutorial/create_user/", withCredentials(user_, device), &TitleScene2::successCreateUser,
         &TitleScene2::failCreateUser);
}

void TitleScene2::successCreateUser(TransferDataModel* reply) {
    if (refused(reply)) return;
    for (const Value& user : reply->getValues()) {
        if (user.isNull()) break;
        user_->initWithData(user.asDictionary());
    }
    // A reply that names no account has made none that the device could keep; the chain starts again.
    if (user_->getUid() <= 0) return showGachiErrorDialog(ResultCode::Fatal);
    // Whatever a guest played without the file would be lost at the next start, so nothing goes on before the account
    // is in it.
    afterWrites(setSystemInfoFromLocalDB(), &TitleScene2::didSetSystemInfo, &TitleScene2::failSetSystemInfo);
}

// A guest is done with the account here. Any other is converted once more, now with an id to
// compare: if the first reply was 0 and the new account is 57, a reply of 57 changes nothing and
// leads on to the tutorial flag.
void TitleScene2::didSetSystemInfo() {
    ParseWrapper::updateParseSdk(user_->getUid(), ParseWrapper::kChannel);
    user_->getSns() == Sns::Guest ? getTutorialFlag() : convertUser();
}

void TitleScene2::convertUser() {
    send("user/convert/", {{"pw", user_->getPw()}}, &TitleScene2::successConvertUser, &TitleScene2::failConvertUser);
}

void TitleScene2::successConvertUser(TransferDataModel* reply) {
    if (refused(reply)) return;
    // 0 says that the network's account has no game account yet; anything but a number says nothing.
    if (!isAccountNumber(reply->getValue("user_id"))) return showGachiErrorDialog(ResultCode::Fatal);
    const int linkedId = reply->getValue("user_id").asInt();
    // The file is rewritten only for a different id. With 57 stored, a reply of 57 leaves it
    // alone, 80 moves the device to account 80, and 0 clears the id and creates a user.
    if (linkedId != user_->getUid()) {
        user_->setUid(linkedId);
        // Should this fail, the network's login leads to the account again.
        chageUserIdFromLocalDB(user_);
    }
    linkedId == 0 ? createUser() : getTutorialFlag();
}

// ---- The tutorial flag and the download

void TitleScene2::getTutorialFlag() {
    send("tutorial/get_flg/", {{"user_id", user_->getGameUserId()}}, &TitleScene2::successGetTutorialFlag,
         &TitleScene2::failGetTutorialFlag);
}

void TitleScene2::successGetTutorialFlag(TransferDataModel* reply) {
    if (!reply->succeeded()) return getTutorialFlag();
    LoadingLayer::hideLoadingLayer();
    tutorialFlag_ = reply->getValue("tutorial_flg").asInt();
    DownloadModel::getInstance()->setTutorialFlg(tutorialFlag_);
    startDownload();
}

// A difference gets a scene pushed over the title, any other type a layer within it, and without a
// download the end is called directly. All three ways meet in didFinishDownload, which lifts the
// sleep lock taken here.
void TitleScene2::startDownload() {
    SleepWrapper::setSleepDisabled(true);
    setVisibleLoginButtons(false);
    DownloadModel* download = DownloadModel::getInstance();
    if (!download->isNeedDownload()) return didFinishDownload();

    const Callback<> finished = bind(this, &TitleScene2::didFinishDownload);
    pushedDownload_ = download->getDownloadType() == DownloadType::Difference;
    if (pushedDownload_) {
        director().pushScene(DownloadLayer::scene(finished));
    } else {
        downloadLayer_ = DownloadLayer::create(finished);
        addChild(downloadLayer_, kDownloadZ);
    }
}

// Runs twice after a pushed download: the first call pops the scene and schedules the second,
// which finds pushedDownload_ false and goes on. exchange clears the flag as it is read; otherwise
// the second call would pop the title as well.
void TitleScene2::didFinishDownload() {
    if (downloadLayer_) std::exchange(downloadLayer_, nullptr)->removeFromParent();
    SleepWrapper::setSleepDisabled(false);
    if (std::exchange(pushedDownload_, false)) {
        // The overlay goes onto the running scene, so the rest waits until that is the title's again.
        director().popScene();
        return scheduleOnce(bind(this, &TitleScene2::didFinishDownload));
    }

    LoadingLayer::showLoadingLayer();
    // Flags 1 and 2 go straight to the opening, and 3 fetches the gears first; 0 and 4 to 8 log
    // in.
    if (!TutorialFlag::isOpening(tutorialFlag_)) return login();
    tutorialFlag_ == TutorialFlag::OpeningWithParty ? gearsDownload() : navigateTutorial(tutorialFlag_);
}

// ---- The login and the player's data

void TitleScene2::login() {
    ParseWrapper::updateParseSdk(user_->getUid(), ParseWrapper::kChannel);
    send("user/login/", withCredentials(user_, {{"user_id", user_->getGameUserId()}}), &TitleScene2::successLogin,
         &TitleScene2::failLogin);
}

void TitleScene2::successLogin(TransferDataModel* reply) {
    // Looked at ahead of the general check, since this code does not end the chain. A social
    // account is converted again, which leads back to the login by way of the flag and the
    // download.
    if (reply->getHeader() == ResultCode::LoginRequired) return usesSocialNetwork(user_) ? convertUser() : login();
    // startDownload hid the buttons, so a chain that stops here has to bring them back.
    if (refused(reply)) return setVisibleLoginButtons(true);
    TotalLoginModel::getInstance()->initWithLoginReply(reply);
    if (!LocalDBUtil::updateMaterialsAppearance(reply)) return showGachiErrorDialog(ResultCode::Fatal);
    OSPurchaseWrapper::PurchaseWrapper::sharedInstance()->consumeRemainingProducts(
        bind(this, &TitleScene2::gearsDownload));
}

void TitleScene2::gearsDownload() {
    send("grimoire/gears", {}, &TitleScene2::successGearsDownload, &TitleScene2::failGearsDownload);
}

void TitleScene2::successGearsDownload(TransferDataModel* reply) {
    if (refused(reply)) return setVisibleLoginButtons(true);
    if (!LocalDBUtil::updateLocalGears(reply)) return showGachiErrorDialog(ResultCode::Fatal);
    // Two ways meet here: flag 3 came without a login and goes to the opening, whereas a player
    // who has logged in goes on to the player data.
    TutorialFlag::isOpening(tutorialFlag_) ? navigateTutorial(tutorialFlag_) : getUserInfo();
}

void TitleScene2::failGearsDownload() {
    setVisibleLoginButtons(true);
    showGachiErrorDialog();
}

void TitleScene2::getUserInfo() {
    Dictionary parameters{{"user_id", user_->getGameUserId()}, {"sns", std::to_string(user_->getSns())}};
    if (user_->getSns() == Sns::Guest || usesSocialNetwork(user_)) {
        parameters.set("sns_id", user_->getSnsId());
        parameters.set("access_token", user_->getSnsAccessToken());
    }
    send("user/get_user_info/", withCredentials(user_, parameters), &TitleScene2::successGetUserInfo,
         &TitleScene2::failGetUserInfo);
}

void TitleScene2::successGetUserInfo(TransferDataModel* reply) {
    LoadingLayer::hideLoadingLayer();
    if (!reply->succeeded()) return setVisibleLoginButtons(true);
    if (!StartupReplies::applyUserInformation(reply)) return showGachiErrorDialog(ResultCode::Fatal);

    // Branches on the player state's flag, read after the player data is applied, and not on
    // tutorialFlag_ from before the login. The default takes 0, the finished tutorial, and any
    // value not named above.
    switch (StringUtil::toInt(user_->getTutorial_flg())) {
        case TutorialFlag::Download: return finishTutorialDownload();
        case TutorialFlag::FirstMapLesson:
        case TutorialFlag::LastMapLesson: return goToNextScene(TutorialMapScene::scene(nullptr));
        case TutorialFlag::FirstGachaLesson:
        case TutorialFlag::LastGachaLesson: return goToNextScene(TutorialPremiumGachaScene::scene());
        default: return BattleModel::canLoad() ? offerSavedBattle() : moveToMap();
    }
}

// ---- The tutorial's last step. Its download scene replaces the title, which lives on in the callbacks.

void TitleScene2::finishTutorialDownload() {
    const DownloadModel* download = DownloadModel::getInstance();
    if (download->isBulkDownloaded() && !download->isDifferenceFore()) return completeTutorial();
    director().replaceScene(DownloadLayer::scene(bind(this, &TitleScene2::completeTutorial)));
}

void TitleScene2::completeTutorial() {
    send("tutorial/complete_download/", {}, &TitleScene2::successTutorialComplete, &TitleScene2::failTutorialComplete);
}

void TitleScene2::successTutorialComplete(TransferDataModel* reply) {
    // An error code and a lost connection both end in a dialog whose button sends the report
    // again, so the map does not open before the server has confirmed it.
    if (!reply->succeeded()) {
        return offerCompletionAgain(ErrorDialogLayer::createOneButtonDialog(reply->getHeader(), completionRetry()));
    }
    user_->setDisplayWebView(false);
    user_->setTutorial_flg(std::to_string(TutorialFlag::Finished));
    moveToMap();
}

void TitleScene2::failTutorialComplete() {
    offerCompletionAgain(DialogLayer::createOneButtonDialog(
        DialogLayer::kStandardSize, CCLocalizedString("MESSAGE_NET_DISCONNECT"), completionRetry()));
}

void TitleScene2::offerCompletionAgain(DialogLayer* dialog) {
    // Goes onto the running scene and not the title, which the download scene may have replaced by
    // now.
    modal::show(director().getRunningScene(), dialog, {.zOrder = kCompletionDialogZ});
}

MenuCallback TitleScene2::completionRetry() {
    const Callback<void(int)> retry = bind(this, &TitleScene2::completeTutorial);
    return modal::closing(director().getRunningScene(), retry.retained());
}

// ---- Where it leads

void TitleScene2::navigateTutorial(int flag) {
    user_->setTutorial_flg(std::to_string(flag));
    goToNextScene(TutorialOpeningScnene::scene());
}

void TitleScene2::offerSavedBattle() {
    addChild(DialogLayer::createYesNoDialog(DialogLayer::kStandardSize, CCLocalizedString("MESSAGE_RESTART_BATTLE"),
                                            bind(this, &TitleScene2::moveToNextScene)),
             kRestartDialogZ, kRestartDialogTag);
}

void TitleScene2::moveToNextScene(MenuItem* answer) {
    removeChildByTag(kRestartDialogTag);
    if (answer->getTag() == DialogButton::Yes) return moveToBattle();
    BattleModel::clear();
    moveToMap();
}

// The save stays until the resumed battle writes its own when it first waits for the player, so that neither a kill
// before then nor a disk that is full by then loses the battle.
void TitleScene2::moveToBattle() {
    savedBattle_ = BattleModel::load();
    // canLoad() let the player be asked, yet the load itself can still give nothing. Such a save
    // is cleared, and the map opens instead.
    if (!savedBattle_) {
        BattleModel::clear();
        return moveToMap();
    }
    // The loader and the battle are kept in fields, since openBattle runs later and hands the same
    // model to the scene.
    preloader_ = LoadingManager::create(this, savedBattle_, bind(this, &TitleScene2::openBattle));
    preloader_->startLoading();
}

void TitleScene2::openBattle() {
    goToNextScene(BattleScene::scene(savedBattle_));
}

void TitleScene2::moveToMap() {
    BattleModel::canLoad();  // Brings its restore flag up to date.
    if (TutorialMapScene::checkTutorialStory()) return goToNextScene(TutorialMapScene::scene(nullptr));
    goToNextScene(MapScene::scene(nullptr));
}
