#pragma once

#include "game/battle/flow/overlays/OverlayAnimation.h"
#include "game/battle/flow/overlays/TestBaseBattleLayer.h"

/// The root of the boss entrance's layout. Its timeline says when the ground is to change.
class BossAnimationCCBLayer : public OverlayAnimation {
public:
    engine::Callback<> onResolveTimelineCallback(const std::string& name) override;

private:
    void ChangeToBossMap();
};

/// The warning before the boss wave, behind which the boss's ground replaces the road. It pops itself.
class BossBattleAnimationScene : public TestBaseBattleLayer {
public:
    static engine::Scene* scene();
    static BossBattleAnimationScene* create() { return engine::make<BossBattleAnimationScene>(); }
    bool init() override;

    /// Goes from the boss music's opening over to its loop, once the opening has ended.
    static void continueBossMusic();

    /// Changes the ground, and takes the picture again.
    void showBossGround();

    void update(float dt) override;

private:
    void start();
    void close();

    BossAnimationCCBLayer* animation_ = nullptr;
    bool started_ = false;
};
