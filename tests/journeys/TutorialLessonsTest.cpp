#include <gmock/gmock.h>

#include "game/data/download/DownloadLayer.h"
#include "game/data/player/UserModel.h"
#include "game/tutorial/lessons/TutorialGrimoirePartyFormationLayer.h"
#include "game/tutorial/lessons/TutorialGrimoirePartySelectLayer.h"
#include "game/tutorial/lessons/TutorialGrimoirePowerupDetailLayer.h"
#include "game/tutorial/lessons/TutorialGrimoirePowerupLayer.h"
#include "game/tutorial/map/TutorialMapScene.h"
#include "game/tutorial/map/TutorialTabMenuLayer.h"
#include "game/tutorial/widgets/FingerPointerSprite.h"
#include "server/tutorial/FirstRun.h"
#include "tests/support/home/Home.h"
#include "tests/support/home/Startup.h"
#include "tests/support/script/Reading.h"
#include "tests/support/tutorial/FirstRun.h"
#include "tests/support/tutorial/Lessons.h"

namespace {

using namespace support;

/// A player who has won the first battle with the first starter: the party and the powerup lie ahead.
class TutorialLessons : public PlayerTest {
protected:
    TutorialLessons() {
        editPlayer([](server::World& world, server::Player& player) {
            ownTheFirstRunSet(world, player, server::firstRun::partyLesson);
            player.mana = 10'000;
        });
    }

    Game& launchToTheMapLessons() {
        Game& game = launchToTitle();
        game.tap(startButton);
        readOn(game, 60);  // the prologue, while the lessons' pictures download
        game.waitUntilGone(ofType<DownloadLayer>(), 60);
        game.waitFor<TutorialMapScene>(60);
        readOn(game, 60);
        return game;
    }

    int flag() { return server().player(player().id).tutorialFlag; }
};

TEST_F(TutorialLessons, ThePartyAndThePowerupAreTaughtOnTheirOwnScreens) {
    Game& game = launchToTheMapLessons();

    // The party: only the fourth slot leads on, and only the grimoire at position 6 can take it.
    openFromGrimoireSheet(game, &TutorialTabMenuLayer::getPartyMenuItem);
    auto* party = game.waitFor<TutorialGrimoirePartyFormationLayer>();
    readOn(game);
    const auto slots = party->getTutorialPager()->getGrimoireThumbs();
    ASSERT_EQ(slots.size(), 5u);
    ASSERT_TRUE(party->getFingerPointer());
    EXPECT_EQ(party->getFingerPointer()->getParent(), static_cast<engine::Node*>(slots[3].get()));
    EXPECT_EQ(party->getTutorialPager()->getPageCount(), 1u);
    game.screenshot("tutorial_lesson_party");
    // Turned on its side and back, the lesson keeps its one party and its finger.
    game.rotate();
    game.step(2);
    game.screenshot("tutorial_lesson_party_landscape");
    EXPECT_EQ(party->getTutorialPager()->getPageCount(), 1u);
    EXPECT_EQ(party->getFingerPointer()->getParent(), static_cast<engine::Node*>(slots[3].get()));
    game.rotate();
    game.step(2);
    game.touch(slots[0].get());
    game.touch(party->getTutorialPager()->getArmsThumb());
    game.settle();
    EXPECT_FALSE(game.shows(ofType<TutorialGrimoirePartySelectLayer>()));

    game.tap(slots[3].get());
    auto* choice = game.waitFor<TutorialGrimoirePartySelectLayer>();
    readOn(game);
    ASSERT_TRUE(choice->getFingerPointer());
    // Opened upright, the choice is laid out for its grid: the answers stand below it, above the tabs.
    for (const char* button : {"Button/Reset.png", "Button/Action.png"}) {
        EXPECT_TRUE(standsClearOfTheTabs(picture(button).in(ofType<TutorialGrimoirePartySelectLayer>()))) << button;
    }
    // The member in the slot is ticked; no other grimoire can take its place.
    auto* other = static_cast<ThumbImageLayer*>(game.find(tileAt<TutorialGrimoirePartySelectLayer>(7)));
    ASSERT_TRUE(other);
    game.touch(other);
    game.settle();
    EXPECT_FALSE(other->isChecked());
    game.tap(tileAt<TutorialGrimoirePartySelectLayer>(TutorialGrimoirePartySelectLayer::kLessonTile));
    ASSERT_TRUE(choice->getFingerPointer());
    game.tap(choice->getFingerPointer()->getParent());  // Action
    game.waitUntilGone(ofType<TutorialGrimoirePartySelectLayer>());
    EXPECT_EQ(flag(), server::firstRun::powerupLesson);
    const server::Player changed = server().player(player().id);
    EXPECT_EQ(changed.parties.front().members[3], changed.grimoires.at(6).seq);

    readOn(game);
    game.waitUntilGone(ofType<TutorialGrimoirePartyFormationLayer>());
    EXPECT_EQ(UserModel::getInstance()->getTutorial_flg(), "5");

    // The powerup: the map points the way, the starter is the base, and one of its colour the sacrifice.
    readOn(game);
    openFromGrimoireSheet(game, &TutorialTabMenuLayer::getPowerupMenuItem);
    auto* list = game.waitFor<TutorialGrimoirePowerupLayer>();
    readOn(game);
    ASSERT_EQ(list->getAllowedTags().size(), 1u);
    EXPECT_EQ(list->getAllowedTags().front(), 0);
    // The hand on the starter, in the first column, points up at it from below through its whole stroke: it stays in
    // the window, off the title row that the first row of tiles stands right under, and off the "Member" header.
    const Query starter = tileAt<TutorialGrimoirePowerupLayer>(0);
    const engine::Rect tile = game.waitFor(starter)->getWorldBoundingBox();
    const engine::Rect header = game.waitFor(text("Member").in(starter))->getWorldBoundingBox();
    engine::Node* finger = game.waitFor(ofType<FingerPointerSprite>().in(ofType<TutorialGrimoirePowerupLayer>()));
    for (int frame = 0; frame < 18; ++frame) {
        const engine::Rect hand = finger->getChildren().front()->getWorldBoundingBox();
        EXPECT_LT(hand.maxY(), tile.maxY()) << "frame " << frame;
        EXPECT_FALSE(hand.intersects(header)) << "frame " << frame;
        EXPECT_GE(hand.minX(), 0) << "frame " << frame;
        game.step();
    }
    game.touch(tileAt<TutorialGrimoirePowerupLayer>(1));
    game.settle();
    EXPECT_FALSE(game.shows(ofType<TutorialGrimoirePowerupDetailLayer>()));

    game.tap(tileAt<TutorialGrimoirePowerupLayer>(0));
    auto* detail = game.waitFor<TutorialGrimoirePowerupDetailLayer>();
    readOn(game);
    const int sacrifice = detail->getAllowedTag();
    ASSERT_GE(sacrifice, 0);
    ASSERT_TRUE(detail->getFingerPointer());
    game.screenshot("tutorial_lesson_sacrifice");
    game.rotate();
    game.step(2);
    game.screenshot("tutorial_lesson_sacrifice_landscape");
    EXPECT_EQ(detail->getFingerPointer()->getParent(),
              game.find(tileAt<TutorialGrimoirePowerupDetailLayer>(sacrifice)));
    game.rotate();
    game.step(2);
    game.tap(tileAt<TutorialGrimoirePowerupDetailLayer>(sacrifice));
    EXPECT_EQ(detail->getSelectionCount(), 1);
    game.tap("Button/Action.png");
    watchThePowerup(game, detail);
    EXPECT_EQ(server().requests("grimoire/powerup_execute/").size(), 1u);
    EXPECT_EQ(flag(), server::firstRun::gacha);
    readOn(game);
}

TEST_F(TutorialLessons, KilledAfterEachLessonItGoesOnFromTheNext) {
    liveAndKill([&] {
        Game& game = launchToTheMapLessons();
        learnTheParty(game);
        EXPECT_EQ(flag(), server::firstRun::powerupLesson);
    });
    liveAndKill([&] {
        // The map points at the powerup at once.
        Game& game = launchToTitle();
        game.tap(startButton);
        game.waitFor<TutorialMapScene>(60);
        learnThePowerup(game);
        EXPECT_EQ(flag(), server::firstRun::gacha);
    });
    Game& game = launchToTitle();
    game.tap(startButton);
    finishTheTutorial(game);
    EXPECT_EQ(flag(), server::firstRun::finished);
    EXPECT_EQ(server().requests("tutorial/create_party/").size(), 0u);
    EXPECT_EQ(server().requests("grimoire/change_party/").size(), 1u);
    EXPECT_EQ(server().requests("grimoire/powerup_execute/").size(), 1u);
}

}  // namespace
