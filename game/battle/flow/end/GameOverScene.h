#pragma once

#include <string>

#include "game/battle/flow/end/OutcomeFields.h"
#include "game/battle/flow/overlays/BattleSubLayer.h"
#include "game/ui/layout/CCBILayer.h"

class TransferDataModel;

/// The root of the game over's layout, registered as "game_over".
class CCBIGameOver : public CCBILayer {};

/// The game over over a party that was not revived. After its animation and a tip it tells the server of the loss and
/// leaves for the home scene. There is no way back into the battle.
class GameOverScene : public BattleSubLayer {
public:
    static engine::Scene* scene() { return engine::Scene::createWith(create()); }
    static GameOverScene* create() { return engine::make<GameOverScene>(); }
    bool init() override;

    /// Sends the loss, and again after each failure.
    virtual void startSaveLose();

    void setDungeonId(int value) { fields_.dungeonId = value; }
    void setdungeonLayerId(int value) { fields_.dungeonLayerId = value; }
    void setBattleCount(int value) { fields_.battleCount = value; }
    void setMonster(std::string value) { fields_.monster = std::move(value); }

    bool onTouchBegan(const engine::Touch&) override { return true; }
    void keyBackClicked() override;

private:
    void timelineEnded(const std::string& name);
    void onReply(TransferDataModel* reply);
    void showFailure(int code);

    OutcomeFields fields_;
    std::string tip_;
    CCBIGameOver* animation_ = nullptr;
    bool tipsShown_ = false;
};
