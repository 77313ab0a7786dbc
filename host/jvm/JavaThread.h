#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

namespace host {

/// The thread on which the Java side does slow work and calls back into the library. Tasks run in order and start
/// only between frames, so an answer never races the frame that asked for it.
class JavaThread {
public:
    JavaThread();
    ~JavaThread() { stop(); }

    void post(std::function<void()> task);
    /// Lets every task posted so far run.
    void startPosted();
    /// Blocks until the started tasks are done.
    void waitUntilIdle();
    /// Finishes the running task and drops the others.
    void stop();

private:
    void work();

    std::mutex mutex_;
    std::condition_variable changed_;
    std::deque<std::function<void()>> tasks_;
    /// How many of the first tasks may run, the running one included.
    std::size_t started_ = 0;
    bool stopping_ = false;
    std::thread thread_;
};

}  // namespace host
