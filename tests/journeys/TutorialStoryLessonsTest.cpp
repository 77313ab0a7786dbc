#include <gmock/gmock.h>

#include "game/collection/evolution/GrimoireEvolutionAnimationLayer.h"
#include "game/collection/grids/ThumbImageLayer.h"
#include "game/data/database/DaoHolderArms.h"
#include "game/data/database/DaoHolderMaterials.h"
#include "game/home/shell/MapScene.h"
#include "game/script/story/StoryHandler.h"
#include "game/tutorial/evolution/TutorialGrimoireEvolutionDetailLayer.h"
#include "game/tutorial/evolution/TutorialGrimoireEvolutionLayer.h"
#include "game/tutorial/map/TutorialMapScene.h"
#include "game/tutorial/map/TutorialTabMenuLayer.h"
#include "game/tutorial/swords/ArmsPagerSelectorLayer.h"
#include "game/tutorial/swords/TutorialArmsSelectionScene.h"
#include "game/tutorial/swords/TutorialSwordLessons.h"
#include "game/tutorial/village/VillageTutorialLayer.h"
#include "game/tutorial/widgets/FingerPointerSprite.h"
#include "server/script/Stories.h"
#include "server/tutorial/StoryLessons.h"
#include "tests/support/home/Home.h"
#include "tests/support/home/Startup.h"
#include "tests/support/script/Reading.h"

namespace {

using namespace support;
using server::Fault;

/// A player who has been through the first run, and whom a won floor has just brought to the map's next lessons.
class TutorialStoryLessons : public PlayerTest {
protected:
    /// The player has won the floor of `scenario`; the lessons of the floors before have been seen, its own have not.
    void reach(int scenario) {
        editPlayer([scenario](server::World& world, server::Player& player) {
            clearMainRoad(world, player, scenario);
            server::Json& seen = world.document("seen_stories", player.id);
            server::Json kept = server::Json::array();
            for (const server::Json& id : seen.items()) {
                const auto& stories = world.master.table("stories");
                const auto row = std::ranges::find_if(
                    stories, [&](const server::Json& story) { return story["story_id"].integer() == id.integer(); });
                if (row == stories.end() || (*row)["cleared"].integer() != scenario) kept.push(id);
            }
            seen = kept;
            // The floor of scenario 2 opens the clay kiln.
            if (scenario >= 2) player.spotsEmptyAt.try_emplace(1, world.now);
            server::openStories(world, player);
        });
    }

    Game& launchToLessons() {
        Game& game = launchToTitle();
        game.tap(startButton);
        game.waitFor<TutorialMapScene>(60);
        return game;
    }

    /// Where the finger of the tutorial map points now.
    static engine::Node* pointedAt(Game& game) {
        game.waitUntil("the map points somewhere", [] {
            const auto maps = ofType<TutorialMapScene>().evenIfHidden().all();
            const auto* map = maps.empty() ? nullptr : static_cast<TutorialMapScene*>(maps.front());
            return map && map->getFingerPointer() && map->getFingerPointer()->getParent();
        });
        return game.find<TutorialMapScene>()->getFingerPointer()->getParent();
    }

    static void expectHomeScene(Game& game) {
        game.waitUntil(
            "the home scene has taken over",
            [] {
                return ofType<TutorialMapScene>().evenIfHidden().all().empty() && !ofType<MapScene>().all().empty() &&
                       !engine::director().isChangingScene();
            },
            60);
    }

    std::vector<int> seenStories() {
        std::vector<int> ids;
        server().edit([&](server::World& world) {
            for (const server::Json& id : world.document("seen_stories", account.userId).items()) {
                ids.push_back(id.integer());
            }
        });
        return ids;
    }

    static int storyOf(const std::string& lesson) {
        int id = 0;
        for (const char* file : {"1101", "1102", "1103", "1104", "1105", "1106"}) {
            const StoryHandler* story = StoryHandler::createFromFile(StoryHandler::conditionPath(std::stoi(file)));
            if (story && story->getTutorialType() == lesson) id = std::stoi(file);
        }
        return id;
    }
};

TEST_F(TutorialStoryLessons, TheFirstFloorGivesAStarterSwordOfTheChoosing) {
    reach(1);
    Game& game = launchToLessons();
    auto* choice = game.waitFor<TutorialArmsSelectionScene>(60);
    readOn(game);
    auto* carousel = game.waitFor<ArmsPagerSelectorLayer>();
    game.waitUntil("the swords are shown", [&] { return carousel->getPageCount() == 3; });
    std::vector<int> shown;
    for (const SwordModel* sword : carousel->getItems()) shown.push_back(sword->itemId);
    // The second and third swap places, as the carousel has always shown them.
    EXPECT_THAT(shown, testing::ElementsAre(102, 104, 103));
    game.screenshot("tutorial_starter_sword_portrait");

    // The sword in front stands in the middle, or in the right half of a window on its side.
    const Query sword = tagged(ArmsPagerSelectorLayer::kPictureTag).where("in front", [](engine::Node* node) {
        const engine::Size window = engine::winSize();
        const float middle = window.width * (window.width > window.height ? 0.75f : 0.5f);
        return std::abs(node->getWorldBoundingBox().midX() - middle) < 40;
    });
    // No, and the back key on the question, both leave the choice open.
    game.tap(sword);
    game.tap(dialogNo);
    EXPECT_EQ(choice->getChosenArmId(), -1);
    game.tap(sword);
    game.back();
    game.settle();
    EXPECT_FALSE(game.shows(dialogYes));
    EXPECT_EQ(choice->getChosenArmId(), -1);

    // Turned halfway through, it takes the sword in front of the window on its side.
    game.rotate();
    game.step(2);
    game.screenshot("tutorial_starter_sword_landscape");
    carousel->setSelectedIndex(1, false);
    game.settle();
    // The first answer is lost; the choice is asked for again, for the same sword.
    server().inject("tutorial/choice_arm/", Fault::drop(), 1);
    game.tap(sword);
    game.tap(dialogYes);
    game.tap(dialogOk);
    readOn(game);
    game.waitUntilGone(ofType<TutorialArmsSelectionScene>().evenIfHidden());

    const auto requests = server().requests("tutorial/choice_arm/");
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[0].parameters["arm_id"].text(), "104");
    EXPECT_EQ(requests[1].parameters["arm_id"].text(), "104");
    const server::Player after = player();
    EXPECT_EQ(std::ranges::count_if(after.swords, [](const auto& owned) { return owned.swordId == 104; }), 1);
    const auto owned = DaoHolderArms::create()->getHolderArms();
    EXPECT_TRUE(std::ranges::any_of(owned, [](const auto& row) { return row->arm_id == 104; }));
    expectHomeScene(game);
    EXPECT_THAT(seenStories(), testing::Contains(storyOf(server::storyLessons::armsSelection)));
}

}  // namespace
