#pragma once

#include <array>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Color.h"

/// A ground's tunable values. They are kept as texts, and a missing key reads as the empty one.
class BattleGroundConfig {
public:
    void SetValue(const std::string& key, const std::string& value) { values_[key] = value; }
    std::string GetValue(const std::string& key) const;

    float FloatValue(const std::string& key) const;
    int IntValue(const std::string& key) const;

    // Components are separated by commas. Those left out are white's here, and opaque black's or 0 in the others.
    engine::Color3 GetColore3B(const std::string& key) const;
    engine::Color4 GetColore4B(const std::string& key) const;
    engine::Color4F GetColore4F(const std::string& key) const;
    std::array<float, 3> GetVec3(const std::string& key) const;

private:
    /// `defaults`, with as many of them replaced as the value has components.
    template <class Number, size_t count>
    std::array<Number, count> components(const std::string& key, std::array<Number, count> defaults) const;

    std::map<std::string, std::string> values_;
};

/// Reads "KEY : value" lines with "//" comments. Lines between "#Begin NAME" and "#End" count only for a reader that
/// asks for that section.
class BattleGroundConfigLoader {
public:
    /// `sectionList` has single spaces between its names. An unreadable file is reported and gives an empty table.
    static BattleGroundConfig LoadFile(const std::string& fileName, const std::string& sectionList = "");
};
