#pragma once

#include <chrono>
#include <future>
#include <memory>
#include <system_error>
#include <thread>

namespace engine {

/// Marks, for as long as it lives, a piece of work that another thread has still to finish. Make it where the work is
/// queued and let it go once the result has been handed off. A platform that steps time waits for these between frames.
class BackgroundWork {
public:
    BackgroundWork();
    BackgroundWork(const BackgroundWork&) : BackgroundWork() {}
    BackgroundWork& operator=(const BackgroundWork&) { return *this; }
    ~BackgroundWork();

    static bool isIdle();
    /// False when work remains after that many seconds of real time.
    static bool waitUntilIdle(double timeout);
};

/// Runs `work` on a thread of its own, marked as background work, and answers its result, for a caller that looks at it
/// once a frame. When no thread can be started it runs at once. `work` must own all that it uses.
template <class Work>
auto inBackground(Work work) -> std::future<decltype(work())> {
    auto task = std::make_shared<std::packaged_task<decltype(work())()>>(std::move(work));
    auto result = task->get_future();
    try {
        std::thread([task, marked = BackgroundWork()] { (*task)(); }).detach();
    } catch (const std::system_error&) {
        (*task)();
    }
    return result;
}

/// Whether a result of `inBackground` has come.
template <class T>
bool isReady(const std::future<T>& result) {
    return result.valid() && result.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

}  // namespace engine
