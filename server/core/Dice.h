#pragma once

#include <cstdint>
#include <vector>

#include "server/core/Json.h"

namespace server {

/// The server's source of chance. One seed gives one sequence on every machine.
class Dice {
public:
    explicit Dice(std::uint64_t seed) : state_(seed) {}

    /// From 0 up to, but not including, 1.
    double fraction();
    /// From `low` to `high`, both included.
    int between(int low, int high) { return low + static_cast<int>(fraction() * (high - low + 1)); }
    bool percent(double chance) { return fraction() * 100 < chance; }
    /// One of `rows`, each as likely as its `weightColumn` says. The request is refused when there is none.
    const Json& weighted(const std::vector<Json>& rows, std::string_view weightColumn);

private:
    std::uint64_t state_;
};

}  // namespace server
