#pragma once

namespace engine {

/// The one `T` of the process. It is never destroyed, so that late destructors and detached threads can still use it.
template <class T>
T& immortal() {
    static T* const instance = new T();
    return *instance;
}

}  // namespace engine
