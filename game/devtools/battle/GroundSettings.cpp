/*
 * Builds two panels over the battle, one that replaces its ground and one that changes the
 * particle budget. Taps edit copies held in the panel and refresh its title through UpdateLabel();
 * the managers are written only in the OK handlers, which then pop the scene. The ground panel
 * starts from static values kept between openings, the particle panel from the budget in force. In
 * both, init() builds the controls before the first UpdateLabel(), which uses them without a null
 * check.
 */
#include "game/devtools/battle/GroundSettings.h"

#include <cstdio>

#include "game/battle/flow/BattleManager.h"
#include "game/battle/grounds/BattleGroundManager.h"
#include "game/devtools/base/SettingPanel.h"

using namespace engine;
using namespace SettingPanel;

namespace {

constexpr float kLeftX = -100, kRightX = 100;

// Patterns may hold only int conversions, at most two; a pattern with one ignores the second
// argument. Text beyond 127 bytes is cut off, and the Japanese titles take three bytes for most
// characters.
std::string format(const char* pattern, int first, int second = 0) {
    char text[128];
    std::snprintf(text, sizeof text, pattern, first, second);
    return text;
}

// An item whose label is of another class gives an empty title.
std::string callerText(MenuItemLabel* caller) {
    const auto* label = dynamic_cast<const LabelTTF*>(caller->getLabel());
    return label ? label->getString() : "";
}

// The title is itself a menu item, since a tap on it switches the panel's mode. Its fixed box
// keeps the text centred as it changes.
MenuItemLabel* addTitle(Menu* menu, const std::string& text, Size box, float y, MenuCallback tapped) {
    LabelTTF* label = LabelTTF::create(text, kFont, kTitleSize, box, TextAlign::Center, VerticalAlign::Center);
    label->setColor(color::Black);
    return menu->add(MenuItemLabel::create(label, std::move(tapped)), {0, y});
}

}  // namespace

// The ground

Scene* BackgroundSettingScene::scene(Node* caller) {
    return Scene::createWith(create(caller));
}

void BackgroundSettingScene::SetDefaultData(int area, int element) {
    defaultArea = area;
    defaultElement = element;
}

bool BackgroundSettingScene::init(Node* caller) {
    // The cast also yields null for a null caller, so both a missing and an unsuitable caller fail
    // here, before anything is built.
    caller_ = dynamic_cast<MenuItemLabel*>(caller);
    if (!caller_ || !TestBaseBattleLayer::init()) return false;
    BaseInit();
    dimmer_->setVisible(false);
    panel_ = add(Node::create(), winCenter());
    mode_ = lastMode;
    area_ = lastArea;
    element_ = lastElement;
    boss_ = lastBoss;
    SetDialog();
    scheduleUpdate();
    UpdateLabel();
    return true;
}

void BackgroundSettingScene::SetDialog() {
    addBoard(panel_, kGreyPanel, kPanelSize);
    Menu* controls = addMenu(panel_);
    Menu* menu = addMenu(panel_, kMenuZ);

    title_ = addTitle(menu, callerText(caller_), {500, 80}, 200, bind(this, &BackgroundSettingScene::DidTapTapLabel));
    // Both arrows of a column share one handler, which reads the direction from the tag of the
    // arrow that was tapped. The left column steps the area, the right one the element.
    const auto areaStep = bind(this, &BackgroundSettingScene::DidTapButton1);
    const auto elementStep = bind(this, &BackgroundSettingScene::DidTapButton2);
    // This assignment replaces the whole list, so the boss item has to be appended after it.
    modeItems_ = {addArrow(controls, kUp, {kLeftX, 110}, areaStep), addArrow(controls, kDown, {kLeftX, -10}, areaStep),
                  addArrow(controls, kUp, {kRightX, 110}, elementStep),
                  addArrow(controls, kDown, {kRightX, -10}, elementStep)};
    ok_ = menu->add(pressable(kOkButton, bind(this, &BackgroundSettingScene::DidTapOk)), {0, kOkY});

    LabelTTF* bossLabel = LabelTTF::create("通常マップ", kFont, 30);
    bossLabel->setColor(color::Black);
    bossItem_ = controls->add(MenuItemLabel::create(bossLabel, bind(this, &BackgroundSettingScene::DidTapIsBoss)),
                              {-200, -200});
    modeItems_.push_back(bossItem_);
}

void BackgroundSettingScene::update(float /*delta*/) {
    // Centred anew every frame, so the panel follows a window that turns or changes size.
    panel_->setPosition(winCenter());
}

void BackgroundSettingScene::UpdateLabel() {
    const bool setting = mode_ == 1;
    for (Node* item : modeItems_) item->setVisible(setting);
    if (setting) {
        title_->setString(format("背景設定 %d - %d", area_, element_));
        bossItem_->setString(boss_ ? "ボス用マップ" : "通常マップ");
    } else {
        title_->setString("設定なし");
    }
}

// There are two modes, 0 for off and 1 for on, and the title switches between them.
void BackgroundSettingScene::DidTapTapLabel() {
    mode_ = mode_ == 1 ? 0 : mode_ + 1;
    UpdateLabel();
}

void BackgroundSettingScene::DidTapButton1(MenuItem* sender) {
    area_ = wrapped(area_ + sender->getTag(), 1, kAreaCount);
    UpdateLabel();
}

void BackgroundSettingScene::DidTapButton2(MenuItem* sender) {
    element_ = wrapped(element_ + sender->getTag(), 1, kElementCount);
    UpdateLabel();
}

void BackgroundSettingScene::DidTapIsBoss() {
    boss_ = !boss_;
    UpdateLabel();
}

void BackgroundSettingScene::DidTapOk() {
    // A second tap before the scene is gone would otherwise rebuild the grounds again.
    ok_->setEnabled(false);
    // The graphics manager's meshes and pictures stay: the board draws through them too, and the manager loads each
    // only once, so a ground chosen again costs nothing.
    BattleGroundManager* grounds = BattleGroundManager::GetInstance();
    // The old grounds are released before the new ones are created, and the normal or boss ground
    // can be selected only once they exist. The choice is then remembered for the next panel.
    if (mode_ == 1) {
        grounds->release();
        grounds->CreateGrounds(area_, element_);
        grounds->ChangeGroundTo(boss_ ? BattleGroundManager::kBossGround : BattleGroundManager::kNormalGround);
        lastMode = mode_;
        lastArea = area_;
        lastElement = element_;
        lastBoss = boss_;
        if (caller_) caller_->setString(format("背景設定 %d - %d", area_, element_));
    } else {
        // Without a registered default there is no ground to go back to, so the present ones stay.
        if (defaultArea != 0 && defaultElement != 0) {
            grounds->release();
            grounds->CreateGrounds(defaultArea, defaultElement);
            grounds->ChangeGroundTo(battle().IsNextBattleBoss() ? BattleGroundManager::kBossGround
                                                                : BattleGroundManager::kNormalGround);
        }
        // The caller gets back the text it has in the developer menu, even when the grounds were
        // left as they are.
        if (caller_) caller_->setString("SettingBackGround");
    }
    director().popScene();
}

// The particle budget

Scene* TestParticleControlScene::scene(Node* caller) {
    return Scene::createWith(create(caller));
}

// Stepping up from no limit starts at 0, so -1 with a step of 10 becomes 10 and not 9. Stepping
// down past 0 ends at no limit: 0 less 10 is -10, which becomes -1, and 0 less 1 is -1 already. A
// further step down stays there.
int TestParticleControlScene::stepLimit(int value, int tag, int step) {
    if (tag > 0 && value == CCParticleManager::kNoLimit) value = 0;
    value += tag * step;
    return value <= -2 ? CCParticleManager::kNoLimit : value;
}

bool TestParticleControlScene::init(Node* caller) {
    caller_ = dynamic_cast<MenuItemLabel*>(caller);
    if (!caller_ || !TestBaseBattleLayer::init()) return false;
    BaseInit();
    dimmer_->setVisible(false);
    panel_ = add(Node::create(), winCenter());
    // Starting from the values in force means that OK without an edit writes the same three
    // numbers back.
    const CCParticleManager* budget = CCParticleManager::GetInstance();
    rate_ = budget->rate;
    systemLimit_ = budget->systemLimit;
    totalLimit_ = budget->totalLimit;
    SetDialog();
    scheduleUpdate();
    UpdateLabel();
    return true;
}

void TestParticleControlScene::SetDialog() {
    addBoard(panel_, kGreyPanel, kPanelSize);
    Menu* menu = addMenu(panel_, kMenuZ);
    title_ =
        addTitle(menu, callerText(caller_), {500, 150}, 180, bind(this, &TestParticleControlScene::DidTapTapLabel));
    ok_ = menu->add(pressable(kOkButton, bind(this, &TestParticleControlScene::DidTapOk)), {0, kOkY});

    // The slider and the arrows sit in sibling nodes at the same place, so UpdateLabel() can swap
    // them by visibility alone.
    ratePanel_ = panel_->add(Node::create(), {});
    slider_ =
        Slider::create("extensions/sliderTrack.png", "extensions/sliderProgress.png", "extensions/sliderThumb.png");
    slider_->setRange(0, 1);
    slider_->setValue(rate_);
    // Attached after the first value is set, so that setting it cannot reach UpdateLabel(), which
    // needs the limitPanel_ made further down.
    slider_->setValueChangedCallback(bind(this, &TestParticleControlScene::UpdateRate));
    ratePanel_->add(slider_, {0, -12});

    limitPanel_ = panel_->add(Node::create(), {});
    Menu* arrows = addMenu(limitPanel_);
    const auto left = bind(this, &TestParticleControlScene::DidTapButton1);
    const auto right = bind(this, &TestParticleControlScene::DidTapButton2);
    addArrow(arrows, kUp, {kLeftX, 70}, left);
    addArrow(arrows, kDown, {kLeftX, -70}, left);
    addArrow(arrows, kUp, {kRightX, 70}, right);
    addArrow(arrows, kDown, {kRightX, -70}, right);
}

void TestParticleControlScene::update(float /*delta*/) {
    panel_->setPosition(winCenter());
}

// The mode decides which controls show: the slider for the rate, the arrows for either limit,
// neither for None.
void TestParticleControlScene::UpdateLabel() {
    ratePanel_->setVisible(mode_ == Rate);
    limitPanel_->setVisible(mode_ == SystemLimit || mode_ == TotalLimit);
    switch (mode_) {
        case None: title_->setString("制限なし"); break;
        // The cast drops the fraction, so a rate of 0.756 reads 75%.
        case Rate: title_->setString(format("レート制限 %d%%", static_cast<int>(rate_ * 100))); break;
        case SystemLimit:
            title_->setString(systemLimit_ == CCParticleManager::kNoLimit
                                  ? "各最大パーティクル数 制限なし"
                                  : format("各最大パーティクル数 %d個", systemLimit_));
            break;
        case TotalLimit:
            title_->setString(totalLimit_ == CCParticleManager::kNoLimit ? "総合計最大制限 制限なし"
                                                                         : format("総合計最大制限 %d", totalLimit_));
            break;
    }
    // OK is hidden while the total limit is edited. One more tap on the title goes on to None,
    // where it shows again and the edited total is kept.
    ok_->setVisible(mode_ != TotalLimit);
}

void TestParticleControlScene::UpdateRate(Slider* slider) {
    rate_ = slider->getValue();
    UpdateLabel();
}

void TestParticleControlScene::DidTapTapLabel() {
    // Goes through 0, 1, 2, 3 and back to 0; the edited numbers survive the change of mode.
    mode_ = mode_ == TotalLimit ? None : mode_ + 1;
    UpdateLabel();
}

// The left arrows take the coarse steps, 10 for the system limit and 100 for the total; the right
// ones take a tenth of that.
void TestParticleControlScene::DidTapButton1(MenuItem* sender) {
    step(sender, 10, 100);
}

void TestParticleControlScene::DidTapButton2(MenuItem* sender) {
    step(sender, 1, 10);
}

void TestParticleControlScene::step(MenuItem* sender, int systemStep, int totalStep) {
    if (mode_ == SystemLimit) systemLimit_ = stepLimit(systemLimit_, sender->getTag(), systemStep);
    if (mode_ == TotalLimit) totalLimit_ = stepLimit(totalLimit_, sender->getTag(), totalStep);
    UpdateLabel();
}

void TestParticleControlScene::DidTapOk() {
    CCParticleManager* budget = CCParticleManager::GetInstance();
    // The reset comes before the three assignments and SetLimitParticles() after them, so that it
    // works with the new numbers.
    budget->ResetLimit();
    budget->totalLimit = totalLimit_;
    budget->rate = rate_;
    budget->systemLimit = systemLimit_;
    budget->SetLimitParticles();
    director().popScene();
}
