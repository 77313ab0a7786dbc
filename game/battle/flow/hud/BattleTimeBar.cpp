/*
 * Shows a percentage with two bars of equal width, one over the other. The front bar follows
 * losses at once and does not rise until the node is hidden; the back bar also follows losses, but
 * climbs at a fixed speed when the percentage grows. The bars are refitted to the window on each
 * update, so a turned window needs no call from outside.
 */
#include "game/battle/flow/hud/BattleTimeBar.h"

#include "game/battle/flow/BattleManager.h"

using namespace engine;

namespace {

constexpr float kFull = 100;
/// Percent a second.
constexpr float kRiseSpeed = 50;

}  // namespace

bool BattleTimeBar::init() {
    // The back bar is added first, so that the front bar is drawn over it.
    back_ = addBar();
    front_ = addBar();
    if (!back_ || !front_) return false;
    setColor(color::Green);
    fitWindow();
    scheduleUpdate();
    return true;
}

ProgressTimer* BattleTimeBar::addBar() {
    ProgressTimer* bar = ProgressTimer::create(Sprite::create("TimeBar.png"));
    if (!bar) return nullptr;
    bar->setPercentage(kFull);
    bar->setColor(color::Green);
    bar->setVisible(false);
    addChild(bar);
    return bar;
}

void BattleTimeBar::update(float) {
    fitWindow();
}

void BattleTimeBar::fitWindow() {
    const Size bar = front_->getContentSize();
    front_->setScaleX(winSize().width / bar.width);
    back_->setScaleX(front_->getScaleX());
    setPosition(winCenter().x, winSize().height - bar.height / 2);
}

void BattleTimeBar::setPercentage(float percent) {
    const float risen = back_->getPercentage() + static_cast<float>(battle().getSubStepTime()) * kRiseSpeed;
    // A rise moves by the sub-step's time: from 40 towards 60, a step of 0.1 seconds gives 45. A
    // fall is taken at once.
    back_->setPercentage(percent > back_->getPercentage() ? risen : percent);
    front_->setPercentage(std::min(percent, front_->getPercentage()));
}

// Negative when the fill ends right of the centre: at a width of 600 and 75 percent it is 600 *
// 0.25 - 300 = -150.
float BattleTimeBar::getProgressSizeX() const {
    const float width = back_->getScaledSize().width;
    return width * (1 - back_->getPercentage() / kFull) - width / 2;
}

void BattleTimeBar::setVisible(bool visible) {
    front_->setVisible(visible);
    back_->setVisible(visible);
    if (!visible) front_->setPercentage(kFull);
}

void BattleTimeBar::setColor(Color3 color) {
    Node::setColor(color);
    front_->setColor(color);
}
