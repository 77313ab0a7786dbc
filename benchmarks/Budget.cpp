#include "benchmarks/Budget.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Format.h"

namespace budget {
namespace {

int missed = 0;

}  // namespace

void report(benchmark::State& state, double figure, double limit, std::string_view unit) {
    const bool met = figure <= limit;
    if (!met) ++missed;
    state.SetLabel(engine::format("%.3g %s, budget %g %s: %s", figure, unit, limit, unit, met ? "met" : "MISSED"));
}

int missedCount() {
    return missed;
}

double percentile(std::vector<double> samples, double percent) {
    std::sort(samples.begin(), samples.end());
    const auto rank = static_cast<size_t>(std::ceil(static_cast<double>(samples.size()) * percent / 100));
    return samples.at(std::max<size_t>(rank, 1) - 1);
}

}  // namespace budget
