#pragma once

#include "engine/scene/Layer.h"

namespace engine {

enum class ScrollDirection { Horizontal = 0, Vertical = 1, Both = 2 };

/// A window onto a container node that one finger drags and two fingers zoom. Children and the content size are the
/// container's. The offset is the container's position, so it runs from `minContainerOffset` up to (0, 0).
/// Only the drawing is clipped: a menu in the container also takes touches outside the view.
class ScrollView : public Layer {
public:
    static constexpr Size kDefaultViewSize{200, 200};

    /// Without a container it makes an empty layer its container.
    static ScrollView* create(Size viewSize = kDefaultViewSize, Node* container = nullptr) {
        return make<ScrollView>(viewSize, container);
    }
    explicit ScrollView(Size viewSize = kDefaultViewSize, Node* container = nullptr);

    /// For a subclass that learns its size after its construction. A null container keeps the present one.
    void initWithViewSize(Size viewSize, Node* container = nullptr);
    void setViewSize(Size size) { Layer::setContentSize(size); }
    Size getViewSize() const { return Layer::getContentSize(); }
    /// In world coordinates.
    Rect getViewRect() const;
    /// Whether any of a child of the container shows in the view.
    bool isNodeVisible(const Node* node) const;

    /// The container is anchored at its lower left corner.
    void setContainer(Node* container);
    Node* getContainer() const { return container_; }
    void setContentSize(Size size) override { container_->setContentSize(size); }
    Size getContentSize() const override { return container_->getContentSize(); }
    using Layer::addChild;
    void addChild(Node* child, int zOrder, int tag) override { container_->addChild(child, zOrder, tag); }
    void removeChild(Node* child, bool cleanup = true) override { container_->removeChild(child, cleanup); }
    void removeAllChildren(bool cleanup = true) override { container_->removeAllChildren(cleanup); }

    void setDirection(ScrollDirection direction) { direction_ = direction; }
    ScrollDirection getDirection() const { return direction_; }
    /// Whether the content may go beyond its limits and spring back. On at first.
    void setBounceable(bool bounces) { bounceable_ = bounces; }
    void setClippingToBounds(bool clips) { clipping_ = clips; }

    Point getContentOffset() const { return container_->getPosition(); }
    void setContentOffset(Point offset, bool animated = false);
    void setContentOffsetInDuration(Point offset, float seconds);
    Point minContainerOffset() const;
    Point maxContainerOffset() const { return {}; }
    /// The nearest offset within the limits. Content smaller than the view lies at its top left.
    Point clampOffset(Point offset) const;
    /// Brings the content back within the limits.
    void relocateContainer(bool animated);

    /// Both are 1 at first.
    void setZoomRange(float minimum, float maximum);
    float getMinScale() const { return minScale_; }
    float getMaxScale() const { return maxScale_; }
    float getZoomScale() const { return container_->getScale(); }
    /// Within the range; about the middle of the view, or of the two fingers.
    void setZoomScale(float scale);
    void setZoomScaleInDuration(float scale, float seconds);

    /// Holds the actions and timers of the container and its children.
    void pause();
    void resume();

    /// One finger is down on the view.
    bool isDragging() const { return dragging_; }
    /// That finger has moved far enough to count as a drag.
    bool isTouchMoved() const { return touchMoved_; }

    /// Switching off forgets the touches.
    void setTouchEnabled(bool enabled) override;
    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    void onTouchCancelled(const Touch& touch) override;
    void onExit() override;
    void visit(Renderer& renderer) override;

protected:
    const Touches& getTouches() const { return touches_; }
    bool isOnlyTouch(const Touch& touch) const { return touches_.size() == 1 && touches_[0].id == touch.id; }
    /// Where the drag last was, in the view's coordinates.
    Point getTouchPoint() const { return touchPoint_; }
    void forgetTouch(int id);
    void forgetTouches();
    void clearTouchMoved() { touchMoved_ = false; }

    /// Whether the content follows a finger that is at this point in world coordinates.
    virtual bool followsFinger(Point point) const { return getViewRect().contains(point); }
    /// Whether the glide after a release is over, given its speed in points to the frame.
    virtual bool hasGlideEnded(Point speed, bool atInset) const;

private:
    void drag(const Touch& touch);
    void pinch();
    void glide();
    void moveContainer(Point offset);
    Point alongDirection(Point vector) const;
    Point clampAlongDirection(Point offset, Size slack) const;

    Ref<Node> container_;
    Touches touches_;
    Point touchPoint_;
    Point speed_;
    float fingerDistance_ = 0;
    float minScale_ = 1;
    float maxScale_ = 1;
    ScrollDirection direction_ = ScrollDirection::Both;
    bool bounceable_ = true;
    bool clipping_ = true;
    bool dragging_ = false;
    bool touchMoved_ = false;
};

}  // namespace engine
