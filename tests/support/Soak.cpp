#include "tests/support/Soak.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>

// A sanitizer that finds a fault ends the process at once, after the callback that this sets. Builds without one lack
// it.
extern "C" void __sanitizer_set_death_callback(void (*callback)()) __attribute__((weak));

namespace support {
namespace {

/// What the watchdog prints, written before each round so that the signal handler only has to copy it.
char hangReport[128];
/// What a sanitizer's report is followed by, for the same reason.
char deathReport[128];

void writeReport(const char* report) {
    const ssize_t ignored = write(STDERR_FILENO, report, std::strlen(report));
    (void)ignored;
}

extern "C" void reportHang(int) {
    writeReport(hangReport);
    _exit(EXIT_FAILURE);
}

extern "C" void reportDeath() {
    writeReport(deathReport);
}

/// Cancels the alarm when the round ends, however it ends.
struct Watchdog {
    Watchdog(std::uint64_t seed, int seconds) {
        std::snprintf(hangReport, sizeof hangReport,
                      "\nsoak: the round of seed %llu hangs; ZARKENFALL_SOAK_SEED=%llu reruns it\n",
                      static_cast<unsigned long long>(seed), static_cast<unsigned long long>(seed));
        std::snprintf(deathReport, sizeof deathReport,
                      "\nsoak: the round of seed %llu fails; ZARKENFALL_SOAK_SEED=%llu reruns it\n",
                      static_cast<unsigned long long>(seed), static_cast<unsigned long long>(seed));
        std::signal(SIGALRM, reportHang);
        if (__sanitizer_set_death_callback) __sanitizer_set_death_callback(reportDeath);
        alarm(static_cast<unsigned>(seconds));
    }
    ~Watchdog() {
        alarm(0);
        if (__sanitizer_set_death_callback) __sanitizer_set_death_callback(nullptr);
    }
};

std::optional<std::uint64_t> chosenSeed() {
    const char* text = std::getenv("ZARKENFALL_SOAK_SEED");
    if (!text || !*text) return std::nullopt;
    return std::stoull(text);
}

}  // namespace

bool soakAtFullLength() {
    const char* setting = std::getenv("ZARKENFALL_SOAK");
    return setting && *setting && std::string(setting) != "0";
}

void soak(int brief, int full, const std::function<void(SoakRound&)>& round, int patience) {
    std::uint64_t first = 1;
    int rounds = brief;
    if (const std::optional<std::uint64_t> seed = chosenSeed()) {
        first = *seed, rounds = 1;
    } else if (soakAtFullLength()) {
        first = std::random_device()() % 1'000'000'000 + 1'000, rounds = full;
    }

    const auto start = std::chrono::steady_clock::now();
    const auto reportFailure = [](std::uint64_t seed) {
        std::printf("soak: the round of seed %llu fails; ZARKENFALL_SOAK_SEED=%llu reruns it\n",
                    static_cast<unsigned long long>(seed), static_cast<unsigned long long>(seed));
        std::fflush(stdout);
    };
    int done = 0;
    for (; done < rounds; ++done) {
        const std::uint64_t seed = first + done;
        SoakRound state{seed, std::mt19937_64(seed)};
        try {
            const Watchdog watchdog(seed, patience);
            SCOPED_TRACE("seed " + std::to_string(seed));
            round(state);
        } catch (...) {
            // A fatal failure of a helper, or an exception: the test ends here, and its seed is told first.
            reportFailure(seed);
            throw;
        }
        if (testing::Test::HasFailure()) {
            reportFailure(seed);
            ++done;
            break;
        }
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::printf("soak: %d rounds, seeds %llu to %llu, %.1f s\n", done, static_cast<unsigned long long>(first),
                static_cast<unsigned long long>(first + done - 1), seconds);
    std::fflush(stdout);
}

}  // namespace support
