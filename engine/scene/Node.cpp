/*
 * Implements the scene tree: placement, inherited opacity and colour, child order, life on stage,
 * drawing, and the link to actions and timers. Setters mostly mark things stale; the matrix and
 * the child order are brought up to date when next asked for. Entering and leaving pass from
 * parent to child through `enterChild`, `finishTransitionOf` and `exitChild`, whose flags keep a
 * step from running twice when a handler changes the tree. Overrides of the stage handlers must
 * call the base, which sets those flags and reaches the children.
 */
#include "engine/scene/Node.h"

#include <algorithm>
#include <cmath>
#include <tuple>

#include "engine/actions/ActionManager.h"
#include "engine/render/Renderer.h"

namespace engine {
namespace {

constexpr int kOpaque = 255;

// Atomic, so that no two nodes share a number even if they are numbered on different threads.
uint64_t nextArrival() {
    static std::atomic<uint64_t> arrivals{0};
    return ++arrivals;
}

}  // namespace

Node::Node() = default;

// Timers were given the address of `paused_` and must go before it does. Children that others
// still hold must not point back to a dead parent.
Node::~Node() {
    stopAllActions();
    unscheduleAll();
    for (const auto& child : children_) child->parent_ = nullptr;
}

void Node::setPosition(Point position) {
    position_ = position;
    transformStale_ = true;
}

void Node::setScale(float x, float y) {
    scaleX_ = x;
    scaleY_ = y;
    transformStale_ = true;
}

void Node::setRotation(float degrees) {
    rotation_ = degrees;
    transformStale_ = true;
}

void Node::setSkew(float degreesX, float degreesY) {
    skewX_ = degreesX;
    skewY_ = degreesY;
    transformStale_ = true;
}

void Node::setAnchorPoint(Point anchor) {
    anchor_ = anchor;
    transformStale_ = true;
}

void Node::setIgnoreAnchorPointForPosition(bool ignore) {
    ignoresAnchor_ = ignore;
    transformStale_ = true;
}

void Node::setContentSize(Size size) {
    contentSize_ = size;
    transformStale_ = true;
}

Size Node::getScaledSize() const {
    const Size size = getContentSize();
    return {size.width * scaleX_, size.height * scaleY_};
}

Rect Node::getBoundingBox() const {
    return getTransformToParent().apply(Rect(Point(), getContentSize()));
}

Rect Node::getWorldBoundingBox() const {
    return getTransformToWorld().apply(Rect(Point(), getContentSize()));
}

// Tests in the node's own space, so a rotated node is hit by its true shape rather than its
// bounding box. Visibility plays no part.
bool Node::containsWorldPoint(Point point) const {
    return Rect(Point(), getContentSize()).contains(convertToNodeSpace(point));
}

const Transform& Node::getTransformToParent() const {
    // Rebuilt only after a setter has marked it stale, however many setters ran in between.
    if (!std::exchange(transformStale_, false)) return transform_;

    const float cosine = std::cos(toRadians(rotation_));
    // Negated so that positive degrees turn clockwise where y points up: 90 degrees takes the x
    // axis to (0, -1).
    const float sine = -std::sin(toRadians(rotation_));
    transform_ = {cosine * scaleX_, sine * scaleX_, -sine * scaleY_, cosine * scaleY_, 0, 0};
    if (skewX_ != 0 || skewY_ != 0) {
        transform_ = transform_ * Transform{1, std::tan(toRadians(skewY_)), std::tan(toRadians(skewX_)), 1, 0, 0};
    }
    const Point pivot = getAnchorPointInPoints();
    // The offset is still zero here, so `apply` only scales, skews and turns the pivot. With pivot
    // (50, 25), scale 2 and position (200, 100), the origin is (100, 50), which puts the pivot on
    // the position. When the anchor is ignored it is (150, 75): the node still grows about its
    // pivot, but the position means the corner it has when unscaled.
    const Point origin = position_ + ((ignoresAnchor_ ? pivot : Point()) - transform_.apply(pivot));
    transform_.tx = origin.x;
    transform_.ty = origin.y;
    return transform_;
}

Transform Node::getTransformToWorld() const {
    // The node's own transform applies first, then each parent's. Nothing is cached, so the cost
    // grows with depth.
    return parent_ ? parent_->getTransformToWorld() * getTransformToParent() : getTransformToParent();
}

Point Node::convertToWorldSpace(Point local) const {
    return getTransformToWorld().apply(local);
}

Point Node::convertToNodeSpace(Point world) const {
    return getTransformToWorld().inverse().apply(world);
}

bool Node::isVisibleInTree() const {
    return isVisible() && (!parent_ || parent_->isVisibleInTree());
}

void Node::setOpacity(int opacity) {
    opacity_ = toChannel(opacity);
}

void Node::setColor(Color3 color) {
    color_ = color;
}

int Node::getDisplayedOpacity() const {
    // Multiplied before the whole-number division: 128 under a parent shown at 128 gives 16384 /
    // 255, so 64. The chain ends at the first parent that does not cascade.
    return parent_ && parent_->cascadesOpacity_ ? opacity_ * parent_->getDisplayedOpacity() / kOpaque : opacity_;
}

Color3 Node::getDisplayedColor() const {
    if (!parent_ || !parent_->cascadesColor_) return color_;
    const Color3 tint = parent_->getDisplayedColor();
    return {color_.r * tint.r / kOpaque, color_.g * tint.g / kOpaque, color_.b * tint.b / kOpaque};
}

void Node::addChild(Node* child) {
    if (child) addChild(child, child->zOrder_, child->getTag());
}

void Node::addChild(Node* child, int zOrder) {
    if (child) addChild(child, zOrder, child->getTag());
}

void Node::addChild(Node* child, int zOrder, int tag) {
    if (!child) return;
    // The old parent's reference may be the last one, and is given up in the next line.
    const Ref<Node> alive = child;
    // Without clean-up, so actions and timers survive the move to a new parent.
    if (child->parent_) child->parent_->removeChild(child, false);
    child->parent_ = this;
    child->tag_ = tag;
    children_.push_back(child);
    // After `parent_` is set, since this also tells the new parent to sort.
    child->setZOrder(zOrder);
    enterChild(*child);
    finishTransitionOf(*child);
}

void Node::removeChild(Node* child, bool cleanup) {
    if (!child || child->parent_ != this) return;
    // Keeps the child until the autorelease pool drains, so that handlers and a drawing walk under
    // way can still use it.
    child->retain();
    child->autorelease();

    // If the child is already leaving, this call comes from its own exit handler; the exit is not
    // begun again, only the detaching is done.
    if (child->running_ && !std::exchange(child->leaving_, true)) {
        child->onExitTransitionDidStart();
        // `exitChild` guards itself with the same flag and would skip the exit if it were still
        // set.
        child->leaving_ = false;
        exitChild(*child);
    }
    if (cleanup) child->cleanup();
    // Its exit may have removed it already.
    if (child->parent_ != this) return;
    child->parent_ = nullptr;
    children_.erase(std::find(children_.begin(), children_.end(), child));
}

void Node::removeChildByTag(int tag, bool cleanup) {
    removeChild(findChild(tag), cleanup);
}

void Node::removeAllChildren(bool cleanup) {
    // Walks a copy, so children added by a handler meanwhile stay. The qualified name goes past
    // any override of `removeChild`.
    for (const auto& child : getChildren()) Node::removeChild(child, cleanup);
}

void Node::removeFromParentAndCleanup(bool cleanup) {
    if (parent_) parent_->removeChild(this, cleanup);
}

// Answers a copy whose references keep every child alive, so callers can walk it while handlers
// change the tree.
RefVector<Node> Node::getChildren() const {
    sortChildren();
    return children_;
}

Node* Node::findChild(int tag) const {
    sortChildren();
    for (const auto& child : children_) {
        if (child->getTag() == tag) return child;
    }
    return nullptr;
}

void Node::setZOrder(int zOrder) {
    zOrder_ = zOrder;
    // A fresh number even for the same order brings the node in front of its equals: A and B with
    // numbers 1 and 2 become B, A once A is set again and gets 3.
    arrival_ = nextArrival();
    if (parent_) parent_->childrenUnsorted_ = true;
}

void Node::sortChildren() const {
    if (!std::exchange(childrenUnsorted_, false)) return;
    const auto isBehind = [](const Ref<Node>& a, const Ref<Node>& b) {
        return std::tie(a->zOrder_, a->arrival_) < std::tie(b->zOrder_, b->arrival_);
    };
    // Children added in order are often sorted already. Arrival numbers differ, so the unstable
    // sort still gives one fixed result.
    if (!std::is_sorted(children_.begin(), children_.end(), isBehind)) {
        std::sort(children_.begin(), children_.end(), isBehind);
    }
}

// Any handler may add or remove any node, so each step of a walk checks that it is still due.

void Node::enterChild(Node& child) {
    // An earlier handler in the same walk may have moved this child, entered it, or taken this
    // node off stage.
    if (!running_ || child.parent_ != this || child.running_) return;
    child.onEnter();
    // A child that removes itself before it calls the base would otherwise stay on stage.
    if (!child.parent_ && child.running_) child.onExit();
}

void Node::finishTransitionOf(Node& child) {
    if (!transitionFinished_ || child.parent_ != this || !child.running_) return;
    // Marked before the call, so that a handler that leads back here does not repeat it.
    if (!std::exchange(child.transitionFinished_, true)) child.onEnterTransitionDidFinish();
}

void Node::exitChild(Node& child) {
    if (!child.running_ || std::exchange(child.leaving_, true)) return;
    child.onExit();
    // Cleared so that the node can enter and leave again later.
    child.leaving_ = false;
}

void Node::onEnter() {
    // Set before the walk, because `enterChild` refuses children of a node that is not running.
    running_ = true;
    paused_ = false;
    for (const auto& child : getChildren()) enterChild(*child);
}

void Node::onEnterTransitionDidFinish() {
    // Not simply true: a handler may have taken the node off stage before this is reached.
    transitionFinished_ = running_;
    for (const auto& child : getChildren()) finishTransitionOf(*child);
}

void Node::onExitTransitionDidStart() {
    for (const auto& child : getChildren()) {
        if (child->running_) child->onExitTransitionDidStart();
    }
}

void Node::onExit() {
    // Cleared first, so that a child added by a handler during the exit does not enter. Timers are
    // only paused; they stay scheduled until `cleanup`, so a node that returns carries on.
    running_ = false;
    transitionFinished_ = false;
    paused_ = true;
    for (const auto& child : getChildren()) {
        if (child->parent_ == this) exitChild(*child);
    }
}

void Node::cleanup() {
    stopAllActions();
    unscheduleAll();
    for (const auto& child : getChildren()) child->cleanup();
}

void Node::visit(Renderer& renderer) {
    if (!isVisible()) return;
    renderer.pushTransform(getTransformToParent());
    visitContent(renderer);
    renderer.popTransform();
}

void Node::visitContent(Renderer& renderer) {
    // Children with a negative order are drawn behind the node's own content, the rest over it:
    // with -1, 0 and 2, the node draws after the first.
    sortChildren();
    // By index, since drawing may change the list; removed nodes live until the end of the frame.
    size_t next = 0;
    while (next < children_.size() && children_[next]->zOrder_ < 0) children_[next++]->visit(renderer);
    draw(renderer);
    while (next < children_.size()) children_[next++]->visit(renderer);
}

Action* Node::runAction(Action* action) {
    if (action) actionManager().start(*this, *action);
    return action;
}

void Node::stopAction(const Action* action) {
    for (const auto& running : actions_) {
        if (running->action == action) return ActionManager::stop(*running);
    }
}

void Node::stopActionByTag(int tag) {
    stopAction(getActionByTag(tag));
}

// Relies on each stop taking its entry out of `actions_`.
void Node::stopAllActions() {
    while (!actions_.empty()) ActionManager::stop(*actions_.back());
}

Action* Node::getActionByTag(int tag) const {
    for (const auto& running : actions_) {
        if (running->action->getTag() == tag) return running->action;
    }
    return nullptr;
}

bool Node::isRunningAction(const Action* action) const {
    return std::any_of(actions_.begin(), actions_.end(),
                       [=](const auto& running) { return running->action == action; });
}

void Node::scheduleUpdate() {
    usesScheduler_ = true;
    // The scheduler gets the address of `paused_`, so `onEnter` and `onExit` need only change the
    // flag.
    scheduler().addUpdate({this, &paused_}, bind(this, &Node::update));
}

void Node::unscheduleUpdate() {
    // Builds the same binding as `scheduleUpdate`, as the scheduler finds a timer by its callback.
    unschedule(bind(this, &Node::update));
}

void Node::schedule(TimerCallback callback, float interval, int times) {
    usesScheduler_ = true;
    scheduler().addTimer({this, &paused_}, std::move(callback), interval, times);
}

void Node::unschedule(const TimerCallback& callback) {
    scheduler().unschedule(callback);
}

void Node::unscheduleAll() {
    // Nodes that never scheduled anything skip the search.
    if (std::exchange(usesScheduler_, false)) scheduler().unscheduleOwner(this);
}

}  // namespace engine
