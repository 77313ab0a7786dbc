/*
 * Checks how the map's model combines master data with server replies. The first tests build
 * dungeon floors from hand-made rows. The others unpack the packaged database and feed the map
 * model in two stages, init with the player's progress and then setExpansion with friends and
 * bonuses. Each stage replaces what its previous reply brought, so the tests call them again and
 * look for leftovers.
 */
#include <gmock/gmock.h>

#include "game/data/database/DtoMst.h"
#include "game/data/files/OVFileUtils.h"
#include "game/data/network/TransferDataModel.h"
#include "game/home/map/MapLayerModel.h"
#include "tests/support/GameTest.h"

namespace {

using namespace engine;
using testing::ElementsAre;

DtoMstDungeonsLayer* floorRow(int scenario, int branch, int mark = 0) {
    DtoMstDungeonsLayer* row = DtoMstDungeonsLayer::create();
    row->scenario_id = scenario;
    row->branch = branch;
    row->mark_img_path = mark;
    return row;
}

// Keys have the form scenario-branch, so "10-2" is branch 2 of scenario 10. They come back in the
// order in which the model keeps its floors.
std::vector<std::string> lastFloorsOf(const RefVector<DtoMstDungeonsLayer>& rows) {
    std::vector<std::string> keys;
    for (const auto& [key, floor] : make<DungeonModel>(DtoMstDungeons::create(), rows)->getFloors()) {
        if (floor->getIsLastFloor()) keys.push_back(key);
    }
    return keys;
}

TEST(MapFloors, OnlyTheLastScenarioHasLastFloors) {
    // Scenarios have to be compared as numbers, since as text "2" would come after "10". Within
    // the last scenario branches 0 and 2 count as last and branch 1 does not; a branch 2 of an
    // earlier scenario, as in the next check, does not count either.
    EXPECT_THAT(lastFloorsOf({floorRow(2, 0), floorRow(10, 0), floorRow(10, 1), floorRow(10, 2)}),
                ElementsAre("10-0", "10-2"));
    EXPECT_THAT(lastFloorsOf({floorRow(2, 0), floorRow(2, 2), floorRow(3, 0), floorRow(3, 1)}), ElementsAre("3-0"));
}

TEST(MapFloors, PicturesFollowTheMarkAndTheBranch) {
    const auto pictures = [](int branch, int mark) {
        const auto* floor = make<DungeonFloorModel>(floorRow(1, branch, mark));
        return std::vector{floor->getColor(), floor->getTorideImage(), floor->getTorideOffImage()};
    };
    // The mark is padded to two digits, and the branch chooses between the mi and r pictures. Mark
    // 13 takes an mi picture even on branch 2 and brings a pair of toride pictures.
    EXPECT_THAT(pictures(0, 7), ElementsAre("mi07.png", "", ""));
    EXPECT_THAT(pictures(2, 7), ElementsAre("r07.png", "", ""));
    EXPECT_THAT(pictures(2, 13), ElementsAre("mi03.png", "toride13.png", "toride13_off.png"));
}

/// The map of the packaged master data.
class WorldMap : public support::StageTest {
protected:
    // The map member is set up before this body runs, so getInstance is called before the tables
    // are on disk. They must be there by the time a test calls init.
    WorldMap() {
        fileUtils().write(files() / "LocalDB.zip", OVFileUtils::readAllText("stateless/LocalDB/LocalDB.zip"));
        OVFileUtils::unzipFileToDir(files() / "LocalDB.zip", fileUtils().getWritablePath());
    }

    // Wraps the text as the reply's "detail" entry. The text must be valid JSON, because the
    // parsed result is used without a check.
    static TransferDataModel* reply(const std::string& detail) {
        TransferDataModel* model = TransferDataModel::create();
        model->setData({Dictionary{{"key", "detail"}, {"value", *parseJson(detail)}}});
        return model;
    }

    MapLayerModel* map = MapLayerModel::getInstance();
};

TEST_F(WorldMap, ShowsThePlayersProgress) {
    // Numbers arrive as texts. Floor 1 is cleared, floor 2 is open but not cleared, and floor 3
    // has no entry and therefore counts as new. The entry for dungeon 99, which the tests expect
    // to have no effect, must not upset the rest.
    map->init(reply(R"({"current_scenario": "1", "progress": [
        {"dungeon_id": "1", "dungeon_layer_id": "1", "clear_flg": "1"},
        {"dungeon_id": "1", "dungeon_layer_id": "2", "clear_flg": "0"},
        {"dungeon_id": "99", "dungeon_layer_id": "1", "clear_flg": "1"}]})"));
    const auto marks = [&](int scenario) {
        const DungeonFloorModel* floor = map->getFloorModelFromScenarioId(scenario, -1);
        return std::pair(floor->getIsNew(), floor->getIsCleared());
    };
    EXPECT_EQ(marks(1), std::pair(false, true));
    EXPECT_EQ(marks(2), std::pair(false, false));
    EXPECT_EQ(marks(3), std::pair(true, false));
    EXPECT_EQ(map->getDungeonModel(0), nullptr);
    // Scenario 1 is already cleared, so the player stands on the floor after it.
    EXPECT_EQ(map->getMyPoint(), map->getFloorModelFromLayerId(1, 2)->getPoint());

    // After the last scenario there is no further floor, so the player stays on it.
    const int last = map->getLastScenarioId();
    map->init(reply(format(R"({"current_scenario": "%d"})", last)));
    EXPECT_EQ(map->getMyPoint(), map->getFloorModelFromScenarioId(last, 0)->getPoint());
    // The second reply has no progress entries, so floor 1 is new again.
    EXPECT_EQ(marks(1), std::pair(true, false));
}

TEST_F(WorldMap, TheExpansionBringsFriendsAndBonuses) {
    map->init(reply("{}"));
    const DungeonFloorModel* floor = map->getFloorModelFromScenarioId(4, 0);
    ASSERT_EQ(floor->getStamina(), 5);

    map->setExpansion(reply(R"({"benefits": [{"dungeon_id": "1", "benefit_type": "4", "benefit_value": "0.5"}],
        "friends": [{"current_scenario": "4", "sns_id": "b", "user_id": "1"}, {"current_scenario": "4", "sns_id": "a"},
                    {"current_scenario": "4", "sns_id": "b", "user_id": "2", "aisatsu_flg": "1"}]})"));
    // Half of 5 is 2.5, which becomes 3. The same floor object is updated, so the pointer taken
    // earlier stays good.
    EXPECT_EQ(floor->getStamina(), 3);
    // Friend "b" comes twice: it is listed once, at its first place, and the later entry supplies
    // its data.
    EXPECT_THAT(floor->getFriendIdList(), ElementsAre("b", "a"));
    EXPECT_EQ(map->getFloorFriendModel("b")->userId, 2);
    EXPECT_TRUE(map->getFloorFriendModel("b")->greeted);

    map->setExpansion(reply(R"({"benefits": [{"dungeon_id": "1", "benefit_type": "2", "benefit_value": "0.5"}]})"));
    // A bonus of type 2 leaves the stamina alone, and the earlier halving must not linger.
    EXPECT_EQ(floor->getStamina(), 5);
    EXPECT_EQ(map->getFloorFriendModel("b"), nullptr);
}

}  // namespace
