/*
 * Judges the screen's shape from the window size, and passes the orientation lock and the sleep
 * setting to Java.
 */
#include "game/app/platform/DeviceScreenUtil.h"

#include <algorithm>

#include "engine/scene/Director.h"
#include "game/app/bridge/JavaClass.h"

bool DeviceScreenUtil::isLongScreen() {
    return isLong(engine::winSize());
}

bool DeviceScreenUtil::isLong(engine::Size size) {
    constexpr float kLongestOrdinaryRatio = 1.6f;
    // Long side over short side, so turning the device changes nothing: 640 by 1136 gives 1.775
    // and is long, 960 by 640 gives 1.5 and is not.
    return std::max(size.width, size.height) / std::min(size.width, size.height) > kLongestOrdinaryRatio;
}

void DeviceScreenUtil::setScreenOrientationFixed(bool fixed) {
    java::activity.call("setScreenOrientationFixed", {fixed});
}

void SleepSupport::SleepWrapper::setSleepDisabled(bool disabled) {
    java::activity.call("setSleepDisabled", {disabled});
}
