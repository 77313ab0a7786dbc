/*
 * Keeps the settings as one dictionary in memory and writes it out whole after a change. Reads and
 * writes of values take mutex_ and call load first; change, load and save expect the lock to be
 * held already. unsaved_ remembers a failed write.
 */
#include "engine/files/UserDefaults.h"

#include <cstdio>

#include "engine/core/Immortal.h"
#include "engine/core/Log.h"
#include "engine/core/PropertyList.h"
#include "engine/files/FileUtils.h"

namespace engine {

bool UserDefaults::getBool(std::string_view key, bool fallback) {
    return get(key, fallback).asBool();
}

int UserDefaults::getInt(std::string_view key, int fallback) {
    return get(key, fallback).asInt();
}

float UserDefaults::getFloat(std::string_view key, float fallback) {
    return get(key, fallback).asFloat();
}

double UserDefaults::getDouble(std::string_view key, double fallback) {
    return get(key, fallback).asDouble();
}

std::string UserDefaults::getString(std::string_view key, std::string_view fallback) {
    return get(key, fallback).asString();
}

bool UserDefaults::has(std::string_view key) {
    return !get(key, nullptr).isNull();
}

Value UserDefaults::get(std::string_view key, Value fallback) {
    const std::lock_guard lock(mutex_);
    load();
    const Value* value = values_.find(key);
    return value ? *value : fallback;
}

void UserDefaults::set(std::string_view key, Value value) {
    const std::lock_guard lock(mutex_);
    load();
    // A value equal to the stored one causes no write, so setting it again does not retry a failed
    // save; flush does.
    if (change(key, std::move(value))) save();
}

void UserDefaults::set(const Dictionary& changes) {
    const std::lock_guard lock(mutex_);
    load();
    bool changed = false;
    // The |= operator does not short-circuit, so the entries after the first change are applied
    // too.
    for (const Dictionary::Entry& entry : changes) changed |= change(entry.key, entry.value);
    // Each write of the file is synced, which costs a frame or more on a slow disk.
    if (changed) save();
}

bool UserDefaults::change(std::string_view key, Value value) {
    if (values_[key] == value) return false;
    if (value.isNull()) {
        values_.remove(key);
    } else {
        values_.set(key, std::move(value));
    }
    return true;
}

bool UserDefaults::flush() {
    const std::lock_guard lock(mutex_);
    return !unsaved_ || save();
}

void UserDefaults::load() {
    const std::string path = fileUtils().getWritablePath() + std::string(kFileName);
    // Runs on each access but reads the file only when the path differs from the last one. After a
    // change of the writable path, the values of the new place replace those in memory.
    if (std::exchange(path_, path) == path) return;
    const auto stored = fileUtils().read(path);
    const Value root = parsePropertyList(stored.value_or(""));
    values_ = root.asDictionary();
    unsaved_ = false;
    // A missing file is no damage and simply starts empty. A damaged one is moved aside, or the
    // next save would overwrite it.
    if (stored && !root.isDictionary()) {
        const std::string kept = path + ".damaged";
        std::rename(path.c_str(), kept.c_str());
        logError("The settings are damaged and start afresh; the old file is %s", kept);
    }
}

bool UserDefaults::save() {
    // After a failed write the values stay in memory, and the next save tries the whole dictionary
    // again.
    unsaved_ = !fileUtils().write(path_, toPropertyList(values_));
    if (unsaved_) logError("Cannot write the settings to %s", path_);
    return !unsaved_;
}

UserDefaults& userDefaults() {
    return immortal<UserDefaults>();
}

}  // namespace engine
