/*
 * Follows a battle from the payment of stamina to its first wave, through refused payments, and on
 * to the requests it raises for the scene that holds it. Server faults are injected before the
 * battle opens, because opening it sends the payment. The request tests use a listening scene that
 * records each request in the order it arrives. Saves are checked along the way, as a battle may
 * be loaded only once it has been paid for.
 */
#include <gmock/gmock.h>

#include "game/battle/flow/scene/ConsumeStamina.h"
#include "game/battle/flow/scene/LoadingManager.h"
#include "game/battle/units/enemies/EnemyManager.h"
#include "game/battle/units/party/PlayerManager.h"
#include "game/data/network/LoadingLayer.h"
#include "game/data/player/UserModel.h"
#include "game/home/shell/MapScene.h"
#include "game/ui/audio/AudioManager.h"
#include "tests/battle/flow/ListeningScene.h"

using namespace engine;
using namespace support;
using server::Fault;
using testing::ElementsAre;

namespace {

using Start = BattleTest;

TEST_F(Start, PaysSavesAndWalksToTheFirstWave) {
    const Ref<BattleModel> model = setOut(game);
    const int stamina = UserModel::getInstance()->getCurrent_stamina();
    openBattle(game, model);
    game.waitFor<ConsumeStamina>();
    // While the payment is under way there must be no save, or a battle could be resumed that was
    // never paid for.
    EXPECT_FALSE(BattleModel::load());

    game.waitUntilGone(ofType<ConsumeStamina>());
    EXPECT_EQ(UserModel::getInstance()->getCurrent_stamina(), stamina - 3);
    EXPECT_EQ(server().requests("battle/consume_stamina").at(0).parameters["stamina"].text(), "3");
    // The save exists as soon as the payment is through, before any wave has started.
    EXPECT_EQ(BattleModel::load()->getCurrentBattleIndex(), 0);
    EXPECT_EQ(battle().getWavesStarted(), 0);
    EXPECT_EQ(AudioManager::getInstance()->getPlayingBGMName(), "sounds/Battle1-1");

    game.waitFor(ofClass("GameStageStart"));
    waitForTurn(game);
    EXPECT_EQ(enemyManager().getEnemies().size(), 2u);
    EXPECT_EQ(battle().getBattleLayer()->getChildByTag(BattleManager::kBlackCoverTag), nullptr);
}

TEST_F(Start, ALoneBossEntersBeforeTheBannerAndAPartyNeedsNoSwordNorOrder) {
    openBattle(game, setOut(game, {.swordId = 0, .waves = {{{{"size", 9}}}}, .editModel = [](BattleModel& model) {
                                       model.blockOrderModel = {};
                                   }}));
    // A lone boss begins in silence; its music comes with the animation and not with the opening
    // of the battle.
    EXPECT_EQ(AudioManager::getInstance()->getPlayingBGMName(), "");
    game.waitFor(ofClass("BossBattleAnimationScene"));
    EXPECT_EQ(AudioManager::getInstance()->getPlayingBGMName(), "sounds/Battle2-1");
    game.waitFor(ofClass("GameStageStart"));
    passTurn(game);
}

TEST_F(Start, MaintenanceLeadsToTheTitleAndLeavesNoBattleBehind) {
    const Ref<BattleModel> model = setOut(game);
    server().inject("battle/consume_stamina", Fault::maintenance("Back soon"));
    openBattle(game, model);
    game.waitFor(textWith("Back soon"));
    game.tap(dialogOk);
    game.waitFor(ofClass("TitleScene2"));
    // Gives the replaced battle scene a frame to go before the manager is expected to be gone.
    game.step();
    EXPECT_EQ(BattleManager::GetInstance(), nullptr);
}

struct Refusal {
    Fault fault;
    const char* message;
};
// Runs one test for each way a payment can fail: two error codes in the reply and a dropped
// connection. They differ only in the message.
class RefusedPayment : public BattleTest, public testing::WithParamInterface<Refusal> {};

TEST_P(RefusedPayment, SaysWhyAndReturnsHomeWithoutASave) {
    const Ref<BattleModel> model = setOut(game);
    const int stamina = UserModel::getInstance()->getCurrent_stamina();
    server().inject("battle/consume_stamina", GetParam().fault);
    openBattle(game, model);
    game.waitFor(GetParam().message);
    game.tap(dialogOk);

    game.waitFor<MapScene>();
    game.step();
    EXPECT_EQ(BattleManager::GetInstance(), nullptr);
    EXPECT_FALSE(BattleModel::canLoad());
    // A refused payment costs nothing, neither on the server's word nor in advance.
    EXPECT_EQ(UserModel::getInstance()->getCurrent_stamina(), stamina);
}

INSTANTIATE_TEST_SUITE_P(Start, RefusedPayment,
                         testing::Values(Refusal{Fault::reply(2901), "MESSAGE_MAP_LESS_STAMINA"},
                                         Refusal{Fault::reply(-9000), "MESSAGE_NET_SERVER_ERROR"},
                                         Refusal{Fault::drop(), "MESSAGE_NET_DISCONNECT"}));

TEST_F(Start, ThePreloaderFinishesDespiteAMissingPictureAndThenHasNothingToDo) {
    game.expectMissing("nowhere.png");
    int loaded = 0;
    Ref<LoadingManager> loader = LoadingManager::create(director().getRunningScene(), nullptr, [&] { ++loaded; });
    loader->addLoadImage("nowhere.png");
    loader->startLoading();
    EXPECT_TRUE(LoadingLayer::isShowing());
    game.waitUntil("the pictures", [&] { return loaded == 1; });
    // Throws out the textures that nothing holds, so finding the block picture afterwards shows
    // that it is still in use and not merely left in the cache.
    textureCache().removeUnusedTextures();
    EXPECT_NE(textureCache().textureForKey("block14_color8.png"), nullptr);

    // With the pictures already loaded the callback runs within startLoading itself. That is why
    // the count is checked without waiting and no loading layer may appear.
    LoadingManager::create(director().getRunningScene(), nullptr, [&] { ++loaded; })->startLoading();
    EXPECT_EQ(loaded, 2);
    EXPECT_FALSE(LoadingLayer::isShowing());
}

using Requests = BattleTest;

TEST_F(Requests, NoneSwallowsAnotherAndNoneFollowsTheLeave) {
    // The reference keeps the scene alive after the battle has left it, so that it can still be
    // asked whether it runs.
    const Ref<ListeningScene> scene = ListeningScene::open(game);

    battle().flags().raise(SystemFlag::Continue);
    game.back();
    game.step(2);
    // The pause comes first although Continue was raised before it, so the order is fixed by the
    // battle and not by the time of raising. Both arrive within two frames.
    EXPECT_THAT(scene->requests, ElementsAre(SystemFlag::PauseMenu, SystemFlag::Continue));

    scene->requests.clear();
    // Leaving for no scene keeps the current one running but already shuts off requests: the
    // StageClear raised next is never delivered.
    battle().leaveFor(nullptr);
    battle().flags().raise(SystemFlag::StageClear);
    game.step(2);
    EXPECT_TRUE(scene->isRunning());
    battle().leaveFor(Scene::create());
    game.step();
    EXPECT_FALSE(scene->isRunning());
    EXPECT_THAT(scene->requests, ElementsAre());
}

TEST_F(Requests, ADeadPartyIsOfferedOneContinueAndAgainAfterAResume) {
    ListeningScene* scene = ListeningScene::open(game, {.waves = {{{{"attack", 99999}, {"speed", 0}}}}});
    passTurn(game);
    game.wait(2);
    // Over two seconds of frames the dead party leads to a single Continue, not one for each
    // frame.
    EXPECT_THAT(scene->requests, ElementsAre(SystemFlag::Continue));

    ASSERT_TRUE(BattleModel::canLoad());
    scene = ListeningScene::open(game, BattleModel::load());
    game.wait(2);
    EXPECT_THAT(scene->requests, ElementsAre(SystemFlag::Continue));
    playerManager().PlayerRevival();
    // The revival is written to the save at once, with the party's full health.
    EXPECT_EQ(BattleModel::load()->getPartyCurrentHp(), playerManager().getMaxHp());
    startTurn(game);
}

TEST_F(Requests, TheClearWaitsForTheLastDropAndThePauseIsGoneByThen) {
    ListeningScene* scene = ListeningScene::open(game, {.waves = {{weakling}}});
    waitForTurn(game);
    enemyManager().EnemyAllKill();
    game.waitUntil("the wave's end", [] { return battle().getWavesLeft() == 0; });
    // The wave is over but its drops still lie there. The clear has to wait for them, and the
    // pause asked for in between must not turn up beside it.
    EXPECT_TRUE(enemyManager().hasItems());
    game.back();

    game.waitUntil("a request", [&] { return !scene->requests.empty(); });
    EXPECT_THAT(scene->requests, ElementsAre(SystemFlag::StageClear));
    EXPECT_FALSE(enemyManager().hasItems());
    EXPECT_EQ(battle().GetBattleModelPtr()->getAcquisitionMana(), 50);
}

}  // namespace
