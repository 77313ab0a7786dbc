/*
 * Plays the story lessons that follow the first floors, from the title screen to the home scene,
 * against a test server. A test first puts the player on the server into the state after a won
 * floor, then launches the game and goes through the lesson by reading the script on and tapping
 * what the tutorial's finger marks. Faults injected into single requests, triggers in the local
 * database and turns of the window disturb the lesson midway. The outcome is read in three places:
 * the nodes on the screen, the rows on the device and the server's record of player, requests and
 * seen stories. The server's state has to be prepared before the step of the game that reads it,
 * and a fault before the tap that runs into it.
 */
#include <gmock/gmock.h>

#include "game/collection/detail/MonsterDetailLayer.h"
#include "game/collection/evolution/GrimoireEvolutionAnimationLayer.h"
#include "game/collection/grids/ThumbImageLayer.h"
#include "game/collection/sorting/Comparers.h"
#include "game/data/database/DaoHolderArms.h"
#include "game/data/database/DaoHolderGrimoires.h"
#include "game/data/database/DaoHolderMaterials.h"
#include "game/data/files/ImageStore.h"
#include "game/data/network/ResultCode.h"
#include "game/home/shell/MapScene.h"
#include "game/home/shell/TabMenuItemLayer.h"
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
#include "game/ui/dialogs/DialogLayer.h"
#include "host/Files.h"
#include "server/player/Grimoires.h"
#include "server/player/Swords.h"
#include "server/tutorial/StoryLessons.h"
#include "tests/support/home/Home.h"
#include "tests/support/home/Startup.h"
#include "tests/support/script/Reading.h"
#include "tests/support/tutorial/Lessons.h"

namespace {

using namespace support;
using server::Fault;

/// A player who has been through the first run, and whom a won floor has just brought to the map's next lessons.
class TutorialStoryLessons : public PlayerTest {
protected:
    /// The player has won the floor of `scenario`; the lessons of the floors before have been seen, its own have not.
    void reach(int scenario) {
        // The number decides which lesson the launch meets: 1 the sword choice, 2 the kiln and the
        // sword list, 3 the evolution, 4 the second kiln. Tests call this first, so that further
        // edits of the player build on the finished state.
        editPlayer(
            [scenario](server::World& world, server::Player& player) { reachTheLessonsOf(world, player, scenario); });
    }

    // Returns once the tutorial map is there, which may be before its script has said anything. A
    // caller goes on with readOn or with a wait for the lesson's own scene. A test that must
    // change something between the title and the start makes these steps itself.
    Game& launchToLessons() {
        Game& game = launchToTitle();
        game.tap(startButton);
        game.waitFor<TutorialMapScene>(60);
        return game;
    }

    /// Where the finger of the tutorial map points now.
    static engine::Node* pointedAt(Game& game) {
        // The map can exist before its finger, and the finger before it is attached, so map,
        // finger and parent are checked in this order. The return below goes through the same
        // chain without checks and relies on this wait.
        game.waitUntil("the map points somewhere", [] {
            const auto maps = ofType<TutorialMapScene>().evenIfHidden().all();
            const auto* map = maps.empty() ? nullptr : static_cast<TutorialMapScene*>(maps.front());
            return map && map->getFingerPointer() && map->getFingerPointer()->getParent();
        });
        // The finger is a child of the node that it marks, so its parent is the target.
        return game.find<TutorialMapScene>()->getFingerPointer()->getParent();
    }

    /// Follows the finger to the Grimoire tab and on to one item of its sheet, which it opens.
    static void followTheFingerInto(Game& game, engine::MenuItem* (TutorialTabMenuLayer::*item)() const) {
        // The item is passed as a getter and not as a pointer because it does not exist yet: the
        // getter gives null until the sheet has been opened by the tap on the tab. It is therefore
        // called anew at each use. The casts bring both sides of the comparison to the same base
        // type.
        auto* menu = TutorialTabMenuLayer::getInstance();
        EXPECT_EQ(pointedAt(game), static_cast<engine::Node*>(menu->getGrimoireTabMenu()));
        game.tap(tabButton(Tab::Grimoire));
        game.waitUntil("the sheet is open", [&] { return (menu->*item)() != nullptr; });
        EXPECT_EQ(pointedAt(game), static_cast<engine::Node*>((menu->*item)()));
        game.tap((menu->*item)());
    }

    // A lesson that has ended is followed by a change of scene, so one condition alone would hold
    // too early. The tutorial map must be gone even as a hidden node, a map scene must be visible,
    // and the director must have finished its transition.
    static void expectHomeScene(Game& game) {
        game.waitUntil(
            "the home scene has taken over",
            [] {
                return ofType<TutorialMapScene>().evenIfHidden().all().empty() && !ofType<MapScene>().all().empty() &&
                       !engine::director().isChangingScene();
            },
            60);
    }

    // Reads the server's own list for the account, so a story counts as seen here when the server
    // has recorded it, whatever the device believes. The edit serves as access to the world and
    // changes nothing.
    std::vector<int> seenStories() {
        std::vector<int> ids;
        server().edit([&](server::World& world) {
            for (const server::Json& id : world.document("seen_stories", account.userId).items()) {
                ids.push_back(id.integer());
            }
        });
        return ids;
    }

    // Finds the id by content: the condition file whose tutorial type equals the lesson's name
    // gives its own number. A name that no file carries gives 0, which is none of the six ids, and
    // with several matches the last one counts.
    static int storyOf(const std::string& lesson) {
        int id = 0;
        for (const char* file : {"1101", "1102", "1103", "1104", "1105", "1106"}) {
            const StoryHandler* story = StoryHandler::createFromFile(StoryHandler::conditionPath(std::stoi(file)));
            if (story && story->getTutorialType() == lesson) id = std::stoi(file);
        }
        return id;
    }
};

// One sword is asked for three times, with a different outcome each time. The server already gives
// it at the second request, although the device cannot store that answer, so the test ends by
// checking that repetition neither loses the sword nor gives it twice.
TEST_F(TutorialStoryLessons, TheFirstFloorGivesAStarterSwordOfTheChoosing) {
    reach(1);
    Game& game = launchToLessons();
    auto* choice = game.waitFor<TutorialArmsSelectionScene>(60);
    readOn(game);
    auto* carousel = game.waitFor<ArmsPagerSelectorLayer>();
    // The carousel can be found before its pages are there, so the count is awaited before the
    // items are read.
    game.waitUntil("the swords are shown", [&] { return carousel->getPageCount() == 3; });
    std::vector<int> shown;
    for (const SwordModel* sword : carousel->getItems()) shown.push_back(sword->itemId);
    // The second and third swap places, as the carousel has always shown them.
    EXPECT_THAT(shown, testing::ElementsAre(102, 104, 103));
    game.screenshot("tutorial_starter_sword_portrait");

    // The sword in front stands in the middle, or in the right half of a window on its side.
    const Query sword = tagged(ArmsPagerSelectorLayer::kPictureTag).where("in front", [](engine::Node* node) {
        const engine::Size window = engine::winSize();
        // The window is measured whenever the query is matched, so the same query works before and
        // after the turn. A window of 480 by 800 has the middle at 240, and one of 800 by 480 has
        // it at 600.
        const float middle = window.width * (window.width > window.height ? 0.75f : 0.5f);
        return std::abs(node->getWorldBoundingBox().midX() - middle) < 40;
    });
    // No, and the back key on the question, both leave the choice open.
    game.tap(sword);
    game.tap(dialogNo);
    // While nothing has been confirmed, the chosen id stays at -1.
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
    // Index 1 is the second page, which by the order checked above holds sword 104. This is why
    // the requests, the stored row and the server's player are all compared with 104 below.
    carousel->setSelectedIndex(1, false);
    game.settle();
    // The first request fails, and the second answer cannot be stored: each time one dialog, nothing stored, and the
    // choice is asked for again, for the same sword.
    server().inject("tutorial/choice_arm/", Fault::drop(), 1);
    game.tap(sword);
    game.tap(dialogYes);
    game.waitFor(dialogOk);
    // Announced before the dialog's OK sends the second request, because it is the answer to that
    // request that will fail to be stored.
    game.expectErrorReport("TutorialArmsSelectionScene::onCompleteForDeterminingArm");
    // The trigger aborts inserts into this table but leaves reading alone, so the rows can still
    // be counted while it is in force.
    localDatabase("CREATE TRIGGER full BEFORE INSERT ON tblHolderArms BEGIN SELECT RAISE(ABORT, 'disk full'); END");
    const size_t stored = DaoHolderArms::create()->getHolderArms().size();
    game.tap(dialogOk);
    game.waitFor(textWith(std::to_string(ResultCode::Fatal)).in(ofClass("ErrorDialogLayer")), 30);
    // A failure while storing passes through more than one layer of code, and the player must
    // still meet a single dialog.
    EXPECT_EQ(ofType<DialogLayer>().all().size(), 1u);
    EXPECT_EQ(DaoHolderArms::create()->getHolderArms().size(), stored);
    // The trigger has to go before the next OK, or the third answer could not be stored either.
    localDatabase("DROP TRIGGER full");

    // The third answer brings only two of the six bonuses: the others are none.
    const server::Player chosen = player();
    const auto given = std::ranges::find_if(chosen.swords, [](const auto& owned) { return owned.swordId == 104; });
    ASSERT_NE(given, chosen.swords.end());
    // The answer made up below names this serial, so the row that the device stores belongs to the
    // sword that the server really gave.
    const int seq = given->seq;
    // Id and bonuses come as text here, serial and level as numbers, and the row below must hold
    // the right values from both forms.
    server().inject(
        "tutorial/choice_arm/",
        Fault::reshaped(server::Json::object(
            {{"SEQ", seq}, {"arm_id", "104"}, {"level", 1}, {"adjusts", server::Json::array({"1.5", "2"})}})),
        1);
    game.tap(dialogOk);
    readOn(game);
    game.waitUntilGone(ofType<TutorialArmsSelectionScene>().evenIfHidden());
    const auto rows = DaoHolderArms::create()->getHolderArms();
    // Looked up by serial, which names one owned sword, whereas the sword's id names its kind.
    const auto row = std::ranges::find_if(rows, [&](const auto& each) { return each->SEQ == seq; });
    ASSERT_NE(row, rows.end());
    EXPECT_EQ((*row)->arm_id, 104);
    // The two bonuses fill the first places in the order red, blue, green, yellow, purple, HP:
    // "1.5" becomes red and "2" becomes blue, and the remaining four stay 0.
    EXPECT_EQ(std::vector({(*row)->red_adjust, (*row)->blue_adjust, (*row)->green_adjust, (*row)->yellow_adjust,
                           (*row)->purple_adjust, (*row)->hp_adjust}),
              std::vector<float>({1.5f, 2, 0, 0, 0, 0}));

    // The lost request, the one whose answer could not be stored and the one with two bonuses make
    // three.
    const auto requests = server().requests("tutorial/choice_arm/");
    ASSERT_EQ(requests.size(), 3u);
    for (const auto& request : requests) EXPECT_EQ(request.parameters["arm_id"].text(), "104");
    const server::Player after = player();
    EXPECT_EQ(std::ranges::count_if(after.swords, [](const auto& owned) { return owned.swordId == 104; }), 1);
    expectHomeScene(game);
    EXPECT_THAT(seenStories(), testing::Contains(storyOf(server::storyLessons::armsSelection)));
}

TEST_F(TutorialStoryLessons, ADamagedPictureOfASwordIsFetchedAgain) {
    // The start is not left to launchToLessons here: the damaged file has to lie in the cache
    // after the title is up and before the tap on the start button leads to the swords.
    reach(1);
    Game& game = launchToTitle();
    const std::string picture = ImageStore::getSwordCachePath(102);
    // The cache directory may not exist yet on a device that has shown no sword, and the file is
    // written directly into it.
    std::filesystem::create_directories(std::filesystem::path(picture).parent_path());
    host::writeFile(picture, "not a picture");
    game.expectMissing(std::filesystem::path(picture).filename().string());
    game.tap(startButton);
    game.waitFor<TutorialArmsSelectionScene>(60);
    readOn(game);
    auto* carousel = game.waitFor<ArmsPagerSelectorLayer>();
    game.waitUntil("the swords are shown", [&] { return carousel->getPageCount() == 3; });
    // The first page is sword 102's, and its picture shows in front.
    EXPECT_TRUE(game.shows(tagged(ArmsPagerSelectorLayer::kPictureTag).where("in front", [](engine::Node* node) {
        return std::abs(node->getWorldBoundingBox().midX() - engine::winSize().width / 2) < 40;
    })));
    // The picture in front shows that the game recovered, and the changed file shows that the
    // damaged copy in the cache was replaced as well.
    EXPECT_NE(host::readFile(picture), "not a picture");
}

// The numbers of this lesson fit together: the kiln gives 2 of material 1, powering up sword 101
// to level 2 uses both, and 0 are left at the end.
TEST_F(TutorialStoryLessons, TheKilnGivesWhatTheSwordNeedsAndTheSwordIsPoweredUp) {
    reach(2);
    // The player keeps the swords by rarity, which would put another one first.
    editPlayer([](server::World& world, server::Player& player) { server::giveSword(world.master, player, 107); });
    Game& game = launchToLessons();
    // Saved before the sword list opens, so that the list meets an order in which sword 101 need
    // not come first.
    saveSortOrder(SwordComparer::kOrderKey, SortOrders::Rarity);
    const int intro = storyOf("FarmIntoro");

    // The first answer on the told story is lost: the story is told again, and then the kiln's lesson follows.
    server().inject("story/update_status/", Fault::drop(), 1);
    readOn(game);
    game.tap(dialogOk);
    readOn(game);

    // Only the Home tab, under the finger, leads on.
    auto* menu = TutorialTabMenuLayer::getInstance();
    EXPECT_EQ(pointedAt(game), static_cast<engine::Node*>(menu->getVillageTabMenu()));
    // The lost request and its repetition make two.
    EXPECT_EQ(server().requests("story/update_status/").size(), 2u);
    EXPECT_THAT(seenStories(), testing::Contains(intro));
    game.touch(tabButton(Tab::Grimoire));
    // The settling gives a sheet or list that opened against the rule the time to show, so the
    // check below cannot pass merely by being early.
    game.settle();
    EXPECT_FALSE(game.shows(ofType<TutorialSwordListLayer>()));
    game.tap(tabButton(Tab::Home));
    auto* village = game.waitFor<VillageTutorialLayer>();
    readOn(game);
    // This check must end the test on failure, because taking the front of an empty list is
    // undefined.
    ASSERT_FALSE(village->getSpots().empty());
    EXPECT_TRUE(village->getSpots().front()->getChildByTag(VillageTutorialLayer::kFingerTag));
    game.screenshot("tutorial_lesson_village");
    game.rotate();
    game.step(2);
    game.screenshot("tutorial_lesson_village_landscape");
    game.rotate();
    game.step(2);
    game.tap(ofType<TutorialKlin>().nth(0));
    readOn(game);
    game.waitUntilGone(ofType<VillageTutorialLayer>());
    // The village can leave before the harvest has reached the server, so the request is awaited
    // too before the player's materials are read.
    game.waitUntil("the harvest is stored", [&] { return !server().requests("material/take_materials/").empty(); });
    EXPECT_EQ(player().materials[1], 2);

    // The sword lesson: the map points the way to the list, which holds the one sword.
    readOn(game);
    followTheFingerInto(game, &TutorialTabMenuLayer::getSwordListMenuItem);
    auto* list = game.waitFor<TutorialSwordListLayer>();
    readOn(game);
    // The list knows both swords, 101 and the added 107, yet it builds a single row, for 101. The
    // lesson's sword is thus picked by what it is and not by its place in the order.
    EXPECT_EQ(list->getSwords().size(), 2u);
    ASSERT_EQ(ofType<TutorialSwordCellLayer>().all().size(), 1u);
    auto* row = game.find<TutorialSwordCellLayer>();
    EXPECT_EQ(row->getSword()->itemId, 101);
    // The lesson must leave the player's own setting as it was saved.
    EXPECT_EQ(loadSortOrder(SwordComparer::kOrderKey), SortOrders::Rarity);
    EXPECT_TRUE(row->getFingerPointer());
    game.screenshot("tutorial_lesson_swords");
    game.rotate();
    game.step(2);
    game.screenshot("tutorial_lesson_swords_landscape");
    // The turned list has built its row anew, with its finger.
    row = game.find<TutorialSwordCellLayer>();
    ASSERT_TRUE(row);
    EXPECT_TRUE(row->getFingerPointer());
    game.rotate();
    game.step(2);
    // The second turn replaces the row once more. The pointer from before the turn must not be
    // tapped, since its node may be gone.
    row = game.find<TutorialSwordCellLayer>();

    game.tap(row);
    game.waitFor<TutorialSwordInformationDialog>();
    // Lets the dialog come to rest first, so that touches without effect are due to locked buttons
    // and not to a dialog that is still opening.
    game.settle();
    // Only Powerup can be tapped.
    game.touch(picture("Button/Sell.png"));
    game.touch(picture("stateless/Map/CloseNoticeButton.png"));
    game.settle();
    EXPECT_TRUE(game.shows(ofType<TutorialSwordInformationDialog>()));
    game.tap(picture("Button/Powerup.png"));
    game.waitFor<TutorialPowerupSwordLayer>();
    game.screenshot("tutorial_lesson_sword_powerup");
    game.rotate();
    game.step(2);
    game.screenshot("tutorial_lesson_sword_powerup_landscape");
    game.rotate();
    game.step(2);
    game.touch(picture("Button/No.png"));
    game.settle();
    EXPECT_TRUE(game.shows(ofType<TutorialPowerupSwordLayer>()));
    game.tap(picture("Button/Yes.png"));
    game.settle();
    // While the heroine speaks of it, the screen shows the sword as it now is, with nothing left to answer.
    EXPECT_TRUE(game.shows(text("Lv. 2 / Max Lv. 3").in(ofType<TutorialPowerupSwordLayer>())));
    EXPECT_FALSE(game.shows(picture("Button/Yes.png")));
    EXPECT_FALSE(game.shows(picture("Button/No.png")));
    readOn(game);
    game.waitUntilGone(ofType<TutorialPowerupSwordLayer>().evenIfHidden());
    game.waitUntilGone(ofType<TutorialSwordListLayer>().evenIfHidden());

    expectHomeScene(game);
    const server::Player after = player();
    const auto sword = std::ranges::find_if(after.swords, [](const auto& owned) { return owned.swordId == 101; });
    ASSERT_NE(sword, after.swords.end());
    EXPECT_EQ(sword->level, 2);
    // The entry may be missing once the material is used up, and at() would throw then, so a
    // missing entry counts as 0.
    EXPECT_EQ(after.materials.contains(1) ? after.materials.at(1) : 0, 0);
    EXPECT_THAT(seenStories(), testing::IsSupersetOf({storyOf("FarmUnloack"), storyOf("SwordList")}));
}

TEST_F(TutorialStoryLessons, TheKilnGivesItsHarvestOnceHoweverOftenItIsTouched) {
    reach(2);
    Game& game = launchToLessons();
    readOn(game);
    game.tap(tabButton(Tab::Home));
    game.waitFor<VillageTutorialLayer>();
    readOn(game);
    // Touched again while the first harvest still flies, and once it has landed.
    const Query kiln = ofType<TutorialKlin>().nth(0);
    game.tap(kiln);
    game.touch(kiln);
    game.wait(0.3);
    game.touch(kiln);
    readOn(game);
    game.waitUntilGone(ofType<VillageTutorialLayer>());
    game.waitUntil("the harvest is stored", [&] { return !server().requests("material/take_materials/").empty(); });
    game.settle();
    // Had each of the three touches counted, there would be three requests and 6 of the material.
    // One request and 2 are expected, on the server and in the device's single row.
    EXPECT_EQ(server().requests("material/take_materials/").size(), 1u);
    EXPECT_EQ(player().materials[1], 2);
    const auto stored = DaoHolderMaterials::create()->getHolderMaterials(1);
    ASSERT_EQ(stored.size(), 1u);
    EXPECT_EQ(stored.front()->count, 2);
}

TEST_F(TutorialStoryLessons, Grimoire107EvolvesForFree) {
    reach(3);
    // A known amount to compare at the end: an evolution that cost mana would leave something
    // other than 123.
    editPlayer([](server::World&, server::Player& player) { player.mana = 123; });
    Game& game = launchToLessons();
    auto* menu = TutorialTabMenuLayer::getInstance();
    readOn(game);
    EXPECT_TRUE(dynamic_cast<TutorialTabMenuItemLayer*>(menu->getGrimoireTabMenu()));
    followTheFingerInto(game, &TutorialTabMenuLayer::getEvolutionMenuItem);

    auto* list = game.waitFor<TutorialGrimoireEvolutionLayer>();
    readOn(game);
    game.waitUntil("the grimoire is pointed at", [&] { return list->getFingerPointer() != nullptr; });
    const server::Player before = player();
    const auto base = std::ranges::find_if(before.grimoires, [](const auto& owned) { return owned.grimoireId == 107; });
    ASSERT_NE(base, before.grimoires.end());
    // The comparison is by serial, because the same grimoire id can be owned more than once.
    EXPECT_EQ(list->getTargetSerial(), base->seq);
    game.screenshot("tutorial_lesson_evolution_portrait");
    // Turned halfway through, the finger stays on the one grimoire that can be chosen.
    game.rotate();
    game.step(2);
    game.screenshot("tutorial_lesson_evolution_landscape");
    // The tile is taken from the finger after the turn and not before, so the tap goes to the node
    // that is on the screen now.
    auto* tile = dynamic_cast<ThumbImageLayer*>(list->getFingerPointer()->getParent());
    ASSERT_TRUE(tile);
    game.tap(tile);

    auto* detail = game.waitFor<TutorialGrimoireEvolutionDetailLayer>();
    readOn(game);
    game.waitUntil("Yes is pointed at", [&] { return detail->getFingerPointer() != nullptr; });
    game.screenshot("tutorial_lesson_evolution_detail_landscape");
    game.rotate();
    game.step(2);
    // The turn back to portrait has to leave the finger in place, just as the turn on the list
    // did.
    ASSERT_TRUE(detail->getFingerPointer());
    game.touch(picture("Button/No.png"));
    game.back();
    game.settle();
    EXPECT_TRUE(game.shows(ofType<TutorialGrimoireEvolutionDetailLayer>()));
    game.tap(picture("Button/Yes.png"));
    // The fusion, and the detail of the grimoire that it made.
    game.waitFor(ofType<GrimoireEvolutionAnimationLayer>());
    game.wait(1.2);
    game.touch(engine::winSize().center());
    const engine::Node* result = game.waitFor(ofType<MonsterDetailLayer>());
    // The script has its last word over the new grimoire, in front of its detail, and the lesson is over.
    waitForLine(game);
    // The order in depth means something among siblings alone, hence the check of the common
    // parent before it. The script is held at its line by the wait above; reading on at once would
    // let it end and take this node away.
    const engine::Node* talk = game.find(ofType<ScriptPlayer>());
    ASSERT_TRUE(talk);
    ASSERT_EQ(talk->getParent(), result->getParent());
    EXPECT_GT(talk->getZOrder(), result->getZOrder());
    EXPECT_FALSE(readOn(game).empty());
    game.waitUntilGone(ofType<TutorialGrimoireEvolutionDetailLayer>().evenIfHidden());
    game.waitUntilGone(ofType<TutorialGrimoireEvolutionLayer>().evenIfHidden());
    expectHomeScene(game);

    const std::vector<int> seen = seenStories();
    EXPECT_THAT(seen, testing::Contains(storyOf("Evolution")));
    const server::Player after = player();
    EXPECT_EQ(after.mana, 123);
    // The evolved grimoire keeps its serial: the entry that was 107 is now 108. The cast is needed
    // because findGrimoire is not a const member, and it works on this test's copy of the player.
    EXPECT_EQ(const_cast<server::Player&>(after).findGrimoire(base->seq)->grimoireId, 108);
    EXPECT_EQ(server().requests("grimoire/evolution_execute/").front().parameters["story_id"].text(),
              std::to_string(storyOf("Evolution")));
}

TEST_F(TutorialStoryLessons, OfTwoGrimoires107TheNewerIsTheOneToEvolve) {
    reach(3);
    // Beside the lesson's 107, a newer one at its top level with what its evolution consumes: both could evolve.
    int older = 0;
    int newer = 0;
    // The lesson's own 107 is looked up before the second one is given, or the loop would end on
    // the newer one. Each rule then adds its sacrifices: a need_count of 2, for example, adds two
    // copies of that rule's grimoire.
    editPlayer([&](server::World& world, server::Player& player) {
        for (const auto& owned : player.grimoires) {
            if (owned.grimoireId == 107) older = owned.seq;
        }
        const int top = server::grimoireRow(world.master, 107)["max_level"].integer();
        newer = server::giveGrimoire(world.master, player, 107, top).seq;
        for (const server::Json& rule : world.master.rows("mst_evolutions", {{"base_grimoire_id", 107}})) {
            for (int copy = 0; copy < rule["need_count"].integer(); ++copy) {
                server::giveGrimoire(world.master, player, rule["sacrifice_grimoire_id"].integer());
            }
        }
    });
    // The test rests on serials that grow with each gift, since a higher serial is what makes a
    // grimoire the newer one here.
    ASSERT_GT(newer, older);

    Game& game = launchToLessons();
    readOn(game);
    openFromGrimoireSheet(game, &TutorialTabMenuLayer::getEvolutionMenuItem);
    auto* list = game.waitFor<TutorialGrimoireEvolutionLayer>();
    readOn(game);
    game.waitUntil("the grimoire is pointed at", [&] { return list->getFingerPointer() != nullptr; });
    EXPECT_EQ(list->getTargetSerial(), newer);
    game.tap(list->getFingerPointer()->getParent());
    game.waitFor<TutorialGrimoireEvolutionDetailLayer>();
    readOn(game);
    game.tap(picture("Button/Yes.png"));
    game.waitFor(ofType<GrimoireEvolutionAnimationLayer>());
    game.wait(1.2);
    game.touch(engine::winSize().center());
    game.waitFor(ofType<MonsterDetailLayer>());
    readOn(game);
    expectHomeScene(game);

    // One evolution, of the newer grimoire.
    EXPECT_EQ(server().requests("grimoire/evolution_execute/").size(), 1u);
    server::Player after = player();
    EXPECT_EQ(after.findGrimoire(newer)->grimoireId, 108);
    // The older one must be neither evolved nor consumed as a sacrifice.
    EXPECT_EQ(after.findGrimoire(older)->grimoireId, 107);
}

TEST_F(TutorialStoryLessons, AnEvolutionListWhoseGrimoiresCannotBeStoredIsAskedForAgainFromItsDialog) {
    reach(3);
    Game& game = launchToLessons();
    auto* menu = TutorialTabMenuLayer::getInstance();
    readOn(game);
    game.tap(tabButton(Tab::Grimoire));
    game.waitUntil("the sheet is open", [&] { return menu->getEvolutionMenuItem() != nullptr; });
    game.expectErrorReport("LocalDBUtil::updateLocalGears");
    localDatabase(
        "CREATE TRIGGER full BEFORE INSERT ON tblHolderGrimoires BEGIN SELECT RAISE(ABORT, 'disk full'); END");
    // Counted right before the tap, because the start of the game may already have asked for the
    // grimoires. The list's failed attempt and its repetition from the dialog then add 2.
    const size_t asked = server().requests("grimoire/gears").size();
    game.tap(menu->getEvolutionMenuItem());
    game.waitFor(textWith(std::to_string(ResultCode::Fatal)).in(ofClass("ErrorDialogLayer")), 30);
    // The failed update must leave the rows that were stored before it.
    EXPECT_FALSE(DaoHolderGrimoires::create()->getHolderGrimoires().empty());

    localDatabase("DROP TRIGGER full");
    game.tap(dialogOk);
    auto* list = game.waitFor<TutorialGrimoireEvolutionLayer>();
    readOn(game);
    game.waitUntil("the grimoire is pointed at", [&] { return list->getFingerPointer() != nullptr; });
    EXPECT_EQ(server().requests("grimoire/gears").size(), asked + 2);
}

TEST_F(TutorialStoryLessons, WithoutAGrimoireToEvolveTheEvolutionLessonEndsAtOnce) {
    reach(3);
    // The lesson's grimoire has gone meanwhile.
    editPlayer([](server::World&, server::Player& player) {
        std::erase_if(player.grimoires, [](const auto& owned) { return owned.grimoireId == 107; });
    });
    Game& game = launchToLessons();
    readOn(game);
    openFromGrimoireSheet(game, &TutorialTabMenuLayer::getEvolutionMenuItem);
    game.waitUntilGone(ofType<TutorialGrimoireEvolutionLayer>().evenIfHidden());
    expectHomeScene(game);
    // The lesson counts as seen although nothing was evolved, which the absence of an evolution
    // request confirms.
    EXPECT_THAT(seenStories(), testing::Contains(storyOf("Evolution")));
    EXPECT_TRUE(server().requests("grimoire/evolution_execute/").empty());
}

TEST_F(TutorialStoryLessons, TheSecondKilnIsToldOfOverTheFrozenMap) {
    reach(4);
    Game& game = launchToLessons();
    // The lines read are the proof that the story was told, because a player without any lesson
    // left would reach the home scene too.
    EXPECT_FALSE(readOn(game).empty());
    expectHomeScene(game);
    EXPECT_THAT(seenStories(), testing::Contains(storyOf("SupportFarm")));
}

TEST_F(TutorialStoryLessons, KilledAfterTheChoiceTheSwordIsNotOfferedAgain) {
    reach(1);
    // The first life gets as far as the answered choice. Waiting for a line, instead of reading
    // on, stops it while the script is still open.
    liveAndKill([&] {
        Game& game = launchToLessons();
        game.waitFor<TutorialArmsSelectionScene>(60);
        readOn(game);
        auto* carousel = game.waitFor<ArmsPagerSelectorLayer>();
        game.waitUntil("the swords are shown", [&] { return carousel->getPageCount() == 3; });
        game.tap(tagged(ArmsPagerSelectorLayer::kPictureTag).where("in front", [](engine::Node* node) {
            return std::abs(node->getWorldBoundingBox().midX() - engine::winSize().width / 2) < 40;
        }));
        game.tap(dialogYes);
        // Killed while the script still speaks of the new sword.
        waitForLine(game);
    });
    // The server says that the sword has been given, and the lesson is over.
    Game& game = launchToLessons();
    // The choice scene opens once more in the second life, but a single OK leads out of it without
    // a carousel.
    game.waitFor<TutorialArmsSelectionScene>(60);
    game.tap(dialogOk);
    expectHomeScene(game);
    // The server's log covers both lives, so one request means that the second life did not ask
    // for a sword again. Sword 102 is the one on the first page, which stood in front when it was
    // tapped.
    EXPECT_EQ(server().requests("tutorial/choice_arm/").size(), 1u);
    EXPECT_EQ(std::ranges::count_if(player().swords, [](const auto& owned) { return owned.swordId == 102; }), 1);
    EXPECT_THAT(seenStories(), testing::Contains(storyOf(server::storyLessons::armsSelection)));
}

}  // namespace
