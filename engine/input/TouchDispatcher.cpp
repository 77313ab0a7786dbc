/*
 * Keeps two lists of handlers sorted by priority. `dispatch` runs each touch through the targeted
 * list first and hands what is left to the standard list as one batch. It walks copies of both
 * lists, so delegates may come and go during a call; the copies share the handlers, so one that is
 * removed goes silent there too. A targeted handler remembers the touch ids it has claimed, and
 * later phases of a touch reach only the handlers that hold its id.
 */
#include "engine/input/TouchDispatcher.h"

#include <algorithm>

#include "engine/core/Immortal.h"
#include "engine/core/Object.h"

namespace engine {

struct TouchDispatcher::Handler {
    /// Null once it has been removed.
    TouchDelegate* delegate = nullptr;
    int priority = 0;
    bool swallows = false;
    std::vector<int> claimed;

    bool holds(int touchId) const { return std::find(claimed.begin(), claimed.end(), touchId) != claimed.end(); }

    /// Answers whether the touch is this handler's.
    bool offer(TouchPhase phase, const Touch& touch) {
        if (!delegate) return false;
        // Only Began may reach a handler that does not hold the id.
        if (!holds(touch.id) && phase != TouchPhase::Began) return false;
        // Ended and Cancelled give up the claim before the delegate is called, so `isClaimed` no
        // longer counts this handler inside the call. A Began for an id still held drops the old
        // claim as well, so that the id is not listed twice.
        if (phase != TouchPhase::Moved) std::erase(claimed, touch.id);

        const Ref<Object> alive = dynamic_cast<Object*>(delegate);
        switch (phase) {
            case TouchPhase::Began:
                if (!delegate->onTouchBegan(touch)) return false;
                claimed.push_back(touch.id);
                break;
            case TouchPhase::Moved: delegate->onTouchMoved(touch); break;
            case TouchPhase::Ended: delegate->onTouchEnded(touch); break;
            case TouchPhase::Cancelled: delegate->onTouchCancelled(touch); break;
        }
        return true;
    }

    void deliver(TouchPhase phase, const Touches& touches) const {
        if (!delegate) return;
        const Ref<Object> alive = dynamic_cast<Object*>(delegate);
        switch (phase) {
            case TouchPhase::Began: return delegate->onTouchesBegan(touches);
            case TouchPhase::Moved: return delegate->onTouchesMoved(touches);
            case TouchPhase::Ended: return delegate->onTouchesEnded(touches);
            case TouchPhase::Cancelled: return delegate->onTouchesCancelled(touches);
        }
    }
};

namespace {

template <class Handlers>
auto findHandler(Handlers& handlers, const TouchDelegate* delegate) {
    return std::find_if(handlers.begin(), handlers.end(), [=](const auto& each) { return each->delegate == delegate; });
}

template <class Handlers>
typename Handlers::value_type takeHandler(Handlers& handlers, const TouchDelegate* delegate) {
    const auto found = findHandler(handlers, delegate);
    if (found == handlers.end()) return nullptr;
    // Moved out before the erase, so that the handler outlives its place in the list with its
    // claims intact.
    auto handler = std::move(*found);
    handlers.erase(found);
    return handler;
}

}  // namespace

TouchDelegate::~TouchDelegate() {
    touchDispatcher().removeDelegate(this);
}

void TouchDispatcher::insert(Handlers& handlers, std::shared_ptr<Handler> handler) {
    if (!handler->delegate || findHandler(handlers, handler->delegate) != handlers.end()) return;
    // The new handler goes before the first one of equal or higher priority. Into priorities 1, 5,
    // 5, 9 a new 5 is inserted at index 1, ahead of both older ones.
    const auto comesLater = [&](const auto& other) { return other->priority >= handler->priority; };
    handlers.insert(std::find_if(handlers.begin(), handlers.end(), comesLater), handler);
}

void TouchDispatcher::addTargetedDelegate(TouchDelegate* delegate, int priority, bool swallows) {
    insert(targeted_, std::make_shared<Handler>(Handler{delegate, priority, swallows}));
}

void TouchDispatcher::addStandardDelegate(TouchDelegate* delegate, int priority) {
    insert(standard_, std::make_shared<Handler>(Handler{delegate, priority}));
}

void TouchDispatcher::removeDelegate(const TouchDelegate* delegate) {
    for (Handlers* handlers : {&targeted_, &standard_}) {
        // A dispatch under way may still have this handler in its copy; without a delegate,
        // `offer` and `deliver` return at once.
        if (const auto handler = takeHandler(*handlers, delegate)) handler->delegate = nullptr;
    }
}

void TouchDispatcher::setPriority(const TouchDelegate* delegate, int priority) {
    for (Handlers* handlers : {&targeted_, &standard_}) {
        if (const auto handler = takeHandler(*handlers, delegate)) {
            // The handler must leave the list and be inserted again to keep the order sorted. This
            // puts it ahead of its equals even when the number has not changed.
            handler->priority = priority;
            insert(*handlers, handler);
        }
    }
}

bool TouchDispatcher::hasDelegate(const TouchDelegate* delegate) const {
    return findHandler(targeted_, delegate) != targeted_.end() || findHandler(standard_, delegate) != standard_.end();
}

std::vector<const TouchDelegate*> TouchDispatcher::swallowingDelegates() const {
    std::vector<const TouchDelegate*> delegates;
    for (const auto& handler : targeted_) {
        if (handler->delegate && handler->swallows) delegates.push_back(handler->delegate);
    }
    return delegates;
}

bool TouchDispatcher::isClaimed(int touchId) const {
    return std::any_of(targeted_.begin(), targeted_.end(), [=](const auto& each) { return each->holds(touchId); });
}

void TouchDispatcher::takeOver(const TouchDelegate* delegate, const Touch& touch) {
    // Walks a copy, since a cancelled delegate may change the list. `offer` passes over the
    // handlers that do not hold the touch.
    for (const auto& handler : Handlers(targeted_)) {
        if (handler->delegate != delegate) handler->offer(TouchPhase::Cancelled, touch);
    }
}

void TouchDispatcher::dispatch(TouchPhase phase, Touches touches) {
    if (!enabled_) return;
    const Handlers targeted = targeted_;
    const Handlers standard = standard_;

    Touches unswallowed;
    for (const Touch& touch : touches) {
        const auto swallows = [&](const auto& handler) { return handler->offer(phase, touch) && handler->swallows; };
        // The search stops at the first handler that takes the touch and swallows, so those behind
        // it do not see this phase. One that takes it without swallowing lets it go on to the rest
        // and to the standard handlers.
        if (std::none_of(targeted.begin(), targeted.end(), swallows)) unswallowed.push_back(touch);
    }
    // Standard delegates are not called with an empty batch.
    if (unswallowed.empty()) return;
    for (const auto& handler : standard) handler->deliver(phase, unswallowed);
}

TouchDispatcher& touchDispatcher() {
    return immortal<TouchDispatcher>();
}

}  // namespace engine
