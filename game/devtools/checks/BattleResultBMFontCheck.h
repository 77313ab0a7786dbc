#pragma once

#include "game/devtools/base/DebugSceneBase.h"

/// Lays the two bitmap-font labels of the battle result frame over each other in the current language, to compare
/// their placement.
class BattleResultBMFontCheck : public DebugSceneBase {
public:
    static constexpr int kFrameTag = 10;
    static constexpr int kLabelTag = 20;

    static engine::Scene* scene() { return sceneOf<BattleResultBMFontCheck>(); }
    static BattleResultBMFontCheck* create() { return engine::make<BattleResultBMFontCheck>(); }
    bool init() override;

    /// How far the labels sit above the frame's middle in a language: -4.5 in those the game has, 0 in any other.
    static float offsetFor(const std::string& localeCode);

    void setPortraitLayout() override;
    void setLandscapeLayout() override;

private:
    void centreFrame();
};
