#pragma once

#include <array>
#include <string>
#include <vector>

#include "game/battle/board/patterns/BlockPatternModel.h"

class BattleModel;

/// Which patterns a floor shoots, and how many blocks at a time. Each order applies from one wave on, and moves through
/// up to five stages as the party's critical combo grows.
class BlockOrderModel : public engine::Object {
public:
    static constexpr int kStages = 5;

    struct BlockOrder {
        int dungeonId = 0;
        int dungeonLayerId = 0;
        /// The first wave that it applies to, from 1.
        int battleCount = 0;
        std::array<std::string, kStages> stagePatterns;
        std::array<int, kStages> stageBlocks{};
        /// The combo to gain within a stage to reach the next; 0 makes the stage the last.
        std::array<int, kStages> stageThresholds{};

        bool operator==(const BlockOrder&) const = default;
    };

    /// Without orders or a master.
    static BlockOrderModel* create() { return engine::make<BlockOrderModel>(); }
    /// From the sortie reply's "block_patterns": for each wave, rows of a pattern id, a block count and a threshold.
    static BlockOrderModel* create(int dungeonId, int dungeonLayerId, const engine::Dictionary& orders,
                                   BlockPatternModel* patterns);
    /// From the developer battle's list of dictionaries with named keys.
    static BlockOrderModel* create(const engine::Array& rows, BlockPatternModel* patterns);
    bool initWithData(int dungeonId, int dungeonLayerId, const engine::Dictionary& orders, BlockPatternModel* patterns);
    bool initWithData(const engine::Array& rows, BlockPatternModel* patterns);

    static BlockOrder getOrderData(int dungeonId, int dungeonLayerId, int battleCount, const engine::Array& rows);
    static BlockOrder getOrderData(const engine::Dictionary& row);

    /// JSON in the form of "block_patterns".
    std::string toString() const;
    /// For the model's floor, over the present master. An unreadable text gives a model without orders.
    static BlockOrderModel* fromString(const BattleModel* model, const std::string& saved);

    /// The last order of that floor which has begun by that wave; else the first of all; else an empty one.
    const BlockOrder& getBlockOrder(int dungeonId, int dungeonLayerId, int battleCount) const;
    std::string GetNextPatternID(int dungeonId, int dungeonLayerId, int battleCount, int criticalCombo) const;
    BlockPatternData GetNextBlockPattern(int dungeonId, int dungeonLayerId, int battleCount, int criticalCombo) const;
    int GetNextBlockCount(int dungeonId, int dungeonLayerId, int battleCount, int criticalCombo) const;

private:
    engine::Ref<BlockPatternModel> patternModel;
    std::vector<BlockOrder> orders;
};
