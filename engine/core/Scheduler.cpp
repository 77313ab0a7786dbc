/*
 * Runs callbacks from a tick: first the updates, then the timers whose interval has passed.
 * Scheduling appends to these two lists and cancelling only marks entries, so both may happen
 * inside a callback; a sweep at the end of the tick drops what is finished. Hand-offs wait in a
 * list of their own under a mutex until the next tick moves them among the timers. The other lists
 * have no lock and belong to the ticking thread.
 */
#include "engine/core/Scheduler.h"

#include <algorithm>
#include <mutex>
#include <vector>

#include "engine/core/Clock.h"
#include "engine/core/Immortal.h"

namespace engine {

struct Scheduler::Entry {
    Owner owner;
    TimerCallback callback;
    float interval = 0;
    int timesLeft = kForever;
    bool isHandOff = false;
    bool counting = false;
    bool cancelled = false;
    double elapsed = 0;

    // The flag is read through the owner's pointer, so a node's entries must be cancelled before
    // it goes; testing `cancelled` first then keeps the pointer untouched.
    bool isActive() const { return !cancelled && !(owner.paused && *owner.paused); }

    void fire(float seconds) const {
        // Holds the node through the call, in case the callback drops the last other reference to
        // it.
        const Ref<const Object> alive = owner.object;
        callback(seconds);
    }

    // The first call only starts the count. With interval 1 and ticks of 0.6, the second tick
    // reaches 0.6 and the third 1.2, which fires with 1.2; the count then restarts at 0, without
    // the 0.2 left over.
    void count(float seconds) {
        if (!std::exchange(counting, true)) return;
        elapsed += seconds;
        if (elapsed + Clock::kTolerance < interval) return;
        // Cancelled before the call, so that the callback can schedule itself again.
        if (timesLeft != kForever && --timesLeft <= 0) cancelled = true;
        fire(static_cast<float>(std::exchange(elapsed, 0)));
    }
};

/// Entries are only marked when they are cancelled, and leave their list at the end of a tick.
struct Scheduler::State {
    using Entries = std::vector<std::unique_ptr<Entry>>;

    // Cancelled entries are passed over, so that a callback unscheduled and scheduled again within
    // one tick gets a new entry. Hand-offs are passed over, so that a timer with the same callback
    // does not merge with one.
    static Entry* find(const Entries& entries, const TimerCallback& callback) {
        for (const auto& entry : entries) {
            if (!entry->cancelled && !entry->isHandOff && entry->callback == callback) return entry.get();
        }
        return nullptr;
    }

    /// A node's entries end with the node; any other target is kept alive.
    static std::unique_ptr<Entry> makeEntry(Owner owner, const TimerCallback& callback) {
        return std::make_unique<Entry>(Entry{owner, owner.object ? callback : callback.retained()});
    }

    template <class Predicate>
    void cancel(Predicate matches) {
        for (const Entries* entries : {&updates, &timers}) {
            for (const auto& entry : *entries) entry->cancelled = entry->cancelled || matches(*entry);
        }
    }

    static void sweep(Entries& entries) {
        // Releasing a target may schedule or cancel, so it waits until the list is whole again.
        Entries finished;
        for (auto& entry : entries) {
            if (entry->cancelled || entry->callback.expired()) finished.push_back(std::move(entry));
        }
        // Moving left null pointers behind; erasing them keeps the order of the rest. `finished`
        // releases its entries only after this.
        std::erase(entries, nullptr);
    }

    Entries updates;
    Entries timers;
    std::mutex handOffMutex;
    Entries handOffs;
};

Scheduler::Scheduler() : state_(std::make_unique<State>()) {}

Scheduler::~Scheduler() = default;

void Scheduler::schedule(TimerCallback callback, float interval, int times) {
    addTimer({}, std::move(callback), interval, times);
}

void Scheduler::scheduleUpdate(TimerCallback callback) {
    addUpdate({}, std::move(callback));
}

void Scheduler::addTimer(Owner owner, TimerCallback callback, float interval, int times) {
    Entry* timer = State::find(state_->timers, callback);
    if (!timer) {
        timer = state_->timers.emplace_back(State::makeEntry(owner, callback)).get();
        timer->timesLeft = times;
    }
    // A timer that was already there keeps its elapsed time and its remaining count: a repeating
    // one scheduled again with `times` 1 goes on repeating.
    timer->interval = interval;
}

void Scheduler::addUpdate(Owner owner, TimerCallback callback) {
    if (!State::find(state_->updates, callback)) state_->updates.push_back(State::makeEntry(owner, callback));
}

void Scheduler::unschedule(const TimerCallback& callback) {
    state_->cancel([&](const Entry& entry) { return entry.callback == callback; });
}

void Scheduler::unscheduleTarget(const void* target) {
    state_->cancel([=](const Entry& entry) { return entry.callback.targetAddress() == target; });
}

// The owner must not be null: entries scheduled without a node have a null owner and would all
// match.
void Scheduler::unscheduleOwner(const Object* owner) {
    state_->cancel([=](const Entry& entry) { return entry.owner.object == owner; });
}

bool Scheduler::isScheduled(const TimerCallback& callback) const {
    return State::find(state_->timers, callback) || State::find(state_->updates, callback);
}

void Scheduler::handOff(TimerCallback callback, float delay) {
    auto entry = State::makeEntry({}, callback);
    entry->interval = delay;
    entry->timesLeft = 1;
    entry->isHandOff = true;
    // What the callback owns must die on the rendering thread, so this thread lets go of it first.
    callback = nullptr;
    const std::lock_guard lock(state_->handOffMutex);
    state_->handOffs.push_back(std::move(entry));
}

// A hand-off waits first in the queue and then among the timers. It is marked cancelled just
// before it fires, so it no longer counts during its own callback.
bool Scheduler::hasHandOffs() const {
    const auto isWaiting = [](const auto& timer) { return timer->isHandOff && !timer->cancelled; };
    const std::lock_guard lock(state_->handOffMutex);
    return !state_->handOffs.empty() || std::any_of(state_->timers.begin(), state_->timers.end(), isWaiting);
}

void Scheduler::tick(float seconds) {
    auto& [updates, timers, handOffMutex, handOffs] = *state_;
    {
        // The lock ends with this block, before any callback runs, so that a callback can hand off
        // without blocking on it.
        const std::lock_guard lock(handOffMutex);
        std::move(handOffs.begin(), handOffs.end(), std::back_inserter(timers));
        handOffs.clear();
    }

    // What is scheduled during this tick waits for the next.
    const size_t updateCount = updates.size();
    const size_t timerCount = timers.size();
    // Indices, because a callback may append and move the vector's storage. A callback must not
    // call tick: the inner sweep could shrink the lists below the counts taken above.
    for (size_t i = 0; i < updateCount; ++i) {
        if (updates[i]->isActive()) updates[i]->fire(seconds);
    }
    for (size_t i = 0; i < timerCount; ++i) {
        if (timers[i]->isActive()) timers[i]->count(seconds);
    }
    State::sweep(updates);
    State::sweep(timers);
}

Scheduler& scheduler() {
    return immortal<Scheduler>();
}

}  // namespace engine
