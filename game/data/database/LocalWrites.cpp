#include "game/data/database/LocalWrites.h"

#include <atomic>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <system_error>
#include <thread>

#include "engine/core/BackgroundWork.h"
#include "engine/core/Immortal.h"
#include "engine/core/Object.h"
#include "engine/core/Scheduler.h"

namespace localWrites {
namespace {

/// True on the thread that commits the steps, whose own statements must not wait for them.
thread_local bool onWriter = false;

struct Step {
    std::function<bool()> writes;
    std::function<void(bool)> then;
};

/// The queued steps, run one after another by one thread at a time, which ends when none are left.
class Writer {
public:
    void add(Step step) {
        std::unique_lock lock(mutex_);
        steps_.push_back(std::move(step));
        queued_ = true;
        if (std::exchange(draining_, true)) return;
        try {
            std::thread([this, marked = engine::BackgroundWork()] { drain(); }).detach();
        } catch (const std::system_error&) {
            // Without a thread the caller waits, as it would for a commit of its own.
            lock.unlock();
            drain();
        }
    }

    void await() {
        if (onWriter || !queued_) return;
        std::unique_lock lock(mutex_);
        drained_.wait(lock, [this] { return steps_.empty(); });
    }

private:
    void drain() {
        const bool wasWriter = std::exchange(onWriter, true);
        std::unique_lock lock(mutex_);
        while (!steps_.empty()) runFront(lock);
        draining_ = false;
        queued_ = false;
        onWriter = wasWriter;
        drained_.notify_all();
    }

    /// Runs the oldest step without holding the lock, and only then takes it off, so that waiters wait for its commit.
    void runFront(std::unique_lock<std::mutex>& lock) {
        Step& step = steps_.front();
        lock.unlock();
        bool written = false;
        {
            const engine::AutoreleasePool pool;
            written = step.writes();
        }
        if (step.then) engine::scheduler().handOff([then = std::move(step.then), written] { then(written); });
        lock.lock();
        steps_.pop_front();
    }

    std::mutex mutex_;
    std::condition_variable drained_;
    std::deque<Step> steps_;
    bool draining_ = false;
    /// Whether a step may be waiting, read without the lock so that a statement pays nothing while none is.
    std::atomic<bool> queued_ = false;
};

Writer& writer() {
    return engine::immortal<Writer>();
}

}  // namespace

void queue(std::function<bool()> step, std::function<void(bool stored)> then) {
    writer().add({std::move(step), std::move(then)});
}

void awaitQueued() {
    writer().await();
}

}  // namespace localWrites
