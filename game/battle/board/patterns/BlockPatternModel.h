#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "game/battle/board/BlockShapes.h"

class DtoMstPatterns;

/// An event shape is this plus the event's number. It stands for a whole shot, and is never a block itself.
inline constexpr int kEventShapeBase = 100;

constexpr bool isEventShape(int shape) {
    return shape >= kEventShapeBase;
}

/// One weighted row of a pattern: a shape and the abilities that come with it.
struct BlockPatternData {
    /// The values of `all`.
    static constexpr int kAllAttack = 1;
    static constexpr int kTimeBlock = 6;

    int shape = kShapeNone;
    bool heart = false;
    bool oneWay = false;
    /// 2 or 3 for a block that takes as many cuts.
    int loop = 0;
    float occurRate = 0;
    int all = 0;
};

/// The abilities that a row gives a cell of the queue: heart, all-attack and time.
unsigned GetBattleAbilityFromPattern(const BlockPatternData& row);
/// The abilities that make a row's block harder to cut: one-way and the number of cuts.
unsigned getCuttingAbilityFromPattern(const BlockPatternData& row);

/// The pattern master: for each pattern id, the rows that blocks are drawn from.
class BlockPatternModel : public engine::Object {
public:
    using Rows = engine::RefVector<DtoMstPatterns>;
    /// A `BlockShape` or an event shape.
    using BlockID = int;

    static BlockPatternModel* create(const Rows& rows);
    /// Over the local database's master; empty when that cannot be read.
    static BlockPatternModel* createFromMaster();
    bool initWithData(const Rows& rows);

    /// An unknown shape name gives `kShapeNone`.
    BlockPatternData getPatternData(const DtoMstPatterns& row) const;
    bool IsPatternExists(const std::string& patternId) const { return patterns.count(patternId) > 0; }
    /// A row drawn by weight. An unknown id stands for the id that sorts first; an empty master gives a plain bar.
    BlockPatternData GetBlockPattern(const std::string& patternId) const;
    /// The first name of that shape, or empty.
    std::string GetBlockIDStr(BlockID id) const;

private:
    std::map<std::string, BlockID> blockIds;
    std::map<std::string, std::vector<BlockPatternData>> patterns;
};
