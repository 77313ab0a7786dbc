#pragma once

/// Brings the life-cycle events that the Java side raises on its own threads to the rendering thread.
class FunctionWrapper {
public:
    /// Reports that come before the first one was delivered count as one.
    static void notifyApplicationDidBecomeActive();
    static void resumeBackgroundMusic();
    static void notifyPowerKeyLongPress();

private:
    static void notifyApplicationDidBecomeActiveInMainThread();
};
