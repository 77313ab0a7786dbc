#pragma once

#include "game/battle/flow/end/BattleOptionMenuScene.h"
#include "game/battle/flow/end/ClearScene.h"
#include "game/battle/flow/end/GameOverScene.h"
#include "game/battle/flow/overlays/BattleSubLayer.h"

// The end screens of a test battle. Where the battle's own would tell the server of the outcome, these replace the
// battle by a new test-battle launcher.

/// Leaves the test battle for a new launcher, from an end screen that is pushed over it.
void leaveTestBattle();

class ClearScene2 : public ClearScene {
public:
    static engine::Scene* scene() { return engine::Scene::createWith(create()); }
    static ClearScene2* create() { return engine::make<ClearScene2>(); }
    void startSaveWin() override;
};

class GameOverScene2 : public GameOverScene {
public:
    static engine::Scene* scene() { return engine::Scene::createWith(create()); }
    static GameOverScene2* create() { return engine::make<GameOverScene2>(); }
    void startSaveLose() override;
};

class BattleOptionMenuScene2 : public BattleOptionMenuScene {
public:
    static engine::Scene* scene() { return engine::Scene::createWith(create()); }
    static BattleOptionMenuScene2* create() { return engine::make<BattleOptionMenuScene2>(); }
    void sendGiveup() override;
};

/// In place of the continue offer: a tap on "return" revives the party for nothing.
class TestContinueScene : public BattleSubLayer {
public:
    static engine::Scene* scene() { return engine::Scene::createWith(create()); }
    static TestContinueScene* create() { return engine::make<TestContinueScene>(); }
    bool init() override;

    bool onTouchBegan(const engine::Touch&) override { return true; }
    void setPortraitLayout() override;
    void setLandscapeLayout() override;

private:
    void revive();

    engine::Menu* menu_ = nullptr;
};
