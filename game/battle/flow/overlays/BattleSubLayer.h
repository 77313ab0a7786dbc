#pragma once

#include "game/battle/flow/BattleState.h"
#include "game/ui/screens/CCAndroidLayer.h"

/// The base of the stage-start banner and of the end screens: the frozen battle, undimmed, behind their content. It
/// needs a running battle.
class BattleSubLayer : public CCAndroidLayer {
public:
    static constexpr int kBackdropTag = 300;

    /// Adds the battle's picture.
    bool init() override;

    /// Each lays the battle out anew and takes its picture again.
    void setPortraitLayout() override { turnTo(SystemFlag::Portrait); }
    void setLandscapeLayout() override { turnTo(SystemFlag::Landscape); }

protected:
    /// Replaces the battle's picture, which lies behind every other child.
    void retakeBackdrop();

private:
    void turnTo(SystemFlag orientation);
};
