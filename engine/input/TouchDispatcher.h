#pragma once

#include <memory>
#include <vector>

#include "engine/core/Geometry.h"

namespace engine {

/// One finger, in world coordinates.
struct Touch {
    int id = 0;
    Point location;
    Point previousLocation;
    Point startLocation;

    Point delta() const { return location - previousLocation; }
};
using Touches = std::vector<Touch>;

enum class TouchPhase { Began, Moved, Ended, Cancelled };

/// Receives touches. It leaves the dispatcher when it dies, and one that is an `Object` lives through each call.
class TouchDelegate {
public:
    virtual ~TouchDelegate();

    /// True claims the touch: only then do its moves and its end follow.
    virtual bool onTouchBegan(const Touch&) { return false; }
    virtual void onTouchMoved(const Touch&) {}
    virtual void onTouchEnded(const Touch&) {}
    virtual void onTouchCancelled(const Touch&) {}

    virtual void onTouchesBegan(const Touches&) {}
    virtual void onTouchesMoved(const Touches&) {}
    virtual void onTouchesEnded(const Touches&) {}
    virtual void onTouchesCancelled(const Touches&) {}
};

/// Offers each touch to the single-touch handlers, lowest priority first and the latest first among equals, and what
/// none of them swallows to the multi-touch handlers. A handler added during a dispatch waits for the next one; a
/// handler removed during it is not called again.
class TouchDispatcher {
public:
    /// Adding a delegate that is already there changes nothing.
    void addTargetedDelegate(TouchDelegate* delegate, int priority, bool swallows);
    void addStandardDelegate(TouchDelegate* delegate, int priority);
    void removeDelegate(const TouchDelegate* delegate);
    /// The delegate keeps the touches that it has claimed.
    void setPriority(const TouchDelegate* delegate, int priority);
    bool hasDelegate(const TouchDelegate* delegate) const;

    /// The single-touch handlers that swallow what they claim, in the order in which a touch is offered to them.
    std::vector<const TouchDelegate*> swallowingDelegates() const;

    /// Whether any single-touch handler holds the touch of that id.
    bool isClaimed(int touchId) const;
    /// Cancels the touch for every single-touch handler but this one.
    void takeOver(const TouchDelegate* delegate, const Touch& touch);

    void setDispatchEvents(bool enabled) { enabled_ = enabled; }
    bool isDispatchEvents() const { return enabled_; }

    void dispatch(TouchPhase phase, Touches touches);

private:
    struct Handler;
    using Handlers = std::vector<std::shared_ptr<Handler>>;
    static void insert(Handlers& handlers, std::shared_ptr<Handler> handler);

    Handlers targeted_;
    Handlers standard_;
    bool enabled_ = true;
};

TouchDispatcher& touchDispatcher();

}  // namespace engine
