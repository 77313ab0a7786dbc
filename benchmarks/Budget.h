#pragma once

#include <benchmark/benchmark.h>

#include <chrono>
#include <string_view>
#include <vector>

namespace budget {

/// Ends a benchmark: its row shows the figure beside the limit, and a figure above it fails the run.
/// Give the benchmark a fixed number of `Iterations`, or its trial runs are judged too.
///
///     budget::report(state, budget::percentile(frames, 99), 33, "ms");
void report(benchmark::State& state, double figure, double limit, std::string_view unit);

/// How many of the benchmarks that have run are over their budget.
int missedCount();

/// The sample that `percent` of all samples do not exceed.
double percentile(std::vector<double> samples, double percent);

template <class Work>
double millisecondsOf(Work&& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

}  // namespace budget
