/*
 * Counts the living marks of all threads in one shared record, guarded by its mutex, and wakes the
 * waiting threads when the count falls to 0.
 */
#include "engine/core/BackgroundWork.h"

#include <chrono>
#include <condition_variable>
#include <mutex>

#include "engine/core/Immortal.h"

namespace engine {
namespace {

struct Pending {
    std::mutex mutex;
    std::condition_variable finished;
    int count = 0;
};

}  // namespace

BackgroundWork::BackgroundWork() {
    auto& pending = immortal<Pending>();
    const std::lock_guard lock(pending.mutex);
    ++pending.count;
}

BackgroundWork::~BackgroundWork() {
    auto& pending = immortal<Pending>();
    const std::lock_guard lock(pending.mutex);
    if (--pending.count == 0) pending.finished.notify_all();
}

bool BackgroundWork::isIdle() {
    // With no time to wait, the count is still checked once under the lock.
    return waitUntilIdle(0);
}

bool BackgroundWork::waitUntilIdle(double timeout) {
    auto& pending = immortal<Pending>();
    std::unique_lock lock(pending.mutex);
    // The count is tested again after a wake-up, as new work may have been marked since the
    // notice.
    return pending.finished.wait_for(lock, std::chrono::duration<double>(timeout), [&] { return pending.count == 0; });
}

}  // namespace engine
