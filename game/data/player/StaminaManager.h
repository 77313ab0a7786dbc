#pragma once

#include <cstdint>

#include "engine/Engine.h"

/// Recovers the player's stamina between server replies: a tick each second while it is below the maximum, and a
/// catch-up for the time spent in the background. Rendering thread only.
class StaminaManager : public engine::Object {
public:
    static StaminaManager* sharedInstance();

    /// Starts the clock for good; later calls change nothing.
    void startMonitoring();

private:
    StaminaManager();

    void monitorStamina();
    void startTimer();
    void stopTimer();
    void countDownTimer();
    void foregroundApps(const engine::Value& secondsAway);

    bool running_ = false;
    int64_t lastTickMilliseconds_ = 0;
};
