/*
 * Passes a key to the registered delegates from a copy of the list, so that a delegate may add or
 * remove others, or itself, from inside a call.
 */
#include "engine/input/KeyDispatcher.h"

#include <algorithm>

#include "engine/core/Immortal.h"
#include "engine/core/Object.h"

namespace engine {

KeyDelegate::~KeyDelegate() {
    keyDispatcher().removeDelegate(this);
}

void KeyDispatcher::addDelegate(KeyDelegate* delegate) {
    if (delegate && !std::count(delegates_.begin(), delegates_.end(), delegate)) delegates_.push_back(delegate);
}

void KeyDispatcher::removeDelegate(const KeyDelegate* delegate) {
    std::erase(delegates_, delegate);
}

void KeyDispatcher::dispatch(Key key) {
    const std::vector<KeyDelegate*> receivers = delegates_;
    // Holds the receivers that are `Object`s until the loop ends, so that one released by a
    // callback is not destroyed while its own method runs.
    RefVector<Object> alive;
    for (KeyDelegate* receiver : receivers) alive.push_back(dynamic_cast<Object*>(receiver));

    for (KeyDelegate* receiver : receivers) {
        if (!std::count(delegates_.begin(), delegates_.end(), receiver)) continue;
        if (key == Key::Back) {
            receiver->keyBackClicked();
        } else {
            receiver->keyMenuClicked();
        }
    }
}

KeyDispatcher& keyDispatcher() {
    return immortal<KeyDispatcher>();
}

}  // namespace engine
