#pragma once

#include <string>

#include "game/battle/flow/overlays/TestBaseBattleLayer.h"

/// The choice of the event setting screen, kept for the process.
struct EventShotSettings {
    /// 0 off, 1 event, 2 critical event, 3 random event.
    int mode = 0;
    int eventNumber = 0;
    int eventCount = 0;
    int criticalFirst = 0;
    int criticalSecond = 0;
    int randomFirst = 0;
    int randomSecond = 0;
    int shape = 0;
    int ability = 0;
    float rotationAcceleration = 0;
};

/// Chooses the scripted shot that the battle is to use next: none, a numbered event, a critical event, or a random
/// event of a chosen shape, ability and spin. Pushed over a running battle by a developer handler; the caller is the
/// label item that opened it, and takes the choice's text. The choice outlives the screen.
class EventSettingDebugScene : public TestBaseBattleLayer {
public:
    enum Mode { kOff = 0, kEvent = 1, kCriticalEvent = 2, kRandomEvent = 3 };
    static constexpr int kShapeCount = 15;
    static constexpr int kAbilityCount = 12;

    using Settings = EventShotSettings;

    /// Null unless the caller is a label item.
    static engine::Scene* scene(engine::Node* caller);
    static EventSettingDebugScene* create(engine::Node* caller) { return engine::make<EventSettingDebugScene>(caller); }
    bool init(engine::Node* caller);
    void update(float delta) override;

    /// What was chosen last.
    static const Settings& stored() { return storedSettings(); }
    const Settings& getSettings() const { return settings_; }
    /// "EventDebugOff", "Event 3 Num 4" and the like.
    static std::string modeText(const Settings& settings);
    /// The ability flags of an entry of the ability table.
    static int abilityValue(int index);
    static const char* shapeName(int index);
    static const char* abilityName(int index);
    /// The event's file name without its extension; empty while off.
    static std::string eventName(const Settings& settings);

private:
    void SetDialog();
    void UpdateLabel();
    void InitButtonsPos();
    void DidTapTapLabel();
    void DidTapButton1(engine::MenuItem* arrow);
    void DidTapButton2(engine::MenuItem* arrow);
    void DidTapRandomShepeButton();
    void DidTapAbilityButton();
    void UpdateRate(engine::Slider* slider);
    void ResetRandomSetting();
    void DidTapOk();

    static Settings& storedSettings();

    engine::Weak<engine::MenuItemLabel> caller_;
    engine::Node* container_ = nullptr;
    engine::MenuItemLabel* modeLabel_ = nullptr;
    engine::Menu* arrows_ = nullptr;
    engine::MenuItem* ok_ = nullptr;
    engine::Node* randomSettings_ = nullptr;
    engine::MenuItemLabel* shapeLabel_ = nullptr;
    engine::MenuItemLabel* abilityLabel_ = nullptr;
    engine::Slider* slider_ = nullptr;
    engine::LabelTTF* rateLabel_ = nullptr;
    Settings settings_;
};
