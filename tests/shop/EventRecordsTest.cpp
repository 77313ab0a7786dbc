/*
 * Checks how event records are read from JSON, including fields that are missing, repeated or of
 * the wrong length, and how the time left is put into words.
 */
#include <gtest/gtest.h>

#include "game/shop/events/EventDetailLayer.h"
#include "game/shop/events/EventLayerModel.h"
#include "tests/support/GameTest.h"

namespace {

using engine::Value;

TEST(EventRecords, KeepTheFirstOfEachFloorAndTheirFlags) {
    // Floor 2 comes twice and before floor 1, and floor 1 has six flags where seven are expected.
    const Value dungeon = *engine::parseJson(R"({"dungeon_id": "7", "dungeon_name": "Ink¥nTower", "zan_minutes": "90",
        "type_id": "92", "benefit_type": "0", "benefit_value": "2.0", "limit_remainder": "0",
        "floors": [{"dungeon_layer_id": "2", "layer_name": "second", "new": "1", "flgs": [1, 0, 1, 0, 1, 1, 0]},
                   {"dungeon_layer_id": "1", "layer_name": "first", "clear": "1", "flgs": [1, 1, 1, 1, 1, 1]},
                   {"dungeon_layer_id": "2", "layer_name": "again"}]})");
    const engine::Ref<EventLayerModel> record = EventLayerModel::create(dungeon);
    EXPECT_EQ(record->getDungeonName(), "Ink\nTower");
    EXPECT_TRUE(record->isAchievement());
    EXPECT_EQ(record->getBenefitValue(), 0) << "no benefit, so its value is not read";
    EXPECT_TRUE(record->hasDropLimit());
    // A remainder of 0 is still a limit. Only a record without the field has none, and it answers
    // -1.
    EXPECT_EQ(record->getLimitRemainder(), 0);

    const EventLayerModel::Floors floors = record->getFloorList();
    ASSERT_EQ(floors.size(), 2u);
    // The floors are ordered by layer id, not by their place in the JSON.
    EXPECT_EQ(floors.begin()->second->getLayerName(), "first");
    EXPECT_TRUE(floors.begin()->second->getIsCleared());
    // The list of six is dropped as a whole, not filled up.
    EXPECT_EQ(floors.begin()->second->getBlockFlags(), (EventLayerFloorModel::BlockFlags{}));
    EXPECT_EQ(floors.rbegin()->second->getLayerName(), "second");
    EXPECT_EQ(floors.rbegin()->second->getBlockFlags(), (EventLayerFloorModel::BlockFlags{1, 0, 1, 0, 1, 1, 0}));

    const engine::Ref<EventLayerModel> open = EventLayerModel::create(*engine::parseJson(R"({"dungeon_id": "8"})"));
    EXPECT_FALSE(open->hasDropLimit());
    EXPECT_EQ(open->getLimitRemainder(), -1);
}

using EventTime = support::StageTest;

TEST_F(EventTime, IsToldInTheLargestWholeUnit) {
    // Units are rounded down: 1439 minutes is one short of a day and gives 23 hours, and 2879
    // gives 1 day. A negative time gives no text.
    const std::pair<int, std::string> cases[] = {
        {59, "59 minutes left"}, {60, "1 hours left"},  {1439, "23 hours left"},
        {1440, "1 days left"},   {2879, "1 days left"}, {-1, ""},
    };
    for (const auto& [minutes, text] : cases) EXPECT_EQ(EventDetailLayer::getDisplayZanTime(minutes), text) << minutes;
}

}  // namespace
