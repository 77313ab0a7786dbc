#pragma once

#include <benchmark/benchmark.h>

#include <chrono>
#include <initializer_list>
#include <string_view>
#include <vector>

namespace budget {

/// Ends a benchmark: its row shows the figure beside the limit, and a figure above it fails the run.
/// Give the benchmark a fixed number of `Iterations`, or its trial runs are judged too.
///
///     budget::report(state, budget::percentile(frames, 99), 33, "ms");
void report(benchmark::State& state, double figure, double limit, std::string_view unit);

/// One of several budgets that a single measurement is held to.
struct Check {
    double figure;
    double limit;
    std::string_view unit;
};
/// Ends a benchmark that is held to several budgets at once; each that is missed counts.
///
///     budget::report(state, {{.figure = growth, .limit = 3, .unit = "%"}, {.figure = peak, .limit = 500, .unit =
///     "MB"}});
void report(benchmark::State& state, std::initializer_list<Check> checks);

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
