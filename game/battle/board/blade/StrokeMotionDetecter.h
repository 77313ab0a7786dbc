#pragma once

#include <span>
#include <vector>

#include "engine/core/Geometry.h"

class BlockManager;
class BlockParts;

/// Recognises straight cuts: two blocks cut one after the other along one line. The parts say where the blade entered
/// and left them, and the detector samples its path in between. A chain scores once for each block after the first.
class StrokeMotionDetecter {
public:
    /// Whether every run of six steps of the path points, on average, within 15 degrees of the direction.
    static bool isStraight(std::span<const engine::Point> path, engine::Point direction);

    bool Initialize(BlockManager* owner);
    /// Once in a sub-step, after the blocks.
    void Update();
    void Reset();

    /// The blade has touched its first check point of the part, which lies at `point`.
    void SetStartBlock(const BlockParts* part, engine::Point point);
    /// The blade has cut through the part, and `point` is the check point that it touched last.
    void SetOutBlock(const BlockParts* part, engine::Point point);
    /// For a part that leaves the board.
    void forget(const BlockParts* part);

    /// Of this turn.
    int getStraightCount() const { return straightCount; }

private:
    /// A line that may turn out straight: the block in which it begins, and the blade's path since.
    struct Line {
        const BlockParts* block = nullptr;
        engine::Point start;
        std::vector<engine::Point> samples;

        bool hasFailed() const;
    };

    void sample(engine::Point blade);

    BlockManager* owner_ = nullptr;
    Line line_;
    Line next_;
    int straightCount = 0;
};
