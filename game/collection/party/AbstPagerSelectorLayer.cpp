/*
 * Drives a paged scroller and two arrows, and tells the subclass when the current page has really
 * changed. Arrow taps, drags and direct jumps all end in `scrollLayerScrolledToPageNumber`, which
 * compares the page with `startPage_` to decide whether to report. `init` must run before pages
 * are shown, because that path uses the arrows and their menu.
 */
#include "game/collection/party/AbstPagerSelectorLayer.h"

#include "game/collection/party/CCCancelableMenu.h"
#include "game/ui/buttons/CCMenuItemSpriteWithTapSE.h"

using namespace engine;

namespace {

constexpr int kPagerZ = 100;
constexpr int kArrowsZ = 200;
constexpr int kArrowPriority = -130;
constexpr float kArrowInset = 50;
constexpr float kWidthOffset = 300;

MenuItem* createArrow(MenuCallback tapped) {
    constexpr char kPicture[] = "stateless/Button/Arrow.png";
    Sprite* normal = Sprite::create(kPicture);
    Sprite* pressed = Sprite::create(kPicture);
    MenuItem* arrow = CCMenuItemSpriteWithTapSE::create(normal, pressed, std::move(tapped));
    arrow->setVisible(false);
    if (!normal || !pressed) return arrow;

    // A picture 40 wide can be touched over 160, so both images have to be centred again in the
    // wider area.
    const Size touchArea{normal->getContentSize().width * 4, normal->getContentSize().height};
    arrow->setContentSize(touchArea);
    for (Sprite* image : {normal, pressed}) {
        image->setAnchorPoint(anchor::Center);
        image->setPosition(touchArea.center());
    }
    pressed->setScale(1.1f);
    // The two moves are relative and cancel out, so the picture does not drift. On the arrow
    // turned by 180 degrees it sways the opposite way.
    const auto sway = [](float x) { return easeInOut(moveBy(0.279f, {x, 0}), 2); };
    normal->runAction(repeatForever(sequence(sway(-10), sway(10))));
    return arrow;
}

}  // namespace

bool PagerSelectorBase::init() {
    if (!CCAndroidLayer::init()) return false;
    nextArrow = createArrow(bind(this, &PagerSelectorBase::onNextButtonClick));
    previousArrow = createArrow(bind(this, &PagerSelectorBase::onPreviousButtonClick));
    previousArrow->setRotation(180);
    arrowMenu = add(CCCancelableMenu::create(nextArrow, previousArrow), winCenter(), kArrowsZ);
    arrowMenu->setTouchPriority(kArrowPriority);
    // Layout is put off until after `init` returns, which gives a subclass time to finish its own
    // setup.
    scheduleOnce(bind(this, &PagerSelectorBase::initPosition), 0);
    return true;
}

void PagerSelectorBase::showPages(const std::vector<Node*>& pages) {
    if (pager) {
        // Cut off first, so the old pager cannot report pages that are being replaced.
        pager->setDelegate(nullptr);
        pager->removeFromParent();
    }
    pager = add(PagedScrollLayer::create(pages), {0, 0}, kPagerZ);
    pager->setDelegate(this);
    layOutPages();
    // The first time `startPage_` is -2, which matches neither rest nor a page, so the page is
    // reported. At rest it is -1 and nothing is reported.
    scrollLayerScrolledToPageNumber(getSelectedIndex());
}

// ---- Turning

void PagerSelectorBase::update() {
    const unsigned page = getSelectedIndex();
    previousArrow->setVisible(page > 0);
    // Adding to the page avoids subtracting from an unsigned count: with no pages, 1 < 0 is false
    // and the arrow hides.
    nextArrow->setVisible(page + 1 < getPageCount());
    if (page < getPageCount()) reportSelection(page);
}

void PagerSelectorBase::setSelectedIndex(unsigned index, bool animated) {
    // Also covers a missing pager, whose count is 0, and the next arrow on the last page.
    if (index >= getPageCount()) return;
    startPage_ = static_cast<int>(getSelectedIndex());
    // An animated turn is reported when the pager arrives; the direct jump below is reported by
    // hand.
    if (animated) return pager->moveToPage(index);
    pager->selectPage(index);
    scrollLayerScrolledToPageNumber(index);
}

void PagerSelectorBase::onPreviousButtonClick() {
    // Page numbers are unsigned, so 0 is caught before the subtraction could wrap.
    if (getSelectedIndex() > 0) setSelectedIndex(getSelectedIndex() - 1, true);
}

void PagerSelectorBase::setScrollEnabled(bool enabled) {
    if (pager) pager->setTouchEnabled(enabled);
}

void PagerSelectorBase::scrollLayerTouchBegan() {
    // A touch on an arrow stays the arrow's until it becomes a drag.
    if (!arrowMenu->isTracking()) arrowMenu->cancel();
}

void PagerSelectorBase::scrollLayerScrollingStarted() {
    // The touch has become a drag, so letting go must not count as an arrow tap as well.
    arrowMenu->cancel();
    // A start already noted by `setSelectedIndex` is kept.
    if (startPage_ == kAtRest) startPage_ = static_cast<int>(getSelectedIndex());
}

void PagerSelectorBase::scrollLayerScrolledToPageNumber(unsigned page) {
    // A drag from page 2 that falls back to 2 reports nothing; one that ends on 3 reports 3.
    if (startPage_ != kAtRest && startPage_ != static_cast<int>(page)) update();
    startPage_ = kAtRest;
    arrowMenu->setEnabled(true);
}

void PagerSelectorBase::scrollLayerTapped(unsigned) {
    arrowMenu->setEnabled(true);
}

// ---- Layout

void PagerSelectorBase::initPosition() {
    CCAndroidLayer::initPosition();
    if (pager) layOutPages();
}

void PagerSelectorBase::placeArrows() {
    arrowMenu->setPosition(winCenter());
    // Relative to the menu in the middle: in a window 640 wide the arrows sit at 270 and -270, so
    // 50 from either edge.
    nextArrow->setPosition(winCenter().x - kArrowInset, 0);
    previousArrow->setPosition(kArrowInset - winCenter().x, 0);
}

void PagerSelectorBase::layOutPages() {
    isWindowLandscape() ? setPagerLandscapeLayout() : setPagerPortraitLayout();
}

void PagerSelectorBase::setPagerPortraitLayout() {
    // In a window 640 wide the page is 340 wide with 170 - 20 = 150 on either side.
    layOutPager(kWidthOffset, (winSize().width - kWidthOffset) / 2, std::ceil(winSize().height / 2.8f));
}

void PagerSelectorBase::setPagerLandscapeLayout() {
    layOutPager(kWidthOffset, (winSize().width - kWidthOffset) / 2, std::ceil(winSize().height / 8.8f));
}

void PagerSelectorBase::layOutPager(float widthOffset, float margin, float indicatorY) {
    pager->setContentSize(winSize());
    pager->setPagesWidthOffset(widthOffset);
    pager->setMarginOffset(margin);
    pager->setPagesIndicatorPosition({winCenter().x, indicatorY});
    pager->setOrigin({widthOffset / 2, 0});
    // Comes after the settings it applies and before the items are laid out, since they are given
    // the resulting page size.
    pager->updatePages();
    isWindowLandscape() ? fireSetPagerItemLayerLandscapeLayout() : fireSetPagerItemLayerPortraitLayout();
}

void PagerSelectorBase::fireSetPagerItemLayerPortraitLayout() {
    for (unsigned index = 0; index < getPageCount(); ++index) {
        setPagerItemLayerPortraitLayout(index, pager->getPages()[index], pager->getPageSize());
    }
}

void PagerSelectorBase::fireSetPagerItemLayerLandscapeLayout() {
    for (unsigned index = 0; index < getPageCount(); ++index) {
        setPagerItemLayerLandscapeLayout(index, pager->getPages()[index], pager->getPageSize());
    }
}
