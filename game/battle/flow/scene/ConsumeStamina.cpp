/*
 * Asks the server to take the battle's stamina cost behind a fully opaque layer, then routes the
 * player by the reply. A success lowers the local count, writes the save and pops this scene to
 * show the battle. A refusal or a missing reply goes through fail, which hands returnHome to the
 * message as its callback. Both routes end in uncoverBattle.
 */
#include "game/battle/flow/scene/ConsumeStamina.h"

#include "engine/core/Saturating.h"
#include "game/battle/flow/BattleManager.h"
#include "game/battle/flow/model/BattleModel.h"
#include "game/battle/flow/scene/SingletonCCBITransition.h"
#include "game/data/network/NetworkManager.h"
#include "game/data/player/UserModel.h"
#include "game/home/shell/MapScene.h"
#include "game/ui/audio/AudioManager.h"
#include "game/ui/text/LocalizedString.h"

using namespace engine;

namespace {

constexpr int kCoverZ = 9999;

}  // namespace

bool ConsumeStamina::init() {
    BaseInit();
    dimmer_->setOpacity(255);
    NetworkManager::send("battle/consume_stamina",
                         {{"stamina", std::to_string(UserModel::getInstance()->battleStaminaCost)}},
                         bind(this, &ConsumeStamina::onReply), bind(this, &ConsumeStamina::onNoReply));
    return true;
}

void ConsumeStamina::onReply(TransferDataModel* reply) {
    if (!reply->succeeded()) {
        // These two codes are told to the player as a server error; any other refusal is shown as
        // too little stamina.
        const bool broken = reply->getHeader() == ResultCode::Fatal || reply->getHeader() == ResultCode::LoginRequired;
        return fail(broken ? "MESSAGE_NET_SERVER_ERROR" : "MESSAGE_MAP_LESS_STAMINA");
    }
    UserModel* user = UserModel::getInstance();
    user->setCurrent_stamina(saturatingSubtract(user->getCurrent_stamina(), user->battleStaminaCost));
    battle().WriteNextSaveData();
    battle().flags().raise(SystemFlag::TransitionOut);
    uncoverBattle();
}

void ConsumeStamina::fail(const char* messageKey) {
    showModalMessage(CCLocalizedString(messageKey), bind(this, &ConsumeStamina::returnHome));
    BattleModel::clear();
}

void ConsumeStamina::returnHome() {
    AudioManager::getInstance()->playBGM("sounds/Main1", true);
    UserModel::getInstance()->setCanTimeout(true);
    battle().ClearGameSystemFlag();
    // The departure for the map is set on the battle first, because the pop in uncoverBattle
    // brings back the battle's scene.
    battle().leaveFor(MapScene::scene(nullptr));
    uncoverBattle();
}

void ConsumeStamina::uncoverBattle() {
    // The cover is added before the pop, so the battle's layer is already covered when it comes
    // back.
    battle().getBattleLayer()->addChild(BattleManager::CreateBlackBG(), kCoverZ);
    SingletonCCBITransition::GetInstance()->Release();
    director().popScene();
}
