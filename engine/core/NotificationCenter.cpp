/*
 * Keeps one list of observers and delivers each message synchronously to those registered under
 * its name. Observers are held by shared pointers, so post can work on a snapshot while handlers
 * add, remove or post again, and the removed flag carries a removal into deliveries already under
 * way.
 */
#include "engine/core/NotificationCenter.h"

#include "engine/core/Immortal.h"

namespace engine {

struct NotificationCenter::Observer {
    std::string name;
    Handler handler;
    bool removed = false;
};

void NotificationCenter::addObserver(std::string_view name, Handler handler) {
    // Dead observers are swept out only here, before the new target is compared with those that
    // remain.
    std::erase_if(observers_, [](const auto& observer) { return observer->handler.expired(); });
    const void* target = handler.targetAddress();
    for (const auto& observer : observers_) {
        // A handler without a target address is never taken for a duplicate.
        if (target && observer->handler.targetAddress() == target && observer->name == name) return;
    }
    observers_.push_back(std::make_shared<Observer>(Observer{std::string(name), std::move(handler)}));
}

void NotificationCenter::remove(const void* target, const std::string_view* name) {
    // A handler may own objects whose destructors come back here, so it goes only when the list is whole again.
    std::vector<std::shared_ptr<Observer>> leaving;
    for (const auto& observer : observers_) {
        if (observer->handler.targetAddress() != target || (name && observer->name != *name)) continue;
        // A running post may still hold this observer in its snapshot, and the flag makes it skip
        // the call.
        observer->removed = true;
        leaving.push_back(observer);
    }
    std::erase_if(observers_, [](const auto& observer) { return observer->removed; });
}

void NotificationCenter::post(std::string_view name, const Value& payload) {
    std::vector<std::shared_ptr<Observer>> receivers;
    for (const auto& observer : observers_) {
        if (observer->name == name) receivers.push_back(observer);
    }
    for (const auto& receiver : receivers) {
        if (!receiver->removed) receiver->handler(payload);
    }
}

NotificationCenter& notifications() {
    return immortal<NotificationCenter>();
}

}  // namespace engine
