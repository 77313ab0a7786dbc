#pragma once

#include <mutex>
#include <optional>
#include <utility>

#include "engine/core/Scheduler.h"

/// Remembers who waits for the one outstanding Java call of a service, and carries the answer from the Java thread to
/// the rendering thread. `Caller` holds the retained callbacks.
template <class Caller>
class PendingCall {
public:
    /// A caller that is still waiting is dropped, and hears nothing.
    void begin(Caller caller) { exchange(std::move(caller)); }

    bool isPending() const {
        const std::lock_guard lock(mutex_);
        return caller_.has_value();
    }

    /// Ends the call and has `deliver(caller)` run on the rendering thread; does nothing when no call is pending.
    /// The caller is out of here by then, so that it may begin the next call.
    template <class Deliver>
    void answer(Deliver deliver, float delay = 0) {
        std::optional<Caller> caller = exchange(std::nullopt);
        if (!caller) return;
        engine::scheduler().handOff([caller = std::move(*caller), deliver = std::move(deliver)] { deliver(caller); },
                                    delay);
    }

    /// The same, calling one of the caller's callbacks with copies of `payload`.
    template <class Outcome, class... Payload>
    void report(Outcome Caller::*outcome, Payload... payload) {
        answer([outcome, ... payload = std::move(payload)](const Caller& caller) { (caller.*outcome)(payload...); });
    }

private:
    std::optional<Caller> exchange(std::optional<Caller> next) {
        const std::lock_guard lock(mutex_);
        return std::exchange(caller_, std::move(next));
    }

    mutable std::mutex mutex_;
    std::optional<Caller> caller_;
};

/// The one `PendingCall` of a service. It is never destroyed, so no waiting screen is released after the engine.
template <class Caller, class Service = Caller>
PendingCall<Caller>& pendingCall() {
    static auto* const call = new PendingCall<Caller>;
    return *call;
}
