/*
 * Answers the library's questions about the app and the device. The constructor first makes sure
 * that the writable folder can be used and an identifier exists, then registers the methods. Most
 * answers are fixed at that point; free space, the time difference and the switches are read at
 * each call.
 */
#include "host/services/Device.h"

#include <unistd.h>

#include <algorithm>
#include <ctime>
#include <map>

#include "host/Files.h"

namespace host {
namespace {

constexpr std::int32_t kApiLevel = 19;
constexpr std::size_t kIdentifierBytes = 20;

std::string countryOf(const std::string& language) {
    static const std::map<std::string, std::string> countries{{"ja", "JP"}, {"en", "US"}, {"ko", "KR"}, {"zh", "TW"}};
    // Throws for a language outside the table, which stops the constructor.
    return countries.at(language);
}

std::int32_t minutesEastOfGreenwich() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // The offset is in seconds and includes daylight saving time: UTC+9 gives 32400 / 60 = 540.
    return static_cast<std::int32_t>(local.tm_gmtoff / 60);
}

}  // namespace

Device::Device(JavaSide java, const Description& description) : identifier_(readFile(description.identityFile)) {
    const std::filesystem::path folder = description.writableFolder;
    // A failure to create the folder needs no check of its own, because the access test below
    // catches it.
    std::error_code ignored;
    std::filesystem::create_directories(folder, ignored);
    if (access(folder.c_str(), W_OK) != 0) throw std::runtime_error("cannot write to " + folder.string());
    // Only the first run draws an identifier; later runs read the same one from the file.
    if (identifier_.empty()) {
        identifier_ = toHex(randomBytes(kIdentifierBytes));
        if (!writeFile(description.identityFile, identifier_))
            throw std::runtime_error("cannot write " + description.identityFile.string());
    }

    // Joining a folder with "" ends its path in a slash, so "/a/package" becomes "/a/package/".
    const std::pair<const char*, std::string> texts[] = {
        {"getAppVersionName", "1.6.3"},
        {"getAppVersionCode", "10603"},
        {"getDeviceInfo", "Linux desktop"},
        {"getLanguageCode", description.language},
        {"getCountryCode", countryOf(description.language)},
        {"getUDID", identifier_},
        {"getPackagePath", description.packageFolder / ""},
        {"getWritablePath", folder / ""},
    };
    for (const auto& text : texts) java.vm.define(kActivityClass, text.first, [value = text.second] { return value; });

    java.vm.define(kActivityClass, "getOsVersion", [] { return kApiLevel; });
    java.vm.define(kActivityClass, "getTimeDifference", minutesEastOfGreenwich);
    java.vm.define(kActivityClass, "getDeviceFreeSpace", [this, folder] { return freeSpace(folder); });
    java.vm.define(kActivityClass, "setScreenOrientationFixed", [this](bool fixed) { orientationFixed_ = fixed; });
    java.vm.define(kActivityClass, "setSleepDisabled", [this](bool disabled) { sleepDisabled_ = disabled; });
    java.vm.define(kActivityClass, "getSleepDisabled", [this] { return sleepDisabled_; });
}

std::int64_t Device::freeSpace(const std::filesystem::path& folder) const {
    std::error_code error;
    const auto available = static_cast<std::int64_t>(std::filesystem::space(folder, error).available);
    // An error gives -1 whatever the limit is.
    return error ? -1 : std::min(available, freeSpaceLimit_);
}

}  // namespace host
