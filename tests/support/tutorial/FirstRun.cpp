#include "tests/support/tutorial/FirstRun.h"

#include <gmock/gmock.h>

#include "game/battle/board/selector/SelectBlockUI4.h"
#include "game/battle/flow/result/BattleResultLayer.h"
#include "game/battle/units/debug/DebugSettings.h"
#include "game/battle/units/party/PlayerManager.h"
#include "game/data/download/DownloadLayer.h"
#include "game/shop/gacha/BaseGachaLayer.h"
#include "game/shop/gacha/PremiumGachaLayer.h"
#include "game/tutorial/battle/LessonBoard.h"
#include "game/tutorial/battle/TutorialBattleHoldLayer.h"
#include "game/tutorial/battle/TutorialBattleLayer.h"
#include "game/tutorial/battle/TutorialBattleScene.h"
#include "game/tutorial/battle/TutorialBattleSlashLayer.h"
#include "game/tutorial/battle/TutorialClearScene.h"
#include "game/tutorial/map/TutorialMapScene.h"
#include "game/tutorial/opening/GrimoiresPagerSelectorLayer.h"
#include "game/tutorial/opening/TutorialContactScene.h"
#include "game/tutorial/opening/TutorialGrimoiresSelectionScene.h"
#include "game/tutorial/opening/TutorialScene.h"
#include "game/tutorial/opening/TutorialSnsLoginScene.h"
#include "game/tutorial/widgets/FingerPointerSprite.h"
#include "server/tutorial/FirstRun.h"
#include "tests/support/battle/Battles.h"
#include "tests/support/battle/Strokes.h"
#include "tests/support/home/Startup.h"
#include "tests/support/script/Reading.h"
#include "tests/support/tutorial/Lessons.h"

namespace support {

namespace {

/// Puts a finger down where no block is, and keeps it there until `lift` answers true.
void holdUntil(Game& game, const std::function<bool()>& lift, double seconds) {
    const engine::Point spot = engine::winSize().at(0.9f, 0.55f);
    game.fingerDown(spot);
    game.waitUntil("the hold ends", lift, seconds);
    game.fingerUp(spot);
}

/// Drags the queue one cell onwards.
void swipeQueue(Game& game) {
    const engine::Node* queue = battle().getSelectBlockUI()->getBackground();
    const engine::Point middle = queue->getWorldBoundingBox().center();
    game.drag(middle + engine::Point(60, 0), middle - engine::Point(60, 0), 12);
    game.wait(0.5);
}

}  // namespace

void ownTheFirstRunSet(server::World& world, server::Player& player, int flag) {
    player.grimoires.clear();
    player.swords.clear();
    player.parties.clear();
    server::firstRun::giveFirstRunSet(world, player, 1);
    player.tutorialFlag = flag;
}

void becomeAGuest(Game& game) {
    game.waitFor(guestButton, 30);
    game.tap(guestButton);
    readOn(game, 60);
    game.waitUntilGone(ofType<DownloadLayer>(), 60);
}

void giveName(Game& game, const std::string& name) {
    game.waitFor<TutorialScene>(60);
    readOn(game, 60);
    game.type(nameBox, name);
    game.tap(nextButton);
}

void skipTheLink(Game& game) {
    game.waitFor<TutorialSnsLoginScene>();
    game.settle();
    game.screenshot("tutorial_link");
    game.tap(nextButton.in(ofType<TutorialSnsLoginScene>()));
}

void askForStarter(Game& game, int page) {
    game.waitFor<TutorialGrimoiresSelectionScene>();
    readOn(game, 60);
    auto* carousel = game.waitFor<GrimoiresPagerSelectorLayer>();
    game.waitUntil("the starters are shown", [&] { return carousel->getPageCount() == 3; });
    carousel->setSelectedIndex(page, false);
    game.settle();
    game.screenshot(engine::winSize().width > engine::winSize().height ? "tutorial_starters_landscape"
                                                                       : "tutorial_starters_portrait");
    game.tap(tagged(GrimoiresPagerSelectorLayer::kPortraitTag).where("in front", [](engine::Node* node) {
        // The starter in front stands in the middle, or in the right half of a window on its side.
        const engine::Size window = engine::winSize();
        const float middle = window.width * (window.width > window.height ? 0.75f : 0.5f);
        return std::abs(node->getWorldBoundingBox().midX() - middle) < 40;
    }));
    // Any touch of the detail asks whether to take it.
    game.waitFor<BookDetailLayerTutorial>();
    game.settle();
    game.touch(engine::winCenter());
    game.tap(dialogYes);
}

void chooseStarter(Game& game, int page) {
    askForStarter(game, page);
    // The starter arrives as a draw would, and a touch after its reveal leads on.
    auto* reveal = static_cast<BaseGachaLayer*>(game.waitFor(ofType<PremiumGachaLayer>(), 30));
    game.waitUntil(
        "the starter has been revealed", [&] { return reveal->isReady(); }, 30);
    game.screenshot("tutorial_starter_reveal");
    game.touch(engine::winCenter());
}

TutorialBattleScene* enterTheTutorialBattle(Game& game) {
    game.waitFor<TutorialContactScene>(60);
    readOn(game, 60);
    readOn(game, 60);
    return game.waitFor<TutorialBattleScene>(60);
}

void fightUntilLesson(Game& game, double seconds) {
    fightUntil(game, lessonOverlay, seconds);
}

void passUntilLesson(Game& game, double seconds) {
    game.waitUntil(
        "a lesson",
        [&] {
            if (isTurnReady()) startTurn(game);
            return game.shows(lessonOverlay);
        },
        seconds);
}

void learnToCut(Game& game, TutorialBattleScene* scene, bool letGoTooSoon, bool markersRead) {
    game.waitFor(lessonOverlay, 60);
    waitForLine(game);
    game.screenshot("tutorial_battle_lesson");
    readLesson(game, 60);
    EXPECT_EQ(scene->getCurrentTutorialType(), TutorialBattleScene::kOpening);
    // The first shot flies by itself, to be watched.
    waitForState(game, BattleState::Shoot);
    readLesson(game);
    EXPECT_EQ(scene->getCurrentTutorialType(), TutorialBattleScene::kHold);
    ASSERT_TRUE(scene->getControlLayer());
    if (letGoTooSoon) {
        startTurn(game);
        int frames = 0;
        holdUntil(
            game, [&] { return ++frames > 10; }, 5);
        readLesson(game);
        EXPECT_EQ(scene->getCurrentTutorialType(), TutorialBattleScene::kHoldAgain);
    }
    startTurn(game);
    // Until the blocks are high, and then for the whole countdown. High is past the lesson's hold line, which stands
    // 150 points under two thirds of the window's height: 20 units do in portrait, fewer on a window turned on its
    // side.
    const float high = std::min(20.0f, (engine::winSize().height / 1.5f - 150) / lessonBoard::kPointsPerUnit + 2);
    game.waitUntil(
        "the blocks rise", [high] { return lessonBoard::firstBlockHeight() > high; }, 5);
    // The frame and its line stand over the blocks at every try, the one after a let-go too.
    EXPECT_EQ(game.shows(picture("view/BattleTutorial/asset/HoldFrame.png")), markersRead);
    EXPECT_EQ(game.shows(picture("view/BattleTutorial/asset/HoldLine.png")), markersRead);
    // The countdown shows the whole three seconds first, and runs down to none, never below.
    std::vector<std::string> countdown;
    holdUntil(
        game,
        [&] {
            const auto timers = ofType<CCBITimer>().all();
            const engine::LabelTTF* label = timers.empty() ? nullptr : static_cast<CCBITimer*>(timers[0])->m_pTimerText;
            if (label && (countdown.empty() || countdown.back() != label->getString()))
                countdown.push_back(label->getString());
            return game.shows(lessonOverlay);
        },
        10);
    ASSERT_GT(countdown.size(), 2u);
    EXPECT_EQ(countdown.front(), "3:00");
    EXPECT_THAT(countdown, testing::Each(testing::Not(testing::HasSubstr("-"))));
    readLesson(game);
    EXPECT_EQ(scene->getCurrentTutorialType(), TutorialBattleScene::kHoldPassed);
    EXPECT_FALSE(scene->getControlLayer());

    readLesson(game);
    EXPECT_EQ(scene->getCurrentTutorialType(), TutorialBattleScene::kSlash);
    ASSERT_TRUE(dynamic_cast<TutorialBattleSlashLayer*>(scene->getControlLayer()));
    startTurn(game);
    EXPECT_GE(cutEveryBlock(game), 1);

    readLesson(game);
    EXPECT_EQ(scene->getCurrentTutorialType(), TutorialBattleScene::kSlash3);
    ASSERT_TRUE(dynamic_cast<TutorialBattleSlash3Layer*>(scene->getControlLayer()));
    startTurn(game);
    EXPECT_EQ(cutEveryBlock(game), 3);

    readLesson(game);
    EXPECT_EQ(scene->getCurrentTutorialType(), TutorialBattleScene::kRepeatQuestion);
    game.waitFor(dialogYes);
}

void winTheTutorialBattle(Game& game, TutorialBattleScene* scene, bool markersRead) {
    const auto lessonType = [scene] { return scene->getCurrentTutorialType(); };
    learnToCut(game, scene, true, markersRead);
    game.wait(0.5);
    game.screenshot("tutorial_battle_repeat");
    // The answer is the lesson's last word: the practice starts over, or the battle goes on, with nothing more said.
    game.tap(dialogYes);
    game.waitUntilGone(lessonOverlay, 5);
    EXPECT_EQ(battle().tutorialState.shotSelectCount, 1);
    learnToCut(game, scene, false, markersRead);
    game.tap(dialogNo);
    game.waitUntilGone(lessonOverlay, 5);
    EXPECT_FALSE(battle().tutorialState.hasShotName);
    EXPECT_FALSE(battle().enemyDamageOff);

    // The second wave: the queue, a blow taken, and a heart.
    fightUntilLesson(game);
    readLesson(game);
    EXPECT_EQ(lessonType(), TutorialBattleScene::kSwipe);
    EXPECT_EQ(battle().getWavesStarted(), 2);
    for (int swipe = 0; swipe < 7 && !game.shows(lessonOverlay); ++swipe) swipeQueue(game);
    readLesson(game);
    EXPECT_EQ(lessonType(), TutorialBattleScene::kPartyHit);
    passUntilLesson(game);
    readLesson(game);
    EXPECT_EQ(lessonType(), TutorialBattleScene::kHeart);
    fightUntilLesson(game);
    readLesson(game);
    // The enemy can fall again, and the next lesson waits for the third wave.
    EXPECT_EQ(lessonType(), TutorialBattleScene::kWeakTarget);
    EXPECT_FALSE(DebugSettings::ins().GetParam<bool>(DebugSettings::kEnemyUndeadState));

    // The third: colours. The party is wiped once on the way, and the lesson goes on where it was.
    fightUntilLesson(game);
    readLesson(game);
    EXPECT_EQ(battle().getWavesStarted(), 3);
    readLesson(game);
    EXPECT_EQ(lessonType(), TutorialBattleScene::kStrongHit);
    passUntilLesson(game, 300);
    readLesson(game);
    EXPECT_EQ(lessonType(), TutorialBattleScene::kStrongHit);
    EXPECT_EQ(playerManager().getHp(), playerManager().getMaxHp());
    fightUntilLesson(game);
    readLesson(game);
    EXPECT_EQ(lessonType(), TutorialBattleScene::kSkill);

    // The boss, and the leader's skill.
    fightUntilLesson(game);
    readLesson(game);
    game.screenshot("tutorial_battle_skill");
    game.tap(ofType<FingerPointerSprite>());

    // The boss falls, and the tutorial map follows the clear.
    fightUntil(game, ofType<TutorialClearScene>(), 300);
}

MapScene* playTheFirstRun(Game& game, int page, const std::string& name) {
    becomeAGuest(game);
    giveName(game, name);
    skipTheLink(game);
    chooseStarter(game, page);
    winTheTutorialBattle(game, enterTheTutorialBattle(game));
    game.tap(dialogOk, 30);
    game.waitFor<TutorialMapScene>(60);
    // The battle's result comes first, taken in tap by tap.
    tapThroughResult(game);
    readOn(game, 60);
    learnTheParty(game);
    learnThePowerup(game);
    return finishTheTutorial(game);
}

}  // namespace support
