/*
 * Judges each figure against its limit, writes the verdict into the benchmark's label and keeps
 * one count of misses for the whole process.
 */
#include "benchmarks/Budget.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Format.h"

namespace budget {
namespace {

int missed = 0;

}  // namespace

void report(benchmark::State& state, double figure, double limit, std::string_view unit) {
    report(state, {{.figure = figure, .limit = limit, .unit = unit}});
}

void report(benchmark::State& state, std::initializer_list<Check> checks) {
    std::string label;
    for (const Check& check : checks) {
        // A figure equal to its limit is met; NaN counts as missed.
        const bool met = check.figure <= check.limit;
        if (!met) ++missed;
        if (!label.empty()) label += "; ";
        label += engine::format("%.3g %s, budget %g %s: %s", check.figure, check.unit, check.limit, check.unit,
                                met ? "met" : "MISSED");
    }
    state.SetLabel(label);
}

int missedCount() {
    return missed;
}

double percentile(std::vector<double> samples, double percent) {
    std::sort(samples.begin(), samples.end());
    // Nearest rank, counted from one: 600 samples at 99 percent give 594, index 593. No samples
    // make at() throw.
    const auto rank = static_cast<size_t>(std::ceil(static_cast<double>(samples.size()) * percent / 100));
    return samples.at(std::max<size_t>(rank, 1) - 1);
}

}  // namespace budget
