#pragma once

#include "game/tutorial/battle/TutorialBattleControlLayer.h"
#include "game/ui/layout/CCBILayer.h"

namespace SPlayer {
class CCBHandlerNode;
}

/// The countdown of the hold lesson ("CCBITimer").
class CCBITimer : public CCBILayer {
public:
    static CCBITimer* create() { return engine::make<CCBITimer>(); }
    bool onAssignCCBMemberVariable(const engine::LayoutMember& member) override {
        return member.assign("m_pTimerText", m_pTimerText);
    }
    /// "3:00" down to "0:00".
    void showSeconds(float seconds);

    engine::LabelTTF* m_pTimerText = nullptr;
};

/// The hold lesson: the player keeps a finger on the screen so that the blocks hang above the frame's line for three
/// seconds. Letting go earlier, so that the party attacks, is a failure.
class TutorialBattleHoldLayer : public TutorialBattleControlLayer {
public:
    static TutorialBattleHoldLayer* create() { return engine::make<TutorialBattleHoldLayer>(); }
    static constexpr float kHoldSeconds = 3;

    bool init() override;
    void update(float dt) override;
    /// The markers stand on the battle, so they leave with the lesson: when the layer is detached, not while another
    /// scene covers the battle for a moment.
    void cleanup() override;

    float getRemainingTime() const { return remaining_; }
    std::string getTimerText() const;

private:
    enum class Frame { Disabled, Entering, Active, Holding, Ended };
    enum class Target { None, Shown, Holding, Released };

    void computeLines();
    void play(SPlayer::CCBHandlerNode* node, const char* timeline);
    void showTouchTarget();
    void endTouchTarget();
    void removeCountdown();

    SPlayer::CCBHandlerNode* frame_ = nullptr;
    Frame frameState_ = Frame::Entering;
    /// In board units.
    int holdLine_ = 0;
    int touchLine_ = 0;
    float remaining_ = kHoldSeconds;
    SPlayer::CCBHandlerNode* target_ = nullptr;
    Target targetState_ = Target::None;
    SPlayer::CCBHandlerNode* countdown_ = nullptr;
    bool done_ = false;
};
