#pragma once

#include <memory>

#include "engine/core/Callback.h"

namespace engine {

/// Receives the seconds since its last call.
using TimerCallback = Callback<void(float)>;

/// Per-frame updates and timers. Nodes use it through their own `schedule` members, which pause with the node.
/// Any other target uses it directly, is kept alive while it is scheduled, and outlives scenes.
///
/// A timer starts counting on its first tick, so one of interval 0 first fires on the second.
class Scheduler {
public:
    static constexpr int kForever = -1;

    Scheduler();
    ~Scheduler();

    /// Fires `times` times. The same target and member again only changes the interval.
    void schedule(TimerCallback callback, float interval = 0, int times = kForever);
    void scheduleOnce(TimerCallback callback, float delay = 0) { schedule(std::move(callback), delay, 1); }
    /// Every frame from the next tick on, before the timers, in the order of scheduling.
    void scheduleUpdate(TimerCallback callback);
    void unschedule(const TimerCallback& callback);
    template <class T>
    void unscheduleAll(const T* target) {
        unscheduleTarget(addressOf(target));
    }
    bool isScheduled(const TimerCallback& callback) const;

    /// The only member for other threads: the next tick turns the callback into a one-shot timer. Every hand-off is
    /// delivered, in order, and keeps its target alive until then.
    void handOff(TimerCallback callback, float delay = 0);
    /// True while a hand-off has not been delivered.
    bool hasHandOffs() const;

    void tick(float seconds);

private:
    friend class Node;
    struct Entry;
    struct State;

    /// The node that an entry belongs to, if any, and whether it has to wait.
    struct Owner {
        const Object* object = nullptr;
        const bool* paused = nullptr;
    };

    void addTimer(Owner owner, TimerCallback callback, float interval, int times);
    void addUpdate(Owner owner, TimerCallback callback);
    void unscheduleTarget(const void* target);
    void unscheduleOwner(const Object* owner);

    std::unique_ptr<State> state_;
};

Scheduler& scheduler();

}  // namespace engine
