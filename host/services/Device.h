#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "host/services/JavaSide.h"

namespace host {

/// What the app can learn about itself and the device, and the device's few switches.
class Device {
public:
    struct Description {
        /// "ja", "en", "ko" or "zh".
        std::string language;
        std::filesystem::path packageFolder;
        std::filesystem::path writableFolder;
        /// Keeps the device's identifier.
        std::filesystem::path identityFile;
    };

    /// Throws when the folder or the identifier cannot be written.
    Device(JavaSide java, const Description& description);

    const std::string& identifier() const { return identifier_; }
    bool isOrientationFixed() const { return orientationFixed_; }
    bool isSleepDisabled() const { return sleepDisabled_; }
    /// Reports at most this much free space from now on.
    void limitFreeSpace(std::int64_t bytes) { freeSpaceLimit_ = bytes; }

private:
    std::int64_t freeSpace(const std::filesystem::path& folder) const;

    std::string identifier_;
    std::int64_t freeSpaceLimit_ = INT64_MAX;
    bool orientationFixed_ = false;
    bool sleepDisabled_ = false;
};

}  // namespace host
