#pragma once

#include <memory>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Geometry.h"
#include "engine/core/Object.h"
#include "engine/core/Scheduler.h"
#include "engine/core/Value.h"

namespace engine {

class Action;
class Renderer;
struct RunningAction;

/// What sort of control a node counts as for code that switches whole trees on and off. Subclasses inherit their
/// base's answer unless they give another.
enum class NodeKind { Other, Menu, MenuItem, Sprite, Label, EditBox };

/// An element of the scene graph. Its position is where its anchor point lies in its parent, whose origin is the
/// parent's lower left corner. A node owns its children; its actions and timers wait while it is off stage.
class Node : public Object {
public:
    static constexpr int kNoTag = -1;

    static Node* create() { return make<Node>(); }
    Node();
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;
    ~Node() override;

    virtual NodeKind getKind() const { return NodeKind::Other; }

    // Placement. A subclass that overrides one overload brings back the others with `using`.

    virtual void setPosition(Point position);
    void setPosition(float x, float y) { setPosition(Point(x, y)); }
    void setPositionX(float x) { setPosition(Point(x, position_.y)); }
    void setPositionY(float y) { setPosition(Point(position_.x, y)); }
    Point getPosition() const { return position_; }
    float getPositionX() const { return position_.x; }
    float getPositionY() const { return position_.y; }

    void setScale(float scale) { setScale(scale, scale); }
    virtual void setScale(float x, float y);
    void setScaleX(float x) { setScale(x, scaleY_); }
    void setScaleY(float y) { setScale(scaleX_, y); }
    float getScale() const { return scaleX_; }
    float getScaleX() const { return scaleX_; }
    float getScaleY() const { return scaleY_; }

    /// Degrees clockwise.
    virtual void setRotation(float degrees);
    float getRotation() const { return rotation_; }
    void setSkew(float degreesX, float degreesY);
    float getSkewX() const { return skewX_; }
    float getSkewY() const { return skewY_; }

    /// In fractions of the content size. The node scales and turns about it.
    virtual void setAnchorPoint(Point anchor);
    Point getAnchorPoint() const { return anchor_; }
    Point getAnchorPointInPoints() const { return contentSize_.at(anchor_.x, anchor_.y); }
    /// When on, the position is that of the unscaled lower left corner.
    void setIgnoreAnchorPointForPosition(bool ignore);
    bool isIgnoreAnchorPointForPosition() const { return ignoresAnchor_; }

    virtual void setContentSize(Size size);
    virtual Size getContentSize() const { return contentSize_; }
    /// The content size times the scale.
    Size getScaledSize() const;
    /// In the parent's coordinates.
    Rect getBoundingBox() const;
    Rect getWorldBoundingBox() const;
    /// Whether a point in world coordinates lies on the node's content.
    bool containsWorldPoint(Point point) const;

    const Transform& getTransformToParent() const;
    Transform getTransformToWorld() const;
    Point convertToWorldSpace(Point local) const;
    Point convertToNodeSpace(Point world) const;

    // Appearance

    virtual void setVisible(bool visible) { visible_ = visible; }
    virtual bool isVisible() const { return visible_; }
    /// False when the node or any ancestor is hidden.
    bool isVisibleInTree() const;

    /// 0 to 255.
    virtual void setOpacity(int opacity);
    int getOpacity() const { return opacity_; }
    virtual void setColor(Color3 color);
    Color3 getColor() const { return color_; }
    /// Makes the children's opacity or colour relative to this node's. Off by default.
    void setCascadeOpacityEnabled(bool cascade) { cascadesOpacity_ = cascade; }
    bool isCascadeOpacityEnabled() const { return cascadesOpacity_; }
    void setCascadeColorEnabled(bool cascade) { cascadesColor_ = cascade; }
    bool isCascadeColorEnabled() const { return cascadesColor_; }
    /// What to draw with: the node's own values under those of its cascading parents.
    int getDisplayedOpacity() const;
    Color3 getDisplayedColor() const;

    // The tree

    /// With the z-order and the tag that the child already has.
    void addChild(Node* child);
    void addChild(Node* child, int zOrder);
    /// A null child is ignored; one that has a parent leaves it first, keeping its actions.
    virtual void addChild(Node* child, int zOrder, int tag);
    /// Places, adds and answers the child: `auto* icon = add(Sprite::create(path), {40, 20});`
    template <class T>
    T* add(T* child, Point position) {
        if (child) static_cast<Node*>(child)->setPosition(position);
        addChild(child);
        return child;
    }
    template <class T>
    T* add(T* child, Point position, int zOrder, int tag = kNoTag) {
        if (child) static_cast<Node*>(child)->setPosition(position);
        addChild(child, zOrder, tag == kNoTag && child ? static_cast<Node*>(child)->getTag() : tag);
        return child;
    }

    /// Cleaning up stops the actions and timers of the child's whole tree. A removed node lives until the end of the
    /// frame, so that its own handler may carry on.
    virtual void removeChild(Node* child, bool cleanup = true);
    void removeChildByTag(int tag, bool cleanup = true);
    virtual void removeAllChildren(bool cleanup = true);
    void removeFromParent() { removeFromParentAndCleanup(true); }
    virtual void removeFromParentAndCleanup(bool cleanup);

    Node* getParent() const { return parent_; }
    /// The nearest ancestor that is a `T`.
    template <class T>
    T* findAncestor() const {
        for (Node* node = parent_; node; node = node->parent_) {
            if (auto* match = dynamic_cast<T*>(node)) return match;
        }
        return nullptr;
    }
    /// A copy in drawing order, safe to walk while children come and go.
    RefVector<Node> getChildren() const;
    int getChildrenCount() const { return static_cast<int>(children_.size()); }
    /// The first child with the tag, when it is a `T`.
    template <class T = Node>
    T* getChildByTag(int tag) const {
        return dynamic_cast<T*>(findChild(tag));
    }

    /// Negative is behind the parent. Among equals, the one added or reordered last is in front.
    void setZOrder(int zOrder);
    int getZOrder() const { return zOrder_; }
    virtual void setTag(int tag) { tag_ = tag; }
    virtual int getTag() const { return tag_; }

    /// Anything that belongs to the node, an object included (which it keeps alive).
    void setUserData(Value data) { userData_ = std::move(data); }
    const Value& getUserData() const { return userData_; }
    void setUserObject(Object* object) { userObject_ = object; }
    template <class T = Object>
    T* getUserObject() const {
        return dynamic_cast<T*>(userObject_.get());
    }

    // The stage. Overrides call the base, which passes the event on to the children.

    bool isRunning() const { return running_; }
    virtual void onEnter();
    virtual void onEnterTransitionDidFinish();
    virtual void onExitTransitionDidStart();
    virtual void onExit();
    /// Stops the actions and timers of the whole tree.
    virtual void cleanup();

    /// Draws the children behind, the node, then the children in front.
    virtual void visit(Renderer& renderer);
    /// Draws the node's own content, in its own coordinates.
    virtual void draw(Renderer&) {}

    // Actions

    /// Starts with the next action step, never inline. Answers the action.
    Action* runAction(Action* action);
    void stopAction(const Action* action);
    void stopActionByTag(int tag);
    void stopAllActions();
    Action* getActionByTag(int tag) const;
    int getActionCount() const { return static_cast<int>(actions_.size()); }
    bool isRunningActions() const { return !actions_.empty(); }
    bool isRunningAction(const Action* action) const;

    // Timers

    /// Calls `update` every frame.
    void scheduleUpdate();
    void unscheduleUpdate();
    virtual void update(float /*seconds*/) {}
    /// `schedule(bind(this, &Header::tick), 1)`. The same member again only changes the interval.
    void schedule(TimerCallback callback, float interval = 0, int times = Scheduler::kForever);
    void scheduleOnce(TimerCallback callback, float delay = 0) { schedule(std::move(callback), delay, 1); }
    void unschedule(const TimerCallback& callback);
    /// The timers and the update.
    void unscheduleAll();

    /// Holds this node's own actions and timers until they are resumed or it next enters the stage.
    void pauseSchedulerAndActions() { paused_ = true; }
    void resumeSchedulerAndActions() { paused_ = false; }
    bool isPaused() const { return paused_; }

protected:
    /// What `visit` does between pushing and popping the node's transform.
    void visitContent(Renderer& renderer);

private:
    friend class ActionManager;

    Node* findChild(int tag) const;
    void sortChildren() const;
    void enterChild(Node& child);
    void finishTransitionOf(Node& child);
    void exitChild(Node& child);

    Point position_;
    Point anchor_;
    Size contentSize_;
    float scaleX_ = 1, scaleY_ = 1;
    float rotation_ = 0;
    float skewX_ = 0, skewY_ = 0;
    mutable Transform transform_;
    Color3 color_;
    uint8_t opacity_ = 255;
    int zOrder_ = 0;
    int tag_ = kNoTag;
    uint64_t arrival_ = 0;

    Node* parent_ = nullptr;
    mutable RefVector<Node> children_;
    std::vector<std::shared_ptr<RunningAction>> actions_;
    Value userData_;
    Ref<Object> userObject_;

    mutable bool transformStale_ = false;
    mutable bool childrenUnsorted_ = false;
    bool ignoresAnchor_ = false;
    bool visible_ = true;
    bool cascadesOpacity_ = false;
    bool cascadesColor_ = false;
    bool running_ = false;
    bool transitionFinished_ = false;
    bool leaving_ = false;
    bool paused_ = true;
    bool usesScheduler_ = false;
};

}  // namespace engine
