/*
 * Shows the game over animation and a tip, reports the loss to the server and leaves for the map
 * through leaveLostBattle. The timeline's end opens the tip, closing it sends the request, and a
 * good reply ends the battle. A refusal and a missing reply both meet in showFailure, whose dialog
 * sends the request again, so the scene is left only after a reply that succeeded.
 */
#include "game/battle/flow/end/GameOverScene.h"

#include "game/battle/board/BlockManager.h"
#include "game/battle/flow/BattleManager.h"
#include "game/battle/flow/model/BattleModel.h"
#include "game/data/network/LoadingLayer.h"
#include "game/data/network/NetworkManager.h"
#include "game/data/player/UserModel.h"
#include "game/home/tips/TipsLayer.h"
#include "game/home/tips/TipsManager.h"
#include "game/ui/audio/AudioManager.h"
#include "game/ui/layout/CCBManager.h"

using namespace engine;

namespace {

constexpr int kSwallowingPriority = 0;
constexpr char kLayout[] = "view/GameOver/GameOver.ccbi";
constexpr int kTipsTag = 100, kTipsZ = 9999;
// Errors have their own tag and lie above the tip, so the two cannot be mistaken for each other.
constexpr int kErrorTag = 500, kErrorZ = 49999;
constexpr Size kTipsSize{600, 550};

}  // namespace

bool GameOverScene::init() {
    if (!BattleSubLayer::init()) return false;
    tip_ = TipsManager::getInstance()->getNormalTipsMessage();
    AudioManager::getInstance()->stopBGM();
    AudioManager::getInstance()->playSE("sounds/GameOverSE");
    // Every touch that its dialogs leave ends here.
    enableTouch(kSwallowingPriority);
    setKeypadEnabled(true);

    // The loader has to be known before the layout is read, because the root of the layout is made
    // through it.
    CCBManager::getInstance()->addLoader("game_over", CCBILayerLoader<CCBIGameOver>::loader());
    animation_ = CCBManager::getInstance()->readFile<CCBIGameOver>(kLayout);
    if (!animation_) {
        // Without its animation the game over goes on at once.
        runAction(call(bind(this, [this] { timelineEnded("Default Timeline"); })));
        return true;
    }
    animation_->setAnchorPoint(anchor::Center);
    add(animation_, winCenter(), kBackdropTag + 10);
    animation_->setTimelineEndCallback(bind(this, &GameOverScene::timelineEnded));
    animation_->getCCBAnimationManager()->runAnimationsForSequenceNamed("Default Timeline");
    return true;
}

void GameOverScene::timelineEnded(const std::string&) {
    // A timeline that plays again asks nothing again.
    if (std::exchange(tipsShown_, true)) return;
    TipsLayer* tips =
        TipsLayer::createTips(kTipsSize, tip_, modal::closing(this, bind(this, [this](int) { startSaveLose(); })));
    modal::show(this, tips, {.zOrder = kTipsZ, .tag = kTipsTag});
}

void GameOverScene::startSaveLose() {
    LoadingLayer::showLoadingLayer();
    // Taken from the battle's model on each send, which replaces what the setters stored.
    fields_ = OutcomeFields::of(*battle().GetBattleModelPtr());
    Dictionary parameters = fields_.parameters();
    UserModel* user = UserModel::getInstance();
    parameters.set("user_id", user->getGameUserId());
    parameters.set("SEQ", std::to_string(user->getSelectedParty()));
    NetworkManager::send("battle/save_lose", std::move(parameters), bind(this, &GameOverScene::onReply),
                         bind(this, [this] { showFailure(ResultCode::Disconnected); }));
    board().SendBlockPatternLog(BlockManager::LogStatus::Lose);
}

void GameOverScene::onReply(TransferDataModel* reply) {
    if (!reply->succeeded()) return showFailure(reply->getHeader());
    LoadingLayer::hideLoadingLayer();
    leaveLostBattle(*reply);
}

// Hides the loading layer for both kinds of failure; onReply hides it itself on success.
void GameOverScene::showFailure(int code) {
    LoadingLayer::hideLoadingLayer();
    modal::showError(this, code, bind(this, &GameOverScene::startSaveLose), {.zOrder = kErrorZ, .tag = kErrorTag});
}

// Back reaches an open dialog and nothing else; it does not leave the scene.
void GameOverScene::keyBackClicked() {
    DialogLayer::passBackKeyToTopDialog();
}
