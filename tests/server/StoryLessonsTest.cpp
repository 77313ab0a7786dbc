#include <gmock/gmock.h>

#include "server/player/Grimoires.h"
#include "server/script/Stories.h"
#include "server/tutorial/StoryLessons.h"
#include "tests/server/ServerFixture.h"

namespace server {
namespace {

using namespace storyLessons;

/// A player who has finished the first run; each test lets one of the map's lessons begin.
class StoryLessons : public ServerFixture {
protected:
    static int storyOf(World& world, const std::string& lesson) {
        for (const Json& row : world.master.table("stories")) {
            if (row["lesson"].text() == lesson) return row["story_id"].integer();
        }
        ADD_FAILURE() << "no story teaches " << lesson;
        return 0;
    }

    /// The lesson's story becomes pending, as a won floor would make it.
    int begin(const std::string& lesson) {
        int id = 0;
        editPlayer([&](World& world, Player& player) {
            id = storyOf(world, lesson);
            player.pendingStories.push_back(id);
            storyLessons::prepare(world, player, id);
        });
        return id;
    }

    Json harvest(const Json& materials) {
        return Json::object({{"materials", materials}, {"materials_spots", Json::object({{"1", 0}})}});
    }
};

TEST_F(StoryLessons, TheStarterSwordIsGivenOnceAndAskingAgainAnswersTheSameSword) {
    const Json offered = detailOf("tutorial/get_arms_list/");
    EXPECT_EQ(offered["arms"], Json::array({"102", "103", "104"}));
    EXPECT_EQ(codeOf("tutorial/choice_arm/", Json::object({{"arm_id", "101"}})), Code::BadRequest);

    const Json chosen = detailOf("tutorial/choice_arm/", Json::object({{"arm_id", "103"}}));
    EXPECT_EQ(chosen["arm_id"].integer(), 103);
    EXPECT_EQ(chosen["adjusts"].items().size(), 6u);
    const std::size_t swords = player().swords.size();

    // The answer was lost: the same choice again gives nothing more; another is refused, as is the list.
    EXPECT_EQ(detailOf("tutorial/choice_arm/", Json::object({{"arm_id", "103"}}))["SEQ"], chosen["SEQ"]);
    EXPECT_EQ(player().swords.size(), swords);
    EXPECT_EQ(codeOf("tutorial/choice_arm/", Json::object({{"arm_id", "102"}})), Code::SwordAlreadyGiven);
    EXPECT_EQ(codeOf("tutorial/get_arms_list/"), Code::SwordAlreadyGiven);
}

TEST_F(StoryLessons, TheVillageLessonHarvestsExactlyWhatTheSwordNeedsOnce) {
    editPlayer([](World& world, Player& player) { player.spotsEmptyAt[1] = world.now; });
    // Iron sand twice takes sword 101 to level 2; the kiln has made nothing yet.
    const Json needs = Json::object({{"1", "2"}});
    EXPECT_EQ(codeOf("material/take_materials/", harvest(needs)), Code::SpotNotCharged);

    begin(village);
    EXPECT_EQ(codeOf("material/take_materials/", harvest(Json::object({{"1", "3"}}))), Code::SpotNotCharged);
    EXPECT_EQ(codeOf("material/take_materials/", harvest(needs)), Code::Success);
    EXPECT_EQ(player().materials[1], 2);
    EXPECT_EQ(codeOf("material/take_materials/", harvest(needs)), Code::SpotNotCharged);
    EXPECT_EQ(player().materials[1], 2);
}

TEST_F(StoryLessons, TheEvolutionLessonPreparesGrimoire107AndEvolvesItOnceForFree) {
    const int story = begin(evolution);
    const Player ready = player();
    const auto base = std::ranges::find_if(
        ready.grimoires, [](const OwnedGrimoire& owned) { return owned.grimoireId == evolutionGrimoireId; });
    ASSERT_NE(base, ready.grimoires.end());

    const Json request = Json::object({{"SEQ", base->seq}, {"story_id", std::to_string(story)}});
    // Another story's id does not make it free.
    editPlayer([](World&, Player& player) { player.mana = 0; });
    EXPECT_EQ(codeOf("grimoire/evolution_execute/", Json::object({{"SEQ", base->seq}, {"story_id", "1"}})),
              Code::NotEnoughMana);
    EXPECT_EQ(codeOf("grimoire/evolution_execute/", request), Code::Success);
    EXPECT_EQ(player().mana, 0);
    EXPECT_EQ(player().findGrimoire(base->seq)->grimoireId, 108);
}

}  // namespace
}  // namespace server
