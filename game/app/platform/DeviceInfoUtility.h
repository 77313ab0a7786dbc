#pragma once

#include <cstdint>
#include <string>

// What the Java side knows of the app and the device. A text that it cannot tell is empty.

/// The version of the installed app.
class AppVersion {
public:
    static std::string getAppVersion();
    static std::string getBuildVersion();
};

/// The device's model, region and storage.
class DeviceInfoUtility {
public:
    /// The model.
    static std::string getDeviceInfo();
    static std::string getCountryCode();
    static std::string getLanguageCode();
    /// In bytes; -1 when unknown.
    static int64_t getDeviceFreeSpace();
    /// The offset of the time zone.
    static int getTimeDifference();
};

namespace DeviceSupport {

/// The operating system.
class DeviceWrapper {
public:
    /// The API level; -1 when unknown.
    static float getOSVersion();
};

}  // namespace DeviceSupport

namespace OpenUDIDSupport {

/// The identifier of this device.
class OpenUDIDWrapper {
public:
    static std::string getUDID();
};

}  // namespace OpenUDIDSupport
