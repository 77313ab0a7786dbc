#pragma once

#include <array>
#include <vector>

#include "game/battle/board/BlockData.h"

class BlockBase;

/// The fixed formations in which blocks were shot before there were shoot files. Each launches one block for each
/// record, as far as it has places. Angles are degrees anticlockwise from the right, and speeds metres a second.
class ShootFormations {
public:
    enum Type { kTestBlocks = -2, kDefault = 0, kCustom = 1, kCross = 2, kRosary = 3, kSquare = 4, kUpDown = 5 };
    /// 0 to 3: how `DefaultShoot` mirrors its row.
    using SHOOT_DIRECTION = int;
    using Angles = std::array<float, 6>;
    using Records = std::vector<BlockData>;

    explicit ShootFormations(Records records) : records_(std::move(records)) {}

    /// A type that suits the number of big blocks, at random.
    Type SelectBlockPattern() const;
    /// A type that the orientation lacks shoots nothing.
    void ShootPortrait(Type type);
    void ShootLandscape(Type type);
    /// Two blocks in one row and the others in a second, each row at its own angle.
    void ParallelShot(float angleA, float angleB, float speed);

    /// The board owns them. The test shot's are `TestAllDirectionBlock`s, the others `BlockGroup`s.
    const std::vector<BlockBase*>& getLaunched() const { return launched_; }

    static bool IsBigBlock(const BlockData& record);
    /// Of the playfield that every window holds.
    static float GetMinWidth();
    static float GetMinHeight();

private:
    struct BlockCounts {
        int big = 0;
        int other = 0;
    };

    BlockCounts CheckBigBlock() const;
    void DefaultShoot(engine::Point origin, SHOOT_DIRECTION direction, float angle, float speed);
    void SelectDefaultShoot();
    void DefaultCustomShoot();
    void CrossShoot(const Angles& angles, float speedA, float speedB);
    void TestAllDirecBlockShoot(const Angles& angles, float speedA, float speedB);
    void SquereShoot(engine::Point centre, float speed, float angle);
    void SelectSquereShot();
    void RosaryShoot(float speed);
    void UpDwonShoot(float up, float down);

    void moveSmallBlockLast();
    void launchAll(const std::vector<engine::Point>& places, float angle, float speed);
    BlockBase* launch(const BlockData& record, engine::Point place, float angle, float speed, float gravity = 1);
    static std::vector<engine::Point> GetPartitionBlockPos(size_t count, float y);
    /// Splits the records into the first `firstCount` and the rest, as far as there are records.
    void SetBlockGroup(Records& first, Records& second, size_t firstCount) const;
    void SetBlockRotation();
    void LandscapeToPortrait();

    Records records_;
    std::vector<BlockBase*> launched_;
    /// The developers' test blocks stand in for the records' shapes.
    bool testBlocks_ = false;
};
