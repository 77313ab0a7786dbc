#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace GAISupport {

enum class UserDimention { Facebook = 1, Guest = 2, GooglePlus = 3 };

/// Analytics.
class GAIWrapper {
public:
    /// Everyone but a Facebook player is reported as a guest.
    static void setUserDimension(UserDimention dimension);
    static void sendView(const std::string& name);
    static void sendEvent(const std::string& category, const std::string& action, const std::string& label,
                          std::optional<int64_t> value = std::nullopt);
    static void sendException(bool fatal, const std::string& description);
};

}  // namespace GAISupport
