/*
 * Holds the block orders of a floor's waves and answers which pattern and how many blocks come
 * next. A query first picks the order for the floor and wave, then walks its stages by the
 * critical combo. The pattern and count queries share both steps, so the same arguments give a
 * matching pair. Orders can be saved as text and read back through the same path as the wave rows.
 */
#include "game/battle/board/patterns/BlockOrderModel.h"

#include "game/battle/flow/model/BattleModel.h"

using namespace engine;

namespace {

int currentStage(const BlockOrderModel::BlockOrder& order, int criticalCombo) {
    int stage = 0;
    // Each threshold passed is taken off the combo. With thresholds 5 and 10, a combo of 12 leaves
    // 7 and stays in stage 1, and 15 reaches stage 2. The loop stops before the last stage, so
    // that threshold is never read and the result is always a valid index.
    for (; stage < BlockOrderModel::kStages - 1; ++stage) {
        const int threshold = order.stageThresholds[stage];
        if (threshold == 0 || criticalCombo < threshold) break;
        criticalCombo -= threshold;
    }
    return stage;
}

/// A JSON string. The battle save finds the end of the order by its brackets and commas, so those are escaped too.
std::string quote(const std::string& text) {
    constexpr std::string_view kStructure = "\"\\{}[],";
    std::string quoted = "\"";
    for (const char character : text) {
        // As a signed `char`, a UTF-8 byte from 0x80 up would be negative and look like a control
        // character; the cast lets it through unescaped.
        const int code = static_cast<unsigned char>(character);
        const bool plain = code >= ' ' && kStructure.find(character) == std::string_view::npos;
        quoted += plain ? std::string(1, character) : format("\\u%04x", code);
    }
    return quoted + '"';
}

}  // namespace

BlockOrderModel* BlockOrderModel::create(int dungeonId, int dungeonLayerId, const Dictionary& orders,
                                         BlockPatternModel* patterns) {
    BlockOrderModel* model = create();
    model->initWithData(dungeonId, dungeonLayerId, orders, patterns);
    return model;
}

BlockOrderModel* BlockOrderModel::create(const Array& rows, BlockPatternModel* patterns) {
    BlockOrderModel* model = create();
    model->initWithData(rows, patterns);
    return model;
}

bool BlockOrderModel::initWithData(int dungeonId, int dungeonLayerId, const Dictionary& waves,
                                   BlockPatternModel* patterns) {
    patternModel = patterns;
    for (const auto& [wave, rows] : waves) {
        orders.push_back(getOrderData(dungeonId, dungeonLayerId, Value(wave).asInt(), rows.asArray()));
    }
    return true;
}

bool BlockOrderModel::initWithData(const Array& rows, BlockPatternModel* patterns) {
    patternModel = patterns;
    for (const Value& row : rows) orders.push_back(getOrderData(row.asDictionary()));
    return true;
}

BlockOrderModel::BlockOrder BlockOrderModel::getOrderData(int dungeonId, int dungeonLayerId, int battleCount,
                                                          const Array& rows) {
    BlockOrder order{dungeonId, dungeonLayerId, battleCount};
    for (int stage = 0; stage < kStages; ++stage) {
        order.stagePatterns[stage] = rows[stage][0].asString();
        order.stageBlocks[stage] = rows[stage][1].asInt();
        order.stageThresholds[stage] = rows[stage][2].asInt();
    }
    return order;
}

BlockOrderModel::BlockOrder BlockOrderModel::getOrderData(const Dictionary& row) {
    BlockOrder order{row.getInt("dungeon_id"), row.getInt("dungeon_layer_id"), row.getInt("battle_count")};
    for (int number = 1; number <= kStages; ++number) {
        order.stagePatterns[number - 1] = row.getString(format("stage%d_pattern", number));
        order.stageBlocks[number - 1] = row.getInt(format("stage%d_blocks", number));
        // The keys name the stage to reach: `for_stage2` is the threshold of the first stage, at
        // index 0. The fifth stage has no next one, so its threshold stays 0.
        if (number < kStages) order.stageThresholds[number - 1] = row.getInt(format("for_stage%d", number + 1));
    }
    return order;
}

// The dungeon and layer ids are not written; `fromString` takes them from the battle model, so the
// text must be read back for the same floor.
std::string BlockOrderModel::toString() const {
    std::string members;
    for (const BlockOrder& order : orders) {
        std::string stages;
        for (int stage = 0; stage < kStages; ++stage) {
            stages += format(R"(%s[%s,"%d","%d"])", stage == 0 ? "" : ",", quote(order.stagePatterns[stage]),
                             order.stageBlocks[stage], order.stageThresholds[stage]);
        }
        members += format(R"(%s"%d":[%s])", members.empty() ? "" : ",", order.battleCount, stages);
    }
    return "{" + members + "}";
}

BlockOrderModel* BlockOrderModel::fromString(const BattleModel* model, const std::string& saved) {
    // A failed parse becomes an empty dictionary, hence no orders. The patterns and their weights
    // are not saved but read from the master again.
    return create(model->getDungeonId(), model->getDungeonLayerId(), parseJson(saved).value_or(Value()).asDictionary(),
                  BlockPatternModel::createFromMaster());
}

const BlockOrderModel::BlockOrder& BlockOrderModel::getBlockOrder(int dungeonId, int dungeonLayerId,
                                                                  int battleCount) const {
    // Static, because the method returns a reference that must outlive the call.
    static const BlockOrder none;
    // Searched from the back, so the position in the list decides. With orders for waves 1 and 5
    // in that sequence, wave 3 gets the first and wave 7 the second; a wave below 1 counts as 1.
    const auto applying = std::find_if(orders.rbegin(), orders.rend(), [&](const BlockOrder& order) {
        return order.dungeonId == dungeonId && order.dungeonLayerId == dungeonLayerId &&
               order.battleCount <= std::max(battleCount, 1);
    });
    if (applying != orders.rend()) return *applying;
    return orders.empty() ? none : orders.front();
}

std::string BlockOrderModel::GetNextPatternID(int dungeonId, int dungeonLayerId, int battleCount,
                                              int criticalCombo) const {
    const BlockOrder& order = getBlockOrder(dungeonId, dungeonLayerId, battleCount);
    return order.stagePatterns[currentStage(order, criticalCombo)];
}

BlockPatternData BlockOrderModel::GetNextBlockPattern(int dungeonId, int dungeonLayerId, int battleCount,
                                                      int criticalCombo) const {
    if (!patternModel) return {.shape = kShapeBar};
    return patternModel->GetBlockPattern(GetNextPatternID(dungeonId, dungeonLayerId, battleCount, criticalCombo));
}

int BlockOrderModel::GetNextBlockCount(int dungeonId, int dungeonLayerId, int battleCount, int criticalCombo) const {
    const BlockOrder& order = getBlockOrder(dungeonId, dungeonLayerId, battleCount);
    // Without orders the empty order applies: its first threshold is 0, so stage 0 gives 0 blocks.
    return order.stageBlocks[currentStage(order, criticalCombo)];
}
