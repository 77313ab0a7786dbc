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
char hangReport[256];
/// What a sanitizer's report is followed by, for the same reason.
char deathReport[256];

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

/// Writes what is said of the round of `seed` that `does`, with the command that plays it again: a round of a full
/// run is played at full length, which draws other things than a brief one.
void describe(char (&report)[256], std::uint64_t seed, const char* does) {
    const testing::TestInfo* test = testing::UnitTest::GetInstance()->current_test_info();
    const std::string name = test ? std::string(test->test_suite_name()) + '.' + test->name() : "NAME";
    std::snprintf(report, sizeof report,
                  "\nsoak: the round of seed %llu %s; ZARKENFALL_SOAK_SEED=%llu ./test %s%s reruns it\n",
                  static_cast<unsigned long long>(seed), does, static_cast<unsigned long long>(seed),
                  soakAtFullLength() ? "--soak " : "soak.", name.c_str());
}

/// Cancels the alarm when the round ends, however it ends.
struct Watchdog {
    Watchdog(std::uint64_t seed, int seconds) {
        describe(hangReport, seed, "hangs");
        describe(deathReport, seed, "fails");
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
        char report[256];
        describe(report, seed, "fails");
        std::fputs(report, stdout);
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
