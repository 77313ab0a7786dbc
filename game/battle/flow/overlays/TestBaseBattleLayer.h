#pragma once

#include <vector>

#include "game/battle/flow/BattleState.h"
#include "game/ui/screens/CCAndroidLayer.h"

/// The base of scenes that are pushed over a battle and show it frozen behind a dimmer. It needs a running battle.
class TestBaseBattleLayer : public CCAndroidLayer {
public:
    static constexpr int kBackdropZ = -100;

    /// Adds the battle's picture and the dimmer.
    void BaseInit();
    /// Replaces the battle's picture by a new one.
    void ResetScreenShot();
    /// Fits the dimmer to the window and stacks the items from the top.
    virtual void SetPos();

    /// Each lays the battle out anew and takes its picture again.
    void setPortraitLayout() override { turnTo(SystemFlag::Portrait); }
    void setLandscapeLayout() override { turnTo(SystemFlag::Landscape); }

protected:
    /// Children that `SetPos` places in a column.
    std::vector<engine::Node*> items_;
    engine::Sprite* dimmer_ = nullptr;

private:
    void turnTo(SystemFlag orientation);

    engine::RenderTexture* backdrop_ = nullptr;
};
