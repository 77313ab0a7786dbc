/*
 * Drives the game through the tutorial's lessons with a player's touches, and prepares the
 * server's and the local data that such a run starts from. The helpers wait for something to show,
 * to go or to be ready before they act, so they depend on the game's state and not on a count of
 * frames. One path is fixed: the party lesson ends on the map, the powerup lesson starts there and
 * leads to the tutorial gacha, and finishTheTutorial takes over at that scene. The other path has
 * no fixed steps: after reachTheLessonsOf has set up the player, followTheMapLessons looks at the
 * screen round by round and picks one action each time.
 */
#include "tests/support/tutorial/Lessons.h"

#include <gtest/gtest.h>

#include "game/app/Settings.h"
#include "game/battle/flow/result/BattleResultLayer.h"
#include "game/collection/evolution/GrimoireEvolutionAnimationLayer.h"
#include "game/collection/levelup/LevelupWindowLayer.h"
#include "game/data/database/AbstractDao.h"
#include "game/data/download/DownloadLayer.h"
#include "game/data/network/LoadingLayer.h"
#include "game/script/player/ScriptPlayer.h"
#include "game/shop/gacha/BaseGachaLayer.h"
#include "game/tutorial/battle/TutorialBattleLayer.h"
#include "game/tutorial/ending/TutorialBookDetailLayer.h"
#include "game/tutorial/evolution/TutorialGrimoireEvolutionDetailLayer.h"
#include "game/tutorial/evolution/TutorialGrimoireEvolutionLayer.h"
#include "game/tutorial/gacha/TutorialPremiumGachaScene.h"
#include "game/tutorial/lessons/TutorialGrimoirePartyFormationLayer.h"
#include "game/tutorial/lessons/TutorialGrimoirePartySelectLayer.h"
#include "game/tutorial/lessons/TutorialGrimoirePowerupDetailLayer.h"
#include "game/tutorial/lessons/TutorialGrimoirePowerupLayer.h"
#include "game/tutorial/map/TutorialMapScene.h"
#include "game/tutorial/map/TutorialTabMenuLayer.h"
#include "game/tutorial/swords/ArmsPagerSelectorLayer.h"
#include "game/tutorial/swords/TutorialSwordLessons.h"
#include "game/tutorial/village/VillageTutorialLayer.h"
#include "game/tutorial/widgets/FingerPointerSprite.h"
#include "server/script/Stories.h"
#include "tests/support/home/Home.h"
#include "tests/support/home/Startup.h"
#include "tests/support/script/Reading.h"

namespace support {

void readLesson(Game& game, double within) {
    const Query lessonOverlay = ofType<TutorialBattleLayer>();
    // The overlay has to be seen once before the loop, which would otherwise end at once while the
    // lesson is still on its way.
    game.waitFor(lessonOverlay, within);
    while (game.shows(lessonOverlay)) {
        if (game.shows(dialogYes)) return;
        // A touch goes out only when a line is shown and the script waits for it. In other rounds
        // just a frame passes.
        if (!currentLine().empty() && scriptWaits()) game.touch(engine::winCenter());
        game.step();
    }
    game.settle();
}

// Uses a connection of its own, opened with the game's pass phrase before the statement runs. The
// ASSERT macros return from this function only: the test is marked as failed, but the caller goes
// on.
void localDatabase(const std::string& sql) {
    ZQSQLiteManager file;
    ASSERT_TRUE(file.openDatabase(AbstractDao::kLocalDatabase));
    file.authDatabase(settings::databasePassPhrase);
    ASSERT_EQ(file.exec(sql), 0) << sql;
}

void startFromTheTitle(Game& game, bool firstStart) {
    game.tap(startButton);
    if (!firstStart) return;
    // The prologue is read before the download is waited for, because the two run side by side.
    // Each wait has its own limit of 60.
    readOn(game, 60);
    game.waitUntilGone(ofType<DownloadLayer>(), 60);
}

// `item` names a getter and not a button, because the button does not exist before the sheet
// opens. The getter gives null until then, which is what the wait watches, and it is called again
// for the tap.
void openFromGrimoireSheet(Game& game, engine::MenuItem* (TutorialTabMenuLayer::*item)() const) {
    auto* menu = TutorialTabMenuLayer::getInstance();
    game.tap(tabButton(Tab::Grimoire));
    game.waitUntil("the sheet is open", [&] { return (menu->*item)() != nullptr; });
    game.tap((menu->*item)());
}

void watchThePowerup(Game& game, TutorialGrimoirePowerupDetailLayer* detail) {
    // The condition does work of its own: each time it is asked, it touches a level-up window that
    // is no longer busy, then asks the detail whether the lesson is done. So no window, one or
    // several in a row are all handled.
    game.waitUntil("the powerup has been shown", [&] {
        if (auto* window = game.find<LevelupWindowLayer>(); window && !window->isBusy()) {
            game.touch(engine::winSize().center());
        }
        return detail->isLessonDone();
    });
}

void learnTheParty(Game& game, const std::function<void(const std::string& step)>& atRest) {
    openFromGrimoireSheet(game, &TutorialTabMenuLayer::getPartyMenuItem);
    auto* party = game.waitFor<TutorialGrimoirePartyFormationLayer>();
    readOn(game);
    if (atRest) atRest("party");
    game.tap(party->getTutorialPager()->getGrimoireThumbs().at(3).get());
    auto* choice = game.waitFor<TutorialGrimoirePartySelectLayer>();
    readOn(game);
    if (atRest) atRest("party-choice");
    game.tap(tileAt<TutorialGrimoirePartySelectLayer>(TutorialGrimoirePartySelectLayer::kLessonTile));
    // The finger is a child of the button it points at. It is null until the tile has been taken,
    // so the wait comes first and the tap then goes to its parent.
    game.waitUntil("the finger points at Action", [&] { return choice->getFingerPointer() != nullptr; });
    game.tap(choice->getFingerPointer()->getParent());
    // Two screens close one after the other: the choice has to be gone before the formation's last
    // lines are read, and the lesson counts as over only when the formation has gone too.
    game.waitUntilGone(ofType<TutorialGrimoirePartySelectLayer>());
    readOn(game);
    game.waitUntilGone(ofType<TutorialGrimoirePartyFormationLayer>());
}

void learnThePowerup(Game& game) {
    readOn(game);
    openFromGrimoireSheet(game, &TutorialTabMenuLayer::getPowerupMenuItem);
    auto* list = game.waitFor<TutorialGrimoirePowerupLayer>();
    readOn(game);
    // The list itself says which tiles it accepts, and the first of them is taken. An allowed tag
    // can be passed as a list position because tileAt compares the index with the tile's tag.
    game.tap(tileAt<TutorialGrimoirePowerupLayer>(list->getAllowedTags().at(0)));
    auto* detail = game.waitFor<TutorialGrimoirePowerupDetailLayer>();
    readOn(game);
    game.tap(tileAt<TutorialGrimoirePowerupDetailLayer>(detail->getAllowedTag()));
    game.tap("Button/Action.png");
    watchThePowerup(game, detail);
    readOn(game);
}

// Reading to the end is not enough, since the summary item may still be missing or disabled. The
// null check stands first because the item is asked for its state right after.
void readTheSummary(Game& game, TutorialPremiumGachaScene* scene) {
    readOn(game, 60);
    game.waitUntil("the summary is a button",
                   [&] { return scene->getSummaryItem() && scene->getSummaryItem()->isEnabled(); });
}

// Needs readTheSummary to have run, as the summary item is tapped here without another check. The
// reveal gets its touch only once the layer reports that it is ready, and the view is settled
// before it is returned, so that the caller's next touch meets a screen at rest.
TutorialBookDetailLayer* drawTheTutorialGacha(Game& game, TutorialPremiumGachaScene* scene) {
    game.tap(scene->getSummaryItem());
    auto* shown = static_cast<BaseGachaLayer*>(game.waitFor(ofType<TutorialPremiumGachaLayer>(), 30));
    game.waitUntil(
        "the grimoire has been revealed", [&] { return shown->isReady(); }, 30);
    game.touch(engine::winCenter());
    auto* detail = game.waitFor<TutorialBookDetailLayer>(30);
    game.settle();
    return detail;
}

MapScene* finishTheTutorial(Game& game) {
    auto* scene = game.waitFor<TutorialPremiumGachaScene>(60);
    readTheSummary(game, scene);
    drawTheTutorialGacha(game, scene);
    // This touch leaves the detail view; the lines that follow it are read before the map is
    // waited for.
    game.touch(engine::winCenter());
    readOn(game, 60);
    return waitForMap(game, 120);
}

// A tutorial map counts even while it is hidden, and a running scene change makes the answer
// false, so a true answer means that the switch to the home scene is complete.
bool isHomeScene() {
    return ofType<TutorialMapScene>().evenIfHidden().all().empty() && !ofType<MapScene>().all().empty() &&
           !engine::director().isChangingScene();
}

// Clears the road first, then takes out of the seen stories those that belong to `scenario`, and
// opens stories last, when the list is in its final state. For scenario 2, a story whose row has
// `cleared` 2 becomes unseen again, while one with 1 stays seen.
void reachTheLessonsOf(server::World& world, server::Player& player, int scenario) {
    clearMainRoad(world, player, scenario);
    server::Json& seen = world.document("seen_stories", player.id);
    // The copy is built apart because the list is being walked. `seen` is a reference into the
    // world's document, so assigning to it at the end changes the stored list.
    server::Json kept = server::Json::array();
    for (const server::Json& id : seen.items()) {
        const auto& stories = world.master.table("stories");
        const auto row = std::ranges::find_if(
            stories, [&](const server::Json& story) { return story["story_id"].integer() == id.integer(); });
        // An id without a row in the master's table is kept as well.
        if (row == stories.end() || (*row)["cleared"].integer() != scenario) kept.push(id);
    }
    seen = kept;
    // The floor of scenario 2 opens the clay kiln.
    if (scenario >= 2) player.spotsEmptyAt.try_emplace(1, world.now);
    server::openStories(world, player);
}

// The condition of the wait plays one round per call: it takes the first branch that fits, acts,
// and returns false. Only the home scene ends it, within a limit of 600. The order of the branches
// matters, since it decides what gets the touch when several things are on screen.
void followTheMapLessons(Game& game) {
    // A button that takes a touch now.
    const auto enabled = [](const Query& button) {
        // The query may match a picture inside a button, so the node is tried as a menu item first
        // and then its nearest menu item above. With neither, it does not count as enabled.
        return button.where("enabled", [](engine::Node* node) {
            const auto* item = dynamic_cast<engine::MenuItem*>(node);
            if (!item) item = node->findAncestor<engine::MenuItem>();
            return item && item->isEnabled();
        });
    };
    // The sword in front stands in the middle, or in the right half of a window on its side.
    const Query swordInFront = tagged(ArmsPagerSelectorLayer::kPictureTag).where("in front", [](engine::Node* node) {
        const engine::Size window = engine::winSize();
        // In a window of 1136 by 640 the middle is 852, so a picture centred at 830 is in front
        // and one at 900 is not. In a window 640 wide and upright it is 320.
        const float middle = window.width * (window.width > window.height ? 0.75f : 0.5f);
        return std::abs(node->getWorldBoundingBox().midX() - middle) < 40;
    });
    // An enabled kiln without the finger on it is passed over, so a kiln is touched only when the
    // lesson asks for it.
    const Query openKiln = ofType<TutorialKlin>().where("open", [](engine::Node* node) {
        auto* kiln = static_cast<TutorialKlin*>(node);
        return kiln->getEnabled() && kiln->getChildByTag(VillageTutorialLayer::kFingerTag);
    });
    // Gives null when no tutorial map shows or its finger is absent, and the round then goes on to
    // its last branch.
    const auto pointedAt = []() -> engine::Node* {
        auto* map = static_cast<TutorialMapScene*>(
            ofType<TutorialMapScene>().all().empty() ? nullptr : ofType<TutorialMapScene>().all().front());
        return map && map->getFingerPointer() ? map->getFingerPointer()->getParent() : nullptr;
    };
    game.waitUntil(
        "the lessons of the map are over",
        [&] {
            if (isHomeScene()) return true;
            // The screens are looked up anew in each round, because the action of the round before
            // may have closed them.
            auto* menu = TutorialTabMenuLayer::getInstance();
            auto* carousel = game.find<ArmsPagerSelectorLayer>();
            auto* row = game.find<TutorialSwordCellLayer>();
            auto* reveal = game.find<GrimoireEvolutionAnimationLayer>();
            auto* evolution = game.find<TutorialGrimoireEvolutionDetailLayer>();
            auto* evolutions = game.find<TutorialGrimoireEvolutionLayer>();
            // While the game loads or changes scenes nothing is touched, whatever else is on
            // screen.
            if (LoadingLayer::isShowing() || engine::director().isChangingScene()) {
                game.step();
            } else if (scriptWaits()) {
                game.touch(engine::winCenter());
            } else if (game.shows(dialogYes) || game.shows(dialogOk)) {
                game.tap(game.shows(dialogYes) ? dialogYes : dialogOk);
            } else if (game.shows(ofType<BattleResultLayer>())) {
                game.touch(engine::winCenter());
            } else if (carousel && carousel->getPageCount() == 3 && game.shows(swordInFront)) {
                // A carousel with another number of pages than three is left to the branches
                // below.
                game.tap(swordInFront);
            } else if (game.shows(openKiln)) {
                game.tap(openKiln);
            } else if (game.shows(enabled(picture("Button/Yes.png").in(ofType<TutorialPowerupSwordLayer>())))) {
                game.tap(picture("Button/Yes.png").in(ofType<TutorialPowerupSwordLayer>()));
            } else if (game.shows(
                           enabled(picture("Button/Powerup.png").in(ofType<TutorialSwordInformationDialog>())))) {
                game.tap(picture("Button/Powerup.png").in(ofType<TutorialSwordInformationDialog>()));
            } else if (row && row->getFingerPointer()) {
                game.tap(row);
            } else if (reveal && reveal->isReady()) {
                game.touch(engine::winCenter());
            } else if (evolution && evolution->getFingerPointer() &&
                       game.shows(
                           enabled(picture("Button/Yes.png").in(ofType<TutorialGrimoireEvolutionDetailLayer>())))) {
                game.tap(picture("Button/Yes.png").in(ofType<TutorialGrimoireEvolutionDetailLayer>()));
            } else if (evolutions && evolutions->getFingerPointer()) {
                game.tap(evolutions->getFingerPointer()->getParent());
            } else if (engine::Node* target = pointedAt(); target && menu) {
                // When the finger hangs on one of these two tab menus, the tap goes to the tab's
                // own button. Any other target is tapped directly.
                if (target == menu->getVillageTabMenu()) {
                    game.tap(tabButton(Tab::Home));
                } else if (target == static_cast<engine::Node*>(menu->getGrimoireTabMenu())) {
                    game.tap(tabButton(Tab::Grimoire));
                } else {
                    game.tap(target);
                }
                game.settle();
            } else {
                game.step();
            }
            return false;
        },
        600);
}

}  // namespace support
