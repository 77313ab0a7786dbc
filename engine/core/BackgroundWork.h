#pragma once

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

}  // namespace engine
