#pragma once

#include <string>

#include "game/battle/flow/end/OutcomeFields.h"
#include "game/ui/dialogs/DialogLayer.h"

class TransferDataModel;

/// The pause menu over the frozen battle: how far the player has come, the sound options, giving up, and the way back.
class BattleOptionMenuScene : public DialogLayer {
public:
    static constexpr int kMenuPriority = -130;

    static engine::Scene* scene() { return engine::Scene::createWith(create()); }
    static BattleOptionMenuScene* create() { return engine::make<BattleOptionMenuScene>(); }
    BattleOptionMenuScene();
    ~BattleOptionMenuScene() override;
    bool init() override;

    void setDungeonId(int value) { fields_.dungeonId = value; }
    void setDungeonLayerId(int value) { fields_.dungeonLayerId = value; }
    void setBattleCount(int value) { fields_.battleCount = value; }
    void setMonster(std::string value) { fields_.monster = std::move(value); }

    /// Tells the server that the player gives up, and again after each failure.
    virtual void sendGiveup();
    virtual void applicationDidBecomeActive();

    void keyBackClicked() override;
    void keyMenuClicked() override { keyBackClicked(); }
    void onBackKeyClicked() override { keyBackClicked(); }
    void setPortraitLayout() override { layOut(); }
    void setLandscapeLayout() override { layOut(); }

private:
    void addTitle();
    engine::Menu* addButton(const std::string& picture, engine::Callback<> tapped);
    void layOut();
    void setMenusEnabled(bool enabled);

    void backTapped();
    void optionsTapped();
    void giveUpTapped();
    void onGiveUp(TransferDataModel* reply);
    void showFailure(DialogLayer* dialog);

    OutcomeFields fields_;
    engine::Layer* container_ = nullptr;
    engine::Node* title_ = nullptr;
    /// The strip behind the title, which the layout stretches across the window.
    engine::Node* titlePlate_ = nullptr;
    engine::Node* backdrop_ = nullptr;
    engine::LayerColor* dimmer_ = nullptr;
    engine::Menu* options_ = nullptr;
    engine::Menu* giveUp_ = nullptr;
    engine::Menu* back_ = nullptr;
    /// The dialog shows a failed give-up.
    bool failed_ = false;
};
