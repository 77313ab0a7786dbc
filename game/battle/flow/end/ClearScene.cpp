/*
 * Plays the clear animation over a won battle, shows a tip, reports the win to the server and
 * stores what the reply grants before the home scene takes over. The steps hang together by
 * callbacks: the timeline's end opens the tip, closing the tip sends the request, and a good reply
 * leads through the stores to the map. A refusal or a missing reply opens an error dialog instead,
 * whose callback sends the request again. animationEnded_ keeps the tip from opening twice.
 */
#include "game/battle/flow/end/ClearScene.h"

#include "game/app/social/GPlusWrapper.h"
#include "game/battle/board/BlockManager.h"
#include "game/battle/flow/BattleManager.h"
#include "game/battle/flow/end/BattleResultModel.h"
#include "game/data/database/AbstractDao.h"
#include "game/data/database/LocalDBUtil.h"
#include "game/data/network/LoadingLayer.h"
#include "game/data/network/NetworkManager.h"
#include "game/data/player/UserModel.h"
#include "game/home/shell/MapScene.h"
#include "game/home/tips/TipsLayer.h"
#include "game/home/tips/TipsManager.h"
#include "game/home/village/MaterialSpotManager.h"
#include "game/script/story/StoryUtil.h"
#include "game/tutorial/map/TutorialMapScene.h"
#include "game/ui/audio/AudioManager.h"
#include "game/ui/layout/CCBManager.h"

using namespace engine;

namespace {

constexpr int kSwallowingPriority = 0;
constexpr char kLayout[] = "view/StageClear/StageClear.ccbi";
constexpr char kTimeline[] = "Default Timeline";
constexpr int kAnimationTag = 50, kAnimationZ = 1;
// The tip and the error dialogs share this tag, so startSaveWin can clear away either without
// knowing which one led to it.
constexpr int kDialogTag = 100, kDialogZ = 9999;
constexpr Size kTipsSize{600, 550};

}  // namespace

bool ClearScene::init() {
    if (!BattleSubLayer::init()) return false;
    // Drops the animation of an earlier run, so that a repeated init does not leave two on the
    // screen.
    removeChildByTag(kAnimationTag);
    animation_ = CCBManager::getInstance()->readFile(kLayout);
    AudioManager::getInstance()->stopBGM();
    AudioManager::getInstance()->playSE("sounds/BattleEndSE");
    // Every touch that its dialogs leave ends here.
    enableTouch(kSwallowingPriority);
    setKeypadEnabled(true);

    if (!animation_) {
        // Without its animation the clear goes on at once.
        runAction(call(bind(this, [this] { completedAnimationSequenceNamed(kTimeline); })));
        return true;
    }
    animation_->setAnchorPoint(anchor::Center);
    add(animation_, winCenter(), kAnimationZ, kAnimationTag);
    // The callback is in place before the timeline starts, so its end cannot be missed.
    animation_->setTimelineEndCallback(bind(this, &ClearScene::completedAnimationSequenceNamed));
    animation_->getCCBAnimationManager()->runAnimationsForSequenceNamed(kTimeline);
    return true;
}

void ClearScene::setPortraitLayout() {
    BattleSubLayer::setPortraitLayout();
    if (animation_) animation_->setPosition(winCenter());
}

void ClearScene::setLandscapeLayout() {
    BattleSubLayer::setLandscapeLayout();
    if (animation_) animation_->setPosition(winCenter());
}

// Lets the end of the awaited timeline through, and that once. Another name returns before the
// flag is touched, so it does not use up the one pass.
void ClearScene::completedAnimationSequenceNamed(const std::string& name) {
    if (name != kTimeline || std::exchange(animationEnded_, true)) return;
    createDialog();
}

void ClearScene::createDialog() {
    TipsLayer* tips = TipsLayer::createTips(kTipsSize, TipsManager::getInstance()->getNormalTipsMessage(),
                                            modal::closing(this, [this](int) { startSaveWin(); }));
    modal::show(this, tips, {.zOrder = kDialogZ, .tag = kDialogTag});
}

// Serves the first send and the retries alike. The request is built anew from UserModel on each
// call, and the loading layer stays up until one of the two callbacks hides it.
void ClearScene::startSaveWin() {
    LoadingLayer::showLoadingLayer();
    removeChildByTag(kDialogTag);
    UserModel* user = UserModel::getInstance();
    NetworkManager::send(
        "battle/save_win",
        {{"user_id", user->getGameUserId()}, {"fb", "0"}, {"SEQ", std::to_string(user->getSelectedParty())}},
        bind(this, &ClearScene::successSaveWin), bind(this, &ClearScene::onNoReply));
    board().SendBlockPatternLog(BlockManager::LogStatus::Win);
}

void ClearScene::successSaveWin(TransferDataModel* reply) {
    LoadingLayer::hideLoadingLayer();
    if (!reply->succeeded()) return failSaveWin(reply);

    UserModel* user = UserModel::getInstance();
    StoryUtil::retrieveStoryInfo(reply, user);
    const Ref<BattleResultModel> result = BattleResultModel::create();
    result->setBattleModel(battle().GetBattleModelPtr());
    // Stays true only if both stores succeed and the transaction commits; it decides whether the
    // player sees an error before the result.
    bool stored = false;
    // What the win brings is committed, and synced, once.
    const bool committed = AbstractDao::inOneTransaction([&] {
        stored = LocalDBUtil::updateOpendMaterialsSpots(reply);
        // The call stands left of && so that it runs even when the spots could not be stored.
        stored = result->setReceiveData(reply->getDictionary()) && stored;
        // True asks for the commit whatever stored says, so one failed store does not throw away
        // what the other one wrote.
        return true;
    });
    stored = stored && committed;

    for (const Dictionary::Entry& spot : reply->getValue("opend_spot").asDictionary()) {
        if (!spot.value.isString()) continue;
        // The key is the spot's number as text: an entry "12" with the value "3600" sets 3600 for
        // spot 12. Entries whose value is not a string were skipped above.
        MaterialSpotManager::sharedInstance()->setMaterialElapsedTime(static_cast<int>(parseInteger(spot.key)),
                                                                      spot.value.asInt());
    }
    // Without the player's figures the rank and the road stay as they are.
    if (reply->getValue("users").isDictionary())
        user->setCurrent_scenario(reply->getValue("users")["scenario"].asInt());
    for (const Value& achievement : reply->getValue("achieves").asArray()) {
        GPlusSupport::GPlusWrapper::sharedInstance()->unlockAchievement(achievement.asString());
    }
    AudioManager::getInstance()->playBGM("sounds/Main1", true);
    if (stored) return moveToMap(result.get());
    // The server has granted it all, and the next start brings the device's copy up to date; until then the
    // bookshelf would lack what was won, so the player is told before the result.
    modal::showError(this, ResultCode::Fatal, [this, result] { moveToMap(result.get()); },
                     {.zOrder = kDialogZ, .tag = kDialogTag});
}

// Called from successSaveWin, which has already hidden the loading layer; onNoReply has to hide it
// itself.
void ClearScene::failSaveWin(TransferDataModel* reply) {
    modal::showError(this, reply->getHeader(), bind(this, &ClearScene::retrySaveWin),
                     {.zOrder = kDialogZ, .tag = kDialogTag});
}

void ClearScene::onNoReply() {
    LoadingLayer::hideLoadingLayer();
    modal::showError(this, ResultCode::Disconnected, bind(this, &ClearScene::retrySaveWin),
                     {.zOrder = kDialogZ, .tag = kDialogTag});
}

void ClearScene::retrySaveWin() {
    startSaveWin();
}

void ClearScene::moveToMap(BattleResultModel* result) {
    UserModel::getInstance()->setCanTimeout(true);
    // The home scene is built before the pop, while the battle whose model the result carries is
    // still in place.
    Scene* home = TutorialMapScene::checkTutorialStory() ? TutorialMapScene::scene(result) : MapScene::scene(result);
    director().popScene();
    battle().leaveFor(home);
}

void ClearScene::keyBackClicked() {
    DialogLayer::passBackKeyToTopDialog();
}
