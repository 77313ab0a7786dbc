#include <cstdio>

#include "benchmarks/Budget.h"

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 2;
    const size_t matched = benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    if (matched == 0) return 2;
    if (budget::missedCount() == 0) return 0;
    std::fprintf(stderr, "%d over budget\n", budget::missedCount());
    return 1;
}
