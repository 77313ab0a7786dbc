/*
 * Places a wave's enemies side by side, giving each a share of the row by its size class. The
 * shares are first summed to tell a crowded row from a sparse one; a second pass then walks from
 * left to right and turns shares into positions and bar widths.
 */
#include "game/battle/flow/manager/EnemyRow.h"

#include "engine/Engine.h"

using namespace engine;

namespace {

constexpr int kLargestSize = 5;

struct RowLook {
    /// The share of the window's width that stays free.
    float margin;
    float scale;
    float belowCenter;
};
constexpr RowLook kPortrait{0.14f, 0.7f, 50};
constexpr RowLook kLandscape{0.2f, 1, 80};

}  // namespace

// Class 5 gives 1, class 4 gives 1/2, class 3 gives 1/3 and class 0 gives 1/6; sizes outside 0 to
// 5 are clamped, so the divisor stays at 1 or more.
float calcEnemyScaleWeight(int size) {
    return 1.0f / static_cast<float>(kLargestSize + 1 - std::clamp(size, 0, kLargestSize));
}

std::vector<EnemyPlace> layOutEnemyRow(const std::vector<int>& sizes, Size window) {
    float total = 0;
    for (const int size : sizes) {
        total += calcEnemyScaleWeight(size);
        logDebug("Monster size: %d weight: %f total: %f", size, calcEnemyScaleWeight(size), total);
    }

    // A crowded row shrinks to fit; a sparse one spreads over half of the room that it has to spare.
    const bool crowded = total >= 1;
    // Two enemies of class 3 total 2/3, so 5/6 of the row is used and each share grows by 1.25 to
    // 5/12. The row starts at 1/12, with the middles at 7/24 and 17/24.
    const float used = crowded ? 1 : total + (1 - total) * 0.5f;
    const float widthScale = used / total;
    const float barScale = crowded ? 0.95f / total : 1;
    logDebug("shrinkRate : %f total %f", widthScale, total);

    const RowLook& look = window.height > window.width ? kPortrait : kLandscape;
    const float width = window.width * (1 - look.margin);
    const float left = window.width * look.margin * 0.5f;

    std::vector<EnemyPlace> places;
    float start = (1 - used) * 0.5f;
    for (const int size : sizes) {
        const float weight = calcEnemyScaleWeight(size);
        const float middle = start + weight * widthScale * 0.5f;
        const float x = std::trunc(middle * width + left);
        logDebug("Pos %d, rate: %f", static_cast<int>(x), middle);
        // The bar's width is divided by the scale because the enemy's scale multiplies it again on
        // screen.
        places.push_back({.position = {x, window.height * 0.5f - look.belowCenter},
                          .scale = look.scale,
                          .hpBarWidth = static_cast<int>(std::trunc(width * (weight * barScale)) / look.scale)});
        start += weight * widthScale;
    }
    return places;
}
