#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Callback.h"
#include "engine/core/Value.h"

namespace engine {

/// Named messages between objects that do not know each other, delivered at once and in the order of registration.
/// An observer that is an `Object` drops out when it dies. Rendering thread only.
class NotificationCenter {
public:
    using Handler = Callback<void(const Value&)>;

    /// A target observes a name once; a second registration is ignored.
    void addObserver(std::string_view name, Handler handler);
    template <class T>
    void removeObserver(const T* target, std::string_view name) {
        remove(addressOf(target), &name);
    }
    template <class T>
    void removeAllObservers(const T* target) {
        remove(addressOf(target), nullptr);
    }

    /// Observers added during the delivery miss it, and so do those removed before their turn.
    void post(std::string_view name, const Value& payload = {});

private:
    struct Observer;
    void remove(const void* target, const std::string_view* name);

    std::vector<std::shared_ptr<Observer>> observers_;
};

NotificationCenter& notifications();

}  // namespace engine
