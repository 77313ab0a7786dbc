/*
 * Turns a strip of pages by drag or by command and keeps a row of dots in step. The pages sit side
 * by side on strip_, and current_ names the page at which the strip rests or is due to rest.
 * touchId_ marks the one finger that is followed, and grip_ is filled only while that finger
 * drags. A new page goes through setCurrentPage, which stops a running slide, so the strip is
 * placed or a new slide started after it.
 */
#include "engine/extras/PagedScrollLayer.h"

#include <algorithm>
#include <cmath>

#include "engine/actions/Actions.h"
#include "engine/render/DrawNode.h"
#include "engine/scene/Director.h"
#include "engine/widgets/Menu.h"

namespace engine {
namespace {

/// How far a finger moves before its touch is a drag.
constexpr float kDragLength = 30;
constexpr float kSlideTime = 0.3f;
constexpr float kDotSpacing = 20;
constexpr float kDotRadius = 5;
constexpr Color4 kDotColor{150, 150, 150, 200};
constexpr Color4 kCurrentDotColor{255, 255, 255, 255};

}  // namespace

PagedScrollLayer::PagedScrollLayer(const std::vector<Node*>& pages)
    : strip_(Node::create()), dots_(DrawNode::create()), pages_(pages.begin(), pages.end()), margin_(winSize().width) {
    addChild(strip_);
    add(dots_, winSize().at(0.5f, 0.125f));
    for (Node* page : pages) strip_->addChild(page);
    updatePages();
    enableTouch(Menu::kTouchPriority - 1, false);
}

void PagedScrollLayer::moveToPage(unsigned page) {
    if (page >= getPageCount()) return;
    setCurrentPage(page);
    Action* slide = easeSineOut(moveTo(kSlideTime, restPosition()));
    // The report is the last step of the sequence, so stopping the strip's actions during a slide
    // drops it. Code that does so has to start another slide if the delegate is to hear of the
    // page.
    strip_->runAction(sequence(slide, call(bind(this, &PagedScrollLayer::reportPage))));
}

void PagedScrollLayer::selectPage(unsigned page) {
    if (page >= getPageCount()) return;
    setCurrentPage(page);
    strip_->setPosition(restPosition());
}

void PagedScrollLayer::cancelScroll() {
    if (!touchId_) return;
    touchId_.reset();
    grip_.reset();
    moveToPage(current_);
}

Size PagedScrollLayer::getPageSize() const {
    return getContentSize() - Size(widthOffset_, 0);
}

void PagedScrollLayer::setPagesIndicatorPosition(Point position) {
    dots_->setPosition(position);
}

void PagedScrollLayer::updatePages() {
    const Size size = getPageSize();
    for (size_t i = 0; i < pages_.size(); ++i) {
        pages_[i]->setContentSize(size);
        pages_[i]->setPosition(origin_ + Point(size.width * i, 0));
    }
    // A slide that is cut short still owes the delegate its report.
    const bool sliding = strip_->isRunningActions();
    selectPage(current_);
    // The strip is already at rest here, so this slide covers no distance and serves only to
    // report.
    if (sliding) moveToPage(current_);
}

void PagedScrollLayer::setTouchEnabled(bool enabled) {
    if (!enabled) cancelScroll();
    Layer::setTouchEnabled(enabled);
}

bool PagedScrollLayer::onTouchBegan(const Touch& touch) {
    // An id that begins again while still followed counts as a new touch. The old one is let go
    // first, or the next line would refuse it.
    if (touchId_ == touch.id) cancelScroll();
    if (touchId_ || pages_.empty() || !isVisibleInTree()) return false;
    touchId_ = touch.id;
    if (delegate_) delegate_->scrollLayerTouchBegan();
    return true;
}

void PagedScrollLayer::onTouchMoved(const Touch& touch) {
    if (touchId_ != touch.id) return;
    if (!grip_) {
        if (std::abs(touch.location.x - touch.startLocation.x) >= kDragLength) beginDrag(touch);
        return;
    }
    const float wanted = *grip_ + touch.location.x;
    const float lastRest = -getPageSize().width * (getPageCount() - 1);
    const float inside = std::max(lastRest, std::min(wanted, 0.f));
    // Past either end, only a share of the excess is applied. With a margin of 100 in a window 400
    // wide, a wanted x of 80 gives 0 + 80 * 100 / 400 = 20.
    strip_->setPositionX(inside + (wanted - inside) * margin_ / winSize().width);
}

void PagedScrollLayer::onTouchEnded(const Touch& touch) {
    if (touchId_ != touch.id) return;
    touchId_.reset();
    if (std::exchange(grip_, std::nullopt)) {
        const float way = touch.location.x - touch.startLocation.x;
        const int turn = std::abs(way) < turnLength_ ? 0 : way < 0 ? 1 : -1;
        const int nearest = static_cast<int>(std::lround(-strip_->getPositionX() / getPageSize().width));
        const int current = static_cast<int>(current_);
        // A strip dragged more than half a page has another nearest page already, and no turn is
        // added to that. Otherwise the length of the drag decides: with pages 300 wide and page 1
        // current, a strip at -390 still rounds to 1, but a way of -120 turns to page 2. The clamp
        // stops a turn beyond the first or last page.
        moveToPage(std::clamp(nearest != current ? nearest : current + turn, 0, static_cast<int>(getPageCount()) - 1));
    } else if (!strip_->isRunningActions()) {
        // Reached only with the strip at rest; during a slide, the slide's own report answers the
        // touch.
        if (!pages_[current_]->containsWorldPoint(touch.location)) {
            reportPage();
        } else if (delegate_) {
            delegate_->scrollLayerTapped(current_);
        }
    }
}

void PagedScrollLayer::onTouchCancelled(const Touch& touch) {
    if (touchId_ == touch.id) cancelScroll();
}

void PagedScrollLayer::onExit() {
    cancelScroll();
    Layer::onExit();
}

Point PagedScrollLayer::restPosition() const {
    return {-getPageSize().width * current_, 0};
}

void PagedScrollLayer::setCurrentPage(unsigned page) {
    strip_->stopAllActions();
    current_ = page;
    dots_->shapes().clear();
    for (unsigned i = 0; i < getPageCount(); ++i) {
        // Centres the row: three dots stand at -20, 0 and 20, four at -30, -10, 10 and 30.
        const float x = kDotSpacing * (i - (getPageCount() - 1) / 2.f);
        dots_->shapes().addSolidCircle({x, 0}, kDotRadius, i == current_ ? kCurrentDotColor : kDotColor);
    }
}

void PagedScrollLayer::beginDrag(const Touch& touch) {
    strip_->stopAllActions();
    // Measured when the drag starts, not when the touch does, so the strip does not jump by the
    // distance already moved. A strip at -300 under a finger at 200 gives -500, and a finger at
    // 150 then asks for -350.
    grip_ = strip_->getPositionX() - touch.location.x;
    if (stealsTouches_) touchDispatcher().takeOver(this, touch);
    if (delegate_) delegate_->scrollLayerScrollingStarted();
}

void PagedScrollLayer::reportPage() {
    if (delegate_) delegate_->scrollLayerScrolledToPageNumber(current_);
}

}  // namespace engine
