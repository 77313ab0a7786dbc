#pragma once

#include <cstdint>
#include <vector>

#include "engine/Engine.h"

class UserModel;

/// The clock that charges the village's material spots, whatever scene is showing. The seconds themselves are the
/// player state's. Rendering thread only.
class MaterialSpotManager : public engine::Object {
public:
    /// Posted after every change of the elapsed seconds.
    static constexpr char kElapsedEvent[] = "NotificationMaterialElapsedEvent";

    static MaterialSpotManager* sharedInstance();

    /// Starts the clock for good. It follows every user information.
    void startMonitoring();
    /// An id that has no spot is ignored.
    void setMaterialElapsedTime(int spotId, int seconds);

private:
    MaterialSpotManager();

    void monitorSpots();
    void tick();
    void addBackgroundTime(const engine::Value& secondsAway);
    /// One without a maximum is full. A closed one is not, so that the timer is running when it opens.
    bool isBelowMaximum(size_t index, int seconds) const;
    static void store(std::vector<int> elapsed);

    std::vector<int> maxSeconds_;
    /// Null until the clock is started.
    UserModel* user_ = nullptr;
    bool ticking_ = false;
    int64_t lastTickMilliseconds_ = 0;
};
