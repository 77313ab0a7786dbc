/*
 * Runs tasks one at a time on a worker thread, with startPosted releasing them by raising a count
 * over the front of the queue rather than by moving them.
 */
#include "host/jvm/JavaThread.h"

namespace host {

JavaThread::JavaThread() : thread_(&JavaThread::work, this) {}

void JavaThread::stop() {
    {
        const std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    changed_.notify_all();
    if (thread_.joinable()) thread_.join();
}

void JavaThread::post(std::function<void()> task) {
    const std::lock_guard lock(mutex_);
    tasks_.push_back(std::move(task));
}

void JavaThread::startPosted() {
    const std::lock_guard lock(mutex_);
    started_ = tasks_.size();
    if (started_ > 0) changed_.notify_all();
}

void JavaThread::waitUntilIdle() {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [this] { return started_ == 0; });
}

void JavaThread::work() {
    std::unique_lock lock(mutex_);
    while (true) {
        changed_.wait(lock, [this] { return stopping_ || started_ > 0; });
        if (stopping_) return;
        const auto task = std::move(tasks_.front());
        lock.unlock();
        task();
        lock.lock();
        // Popped only now, so that the running task still counts in tasks_.size(); otherwise a
        // startPosted during it would set started_ one too low.
        tasks_.pop_front();
        --started_;
        changed_.notify_all();
    }
}

}  // namespace host
