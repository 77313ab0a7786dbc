/*
 * Loads the master's pattern rows into lists by pattern id, with block names turned into shape
 * numbers, and draws one row of a list at random by its rate. The names must be registered before
 * the rows are converted, as an unregistered name gives no shape. Two free functions turn a row's
 * flags into the battle and cutting ability bits.
 */
#include "game/battle/board/patterns/BlockPatternModel.h"

#include "engine/core/Saturating.h"
#include "game/battle/board/BlockData.h"
#include "game/data/database/DaoMst.h"

using namespace engine;

namespace {

constexpr int kEventCount = 25;
// Weights are drawn in whole numbers, so a rate of 0.125 becomes 125 and three decimals still
// count.
constexpr float kWeightPerRate = 1000;

constexpr std::pair<const char*, BlockShape> kShapeNames[] = {
    {"BAR", kShapeBar},
    {"L", kShapeL},
    {"CRANK", kShapeCrank},
    {"BAR_LONG", kShapeBarLong},
    {"U", kShapeU},
    {"CROSS", kShapeCross},
    {"L2", kShapeL2},
    {"L2_REV", kShapeL2},
    {"L1", kShapeL1},
    {"L1_REV", kShapeL1},
    {"FREE", kShapeFree},
    {"L_REV", kShapeLRev},
    {"U_REV", kShapeURev},
    {"CROSS_LONG", kShapeCrossLong},
    {"CRANK_LONG", kShapeCrankLong},
    {"CRANK_LONG_REV", kShapeCrankLong},
    {"CRANK_REV", kShapeCrankRev},
};

float weightOf(const BlockPatternData& row) {
    return row.occurRate * kWeightPerRate;
}

/// Every partial sum is cut to a whole number. Rows without any weight give the last.
const BlockPatternData& drawByWeight(const std::vector<BlockPatternData>& rows) {
    int total = 0;
    for (const BlockPatternData& row : rows) total = saturatingCast(static_cast<float>(total) + weightOf(row));

    // With weights 500, 300 and 200 the draw is from 0 to 999. 600 loses 500, then 300, falls
    // below 0 and gives the second row; 999 gives the last at once.
    int rest = randomBelow(total);
    if (rest >= saturatingSubtract(total, 1)) return rows.back();
    for (const BlockPatternData& row : rows) {
        rest = saturatingCast(static_cast<float>(rest) - weightOf(row));
        if (rest < 0) return row;
    }
    return rows.back();
}

}  // namespace

unsigned GetBattleAbilityFromPattern(const BlockPatternData& row) {
    unsigned ability = 0;
    if (row.heart) ability |= kAbilityHeart;
    if (row.all == BlockPatternData::kAllAttack) ability |= kAbilityAllAttack;
    if (row.all == BlockPatternData::kTimeBlock) ability |= kAbilityTime;
    return ability;
}

unsigned getCuttingAbilityFromPattern(const BlockPatternData& row) {
    unsigned ability = 0;
    if (row.oneWay) ability |= kAbilityOneWay;
    if (row.loop == 2) ability |= kAbilityCutTwice;
    if (row.loop == 3) ability |= kAbilityCutThrice;
    return ability;
}

BlockPatternModel* BlockPatternModel::create(const Rows& rows) {
    auto* model = make<BlockPatternModel>();
    model->initWithData(rows);
    return model;
}

BlockPatternModel* BlockPatternModel::createFromMaster() {
    DaoMst* master = DaoMst::create();
    // Without a master the model has no patterns, and `GetBlockPattern` then gives a bar.
    return create(master ? master->getPatterns() : Rows());
}

bool BlockPatternModel::initWithData(const Rows& rows) {
    blockIds.insert(std::begin(kShapeNames), std::end(kShapeNames));
    for (int event = 1; event <= kEventCount; ++event) blockIds[format("EVENT%02d", event)] = kEventShapeBase + event;
    for (const DtoMstPatterns* row : rows) patterns[row->pattern_id].push_back(getPatternData(*row));
    return true;
}

BlockPatternData BlockPatternModel::getPatternData(const DtoMstPatterns& row) const {
    const auto id = blockIds.find(row.block_id);
    // A row with an unknown name keeps its weight, so it can still be drawn, without a shape.
    return {.shape = id == blockIds.end() ? kShapeNone : id->second,
            .heart = row.heart != 0,
            .oneWay = row.one_way != 0,
            .loop = row.loop,
            .occurRate = row.occur_rate,
            .all = row.all};
}

BlockPatternData BlockPatternModel::GetBlockPattern(const std::string& patternId) const {
    if (patterns.empty()) return {.shape = kShapeBar};
    const auto pattern = patterns.find(patternId);
    // An unknown id falls back to the map's first pattern. `initWithData` makes a key only
    // together with a row, so `drawByWeight` finds a last row to return.
    return drawByWeight((pattern == patterns.end() ? patterns.begin() : pattern)->second);
}

std::string BlockPatternModel::GetBlockIDStr(BlockID id) const {
    for (const auto& [name, shape] : blockIds) {
        // Several names can share a shape, such as L2 and L2_REV; the first that the map yields is
        // returned.
        if (shape == id) return name;
    }
    return {};
}
