#pragma once

#include "engine/core/Geometry.h"

/// The screen's shape and orientation.
class DeviceScreenUtil {
public:
    /// True when the 1136-point design is in use.
    static bool isLongScreen();
    /// True when the long side is more than 1.6 times the short one; 16:10 is not long.
    static bool isLong(engine::Size size);
    /// Locks the current orientation, or frees it.
    static void setScreenOrientationFixed(bool fixed);
};

namespace SleepSupport {

/// Keeps the screen on.
class SleepWrapper {
public:
    static void setSleepDisabled(bool disabled);
    static bool getSleepDisabled();
};

}  // namespace SleepSupport
