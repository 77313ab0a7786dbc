/*
 * Scores a cut as straight when the blade's path from one block to the next keeps to a single
 * direction. SetStartBlock opens line_ and then next_, Update adds the blade's positions to both,
 * and SetOutBlock judges line_ and moves next_ into its place. A failed block or the end of the
 * Puzzle state drops both lines.
 */
#include "game/battle/board/blade/StrokeMotionDetecter.h"

#include "game/battle/board/BlockManager.h"
#include "game/battle/board/blade/ZKMath.h"
#include "game/battle/board/blocks/BlockParts.h"
#include "game/battle/flow/BattleManager.h"

using namespace engine;

namespace {

/// The cosine of 15 degrees.
constexpr float kThreshold = 0.9659258f;
constexpr int kWindow = 6;
constexpr float kSampleSpacing = 2;

ZKMath::Vector3 unitOf(Point step) {
    return ZKMath::Vector3{step.x, step.y}.Normalize();
}

}  // namespace

bool StrokeMotionDetecter::isStraight(std::span<const Point> path, Point direction) {
    const ZKMath::Vector3 reference = unitOf(direction);
    float sum = 0;
    int steps = 0;
    for (size_t i = 1; i < path.size(); ++i) {
        // A repeated point has no direction and would pull the average down with a 0.
        if (path[i] == path[i - 1]) continue;
        sum += unitOf(path[i] - path[i - 1]).dot(reference);
        if (++steps < kWindow) continue;
        // Five steps along the direction and one at 60 degrees average (5 + 0.5) / 6 = 0.917,
        // which is below 0.966 and fails.
        if (sum / kWindow < kThreshold) return false;
        sum = 0;
        steps = 0;
    }
    return steps == 0 || sum / static_cast<float>(steps) >= kThreshold;
}

bool StrokeMotionDetecter::Initialize(BlockManager* owner) {
    owner_ = owner;
    return true;
}

void StrokeMotionDetecter::Update() {
    if (battle().entered(BattleState::PuzzleEffect)) straightCount = 0;
    if (!line_.block) return;
    if (battle().is(BattleState::Puzzle) && !line_.hasFailed() && !next_.hasFailed()) {
        sample(battle().GetSensorPos());
    } else {
        Reset();
    }
}

void StrokeMotionDetecter::sample(Point blade) {
    if (!line_.samples.empty()) {
        if ((blade - line_.samples.back()).lengthSquared() < kSampleSpacing * kSampleSpacing) return;
        if (next_.block) next_.samples.push_back(blade);
    }
    line_.samples.push_back(blade);
}

void StrokeMotionDetecter::Reset() {
    line_ = next_ = {};
}

void StrokeMotionDetecter::SetStartBlock(const BlockParts* part, Point point) {
    // Touching the first block again starts its line afresh and drops the second one.
    if (!line_.block || line_.block == part) {
        Reset();
        line_ = {part, point, {}};
    } else if (!next_.block) {
        next_ = {part, point, {}};
    }
}

void StrokeMotionDetecter::SetOutBlock(const BlockParts* part, Point point) {
    if (!line_.block || !next_.block || part == line_.block || line_.samples.empty()) return;
    if (isStraight(line_.samples, point - line_.start)) {
        ++straightCount;
        owner_->DidStrightSlash();
    }
    // Cutting blocks A, B and C can score twice, since B's line already holds the samples gathered
    // from its first touch.
    line_ = std::exchange(next_, {});
}

void StrokeMotionDetecter::forget(const BlockParts* part) {
    if (part == line_.block || part == next_.block) Reset();
}

bool StrokeMotionDetecter::Line::hasFailed() const {
    return block && block->is(BlockState::Fail);
}
