#include "game/battle/units/debug/BattleLog.h"

#include <algorithm>
#include <cmath>

#include "engine/Engine.h"

namespace BattleLog {

namespace {

int64_t microsecondStamp() {
    const double now = engine::Clock::now();
    if (!std::isfinite(now) || now < 0) return -1;
    return static_cast<int64_t>(std::fmod(now, 1.0) * 1e6);
}

}  // namespace

Perf& Perf::ins() {
    static Perf probe;
    return probe;
}

void Perf::Begin(CategoryID category) {
    Category& entries = categories_[category];
    entries.records[entries.position].start = microsecondStamp();
}

void Perf::End(CategoryID category) {
    Category& entries = categories_[category];
    Record& record = entries.records[entries.position];
    // The stamp starts again from 0 every second, and an end never comes before its start.
    record.end = std::max(microsecondStamp(), record.start);
    entries.position = (entries.position + 1) % kRecords;
}

}  // namespace BattleLog
