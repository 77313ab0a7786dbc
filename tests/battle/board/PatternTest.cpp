/*
 * Checks how a battle decides on its next blocks. BlockOrderModel finds the pattern id and block
 * count for a floor, wave and combo, and BlockPatternModel draws one of that pattern's shapes by
 * weight with lrand48(). The tests seed that generator to foresee or repeat a draw. The last test
 * takes an order through the text of a saved battle.
 */
#include <gmock/gmock.h>

#include "game/battle/board/BlockData.h"
#include "game/battle/board/patterns/BlockOrderModel.h"
#include "game/battle/flow/model/BattleModel.h"
#include "game/data/database/DtoMst.h"
#include "tests/support/battle/Battles.h"

using namespace engine;

namespace {

using Patterns = support::BattleTest;

DtoMstPatterns* row(const std::string& pattern, const std::string& shape, float rate) {
    DtoMstPatterns* made = DtoMstPatterns::create();
    made->pattern_id = pattern;
    made->block_id = shape;
    made->occur_rate = rate;
    return made;
}

// The floor is always dungeon 1, layer 2, so a test has to ask with these two numbers to hit the
// order.
BlockOrderModel* orders(const std::string& json, BlockPatternModel* patterns = nullptr) {
    return BlockOrderModel::create(1, 2, parseJson(json)->asDictionary(), patterns);
}

TEST_F(Patterns, DrawEachRowForItsShareOfTheRandomNumbers) {
    const Ref<BlockPatternModel> master = BlockPatternModel::create(
        {row("b", "BAR", 0.5f), row("b", "L2_REV", 0.25f), row("b", "EVENT07", 0.25f), row("a", "U", 0.0015f),
         row("a", "no such shape", 0.0015f), row("weightless", "L", 0), row("weightless", "FREE", 0)});
    for (int seed = 0; seed < 300; ++seed) {
        srand48(seed);
        // Takes the numbers that the two draws below will get; seeding again then rewinds the
        // generator. The draws must stay in this order, and each may use one number only.
        const long first = lrand48() % 1000, second = lrand48() % 2;
        srand48(seed);
        // The rates become weights of 500, 250 and 250. A number of 620 thus falls into the second
        // row, whose reversed shape counts as a plain L2.
        EXPECT_EQ(master->GetBlockPattern("b").shape, first < 500 ? kShapeBar : first < 750 ? kShapeL2 : 107);
        // An unknown pattern falls back to "a", first by name though listed after "b". Its rates
        // of 0.0015 are cut to a weight of 1 each, so the draw is between 0 and 1, and a shape
        // name nobody knows gives kShapeNone.
        EXPECT_EQ(master->GetBlockPattern("unknown").shape, second == 0 ? kShapeU : kShapeNone);
    }
    // With no weight at all the last row is taken.
    EXPECT_EQ(master->GetBlockPattern("weightless").shape, kShapeFree);
    EXPECT_EQ(master->GetBlockIDStr(kShapeL2), "L2");
    EXPECT_EQ(BlockPatternModel::create({})->GetBlockPattern("a").shape, kShapeBar);
}

// A server's rates beyond what the weights hold: the sums stop at the most an int holds, and a draw still gives a row.
TEST_F(Patterns, DrawFromRatesBeyondAnyWeight) {
    // 3e6 times 1000 is 3e9, above the 2147483647 an int holds, and 1e38 times 1000 is beyond even
    // a float.
    const Ref<BlockPatternModel> master =
        BlockPatternModel::create({row("huge", "BAR", 3e6f), row("huge", "U", 3e6f), row("vast", "L", 1e38f),
                                   row("vast", "U", 1e38f), row("below", "L", -3e6f), row("below", "U", -3e6f)});
    for (int seed = 0; seed < 20; ++seed) {
        srand48(seed);
        EXPECT_THAT(master->GetBlockPattern("huge").shape, testing::AnyOf(kShapeBar, kShapeU));
        EXPECT_THAT(master->GetBlockPattern("vast").shape, testing::AnyOf(kShapeL, kShapeU));
        EXPECT_EQ(master->GetBlockPattern("below").shape, kShapeU);
    }
}

TEST_F(Patterns, FollowTheWaveAndTheCriticalCombo) {
    // A row holds a pattern, a block count and the number of combos it lasts. A covers combos 0 to
    // 2 and B covers 3 and 4. C has 0, which means without end, so D is never reached. Wave 2 has
    // no entry and follows wave 1.
    const BlockOrderModel* order =
        orders(R"({"1":[["A","3","3"],["B","4","2"],["C","5","0"],["D","6","0"]],"3":[["E","6","1"]]})");
    const struct {
        int wave, combo;
        const char* pattern;
        int blocks;
    } cases[] = {{0, 0, "A", 3}, {1, 2, "A", 3},  {2, 3, "B", 4}, {2, 4, "B", 4},
                 {1, 5, "C", 5}, {1, 99, "C", 5}, {3, 0, "E", 6}, {9, 1, "", 0}};
    for (const auto& [wave, combo, pattern, blocks] : cases) {
        EXPECT_EQ(order->GetNextPatternID(1, 2, wave, combo), pattern) << wave << " " << combo;
        EXPECT_EQ(order->GetNextBlockCount(1, 2, wave, combo), blocks) << wave << " " << combo;
    }
    EXPECT_EQ(order->GetNextPatternID(7, 7, 3, 0), "A") << "another floor gets the first order";
    // Both entries suit wave 3. The one for wave 1 comes later in the text and wins, although the
    // other names the wave exactly.
    EXPECT_EQ(orders(R"({"3":[["E"]],"1":[["A"]]})")->GetNextPatternID(1, 2, 3, 0), "A") << "the last match wins";
    // Neither an order nor a pattern table exists here, and the caller still gets a usable shape.
    EXPECT_EQ(orders("{}")->GetNextBlockPattern(1, 2, 1, 0).shape, kShapeBar);

    const Array named{Dictionary{{"dungeon_id", 1},
                                 {"dungeon_layer_id", 2},
                                 {"battle_count", 1},
                                 {"for_stage2", 4},
                                 {"stage1_pattern", "A"},
                                 {"stage2_pattern", "B"},
                                 {"stage2_blocks", 5}}};
    // The second stage starts at combo 4 itself, not after it, so its 5 blocks apply.
    EXPECT_EQ(BlockOrderModel::create(named, nullptr)->GetNextBlockCount(1, 2, 1, 4), 5);
}

TEST_F(Patterns, SurviveTheSaveWhateverTheirIds) {
    // The saved form always has five rows, so the two given are followed by three empty ones.
    EXPECT_EQ(orders(R"({"1":[["A","10","3"],["B","8","0"]]})")->toString(),
              R"({"1":[["A","10","3"],["B","8","0"],["","0","0"],["","0","0"],["","0","0"]]})");

    BattleModel* model = support::setOut(game);
    // Quotes, brackets and a backslash would end the text early if the id were saved without
    // escaping.
    const std::string hostile = R"(a"]},\[{)";
    const int dungeon = model->getDungeonId(), floor = model->getDungeonLayerId();
    model->blockOrderModel =
        BlockOrderModel::create(dungeon, floor, {{"1", Array{Value(Array{hostile, "4", "0"})}}}, nullptr);
    const BattleModel* loaded = BattleModel::fromString(model->toString());
    // Both pointers are used below, so the test has to stop here if loading failed.
    ASSERT_TRUE(loaded && loaded->blockOrderModel);
    EXPECT_EQ(loaded->blockOrderModel->getBlockOrder(dungeon, floor, 1),
              model->blockOrderModel->getBlockOrder(dungeon, floor, 1));
    // Unreadable text still gives a model, one whose orders hold no blocks.
    EXPECT_EQ(BlockOrderModel::fromString(model, "not JSON")->GetNextBlockCount(dungeon, floor, 1, 0), 0);
}

}  // namespace
