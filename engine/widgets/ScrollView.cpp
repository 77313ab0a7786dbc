/*
 * Moves and scales a container node behind a fixed window. Up to two touches are kept in a list:
 * one finger goes through drag, two go through pinch, and letting go after a drag starts glide,
 * which runs on a timer until it is slow or meets a limit and then springs back. Drags, glides and
 * zooms all end in moveContainer, while animated scrolling is an action that sets the container's
 * position itself. The base class's child and size methods are redirected to the container, so
 * code that means the view itself has to name Layer.
 */
#include "engine/widgets/ScrollView.h"

#include <algorithm>
#include <cmath>

#include "engine/actions/Actions.h"
#include "engine/render/Renderer.h"
#include "engine/scene/View.h"

namespace engine {
namespace {

constexpr int kTouchPriority = 0;
constexpr size_t kMaxTouches = 2;
/// 7/160 inch, on a screen of the platform's nominal 160 pixels to the inch.
constexpr float kDragThresholdPixels = 7;
/// How far the content may overshoot its limits, as a share of the view.
constexpr float kBounceShare = 0.2f;
constexpr float kBounceTime = 0.15f;
constexpr float kGlideDecay = 0.95f;
constexpr float kGlideEndSpeed = 1;
constexpr int kScrollActionTag = 0x5C01;
constexpr int kZoomActionTag = 0x5C02;

}  // namespace

ScrollView::ScrollView(Size viewSize, Node* container) {
    initWithViewSize(viewSize, container ? container : Layer::create());
    enableTouch(kTouchPriority, false);
}

void ScrollView::initWithViewSize(Size viewSize, Node* container) {
    setViewSize(viewSize);
    setContainer(container);
}

Rect ScrollView::getViewRect() const {
    return getTransformToWorld().apply(Rect({}, getViewSize()));
}

bool ScrollView::isNodeVisible(const Node* node) const {
    const float zoom = getZoomScale();
    // Turns the view into the container's coordinates, in which a child's bounding box is given.
    // With an offset of (-100, 0), a zoom of 2 and a view of 200 by 200, the visible part starts
    // at (50, 0) and measures 100 by 100.
    return Rect(-getContentOffset() / zoom, getViewSize() / zoom).intersects(node->getBoundingBox());
}

void ScrollView::setContainer(Node* container) {
    if (!container || container == container_) return;
    // The class's own removeChild would look for the container inside the container.
    if (container_) Layer::removeChild(container_);
    container_ = container;
    container->setIgnoreAnchorPointForPosition(false);
    container->setAnchorPoint(anchor::BottomLeft);
    container->setPosition({});
    // Here too Layer is named, or the container would be added to itself.
    Layer::addChild(container, 0, container->getTag());
}

void ScrollView::setContentOffset(Point offset, bool animated) {
    if (animated) {
        setContentOffsetInDuration(offset, kBounceTime);
    } else {
        stopActionByTag(kScrollActionTag);
        moveContainer(offset);
    }
}

void ScrollView::setContentOffsetInDuration(Point offset, float seconds) {
    // Only one scroll may run at a time, or two would pull the container to different places.
    stopActionByTag(kScrollActionTag);
    runAction(targeted(container_, moveTo(seconds, offset))->setTag(kScrollActionTag));
}

Point ScrollView::minContainerOffset() const {
    // A view 200 high over content 500 high gives -300. Content 150 high gives +50, so the lower
    // limit can lie above the upper one.
    const Size spare = getViewSize() - container_->getScaledSize();
    return {spare.width, spare.height};
}

Point ScrollView::clampOffset(Point offset) const {
    const Point low = minContainerOffset();
    const Point high = maxContainerOffset();
    // The order of min and max differs on purpose. When the content is smaller than the view, the
    // limits are reversed and the outer call wins: x becomes 0, the left edge, and y becomes the
    // spare height, the top edge. std::clamp does not allow reversed limits.
    return {std::min(std::max(offset.x, low.x), high.x), std::max(std::min(offset.y, high.y), low.y)};
}

void ScrollView::relocateContainer(bool animated) {
    const Point offset = clampAlongDirection(getContentOffset(), {});
    if (offset != getContentOffset()) setContentOffset(offset, animated);
}

void ScrollView::setZoomRange(float minimum, float maximum) {
    minScale_ = minimum;
    maxScale_ = maximum;
}

void ScrollView::setZoomScale(float scale) {
    scale = std::max(minScale_, std::min(scale, maxScale_));
    const float growth = scale / getZoomScale();
    if (growth == 1) return;
    // With two fingers down, touchPoint_ is the middle between them, which pinch sets just before
    // it calls here.
    const Point pivot = touches_.size() == kMaxTouches ? touchPoint_ : getViewSize().center();
    container_->setScale(scale);
    // Keeps the content under the pivot in place. With the pivot at 100, an offset of 0 and a
    // growth of 2, the new offset is -100, and the content's point 100 is still drawn at 100.
    moveContainer(pivot + (getContentOffset() - pivot) * growth);
}

void ScrollView::setZoomScaleInDuration(float scale, float seconds) {
    stopActionByTag(kZoomActionTag);
    // Each step goes through setZoomScale, so the range and the pivot apply all the way.
    const auto step = [this, from = getZoomScale(), scale](float t) { setZoomScale(std::lerp(from, scale, t)); };
    runAction(tween(seconds, step)->setTag(kZoomActionTag));
}

void ScrollView::pause() {
    container_->pauseSchedulerAndActions();
    for (Node* child : container_->getChildren()) child->pauseSchedulerAndActions();
}

void ScrollView::resume() {
    for (Node* child : container_->getChildren()) child->resumeSchedulerAndActions();
    container_->resumeSchedulerAndActions();
}

void ScrollView::setTouchEnabled(bool enabled) {
    Layer::setTouchEnabled(enabled);
    if (!enabled) forgetTouches();
}

bool ScrollView::onTouchBegan(const Touch& touch) {
    // A finger that comes down again has been lifted, even if its end never arrived.
    forgetTouch(touch.id);
    // Once a drag is under way a second finger is refused, so a pinch has to begin before the
    // first finger has moved far.
    if (touches_.size() == kMaxTouches || touchMoved_) return false;
    if (!isVisibleInTree() || !getViewRect().contains(touch.location)) return false;

    touches_.push_back(touch);
    // A second finger ends the dragging, and it stays ended when one of the two is lifted. The
    // remaining finger moves nothing until all are up.
    dragging_ = touches_.size() == 1;
    speed_ = {};
    // Zero tells pinch that it has no earlier distance to compare with.
    fingerDistance_ = 0;
    unschedule(bind(this, &ScrollView::glide));
    if (dragging_) {
        touchPoint_ = convertToNodeSpace(touch.location);
    } else {
        pinch();
    }
    return true;
}

void ScrollView::onTouchMoved(const Touch& touch) {
    const auto known = std::find_if(touches_.begin(), touches_.end(), [&](const Touch& t) { return t.id == touch.id; });
    if (known == touches_.end() || !isVisible()) return;
    *known = touch;
    if (touches_.size() == kMaxTouches) {
        pinch();
    } else if (dragging_) {
        drag(touch);
    }
}

void ScrollView::onTouchEnded(const Touch& touch) {
    // The test comes before forgetTouch, which clears touchMoved_ along with the last touch.
    if (isOnlyTouch(touch) && touchMoved_) {
        schedule(bind(this, &ScrollView::glide));
        forgetTouch(touch.id);
    } else {
        ScrollView::onTouchCancelled(touch);
    }
}

void ScrollView::onTouchCancelled(const Touch& touch) {
    // The touch may have stopped a glide, or zoomed, beyond the limits.
    if (isOnlyTouch(touch) && !getActionByTag(kScrollActionTag)) relocateContainer(true);
    // This comes last, because isOnlyTouch needs the touch to be still in the list.
    forgetTouch(touch.id);
}

void ScrollView::onExit() {
    forgetTouches();
    Layer::onExit();
}

void ScrollView::visit(Renderer& renderer) {
    if (!isVisible()) return;
    renderer.pushTransform(getTransformToParent());
    // The clip rectangle starts at the view's own origin, so it is pushed after the transform and
    // popped before it.
    if (clipping_) renderer.pushScissor({{}, getViewSize()});
    visitContent(renderer);
    if (clipping_) renderer.popScissor();
    renderer.popTransform();
}

void ScrollView::forgetTouch(int id) {
    std::erase_if(touches_, [id](const Touch& touch) { return touch.id == id; });
    if (touches_.empty()) forgetTouches();
}

void ScrollView::forgetTouches() {
    touches_.clear();
    dragging_ = false;
    touchMoved_ = false;
}

bool ScrollView::hasGlideEnded(Point speed, bool atInset) const {
    // Both axes must be slow. As each frame keeps 0.95 of the speed, a glide that starts at 20
    // points a frame takes 59 frames to fall to 1.
    return atInset || (std::abs(speed.x) <= kGlideEndSpeed && std::abs(speed.y) <= kGlideEndSpeed);
}

void ScrollView::drag(const Touch& touch) {
    const Point point = convertToNodeSpace(touch.location);
    Point step = alongDirection(point - touchPoint_);
    if (!touchMoved_) {
        // Until the threshold is passed touchPoint_ stays where the finger came down, so slow
        // movement adds up. At a view scale of 2, a way of 3 points is 6 pixels and still waits,
        // while 4 points are 8 and start the drag.
        if (step.length() * View::shared().getScale() < kDragThresholdPixels) return;
        // The way to the threshold does not count, so that the content does not jump.
        step = {};
        touchMoved_ = true;
    }
    // This is updated even when the content does not follow, so that it does not jump when the
    // finger comes back into the view.
    touchPoint_ = point;
    if (!followsFinger(touch.location)) return;
    speed_ = step;
    setContentOffset(getContentOffset() + step);
}

void ScrollView::pinch() {
    const Point first = convertToNodeSpace(touches_[0].location);
    const Point second = convertToNodeSpace(touches_[1].location);
    const float before = std::exchange(fingerDistance_, first.distance(second));
    touchPoint_ = first.lerp(second, 0.5f);
    // Fingers that were 100 apart and are now 150 apart multiply the zoom by 1.5, before the range
    // is applied. A distance of 0 is skipped, as it cannot be divided by.
    if (before > 0) setZoomScale(getZoomScale() * fingerDistance_ / before);
}

void ScrollView::glide() {
    const Point wanted = getContentOffset() + speed_;
    const Point reached = clampAlongDirection(wanted, bounceable_ ? getViewSize() * kBounceShare : Size());
    moveContainer(reached);
    speed_ *= kGlideDecay;
    // When the clamp has changed the wanted offset, the glide has run into its outer limit and
    // stops there.
    if (!hasGlideEnded(speed_, reached != wanted)) return;
    unschedule(bind(this, &ScrollView::glide));
    relocateContainer(true);
}

void ScrollView::moveContainer(Point offset) {
    // A bounceable view is not limited here, so a drag can pull the content out freely;
    // relocateContainer brings it back afterwards.
    container_->setPosition(bounceable_ ? offset : clampOffset(offset));
}

Point ScrollView::alongDirection(Point vector) const {
    if (direction_ == ScrollDirection::Horizontal) vector.y = 0;
    if (direction_ == ScrollDirection::Vertical) vector.x = 0;
    return vector;
}

/// Holds the offset within the limits widened by `slack`, on the axes that scroll.
Point ScrollView::clampAlongDirection(Point offset, Size slack) const {
    // Inside the limits this equals the offset, and nothing changes. With a lower limit of -300
    // and a slack of 40, an offset of -360 has -300 as its nearest inside point and is held at
    // -340.
    const Point inside = clampOffset(offset);
    if (direction_ != ScrollDirection::Vertical) {
        offset.x = std::clamp(offset.x, inside.x - slack.width, inside.x + slack.width);
    }
    if (direction_ != ScrollDirection::Horizontal) {
        offset.y = std::clamp(offset.y, inside.y - slack.height, inside.y + slack.height);
    }
    return offset;
}

}  // namespace engine
