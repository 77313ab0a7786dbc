#pragma once

#include "game/battle/flow/overlays/TestBaseBattleLayer.h"

// Two panels pushed over a running battle by developer handlers: one swaps the battle's ground, the other tunes the
// particle budget. The caller is the label item that opened the panel: its text is the panel's first title, and OK
// writes a summary back into it. OK applies and pops the scene.

/// Chooses the area, element and boss variant of the battle's ground.
class BackgroundSettingScene : public TestBaseBattleLayer {
public:
    static constexpr int kAreaCount = 4;
    static constexpr int kElementCount = 6;

    /// Null unless the caller is a label item.
    static engine::Scene* scene(engine::Node* caller);
    static BackgroundSettingScene* create(engine::Node* caller) { return engine::make<BackgroundSettingScene>(caller); }
    bool init(engine::Node* caller);
    void update(float delta) override;

    /// The ground to go back to when the setting is turned off; 0 and 0, the start, leave the grounds as they are.
    static void SetDefaultData(int area, int element);

    int getMode() const { return mode_; }
    int getArea() const { return area_; }
    int getElement() const { return element_; }

private:
    void SetDialog();
    void UpdateLabel();
    void DidTapTapLabel();
    void DidTapButton1(engine::MenuItem* sender);
    void DidTapButton2(engine::MenuItem* sender);
    void DidTapIsBoss();
    void DidTapOk();

    // What the last applied setting chose; a new panel starts from it.
    static inline int lastMode = 0;
    static inline int lastArea = 1;
    static inline int lastElement = 1;
    static inline bool lastBoss = false;
    static inline int defaultArea = 0;
    static inline int defaultElement = 0;

    engine::Weak<engine::MenuItemLabel> caller_;
    engine::Node* panel_ = nullptr;
    engine::MenuItemLabel* title_ = nullptr;
    engine::MenuItemLabel* bossItem_ = nullptr;
    engine::MenuItem* ok_ = nullptr;
    /// The arrows and the boss item, which show only while the setting is on.
    std::vector<engine::Node*> modeItems_;
    int mode_ = 0;
    int area_ = 1;
    int element_ = 1;
    bool boss_ = false;
};

/// Sets the rate and the limits of the particle budget.
class TestParticleControlScene : public TestBaseBattleLayer {
public:
    enum Mode { None = 0, Rate = 1, SystemLimit = 2, TotalLimit = 3 };

    static engine::Scene* scene(engine::Node* caller);
    static TestParticleControlScene* create(engine::Node* caller) {
        return engine::make<TestParticleControlScene>(caller);
    }
    bool init(engine::Node* caller);
    void update(float delta) override;

    int getMode() const { return mode_; }
    int getSystemLimit() const { return systemLimit_; }
    int getTotalLimit() const { return totalLimit_; }

    /// One arrow step of a limit, where -1 means none.
    static int stepLimit(int value, int tag, int step);

private:
    void SetDialog();
    void UpdateLabel();
    void UpdateRate(engine::Slider* slider);
    void DidTapTapLabel();
    void DidTapButton1(engine::MenuItem* sender);
    void DidTapButton2(engine::MenuItem* sender);
    void step(engine::MenuItem* sender, int systemStep, int totalStep);
    void DidTapOk();

    engine::Weak<engine::MenuItemLabel> caller_;
    engine::Node* panel_ = nullptr;
    engine::Node* ratePanel_ = nullptr;
    engine::Node* limitPanel_ = nullptr;
    engine::MenuItemLabel* title_ = nullptr;
    engine::MenuItem* ok_ = nullptr;
    engine::Slider* slider_ = nullptr;
    int mode_ = None;
    float rate_ = 1;
    int systemLimit_ = -1;
    int totalLimit_ = -1;
};
