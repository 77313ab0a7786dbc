/*
 * Holds the battle's result while the tutorial flag is fetched, then puts the tutorial map in the
 * battle's place. A failed request and an unsuccessful reply both lead back to the same request,
 * and only a good reply hides the loading layer and moves on.
 */
#include "game/tutorial/battle/TutorialClearScene.h"

#include "game/battle/flow/BattleManager.h"
#include "game/battle/flow/end/BattleResultModel.h"
#include "game/data/network/LoadingLayer.h"
#include "game/data/network/NetworkManager.h"
#include "game/data/player/UserModel.h"
#include "game/tutorial/map/TutorialMapScene.h"

using namespace engine;

void TutorialClearScene::moveToMap(BattleResultModel* result) {
    result_ = result;
    UserModel::getInstance()->setCanTimeout(true);
    askForFlag();
}

void TutorialClearScene::askForFlag() {
    LoadingLayer::showLoadingLayer();
    NetworkManager::send("tutorial/get_flg/", {{"user_id", UserModel::getInstance()->getGameUserId()}},
                         bind(this, &TutorialClearScene::successGetTutorialFlag),
                         bind(this, &TutorialClearScene::failGetTutorialFlag));
}

void TutorialClearScene::successGetTutorialFlag(TransferDataModel* reply) {
    // Without the flag the map would not know which lesson comes next, so there is nothing to do but ask again.
    if (!reply->succeeded()) return askForFlag();
    LoadingLayer::hideLoadingLayer();
    UserModel::getInstance()->setTutorial_flg(std::to_string(reply->getValue("tutorial_flg").asInt()));
    // Popping the scene can drop the last reference to it, while `result_` is still to be read and
    // cleared below.
    Ref<TutorialClearScene> keep(this);
    // This scene lies over the battle's, so it has to go before the battle can be replaced.
    director().popScene();
    battle().leaveFor(TutorialMapScene::scene(result_));
    result_.reset();
}

void TutorialClearScene::failGetTutorialFlag() {
    askForFlag();
}
