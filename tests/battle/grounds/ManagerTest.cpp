/*
 * Checks with a table of field ids how one number is split into a battleground's area and element.
 */
#include <gtest/gtest.h>

#include "game/battle/grounds/BattleGroundManager.h"

namespace {

TEST(GroundChoice, TakesTheAreaFromTheTensAndTheElementFromTheUnits) {
    // Out-of-range digits are clamped: 47 gives element 6, 90 gives the last area and element 1,
    // and tens of 0 and 1 both mean Dungeon.
    const struct {
        int fieldId;
        int area;
        int element;
    } cases[] = {
        {23, BattleGroundManager::Forest, 3},   {46, BattleGroundManager::Castle, 6},
        {47, BattleGroundManager::Castle, 6},   {5, BattleGroundManager::Dungeon, 5},
        {90, BattleGroundManager::Castle, 1},   {-12, BattleGroundManager::Dungeon, 1},
        {31, BattleGroundManager::Highland, 1}, {10, BattleGroundManager::Dungeon, 1},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(BattleGroundManager::AreaAndElementOf(c.fieldId), std::pair(c.area, c.element)) << c.fieldId;
    }
}

}  // namespace
