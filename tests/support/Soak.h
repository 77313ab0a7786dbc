#pragma once

#include <cstdint>
#include <functional>
#include <random>

namespace support {

/// How long a trial runs: a few seconds in ./test, and at full length when ZARKENFALL_SOAK is set, as
/// ./test --soak does.
bool soakAtFullLength();

/// One round of a trial. Everything that it draws comes from `random`, which `seed` starts.
struct SoakRound {
    std::uint64_t seed;
    std::mt19937_64 random;

    /// A number from `low` to `high`, both included.
    int between(int low, int high) { return std::uniform_int_distribution(low, high)(random); }
    bool chance(double probability) { return std::bernoulli_distribution(probability)(random); }
};

/// Runs `brief` rounds of `round`, or `full` ones at full length, and prints the figures. The brief rounds have the
/// seeds 1, 2, 3...; the full ones go on from a seed drawn at the start, and ZARKENFALL_SOAK_SEED runs one seed alone.
///
/// The first failing round ends the trial with its seed. A round that takes longer than `patience` seconds of the
/// real clock is a hang: the process prints the seed and ends.
void soak(int brief, int full, const std::function<void(SoakRound&)>& round, int patience = 120);

}  // namespace support
