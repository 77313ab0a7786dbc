#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>

#include "benchmarks/Budget.h"

int main(int argc, char** argv) {
    // The gallery's journeys are tests of this program too: EveryScreen lists them, and plays each in a process of
    // its own, this program again in that role.
    testing::InitGoogleTest(&argc, argv);
    if (std::getenv("ZARKENFALL_JOURNEY")) return RUN_ALL_TESTS();

    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 2;
    const size_t matched = benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    if (matched == 0) return 2;
    // The benchmarks play through the tests' driver, whose checks report outside any test: a game that went wrong
    // measured something else.
    const bool failed = testing::UnitTest::GetInstance()->ad_hoc_test_result().Failed();
    if (failed) std::fprintf(stderr, "the game failed a check of the driver\n");
    if (budget::missedCount() > 0) std::fprintf(stderr, "%d over budget\n", budget::missedCount());
    return failed || budget::missedCount() > 0 ? 1 : 0;
}
