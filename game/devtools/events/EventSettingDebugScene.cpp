/*
 * A panel for choosing which event the battle should show. It edits settings_, a copy of the
 * stored settings, and only DidTapOk writes the copy back, so the choices come up again the next
 * time the panel opens. Tapping the title steps through the modes; the mode decides which numbers
 * the arrows change and whether the random choices are visible. OK turns the mode and numbers into
 * file names for the battle manager, marks the caller's label and closes the panel.
 */
#include "game/devtools/events/EventSettingDebugScene.h"

#include <cstdio>

#include "game/battle/flow/BattleManager.h"
#include "game/devtools/base/SettingPanel.h"

using namespace engine;
using namespace SettingPanel;

namespace {

constexpr float kSmallSize = 20;
constexpr float kChoiceSize = 30;
constexpr float kArrowX = 100, kArrowY = 60;
constexpr float kRandomArrowsRise = 50;
constexpr float kRandomY = -170;
constexpr float kMinimumAcceleration = -4, kMaximumAcceleration = 4;

// The tints of the caller's text by mode.
constexpr Color3 kModeTints[] = {color::White, {255, 255, 120}, {255, 140, 140}, {140, 200, 255}};

// The index into this list is what settings_.shape stores and what goes to the battle, so moving
// an entry changes its meaning there as well as its name.
constexpr const char* kShapes[EventSettingDebugScene::kShapeCount] = {
    "設定なし",   "短い棒", "L字",   "クランク1", "長い棒", "U字1",      "十字1",      "レ字",
    "レ下がり字", "フリー", "逆L字", "U字2",      "十字2",  "クランク2", "逆クランク1"};
constexpr const char* kAbilities[EventSettingDebugScene::kAbilityCount] = {
    "指定なし", "一方通行", "複数2回", "複数3回", "一通複数2回", "一通複数3回",
    "時間回復", "時間一方", "時間2回", "時間3回", "時間一方2回", "時間一方3回"};
// Runs parallel to kAbilities. The values are sums of flags: 4 for one-way, 8 for two times, 16
// for three times and 32 for time recovery. The last entry, timed, one-way and three times, is
// therefore 32 + 4 + 16 = 52. The order follows the names, not the size of the values.
constexpr int kAbilityValues[EventSettingDebugScene::kAbilityCount] = {0, 4, 8, 16, 12, 20, 32, 36, 40, 48, 44, 52};

std::string rateText(float rate) {
    char text[64];
    std::snprintf(text, sizeof text, "回転加速度 %f", static_cast<double>(rate));
    return text;
}

MenuItemLabel* blackLabel(const std::string& text, float size, MenuCallback tapped, Size box = {}) {
    LabelTTF* label = LabelTTF::create(text, kFont, size, box, TextAlign::Center, VerticalAlign::Center);
    label->setColor(color::Black);
    return MenuItemLabel::create(label, std::move(tapped));
}

}  // namespace

EventSettingDebugScene::Settings& EventSettingDebugScene::storedSettings() {
    // A function-local static lives until the program ends, so the settings outlast the panel but
    // not a restart.
    static Settings settings;
    return settings;
}

const char* EventSettingDebugScene::shapeName(int index) {
    // The index is not checked here or in the two methods below; it must be at least 0 and less
    // than the count of its list.
    return kShapes[index];
}

const char* EventSettingDebugScene::abilityName(int index) {
    return kAbilities[index];
}

int EventSettingDebugScene::abilityValue(int index) {
    return kAbilityValues[index];
}

std::string EventSettingDebugScene::modeText(const Settings& settings) {
    // This text is for people and appears both on the panel and on the caller's label; eventName
    // builds the file name from the same numbers.
    switch (settings.mode) {
        case kEvent: return format("Event %d Num %d", settings.eventNumber, settings.eventCount);
        case kCriticalEvent: return format("Critical Event %d-%d", settings.criticalFirst, settings.criticalSecond);
        case kRandomEvent: return format("Random Event %d-%d", settings.randomFirst, settings.randomSecond);
        default: return "EventDebugOff";
    }
}

std::string EventSettingDebugScene::eventName(const Settings& settings) {
    // Gives the file name without its ending. Event number 3 with count 4 makes "Event_3_4", which
    // DidTapOk extends to Event_3_4.xml and Event_3_4.png. Off has no file and gives an empty
    // name.
    switch (settings.mode) {
        case kEvent: return format("Event_%d_%d", settings.eventNumber, settings.eventCount);
        case kCriticalEvent: return format("CriticalEvent_%d_%d", settings.criticalFirst, settings.criticalSecond);
        case kRandomEvent: return format("RandomEvent_%d_%d", settings.randomFirst, settings.randomSecond);
        default: return "";
    }
}

Scene* EventSettingDebugScene::scene(Node* caller) {
    return Scene::createWith(create(caller));
}

bool EventSettingDebugScene::init(Node* caller) {
    // The caller must be a text menu item, as its text and colour are changed on OK. For null or
    // another kind of node the cast gives null, and init fails.
    caller_ = dynamic_cast<MenuItemLabel*>(caller);
    if (!caller_ || !TestBaseBattleLayer::init()) return false;
    BaseInit();
    dimmer_->setVisible(false);
    container_ = add(Node::create(), winCenter());
    // The settings are loaded before SetDialog, which fills the labels and the slider from them.
    // InitButtonsPos and UpdateLabel come after it, because they use nodes that it makes.
    settings_ = storedSettings();
    SetDialog();
    InitButtonsPos();
    UpdateLabel();
    scheduleUpdate();
    return true;
}

void EventSettingDebugScene::SetDialog() {
    addBoard(container_, kGreyPanel, kPanelSize);
    Menu* menu = addMenu(container_, kMenuZ);
    modeLabel_ = menu->add(
        blackLabel(modeText(settings_), kTitleSize, bind(this, &EventSettingDebugScene::DidTapTapLabel), {500, 80}),
        {0, 200});
    ok_ = menu->add(pressable(kOkButton, bind(this, &EventSettingDebugScene::DidTapOk)), {0, kOkY});

    arrows_ = Menu::create();
    container_->addChild(arrows_);
    const auto first = bind(this, &EventSettingDebugScene::DidTapButton1);
    const auto second = bind(this, &EventSettingDebugScene::DidTapButton2);
    // The left pair of arrows changes the first number of the mode and the right pair the second.
    // In each pair the direction is the factor on kArrowY that sets the arrow's height.
    for (const auto& [x, tapped] : {std::pair{-kArrowX, first}, std::pair{kArrowX, second}}) {
        for (const int direction : {kUp, kDown})
            addArrow(arrows_, direction, {x, kArrowY * static_cast<float>(direction)}, tapped);
    }

    // Everything that only random events use hangs under this one node, so InitButtonsPos can show
    // or hide it with a single call.
    randomSettings_ = container_->add(Node::create(), {0, kRandomY});
    Menu* choices = addMenu(randomSettings_);
    shapeLabel_ = choices->add(
        blackLabel(kShapes[settings_.shape], kChoiceSize, bind(this, &EventSettingDebugScene::DidTapRandomShepeButton)),
        {-170, 0});
    abilityLabel_ = choices->add(blackLabel(kAbilities[settings_.ability], kChoiceSize,
                                            bind(this, &EventSettingDebugScene::DidTapAbilityButton)),
                                 {-170, -80});
    choices->add(blackLabel("リセット", kChoiceSize, bind(this, &EventSettingDebugScene::ResetRandomSetting)),
                 {170, -80});
    slider_ =
        Slider::create("extensions/sliderTrack.png", "extensions/sliderProgress.png", "extensions/sliderThumb.png");
    // The range is set before the value, so that the stored acceleration is placed on the scale
    // from -4 to 4.
    slider_->setRange(kMinimumAcceleration, kMaximumAcceleration);
    slider_->setValue(settings_.rotationAcceleration);
    slider_->setScaleX(0.4f);
    slider_->setScaleY(0.6f);
    slider_->setValueChangedCallback(bind(this, &EventSettingDebugScene::UpdateRate));
    randomSettings_->add(slider_, {170, -25});
    rateLabel_ =
        randomSettings_->add(LabelTTF::create(rateText(settings_.rotationAcceleration), kFont, kSmallSize), {170, 15});
    rateLabel_->setColor(color::Black);
}

void EventSettingDebugScene::update(float /*delta*/) {
    // Centring the container in every frame makes the panel follow a turned window without an
    // observer.
    container_->setPosition(winCenter());
}

void EventSettingDebugScene::UpdateLabel() {
    modeLabel_->setString(modeText(settings_));
}

void EventSettingDebugScene::InitButtonsPos() {
    // With the mode off there is no number to change, so both pairs of arrows disappear. In random
    // mode they move up by kRandomArrowsRise, as the shape and ability choices appear below them.
    arrows_->setVisible(settings_.mode != kOff);
    arrows_->setPosition({0, settings_.mode == kRandomEvent ? kRandomArrowsRise : 0});
    randomSettings_->setVisible(settings_.mode == kRandomEvent);
}

void EventSettingDebugScene::DidTapTapLabel() {
    // Stepping by one relies on kRandomEvent being the last mode; after it the cycle starts again
    // at kOff. A new mode also needs a tint in kModeTints and a case in each switch over the mode.
    settings_.mode = settings_.mode == kRandomEvent ? kOff : settings_.mode + 1;
    InitButtonsPos();
    UpdateLabel();
}

void EventSettingDebugScene::DidTapButton1(MenuItem* arrow) {
    // The arrow's tag serves as the step, so one handler does for both directions.
    const int step = arrow->getTag();
    switch (settings_.mode) {
        // Each mode keeps its own pair of numbers, so switching modes loses nothing. The two last
        // arguments are the lowest and highest value allowed, here 1 to 25.
        case kEvent: settings_.eventNumber = wrapped(settings_.eventNumber + step, 1, 25); break;
        case kCriticalEvent: settings_.criticalFirst = wrapped(settings_.criticalFirst + step, 1, 3); break;
        case kRandomEvent: settings_.randomFirst = wrapped(settings_.randomFirst + step, 1, 5); break;
        default: return;
    }
    UpdateLabel();
}

void EventSettingDebugScene::DidTapButton2(MenuItem* arrow) {
    const int step = arrow->getTag();
    switch (settings_.mode) {
        // The second number has other limits: 3 to 6 for plain and random events, 1 to 10 for
        // critical ones.
        case kEvent: settings_.eventCount = wrapped(settings_.eventCount + step, 3, 6); break;
        case kCriticalEvent: settings_.criticalSecond = wrapped(settings_.criticalSecond + step, 1, 10); break;
        case kRandomEvent: settings_.randomSecond = wrapped(settings_.randomSecond + step, 3, 6); break;
        default: return;
    }
    UpdateLabel();
}

void EventSettingDebugScene::DidTapRandomShepeButton() {
    // The remainder brings the index back to 0 after the last shape, so it always fits kShapes.
    // The ability below cycles in the same way.
    settings_.shape = (settings_.shape + 1) % kShapeCount;
    shapeLabel_->setString(kShapes[settings_.shape]);
}

void EventSettingDebugScene::DidTapAbilityButton() {
    settings_.ability = (settings_.ability + 1) % kAbilityCount;
    abilityLabel_->setString(kAbilities[settings_.ability]);
}

void EventSettingDebugScene::UpdateRate(Slider* slider) {
    // The slider writes to the working copy only; the battle gets the acceleration when OK is
    // tapped in random mode.
    settings_.rotationAcceleration = slider->getValue();
    rateLabel_->setString(rateText(settings_.rotationAcceleration));
}

void EventSettingDebugScene::ResetRandomSetting() {
    settings_.shape = settings_.ability = 0;
    settings_.rotationAcceleration = 0;
    shapeLabel_->setString(kShapes[0]);
    abilityLabel_->setString(kAbilities[0]);
    slider_->setValue(0);
    // Unlike the other choices, a reset reaches the battle at once. The stored settings still keep
    // the old values until OK is tapped.
    battle().DebugRandomSetting(0, 0, 0);
}

void EventSettingDebugScene::DidTapOk() {
    // Disabling the button first keeps a second tap from running this again and popping another
    // scene.
    ok_->setEnabled(false);
    if (caller_) caller_->setString(modeText(settings_));
    // From here on the choices are what the next opening of the panel starts with, even when the
    // mode is off.
    storedSettings() = settings_;
    BattleManager& manager = battle();
    if (settings_.mode == kOff) {
        // Off clears both parts of an earlier choice: empty file names for the event and zeros for
        // the random settings.
        manager.DebugEventShot("", "");
        director().popScene();
        if (caller_) caller_->setColor(kModeTints[kOff]);
        manager.DebugRandomSetting(0, 0, 0);
        return;
    }
    if (caller_) caller_->setColor(kModeTints[settings_.mode]);
    // Shape, acceleration and ability matter only to random events; in the other modes they are
    // stored but not passed on. The battle receives the flag value from kAbilityValues, not the
    // list index, so index 4 arrives as 12.
    if (settings_.mode == kRandomEvent) {
        manager.DebugRandomSetting(settings_.shape, settings_.rotationAcceleration, kAbilityValues[settings_.ability]);
    }
    const std::string name = eventName(settings_);
    manager.DebugEventShot(name + ".xml", name + ".png");
    director().popScene();
}
