/*
 * Turns the count of cutting ticks into a budget, a percentage for the time bar and a colour.
 */
#include "game/battle/flow/manager/CuttingClock.h"

#include <algorithm>
#include <climits>

#include "game/battle/flow/Attributes.h"

using namespace engine;

namespace {

constexpr std::array<Color3, 3> kTimeColors{{{0, 255, 0}, {255, 255, 0}, {255, 0, 0}}};
constexpr Color3 kFrozenColor{255, 255, 255};

}  // namespace

// A rate of 1.5 gives 1575 ticks. The clamp comes before the cast, so a huge rate cannot overflow
// the int.
void CuttingClock::setRate(float rate) {
    budget_ = static_cast<int>(std::clamp<double>(rate * static_cast<float>(kDefaultBudget), 0, INT_MAX));
}

float CuttingClock::getPercentLeft() const {
    if (isTimeUp()) return 0;
    // Capped at 100 because `hold` can take the tick below 0.
    return std::min((1 - static_cast<float>(tick_) / static_cast<float>(budget_)) * 100, 100.0f);
}

Color3 CuttingClock::getColor() const {
    if (frozen) return kFrozenColor;
    constexpr int kSegments = kTimeColors.size();
    // With 1050 ticks a segment is 350 long: tick 525 lies halfway from yellow to red, and from
    // 700 on the colour stays red.
    const int length = budget_ / kSegments;
    const int tick = std::max(tick_, 0);
    if (length == 0 || tick / length >= kSegments - 1) return kTimeColors.back();
    const float share = static_cast<float>(tick % length) / static_cast<float>(length);
    return ccColor3BLerp(kTimeColors[tick / length], kTimeColors[tick / length + 1], share);
}
