#pragma once

#include "game/battle/flow/BattleScene.h"

/// The battle of a test stage. It runs as any battle does, but without the server: nothing is paid for it, and its
/// end screens lead back to a new test-battle launcher instead of sending the outcome.
class BattleScene2 : public BattleScene {
public:
    static engine::Scene* scene(BattleModel* model) { return engine::Scene::createWith(create(model)); }
    static BattleScene2* create(BattleModel* model) { return engine::make<BattleScene2>(model); }

protected:
    bool needsPayment() const override { return false; }
    engine::Scene* createOverlay(SystemFlag request) override;
};
