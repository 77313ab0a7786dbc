// Where the battle manager puts the HUD, and how it slides it away for a turn.

#include "game/battle/board/BlockManager.h"
#include "game/battle/board/blade/InputManager.h"
#include "game/battle/board/selector/SelectBlockUI4.h"
#include "game/battle/flow/BattleManager.h"
#include "game/battle/flow/hud/BattleHeader.h"
#include "game/battle/flow/hud/BattleTimeBar.h"
#include "game/battle/flow/manager/BattleLayers.h"

using namespace engine;

namespace {

constexpr float kSlideTime = 0.3f;
constexpr float kFooterEaseRate = 10;
constexpr Point kQueueOut{0, -400};
constexpr Point kFooterOut{0, -1000};
/// How far the header and the element icon leave the screen.
constexpr float kHeaderTravel = 200;

constexpr float kElementIconWidth = 88;
constexpr float kCornerMargin = 10;

constexpr float kBackdropFadeTime = 0.15f;
constexpr int kBackdropOpacity = 128;

// Returns the node, so that it can be hidden inside the call that adds it.
template <class T>
T* hidden(T* node) {
    node->setVisible(false);
    return node;
}

/// A new slide takes the place of one that is under way.
void slide(Node* node, Action* move) {
    constexpr int kSlideTag = 1;
    node->stopActionByTag(kSlideTag);
    node->runAction(move->setTag(kSlideTag));
}

}  // namespace

// Needs the UI layer and the queue to exist. Most nodes are added at the origin, since
// `SetPosOfUI` gives them their places afterwards.
void BattleManager::createHud() {
    backdrop_ = battleLayer_->add(hidden(Sprite::create("one_pixel.png")), {}, battleZ::Backdrop);
    // Anchored at its lower left corner, the backdrop covers the window from the origin once it is
    // scaled to the window's size.
    backdrop_->setAnchorPoint({});
    backdrop_->setColor(color::Black);
    timeBar_ = uiLayer_->add(BattleTimeBar::create(), {});
    createFooter();

    header_ = battleLayer_->add(BattleHeader::create(), {});
    elementIcon_ = battleLayer_->add(Sprite::create("element_icon.png"), {});
    // Brings the icon to the same width whatever the image's size: one that is 176 wide gets a
    // scale of 0.5.
    elementIcon_->setScale(kElementIconWidth / elementIcon_->getContentSize().width);

    // The sword's bonus has a place in the HUD, but no text.
    attackBonusBackdrop_ = queue_->add(hidden(Sprite::create("ATKBonus_BG.png")), {});
    attackBonus_ = queue_->add(LabelBMFont::create("", "Fnt_alphabet.fnt"), {});

    // A developer shows this to reach the continue offer without dying.
    MenuItem* offer =
        MenuItemLabel::create("MENU", "Thonburi", 72, bind(this, [this] { flags_.raise(SystemFlag::Continue); }));
    battleLayer_->add(hidden(Menu::create(offer)), {300, 300});
}

void BattleManager::createFooter() {
    footerLayer_ = battleLayer_->add(Layer::create(), {}, battleZ::Footer);
    MenuItem* arrow = MenuItemImage::create("AttackArrow.png", "AttackArrow.png", StartAction);
    attackArrow_ = footerLayer_->add(hidden(Menu::create(arrow)), {}, 1);
    attackArrow_->setEnabled(false);
    footerPortrait_ = footerLayer_->add(hidden(Sprite::create("FooterBG_PL.png")), {}, battleZ::Footer);
    footerLandscape_ = footerLayer_->add(hidden(Sprite::create("FooterBG_LS.png")), {}, battleZ::Footer);
}

// Runs at the start and again after each turn of the window, so it must give the same result when
// repeated. It also settles what a slide may have left halfway.
void BattleManager::SetPosOfUI() {
    const Point center = winCenter();
    attackArrow_->setPosition(center.x, 260);
    footerPortrait_->setPosition(center.x, center.y - 323.9f);
    footerLandscape_->setPosition(center.x, 110.9f);
    // Outside the wait the queue and the footer belong off the screen, so they are sent out again
    // after a turn.
    if (!is(BattleState::Wait)) MovePosOfUI();
    if (!is(BattleState::Puzzle)) board_->getBlockLayer()->setScale(1);

    backdrop_->setScale(winSize().width, winSize().height);
    backdrop_->setOpacity(0);
    header_->SetPos();
    queue_->SetPosOfUI();
    // A slide still under way would end at the corner of the old window.
    elementIcon_->stopAllActions();
    elementIcon_->setPosition(elementIconCorner());
    placeAttackBonus();
}

// The label is placed by its centre, so half its width is taken off as well as the margin. In
// portrait, a window 640 wide and a label 100 wide give x = 640 - 50 - 10 = 580.
void BattleManager::placeAttackBonus() {
    const Size window = winSize();
    const Size label = attackBonus_->getContentSize();
    if (isPortrait()) {
        attackBonus_->setPosition(window.width - label.width / 2 - 10, 120);
        attackBonusBackdrop_->setAnchorPoint(anchor::Right);
        attackBonusBackdrop_->setPosition(window.width, 120);
    } else {
        attackBonus_->setPosition(window.width - label.width / 2 - 110, window.height - label.height / 2 - 10.5f);
        attackBonusBackdrop_->setAnchorPoint(anchor::TopRight);
        attackBonusBackdrop_->setPosition(window.width - 100, window.height);
    }
}

// The icon's resting place, worked out anew at each call so that it follows the window. At 640 by
// 960 with an icon of 88 by 88 it is (586, 906).
Point BattleManager::elementIconCorner() const {
    return winSize().at(1, 1) - elementIcon_->getScaledSize().at(0.5f, 0.5f) - Point(kCornerMargin, kCornerMargin);
}

// Only the queue and the footer leave here; the header and the element icon have `slideHeaderOut`.
void BattleManager::MovePosOfUI() {
    slide(queue_, easeBackIn(moveTo(kSlideTime, kQueueOut)));
    slide(footerLayer_, easeIn(moveTo(kSlideTime, kFooterOut), kFooterEaseRate));
}

// The counterpart of both ways out: the queue, the footer and the header with its icon all return,
// wherever their slides had got to.
void BattleManager::ResetPosOfUI() {
    slide(footerLayer_, easeOut(moveTo(kSlideTime, {}), kFooterEaseRate));
    slide(queue_, easeBackOut(moveTo(kSlideTime, {})));
    slideHeaderIn();
}

// Leaves the queue where it is, unlike `MovePosOfUI`.
void BattleManager::slideFooterOutForSkill() {
    slide(footerLayer_, easeBackIn(moveTo(kSlideTime, kFooterOut)));
}

void BattleManager::slideHeaderOut() {
    // In landscape the header stands at the bottom.
    slide(header_, easeBackIn(moveTo(kSlideTime, {0, isPortrait() ? kHeaderTravel : -kHeaderTravel})));
    // The icon sits at the top in both orientations, so it always leaves upwards. Its target is
    // counted from the corner, not from where it is now, so repeated calls do not push it further.
    slide(elementIcon_, easeBackIn(moveTo(kSlideTime, elementIconCorner() + Point(0, kHeaderTravel))));
}

void BattleManager::slideHeaderIn() {
    slide(header_, easeBackOut(moveTo(kSlideTime, {})));
    slide(elementIcon_, easeBackOut(moveTo(kSlideTime, elementIconCorner())));
}

// The UI is raised when the replay begins and lowered when the next shot or the puzzle's effects
// begin; between those moments the depth is left alone.
void BattleManager::updateLayerDepths() {
    if (entered(BattleState::PuzzleReplay)) uiLayer_->setZOrder(battleZ::UIDuringReplay);
    if (entered(BattleState::Shoot) || entered(BattleState::PuzzleEffect)) uiLayer_->setZOrder(battleZ::UI);
}

void BattleManager::updateBackdrop() {
    if (tutorialState.shootLocked) return;
    const InputManager& finger = *InputManager::GetInstance();
    if (finger.justPressed() && (is(BattleState::Shoot) || is(BattleState::Puzzle))) {
        // Stopping the actions also drops the hiding step of an earlier fade-out, which would
        // otherwise switch the backdrop off while it darkens again.
        backdrop_->stopAllActions();
        backdrop_->setVisible(true);
        backdrop_->runAction(fadeTo(kBackdropFadeTime, kBackdropOpacity));
    }
    // The replay can begin without the finger having been lifted, so entering it fades the
    // backdrop out as well.
    if (entered(BattleState::PuzzleReplay) || (finger.justReleased() && is(BattleState::Puzzle))) {
        backdrop_->stopAllActions();
        // The backdrop is hidden only after the fade has ended; hiding it at once would cut the
        // fade short.
        backdrop_->runAction(sequence(fadeTo(kBackdropFadeTime, 0), call(bind(this, &BattleManager::onFinshBBGFade))));
    }
}

void BattleManager::setBBGVisibleAndOpacity(bool visible, int opacity) {
    backdrop_->setVisible(visible);
    backdrop_->setOpacity(opacity);
}

void BattleManager::onFinshBBGFade() {
    backdrop_->setVisible(false);
}
