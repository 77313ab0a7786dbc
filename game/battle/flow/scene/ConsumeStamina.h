#pragma once

#include "game/battle/flow/overlays/TestBaseBattleLayer.h"

class TransferDataModel;

/// The black screen over a new battle while the server takes the floor's stamina. Paid, it makes the first save and
/// hands the battle back; refused, it says why and sends the player home.
class ConsumeStamina : public TestBaseBattleLayer {
public:
    static engine::Scene* scene() { return engine::Scene::createWith(create()); }
    static ConsumeStamina* create() { return engine::make<ConsumeStamina>(); }
    bool init() override;

private:
    void onReply(TransferDataModel* reply);
    void onNoReply() { fail("MESSAGE_NET_DISCONNECT"); }
    void fail(const char* messageKey);
    void returnHome();
    static void uncoverBattle();
};
