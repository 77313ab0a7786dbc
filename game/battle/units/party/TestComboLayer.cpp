/*
 * Keeps the critical combo gauge and turns a tap on it into a critical shot. SetCombo stores the
 * value, redraws the bar and compares its level with criticalLevel, the last one announced; a
 * change informs the battle and opens the tap target. Update then watches the touch, and a press
 * and release on the trigger asks the battle to step. The gauge is emptied if that step enters the
 * shooting state. The counter layout is rebuilt when the screen turns, so its state has to be
 * written back from the stored value.
 */
#include "game/battle/units/party/TestComboLayer.h"

#include "game/battle/board/BlockManager.h"
#include "game/battle/board/blade/InputManager.h"
#include "game/battle/board/selector/SelectBlockUI4.h"
#include "game/battle/flow/BattleManager.h"
#include "game/data/player/UserModel.h"
#include "game/ui/audio/AudioManager.h"
#include "game/ui/layout/CCBManager.h"

using namespace engine;

namespace {

constexpr const char* kPortraitLayout = "view/BattleEffect/SlashCounter/SlashCounter_PL.ccbi";
constexpr const char* kLandscapeLayout = "view/BattleEffect/SlashCounter/SlashCounter_LS.ccbi";
constexpr const char* kTouchLayout = "view/BattleEffect/SlashCounter/Touch.ccbi";

constexpr Point kPortraitPlace{550, 300};
/// From the lower right corner.
constexpr float kLandscapeInset = 80;

/// An empty layer stands in for a file that cannot be read.
CCBIComboCounter* readLayout(const char* file) {
    auto* layout = CCBManager::getInstance()->readFile<CCBIComboCounter>(file);
    // Callers get a usable layer in either case, but the nodes named in the layout may be missing,
    // which is why their users test for null.
    return layout ? layout : CCBIComboCounter::create();
}

}  // namespace

bool CCBIComboCounter::onAssignCCBMemberVariable(const LayoutMember& member) {
    // The chain stops at the first name that matches and gives false for a name that none of them
    // knows.
    return member.assign("m_pCriticalCounter", counter_) || member.assign("m_pCriticalCounter_Light", counterLight_) ||
           member.assign("m_pBGLv1", backgrounds_[0]) || member.assign("m_pBGLv2", backgrounds_[1]) ||
           member.assign("m_pBGLv3", backgrounds_[2]) || member.assign("m_pBGLv4", backgrounds_[3]) ||
           member.assign("m_pGauge", gauge_) || member.assign("m_pTrigger", trigger_);
}

void CCBIComboCounter::play(const std::string& timeline) {
    if (LayoutAnimator* animator = getCCBAnimationManager()) animator->runAnimationsForSequenceNamed(timeline);
}

void CCBIComboCounter::onExit() {
    const LayoutAnimator* animator = getCCBAnimationManager();
    // Remembers the running timeline before the base class leaves the stage, so that onEnter can
    // play it again from its start. A missing animator leaves the name empty, and nothing is
    // replayed.
    interrupted_ = animator ? animator->getRunningSequenceName() : "";
    CCBILayer::onExit();
}

void CCBIComboCounter::onEnter() {
    CCBILayer::onEnter();
    if (isVisible() && !interrupted_.empty()) play(interrupted_);
}

bool TestComboLayer::init() {
    setContentSize({0, 0});
    holderLayer = add(Layer::create(), {});
    holderLayer->setVisible(CheckCCCombo());

    // The loader has to be registered before the first layout is read, or the reader could not
    // build this class for it.
    CCBManager::getInstance()->addLoader("CriticalCountFont", CCBILayerLoader<CCBIComboCounter>::loader());
    touchLayout = holderLayer->add(readLayout(kTouchLayout), {}, 1);
    touchLayout->setVisible(false);
    // touchLayout must exist by now, because restoring the combo can play timelines on both
    // layouts.
    rotateCriticalCounter();
    SetPosOfUI();
    return true;
}

void TestComboLayer::Update() {
    // Keeps the flag from the previous update before ButtonAction can change it, so a change
    // between the two can be seen.
    wasCriticalShoot = isCriticalShoot;
    // The new layout is in place before ButtonAction tests a touch against its trigger.
    if (battle().flags().turned()) rotateCriticalCounter();
    ButtonAction();
}

void TestComboLayer::SetPosOfUI() {
    holderLayer->setPosition(battle().isPortrait() ? kPortraitPlace
                                                   : Point(winSize().width - kLandscapeInset, kLandscapeInset));
}

void TestComboLayer::rotateCriticalCounter() {
    if (counterLayout) counterLayout->removeFromParent();
    counterLayout = holderLayer->add(readLayout(battle().isPortrait() ? kPortraitLayout : kLandscapeLayout), {});
    // Written directly, since CheckCCGageEvent returns early when the level is unchanged and would
    // leave a new layout without its number and background.
    SetCriticalLevel(levelOf(criticalComboCount));
    SetCombo(criticalComboCount);
}

bool TestComboLayer::CheckCCCombo() {
    return !battle().tutorialState.criticalComboOff && UserModel::getInstance()->getCurrent_scenario() >= 0;
}

void TestComboLayer::ChangeIsBindUseCC() {
    isBindUseCC = !isBindUseCC;
    holderLayer->setVisible(isBindUseCC);
}

// The value and its level

void TestComboLayer::SetCombo(float value) {
    criticalComboCount = std::clamp(value, 0.0f, kFull);
    redraw();
    // COUNT plays first, so that a change of level can replace it with EVENT or TAP_END.
    ComboAction();
    CheckCCGageEvent();
}

void TestComboLayer::ResetCombo() {
    criticalComboCount = 0;
    // Setting the level together with the value means the next check sees no change: emptying the
    // gauge plays no sound and sends the battle no event. The number on display stays as it is.
    criticalLevel = 0;
    redraw();
    closeTapTarget();
}

void TestComboLayer::redraw() {
    if (Node* bar = counterLayout->getGauge()) bar->setScaleX(gaugeValue(criticalComboCount));
}

void TestComboLayer::SetCriticalLevel(int level) {
    const CCBIComboCounter& layout = *counterLayout;
    for (LabelBMFont* label : {layout.getCriticalCounter(), layout.getCriticalCounter_Light()}) {
        if (label) label->setString(std::to_string(level));
    }
    const std::array backgrounds{layout.getBGLv1(), layout.getBGLv2(), layout.getBGLv3(), layout.getBGLv4()};
    for (int i = 0; i < std::ssize(backgrounds); ++i) {
        // Levels count from 0, so level 0 shows m_pBGLv1 and level 2 shows m_pBGLv3.
        if (backgrounds[i]) backgrounds[i]->setVisible(i == level);
    }
}

void TestComboLayer::ComboAction() {
    if (CheckCCCombo() && levelOf(criticalComboCount) >= 1) play("COUNT");
}

bool TestComboLayer::CheckCCGageEvent() {
    const int level = levelOf(criticalComboCount);
    // Rising and falling both count as a change; a new value within the same level ends here.
    if (level == criticalLevel) return false;
    AudioManager::getInstance()->playSE("sounds/BattleVelqCom");
    CriticalEventAction();
    SetCriticalLevel(level);
    battle().SetCriticalEvent(level);
    criticalLevel = level;
    if (level < 1) {
        // CriticalEventAction has just opened the tap target for the change, so a fall below level
        // 1 must close it afterwards.
        closeTapTarget();
        play("TAP_END");
    }
    // Follows SetCriticalEvent, so the battle already has the new level when the selection is
    // counted and its cells are moved.
    board().CalcBlockSelectCount();
    battle().getSelectBlockUI()->ChangeCellPos();
    return true;
}

void TestComboLayer::CriticalEventAction() {
    if (!CheckCCCombo()) return;
    play("EVENT");
    touchLayout->setVisible(true);
    isEventActive = true;
    isCriticalShoot = false;
}

void TestComboLayer::closeTapTarget() {
    isEventActive = false;
    touchLayout->setVisible(false);
}

void TestComboLayer::play(const std::string& timeline) {
    // Both layouts get the same timeline, which keeps the counter and the touch hint in step.
    counterLayout->play(timeline);
    touchLayout->play(timeline);
}

// The tap

void TestComboLayer::ButtonAction() {
    if (!battle().is(BattleState::Wait) || !isEventActive || !CheckCCCombo()) {
        // Outside the waiting state, or with no event open, a shot left over from before is
        // withdrawn.
        isCriticalShoot = false;
        return;
    }
    const InputManager& input = *InputManager::GetInstance();
    if (input.justPressed()) {
        // Where the press began decides whether the later release can count at all.
        isTapStarted = IsSpriteIn();
        if (isTapStarted) play("TAP_START");
    } else if (input.justReleased() && std::exchange(isTapStarted, false)) {
        // A release off the trigger cancels the tap and returns to the idle loop. The start flag
        // has been cleared by the exchange, so one press gives at most one shot.
        IsSpriteIn() ? RunCriticalShoot() : play("_LOOP");
    }
}

void TestComboLayer::RunCriticalShoot() {
    // Raised before the step so that it is already set while the battle steps. If the battle does
    // not enter the shooting state, it is taken back and the gauge keeps its value.
    isCriticalShoot = true;
    play("TAP_END");
    battle().BattleStep();
    if (!battle().entered(BattleState::Shoot)) {
        isCriticalShoot = false;
        return;
    }
    ResetCombo();
    // ResetCombo leaves the printed level alone, so the level the battle reports is shown here,
    // capped at kMaxLevel.
    SetCriticalLevel(std::min(battle().getCriticalLevel(), kMaxLevel));
}

bool TestComboLayer::IsSpriteIn() const {
    const Layer* trigger = counterLayout->getTrigger();
    if (!trigger) return false;
    const Point offset = InputManager::GetInstance()->getTouchPosition() - GetSwordPosition();
    const Size reach = trigger->getContentSize() / 2;
    // The offset is measured from the centre, so half the size is allowed to each side. For a
    // trigger of 100 by 60, (49, 29) is a hit and (50, 0) is not, as the edge itself is excluded.
    return std::abs(offset.x) < reach.width && std::abs(offset.y) < reach.height;
}

Point TestComboLayer::GetSwordPosition() const {
    const Layer* trigger = counterLayout->getTrigger();
    // Without a trigger the holder's origin serves as the position, so the caller still gets a
    // valid point.
    if (!trigger) return holderLayer->convertToWorldSpace({0, 0});
    return trigger->convertToWorldSpace(trigger->getPosition() + trigger->getContentSize().center());
}
