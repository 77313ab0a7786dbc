#pragma once

#include <vector>

namespace engine {

enum class Key { Back, Menu };

/// Receives the device's keys. It leaves the dispatcher when it dies.
class KeyDelegate {
public:
    virtual ~KeyDelegate();
    virtual void keyBackClicked() {}
    virtual void keyMenuClicked() {}
};

/// Gives a key to every delegate in the order of registration, but not to one added or removed along the way.
class KeyDispatcher {
public:
    void addDelegate(KeyDelegate* delegate);
    void removeDelegate(const KeyDelegate* delegate);
    void dispatch(Key key);

private:
    std::vector<KeyDelegate*> delegates_;
};

KeyDispatcher& keyDispatcher();

}  // namespace engine
