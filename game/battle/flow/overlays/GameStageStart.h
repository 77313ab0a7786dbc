#pragma once

#include "game/battle/flow/overlays/BattleSubLayer.h"

/// The banner before a new battle's first wave. It cannot be tapped away, and pops itself.
class GameStageStart : public BattleSubLayer {
public:
    static engine::Scene* scene();
    static GameStageStart* create() { return engine::make<GameStageStart>(); }
    bool init() override;

    void closeScene();

    void onEnter() override;
    bool onTouchBegan(const engine::Touch&) override { return true; }
    void setPortraitLayout() override;
    void setLandscapeLayout() override;
};
