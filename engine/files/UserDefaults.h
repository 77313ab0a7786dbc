#pragma once

#include <mutex>
#include <string>
#include <string_view>

#include "engine/core/Value.h"

namespace engine {

/// Small settings that outlive the process, in a property list in the writable folder. Every change is written at
/// once. Any thread may use it.
class UserDefaults {
public:
    static constexpr std::string_view kFileName = "UserDefaults.plist";

    bool getBool(std::string_view key, bool fallback = false);
    int getInt(std::string_view key, int fallback = 0);
    float getFloat(std::string_view key, float fallback = 0);
    double getDouble(std::string_view key, double fallback = 0);
    std::string getString(std::string_view key, std::string_view fallback = {});
    bool has(std::string_view key);

    /// A truth value, a number or a text; null removes the key.
    void set(std::string_view key, Value value);
    /// Several keys as `set` does each, written together: the file is written once, so that they land all or none.
    void set(const Dictionary& changes);
    void remove(std::string_view key) { set(key, nullptr); }
    /// Tries again after a write that failed. False while changes remain unwritten.
    bool flush();

private:
    Value get(std::string_view key, Value fallback);
    /// With the lock held and the file loaded: false when the key holds that value already.
    bool change(std::string_view key, Value value);
    void load();
    bool save();

    std::mutex mutex_;
    std::string path_;
    Dictionary values_;
    bool unsaved_ = false;
};

UserDefaults& userDefaults();

}  // namespace engine
