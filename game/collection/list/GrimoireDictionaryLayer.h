#pragma once

#include "game/collection/list/GrimoireGridScreen.h"

/// The compendium: every kind of grimoire that the server lists, those not met yet as empty frames.
class GrimoireDictionaryLayer : public GrimoireGridScreen {
public:
    static GrimoireDictionaryLayer* create();

private:
    void initialize() override;
    void thumb_Tapped(int index) override;
    void showCompendium(TransferDataModel* reply);
    void showDisconnected() { closeWithMessage("MESSAGE_NET_DISCONNECT"); }
    void closeWithMessage(const char* key);
};
