/*
 * Runs one tab's fold and unfold as a small state machine. A tap or a fold request flips
 * isUnfold_, and beginMove tells the target at once and starts a short delay, after which the
 * finishing method reports again and ends the move. The tab menu, found as an ancestor, holds the
 * tapped tab, which is set on a tap and cleared when that tab's move ends. Touches on the frame
 * are taken only from the end of an unfold to the end of the next fold.
 */
#include "game/home/shell/TabMenuItemLayer.h"

#include "game/home/shell/TabMenuLayer.h"
#include "game/ui/buttons/CCMenuItemSpriteWithTapSE.h"

using namespace engine;

namespace {

constexpr float kMoveSeconds = 0.1f;
constexpr float kPressedGrowth = 5;
constexpr int kUnfoldedZ = 100;

constexpr Size kFrameSize{530, 530};
constexpr Rect kFrameStretch{30, 30, 46, 46};
constexpr float kCloseButtonScale = 0.75f;

/// Scales an image of a tab's item to that width, about the item's middle.
void fitWidth(Node* image, float width) {
    if (!image) return;
    // One factor serves both directions, so the proportions stay: an image 213.34 wide gets 0.5
    // for a side of 106.67.
    image->setScale(width / image->getContentSize().width);
    image->setAnchorPoint(anchor::Center);
    image->setPosition(TabMenuItemLayer::kButtonSide / 2, TabMenuItemLayer::kButtonSide / 2);
}

}  // namespace

bool TabMenuItemLayer::init(const std::string& normal, const std::string& disabled) {
    // Made without images; setButton supplies them and the button's size.
    button_ = CCMenuItemSpriteWithTapSE::create(nullptr, nullptr, bind(this, &TabMenuItemLayer::menuTabItem_Tapped));
    setButton(normal, disabled);
    add(Menu::create(button_), {0, 0})->setTouchPriority(kButtonPriority);

    frame_ = add(Scale9Sprite::create("stateless/Base/FrameA_Base_Black.png", kFrameStretch), winCenter());
    frame_->setContentSize(kFrameSize);
    frame_->setVisible(false);
    closeButton_ = frame_->add(Sprite::create("webView/WebView_CloseButton.png"), kFrameSize.at(0.96f, 0.96f));
    closeButton_->setScale(kCloseButtonScale);
    return true;
}

void TabMenuItemLayer::dressButton(MenuItemSprite* button, const std::string& normal, const std::string& disabled,
                                   float selectedSide) {
    button->setNormalImage(Sprite::createWithSpriteFrameName(normal));
    button->setSelectedImage(Sprite::createWithSpriteFrameName(normal));
    button->setDisabledImage(Sprite::createWithSpriteFrameName(disabled));
    button->setContentSize({kButtonSide, kButtonSide});
    fitWidth(button->getNormalImage(), kButtonSide);
    fitWidth(button->getSelectedImage(), selectedSide);
    fitWidth(button->getDisabledImage(), kButtonSide);
}

void TabMenuItemLayer::setButton(const std::string& normal, const std::string& disabled) {
    dressButton(button_, normal, disabled, kButtonSide + kPressedGrowth);
}

void TabMenuItemLayer::setTarget(FoldCallback onTap, FoldCallback onFinished) {
    onTap_ = std::move(onTap);
    onFinished_ = std::move(onFinished);
}

void TabMenuItemLayer::setPosition(Point position) {
    Layer::setPosition(position);
    // The frame is a child, so the layer's own offset is taken off: in a 640 x 960 window, a tab
    // at (50, 50) puts it at (270, 430).
    if (frame_) frame_->setPosition(winCenter() - position);
}

void TabMenuItemLayer::menuTabItem_Tapped() {
    auto* menu = findAncestor<TabMenuLayer>();
    // isAnimating_ also covers a fold that began through foldSheet, without a tap on this tab.
    if (!menu || menu->getIsTapped() || isAnimating_) return;
    menu->setTappedTabMenuItem(this);
    isUnfold_ ? foldSheet() : unfoldSheet();
}

void TabMenuItemLayer::unfoldSheet() {
    setZOrder(kUnfoldedZ);
    frame_->setVisible(true);
    isUnfold_ = true;
    beginMove(bind(this, &TabMenuItemLayer::funishUnfold));
}

void TabMenuItemLayer::foldSheet() {
    // A second call ends here, so each unfold is answered by at most one fold; the menu's count of
    // open sheets leans on this.
    if (!std::exchange(isUnfold_, false)) return;
    beginMove(bind(this, &TabMenuItemLayer::funishFold));
}

void TabMenuItemLayer::beginMove(Callback<> finish) {
    isAnimating_ = true;
    // Drops the finish of a move still under way, so an unfold folded again within the delay never
    // reports that it finished.
    stopAllActions();
    runAction(sequence(delay(kMoveSeconds), call(finish)));
    // Callers set isUnfold_ first, as it is what the target is told.
    onTap_(isUnfold_, getTag());
}

void TabMenuItemLayer::funishUnfold() {
    onFinished_(true, getTag());
    endMove();
    enableTouch(kFramePriority);
}

void TabMenuItemLayer::funishFold() {
    frame_->setVisible(false);
    onFinished_(false, getTag());
    endMove();
    setTouchEnabled(false);
}

void TabMenuItemLayer::endMove() {
    isAnimating_ = false;
    auto* menu = findAncestor<TabMenuLayer>();
    // Tapping one tab folds another, and that one's end must not clear the tab that was tapped.
    if (menu && menu->getTappedTabMenuItem() == this) menu->setTappedTabMenuItem(nullptr);
}

bool TabMenuItemLayer::onTouchBegan(const Touch& touch) {
    const bool closes = closeButton_->containsWorldPoint(touch.location) || !frame_->containsWorldPoint(touch.location);
    auto* menu = findAncestor<TabMenuLayer>();
    // A sheet already folding still takes touches, but isUnfold_ is false by then, so it does not
    // ask to close again.
    if (closes && isUnfold_ && menu) menu->closeAllTab();
    return true;
}

void TabMenuItemLayer::cleanup() {
    Layer::cleanup();
    isUnfold_ = false;
    frame_->setVisible(false);
    endMove();
    setTouchEnabled(false);
}
