#pragma once

#include "game/battle/board/BlockManager.h"

/// What the lessons' control layers read of the board.
namespace lessonBoard {

constexpr float kPointsPerUnit = 32;

/// The height of the first block on the board, in board units; 0 without one.
inline float firstBlockHeight() {
    const auto& blocks = board().getBlocks();
    return blocks.empty() ? 0 : board().GetBlockPosition(0).y;
}

/// The first block's place in points, or the origin without one.
inline engine::Point firstBlockPoint() {
    const auto& blocks = board().getBlocks();
    if (blocks.empty()) return {};
    const b2Vec2 position = board().GetBlockPosition(0);
    return {position.x * kPointsPerUnit, position.y * kPointsPerUnit};
}

}  // namespace lessonBoard
