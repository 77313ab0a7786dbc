#pragma once

#include "game/battle/flow/overlays/TestBaseBattleLayer.h"

/// The cut-in for a shot that holds a rainbow block. It pops itself.
class RainbowScene : public TestBaseBattleLayer {
public:
    static engine::Scene* scene();
    static RainbowScene* create() { return engine::make<RainbowScene>(); }
    bool init() override;

    void update(float dt) override;
    void keyBackClicked() override {}

private:
    void finished();

    /// Seconds since the cut-in began, now and a frame ago.
    float elapsed = 0;
    float prevElapsed = 0;
};
