/*
 * Four dialogs that change debug behaviour during a battle. Each init runs the base init, builds
 * the rows from the current values and binds callbacks that renew the text of a tapped value. The
 * colour chain and undead dialogs write a switch to the DebugSettings store at the tap, whereas
 * the sword and time dialogs hold the choice in members and apply it on OK. In all four, OK ends
 * by popping the scene.
 */
#include "game/devtools/battle/BattleDebugSettings.h"

#include <cstdio>

#include "game/battle/board/blade/BladeTest.h"
#include "game/battle/flow/BattleManager.h"
#include "game/battle/units/debug/DebugSettings.h"
#include "game/battle/units/party/PlayerManager.h"
#include "game/battle/units/sword/TestSwordBase.h"

using namespace engine;

namespace {

// The blanks right-align the values in their column.
constexpr char kOn[] = "    ON";
constexpr char kOff[] = "   OFF";
constexpr char kUndead[] = "Undead";
constexpr char kNormal[] = "Normal";

// The format must take exactly one int. Text beyond 31 characters would be cut, but nine blanks
// and the longest int need only 20.
std::string padded(const char* format, int value) {
    char text[32];
    std::snprintf(text, sizeof text, format, value);
    return text;
}

void setText(MenuItem* item, const std::string& text) {
    // The cast is unchecked, so the sender must be a MenuItemLabel, which is what addLabelButton
    // makes for each row.
    static_cast<MenuItemLabel*>(item)->setString(text);
}

/// Flips a switch of the store and answers its new value.
bool flip(const char* name) {
    // The dialogs add their switches to the store in init, before a row exists that could lead
    // here.
    DebugSettings& settings = DebugSettings::ins();
    const bool now = !settings.GetParam<bool>(name);
    settings.SetParam(name, now);
    return now;
}

}  // namespace

bool DebugColorCainSetting::init() {
    if (!DebugSettingScene::init(nullptr)) return false;
    DebugSettings::ins().AddParam(kColorChainBonus, false);
    SetupDialog("ColorChain Setting", bind(this, &DebugColorCainSetting::DidTapOk));
    addLabelButton("ColorChain Bonus", DebugSettings::ins().GetParam<bool>(kColorChainBonus) ? kOn : kOff,
                   bind(this, &DebugColorCainSetting::DidTapSetting));
    return true;
}

void DebugColorCainSetting::DidTapSetting(MenuItem* sender) {
    setText(sender, flip(kColorChainBonus) ? kOn : kOff);
}

void DebugColorCainSetting::DidTapOk() {
    director().popScene();
}

bool DebugSwordEffectScene::init() {
    if (!DebugSettingScene::init(nullptr)) return false;
    // In each pair, first is the attribute number that is shown and applied, and second is the
    // number of types it has.
    pairs_ = BladeTest::GetDebugAttriTypeNum();
    SetupDialog("Sword Effect Setting", bind(this, &DebugSwordEffectScene::DidTapOk));
    // With no pairs there are no rows, so the tap handlers, which index pairs_ and divide by its
    // size, cannot run.
    if (!pairs_.empty()) {
        attributeRow_ = addLabelButton("Attribute:", padded("       %d", pairs_.front().first),
                                       bind(this, &DebugSwordEffectScene::DidTapButton));
        typeRow_ = addLabelButton("Type:", "        0", bind(this, &DebugSwordEffectScene::DidTapTypeButton));
    }
    return true;
}

void DebugSwordEffectScene::DidTapButton() {
    // The next attribute may have fewer types, so the old type could be out of its range.
    type_ = 0;
    // With three pairs the index goes 0, 1, 2 and back to 0.
    index_ = (index_ + 1) % pairs_.size();
    attributeRow_.second->setString(padded("         %d", pairs_[index_].first));
    typeRow_.second->setString(padded("         %d", type_));
}

void DebugSwordEffectScene::DidTapTypeButton() {
    ++type_;
    // Types count from 0, so a second of 3 gives 0, 1, 2 and then 0 again.
    if (type_ >= pairs_[index_].second) type_ = 0;
    typeRow_.second->setString(padded("         %d", type_));
}

void DebugSwordEffectScene::DidTapOk() {
    // Without a sword or without pairs, OK just closes the dialog.
    if (TestSwordBase* sword = battle().getSword(); sword && !pairs_.empty())
        sword->DebugUpdateSwordEffect(pairs_[index_].first, type_);
    director().popScene();
}

bool DebugTimeCalculationSetting::init() {
    if (!DebugSettingScene::init(nullptr)) return false;
    // Starting from the value in force makes the row's first text true, and an OK without a tap
    // leaves overlap as it was.
    copy_ = overlap;
    SetupDialog("Time Calculation Overlap Setting", bind(this, &DebugTimeCalculationSetting::DidTapOk));
    addLabelButton("IsOverLap?", copy_ ? "Yes" : "No", bind(this, &DebugTimeCalculationSetting::DidTapSetting));
    return true;
}

void DebugTimeCalculationSetting::DidTapSetting(MenuItem* sender) {
    copy_ = !copy_;
    setText(sender, copy_ ? "Yes" : "No");
}

void DebugTimeCalculationSetting::DidTapOk() {
    // Runs while overlap still has its old value, and on each OK, even when the choice has not
    // changed.
    playerManager().AllRemoveStatus();
    overlap = copy_;
    director().popScene();
}

bool DebugUndeadSettingScene::init() {
    if (!DebugSettingScene::init(nullptr)) return false;
    DebugSettings& settings = DebugSettings::ins();
    settings.AddParam(kPlayerUndeadState, false);
    settings.AddParam(DebugSettings::kEnemyUndeadState, false);
    // The two Hp entries get no row, so this dialog offers no way to change them.
    settings.AddParam(kPlayerUndeadHp, 1);
    settings.AddParam(DebugSettings::kEnemyUndeadHp, 1);
    SetupDialog("Undead mode settings", bind(this, &DebugUndeadSettingScene::DidTapOk));
    addLabelButton("Player:", settings.GetParam<bool>(kPlayerUndeadState) ? kUndead : kNormal,
                   bind(this, &DebugUndeadSettingScene::DidTapPlayerState));
    addLabelButton("Enemy:", settings.GetParam<bool>(DebugSettings::kEnemyUndeadState) ? kUndead : kNormal,
                   bind(this, &DebugUndeadSettingScene::DidTapEnemyState));
    // The rows above took 120 and 50, so the gap moves the next one from -20 to -55, apart from
    // the switches.
    addSpace();
    // An action rather than a setting: it has no name, and its text stays the same when tapped.
    addLabelButton("", "Recovery All", bind(this, &DebugUndeadSettingScene::DidTapRecover));
    return true;
}

void DebugUndeadSettingScene::DidTapPlayerState(MenuItem* sender) {
    setText(sender, flip(kPlayerUndeadState) ? kUndead : kNormal);
}

void DebugUndeadSettingScene::DidTapEnemyState(MenuItem* sender) {
    setText(sender, flip(DebugSettings::kEnemyUndeadState) ? kUndead : kNormal);
}

void DebugUndeadSettingScene::DidTapRecover() {
    // The enemies have no recovery of their own to run.
    playerManager().PlayerRevival();
}

void DebugUndeadSettingScene::DidTapOk() {
    // The taps have already stored their changes, so nothing is left to apply.
    director().popScene();
}
