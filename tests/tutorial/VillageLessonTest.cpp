#include <gmock/gmock.h>

#include <algorithm>

#include "game/data/database/LocalDBUtil.h"
#include "game/data/player/UserModel.h"
#include "game/tutorial/map/TutorialMapScene.h"
#include "game/tutorial/village/VillageTutorialLayer.h"
#include "tests/support/LocalDatabaseFixture.h"

namespace {

using testing::ElementsAreArray;
using testing::UnorderedElementsAreArray;

/// The lesson's kiln, opened up so that a test can ask it for a harvest.
class LessonKiln : public TutorialKlin {
public:
    using TutorialKlin::selectGetMaterialKeys;
};

class VillageLesson : public support::LocalDatabaseFixture {
protected:
    /// The first party carries sword 101 at `level`, or no sword.
    void equip(int level, bool withSword = true) {
        const std::string info = R"({"my_arms": [{"SEQ": "11", "arm_id": "101", "level": ")" + std::to_string(level) +
                                 R"(", "limit_level": "7", "adjusts": ["1", "1", "1", "1", "1", "1"]}],
            "parties": [{"SEQ": 1, "party1": 0, "equip": )" +
                                 (withSword ? std::string("11") : std::string("0")) + "}]}";
        ASSERT_TRUE(LocalDBUtil::updateUserInfo(reply(info)));
        UserModel::getInstance()->setSelectedParty(1);
    }
};

TEST_F(VillageLesson, TheKilnYieldsExactlyWhatTheSwordNeedsForItsNextLevel) {
    // Sword 101 takes iron sand (1) for each level, and from level 3 a whetstone (2) too; level 7 is its last.
    const struct {
        int level;
        bool sword;
        std::vector<int> units;
    } cases[] = {{1, true, {1, 1}}, {2, true, {1, 1, 1, 2}}, {7, true, {}}, {1, false, {}}};
    for (const auto& row : cases) {
        SCOPED_TRACE(row.level);
        equip(row.level, row.sword);
        std::vector<int> expected = row.units;
        std::ranges::sort(expected);
        std::vector<int> units = TutorialKlin::lessonMaterials();
        std::ranges::sort(units);
        EXPECT_THAT(units, ElementsAreArray(expected));

        // The harvest is the same units in some order, and only their materials are left in the rates.
        MaterialRates rates{{5, 100}};
        const std::vector<int> drawn = engine::make<LessonKiln>()->selectGetMaterialKeys(rates, 99);
        EXPECT_THAT(drawn, UnorderedElementsAreArray(expected));
        std::vector<int> named;
        for (const MaterialRate& rate : rates) named.push_back(rate.materialId);
        std::ranges::sort(expected);
        expected.erase(std::unique(expected.begin(), expected.end()), expected.end());
        EXPECT_THAT(named, UnorderedElementsAreArray(expected));
    }
}

TEST_F(VillageLesson, TheSwordLessonWaitsForSword101AtLevel1AndExactlyTheMaterialsOfItsNextLevel) {
    // Its next level takes two iron sands (1): the kiln's harvest, no more and no fewer.
    const struct {
        int level;
        const char* materials;
        bool atFirstLevel, ready;
    } cases[] = {
        {1, R"({"1": 2})", true, true},  {1, R"({"1": 3})", true, false}, {1, R"({"1": 1})", true, false},
        {1, R"({"2": 2})", true, false}, {2, R"({"1": 2})", false, true},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(std::to_string(row.level) + " " + row.materials);
        const std::string info = R"({"my_arms": [{"SEQ": "11", "arm_id": "101", "level": ")" +
                                 std::to_string(row.level) +
                                 R"(", "limit_level": "7", "adjusts": ["1", "1", "1", "1", "1", "1"]}],
            "my_materials": )" + row.materials +
                                 "}";
        ASSERT_TRUE(LocalDBUtil::updateUserInfo(reply(info)));
        EXPECT_EQ(TutorialMapScene::checkTutorialSwordStatus(), row.atFirstLevel);
        EXPECT_EQ(TutorialMapScene::readyTutorialPowerupSwordToMaterial(), row.ready);
    }
}

}  // namespace
