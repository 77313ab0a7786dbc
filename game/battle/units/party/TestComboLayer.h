#pragma once

#include <array>
#include <string>

#include "game/ui/layout/CCBILayer.h"

/// The root of the critical gauge's layouts. Members that its file lacks are null.
class CCBIComboCounter : public CCBILayer {
public:
    static CCBIComboCounter* create() { return engine::make<CCBIComboCounter>(); }

    engine::LabelBMFont* getCriticalCounter() const { return counter_; }
    engine::LabelBMFont* getCriticalCounter_Light() const { return counterLight_; }
    engine::Sprite* getBGLv1() const { return backgrounds_[0]; }
    engine::Sprite* getBGLv2() const { return backgrounds_[1]; }
    engine::Sprite* getBGLv3() const { return backgrounds_[2]; }
    engine::Sprite* getBGLv4() const { return backgrounds_[3]; }
    engine::Node* getGauge() const { return gauge_; }
    engine::Layer* getTrigger() const { return trigger_; }

    void play(const std::string& timeline);

    bool onAssignCCBMemberVariable(const engine::LayoutMember& member) override;
    /// An overlay stops the timeline, so it starts again when the battle is back.
    void onEnter() override;
    void onExit() override;

private:
    engine::LabelBMFont* counter_ = nullptr;
    engine::LabelBMFont* counterLight_ = nullptr;
    std::array<engine::Sprite*, 4> backgrounds_{};
    engine::Node* gauge_ = nullptr;
    engine::Layer* trigger_ = nullptr;
    std::string interrupted_;
};

/// The critical gauge. Cuts fill it over the turns; every 20 steps raise its level, and from level 1 on a tap on it
/// starts a critical shot, which empties it. The party owns it.
class TestComboLayer : public engine::Layer {
public:
    static constexpr int kMaxLevel = 3;
    static constexpr float kStepsPerLevel = 20;
    static constexpr float kFull = kMaxLevel * kStepsPerLevel;

    static TestComboLayer* create() { return engine::make<TestComboLayer>(); }
    bool init() override;

    static int levelOf(float value) { return std::min(static_cast<int>(value / kStepsPerLevel), kMaxLevel); }
    /// The share of the bar that is filled.
    static float gaugeValue(float value) { return std::min(value / kFull, 1.0f); }

    /// One sub-step.
    void Update();
    void SetPosOfUI();

    float getCombo() const { return criticalComboCount; }
    void SetCombo(float value);
    void AddCombo(float steps) { SetCombo(criticalComboCount + steps); }
    void SubCombo(float steps) { SetCombo(criticalComboCount - steps); }
    void AddCombo() { AddCombo(comboFactor); }
    void ResetCombo();

    /// Only shows the level.
    void SetCriticalLevel(int level);
    /// Announces a change of level, up or down; false when there was none.
    bool CheckCCGageEvent();
    void CriticalEventAction();
    /// What the tap does: starts a critical turn, if the battle can start a turn.
    void RunCriticalShoot();

    /// Whether the gauge is in use; the scripted first battle has none.
    static bool CheckCCCombo();
    /// The middle of the tap target in the window.
    engine::Point GetSwordPosition() const;
    void ChangeIsBindUseCC();

    /// The tap target is live. The battle saves this.
    bool isEventActive = false;
    /// The tap has released the shot in this sub-step, and in the one before.
    bool isCriticalShoot = false;
    bool wasCriticalShoot = false;
    /// The size of one step.
    float comboFactor = 1;
    bool isBindUseCC = false;

private:
    void rotateCriticalCounter();
    void redraw();
    void closeTapTarget();
    void play(const std::string& timeline);
    void ComboAction();
    void ButtonAction();
    bool IsSpriteIn() const;

    float criticalComboCount = 0;
    int criticalLevel = 0;
    bool isTapStarted = false;

    engine::Layer* holderLayer = nullptr;
    CCBIComboCounter* counterLayout = nullptr;
    CCBIComboCounter* touchLayout = nullptr;
};
