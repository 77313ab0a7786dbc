#pragma once

#include "game/battle/flow/overlays/OverlayAnimation.h"
#include "game/battle/flow/overlays/TestBaseBattleLayer.h"

/// The root of the old cutting lesson's layout. Its timeline can wait for a tap on Continue, and can end the lesson.
class TutorialBlockCCBLayer : public OverlayAnimation {
public:
    engine::MenuCallback onResolveCCBCCMenuItemSelector(const std::string& name) override;
    engine::Callback<> onResolveTimelineCallback(const std::string& name) override;
};

/// An abandoned lesson over the frozen battle: a ribbon shows a stroke again and again, until the player has traced it.
class TutorialBlockScene : public TestBaseBattleLayer {
public:
    static engine::Scene* scene();
    bool init() override;

    /// The corners of the stroke. The first is where to put the finger.
    static std::array<engine::Point, 4> strokePoints();

    void update(float dt) override;
    bool onTouchBegan(const engine::Touch& touch) override;
    void onTouchMoved(const engine::Touch& touch) override { follow(touch.location); }
    void onTouchEnded(const engine::Touch&) override;

private:
    enum class Step { Hold, Approach, Cut, Done };

    void drawRibbon();
    void follow(engine::Point finger);
    void setHeld(bool held);

    TutorialBlockCCBLayer* guide_ = nullptr;
    engine::Sprite* holdPoint_ = nullptr;
    engine::MotionStreak* ribbon_ = nullptr;
    Step step_ = Step::Hold;
    int frame_ = 0;
};
