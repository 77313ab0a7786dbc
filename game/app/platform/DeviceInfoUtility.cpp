/*
 * Asks the Java activity for facts about the app and the device, with a fresh call each time and
 * nothing cached. Each number has its own fallback.
 */
#include "game/app/platform/DeviceInfoUtility.h"

#include "game/app/bridge/JavaClass.h"

std::string AppVersion::getAppVersion() {
    return java::activity.getText("getAppVersionName");
}

std::string AppVersion::getBuildVersion() {
    return java::activity.getText("getAppVersionCode");
}

std::string DeviceInfoUtility::getDeviceInfo() {
    return java::activity.getText("getDeviceInfo");
}

std::string DeviceInfoUtility::getCountryCode() {
    return java::activity.getText("getCountryCode");
}

std::string DeviceInfoUtility::getLanguageCode() {
    return java::activity.getText("getLanguageCode");
}

int64_t DeviceInfoUtility::getDeviceFreeSpace() {
    // No real size is negative, so -1 stays distinct from a full storage with 0 bytes. Test for it
    // before comparing sizes.
    return java::activity.get<int64_t>("getDeviceFreeSpace").value_or(-1);
}

int DeviceInfoUtility::getTimeDifference() {
    // Here a failed call looks the same as an offset of zero.
    return java::activity.get<int>("getTimeDifference").value_or(0);
}

float DeviceSupport::DeviceWrapper::getOSVersion() {
    return static_cast<float>(java::activity.get<int>("getOsVersion").value_or(-1));
}

std::string OpenUDIDSupport::OpenUDIDWrapper::getUDID() {
    return java::activity.getText("getUDID");
}
