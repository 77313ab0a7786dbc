/*
 * Plays short battles through the game's own screens, with enemies chosen so that the party surely
 * wins or surely falls, and checks what follows: the clear, the result, the treasure, the continue
 * offer, the game over and the pause menu. A test launches the game, starts a battle with its own
 * waves and then drives it by taps, the back key and rotations. The outcome is held in three
 * places that have to agree: the server's player, the signed-in UserModel and the device's own
 * store of grimoires. Faults are injected just before the step that sends the request, and the
 * server's request log then tells a resend from a single send.
 */
#include <gmock/gmock.h>

#include "game/battle/flow/end/BattleResultModel.h"
#include "game/battle/flow/result/BattleResultFriendDialogLayer.h"
#include "game/battle/flow/result/BattleResultLayer.h"
#include "game/battle/flow/result/BattleResultTreasureSprite.h"
#include "game/battle/flow/result/RankUpDialogLayer.h"
#include "game/battle/flow/result/TresureDialog.h"
#include "game/battle/units/enemies/EnemyManager.h"
#include "game/battle/units/party/PlayerManager.h"
#include "game/collection/detail/MonsterDetailLayer.h"
#include "game/collection/grids/ThumbImageLayer.h"
#include "game/data/database/DaoHolderGrimoires.h"
#include "game/data/network/ErrorDialogLayer.h"
#include "game/data/player/UserModel.h"
#include "game/home/shell/MapScene.h"
#include "game/shop/gacha/BaseGachaLayer.h"
#include "game/social/accounts/BoastDialog.h"
#include "game/ui/audio/AudioManager.h"
#include "game/ui/text/LocalizedString.h"
#include "tests/support/Disk.h"
#include "tests/support/battle/Battles.h"
#include "tests/support/battle/Strokes.h"
#include "tests/support/home/Home.h"
#include "tests/support/home/Startup.h"

using namespace engine;
using namespace support;
using testing::Contains;
using testing::StartsWith;

namespace {

// The player is handed out as a copy, so a value kept from before a request does not change with
// it. Tests call again for the state after a win or a loss.
class BattleEnd : public PlayerTest {
protected:
    /// The one whom the game has signed in.
    server::Player serverPlayer() { return server().player(UserModel::getInstance()->getUid()); }
};

// Falls to any cut and leaves grimoire 101 behind. The tests rely on that drop coming with the
// kill when they expect exactly one copy more than before.
const Columns dropper{{"hp", 1}, {"drop_grimoire_id", 101}, {"drop_rate", 100}};

// The value is a fraction of the track's width, from 0 at the left end to 1 at the right. The drag
// starts in the middle of the track, wherever the knob is: on a track that begins at x 100 and is
// 200 wide, 0.25 drags from x 200 to x 150.
void slideTo(Game& game, const Query& slider, float value) {
    const Rect track = game.waitFor(slider)->getWorldBoundingBox();
    game.drag({track.midX(), track.midY()}, {track.minX() + track.size.width * value, track.midY()});
}

// Counts what the device has stored, not what the server has granted. The two can differ after a
// failed save, so tests that care compare both.
int ownedCopies(int grimoireId) {
    return static_cast<int>(DaoHolderGrimoires::create()->getHolderGrimoires(grimoireId).size());
}

TEST_F(BattleEnd, AWonFloorShowsItsClearAndResultAndComesBackToTheMap) {
    Game& game = launch({.emptyScene = true});
    startBattle(game, {.waves = {{dropper}, {weakling}}});
    // Taken before the win, since the player may own copies already and the check at the end is
    // relative.
    const int copiesBefore = ownedCopies(101);
    cutUntilWon(game);

    game.waitFor(ofClass("ClearScene"));
    game.wait(1);
    game.screenshot("battle-clear");
    // Turned once to see the clear lay itself out anew, and once more below so that the result
    // opens in the launch orientation.
    ASSERT_TRUE(game.rotate());
    const Point middle = centerOf(game.find(picture("Clear.png").in(ofClass("ClearScene"))));
    EXPECT_NEAR(middle.x, winCenter().x, 1) << "the clear stays in the middle of a turned window";
    // Heights grow upwards here, so the picture's place is 50 below the middle of the window.
    EXPECT_NEAR(middle.y, winCenter().y - 50, 1);
    ASSERT_TRUE(game.rotate());
    game.tap(dialogOk, 60);
    auto* result = game.waitFor<BattleResultLayer>(30);
    EXPECT_EQ(server().requests("battle/save_win").size(), 1u);
    EXPECT_EQ(result->getModel()->rankExp, 60);
    EXPECT_EQ(result->getModel()->acquisitionMana, 100);
    game.wait(5);
    game.screenshot("battle-result");
    // The result is turned while it is open. Its figures, 60 and 100, have to be there still in
    // the new layout, which the two text checks below look for.
    ASSERT_TRUE(game.rotate());
    game.step(2);
    game.screenshot("battle-result-landscape");
    EXPECT_THAT(game.texts(ofType<BattleResultLayer>()), Contains("60"));
    EXPECT_THAT(game.texts(ofType<BattleResultLayer>()), Contains("100"));
    // Moves the result on from its figures to the drops.
    game.touch(winCenter());
    game.wait(3);
    game.screenshot("battle-result-drops-landscape");

    // Stops with the treasure dialog still open, so that the test can try its keys itself.
    tapThroughResult(game, {.untilTreasure = true});
    game.waitFor("MESSAGE_RESULT_CLEAR_MONSTER_DUNGEON_BONUS_MANA");
    game.back();
    EXPECT_TRUE(game.shows(ofType<TresureDialog>())) << "its OK cannot be pressed yet";
    // The first press came too early and was ignored. After this wait the same key closes the
    // dialog, and the result goes with it.
    game.wait(1.5);
    game.screenshot("battle-result-treasure-landscape");
    game.back();
    game.waitUntilGone(ofType<BattleResultLayer>());
    game.settle();

    // Read only after the game has settled, as this is a copy. The device's figures are held
    // against the server's, so the test needs no amounts of its own for mana, experience and rank.
    server::Player player = serverPlayer();
    const UserModel* user = UserModel::getInstance();
    EXPECT_EQ(user->getMana(), player.mana);
    EXPECT_EQ(user->getExperience(), player.experience);
    EXPECT_EQ(user->getRank(), player.rank);
    EXPECT_EQ(ownedCopies(101), copiesBefore + 1);
    // A battle started without ids is fought on floor 1 of dungeon 1, whose progress the win has
    // to mark.
    EXPECT_TRUE(player.findProgress(1, 1)->cleared);
    // The saved battle is gone, so the next start has nothing to resume.
    EXPECT_FALSE(BattleModel::canLoad());
}

TEST_F(BattleEnd, TheFloorThatAWinRevealsComesIntoViewWithTheIconsJump) {
    Game& game = launch({.emptyScene = true});
    startBattle(game, {.waves = {{weakling}}});
    cutUntilWon(game);
    game.tap(dialogOk, 60);  // the tip after the clear
    game.waitFor<BattleResultLayer>(30);
    tapThroughResult(game, {.untilTreasure = true});
    // The dialog is closed if it is there. Left open it would hold the result layer, and the wait
    // below would run out.
    if (game.find<TresureDialog>()) game.tap(dialogOk.in(ofType<TresureDialog>()), 10);
    game.waitUntilGone(ofType<BattleResultLayer>(), 60);
    // The view stays while the floor shines, and follows the player's icon when it jumps there.
    game.waitFor(floorButton(1, 2), 10);
    // The button exists before the view has moved to it, so finding it proves nothing yet. Its box
    // is read again after the shine and the jump are over.
    game.wait(4);
    const Rect shown = game.waitFor(floorButton(1, 2))->getWorldBoundingBox();
    // The whole width of the button has to lie within the window: one that sticks out by a single
    // unit on either side fails.
    EXPECT_GE(shown.minX(), 0);
    EXPECT_LE(shown.maxX(), winSize().width);
}

TEST_F(BattleEnd, AWinWhoseDropsTheDeviceCannotStoreSaysSoAndStillShowsTheResult) {
    Game& game = launch({.emptyScene = true});
    startBattle(game, {.waves = {{dropper}}});
    const int copiesBefore = ownedCopies(101);
    cutUntilWon(game);
    game.waitFor(ofClass("ClearScene"));
    // The disk fills up only now, after the battle and its clear have run with room to save, and
    // before the tap that asks for the win. What fails is thus the storing of the granted drops.
    disk::fillAfter(files(), 0);
    game.tap(dialogOk, 60);

    game.waitFor(ofType<ErrorDialogLayer>(), 30);
    EXPECT_EQ(ownedCopies(101), copiesBefore);
    // The projection picks each owned grimoire's id, so this counts the server's copies of 101
    // just as ownedCopies counts the device's.
    EXPECT_EQ(std::ranges::count(serverPlayer().grimoires, 101, &server::OwnedGrimoire::grimoireId), copiesBefore + 1)
        << "the server has granted the drop all the same";
    // Room comes back before OK is pressed, so the way on to the result runs on a working disk.
    disk::recover();
    game.tap(dialogOk);
    game.waitFor<BattleResultLayer>(30);
    // Still one request after the OK: the failure lay on the device, so the answer already
    // received is used. A win that the server refuses takes two.
    EXPECT_EQ(server().requests("battle/save_win").size(), 1u) << "the win is not asked for again";
}

}  // namespace

namespace {

// Cannot be cut down in a turn or two, and its attack is far above what a party can bear.
const Columns killer{{"hp", 1'000'000}, {"attack", 1'000'000}, {"speed", 1}};

/// Lets the enemies act until the party falls and the continue offer shows.
void fall(Game& game) {
    // A single passed turn has to be enough. The killer outlives a continue, so the same call
    // brings the revived party down again.
    passTurn(game);
    game.waitFor(ofClass("ContinueScene"), 60);
}

TEST_F(BattleEnd, AContinueRevivesForTenCrystalsOnceAndARefusalEndsInTheGameOver) {
    Game& game = launch({.emptyScene = true});
    startBattle(game, {.waves = {{killer}}});
    // The server's crystals and the device's figure are both set, because the game shows its own
    // and the server charges its own. With 25 the first continue leaves 15, still enough for
    // another, so the second offer is refused by choice and not for want of crystals.
    game.server().edit([](server::World& world) { world.player(UserModel::getInstance()->getUid()).crystals = 25; });
    UserModel::getInstance()->setChoco(25);
    fall(game);
    game.screenshot("battle-continue");

    game.tap(picture("Button/Yes.png").in(ofClass("ContinueScene")));
    game.waitUntilGone(ofClass("ContinueScene"));
    // The party comes back with its full strength, not with a part of it.
    EXPECT_EQ(playerManager().getHp(), playerManager().getMaxHp());
    EXPECT_EQ(serverPlayer().crystals, 15);
    EXPECT_EQ(UserModel::getInstance()->getChoco(), 15);

    fall(game);
    game.tap(picture("Button/No.png").in(ofClass("ContinueScene")));
    // The No button only asks for confirmation; this Yes is what gives the battle up.
    game.tap(dialogYes);
    game.waitFor(ofClass("GameOverScene"));
    game.wait(2);
    game.screenshot("battle-game-over");
    // A loss that the server never hears of is sent again from its error dialog.
    server().inject("battle/save_lose", server::Fault::drop(), 1);
    game.tap(dialogOk, 60);
    game.waitFor(text(ErrorDialogLayer::createErrorMessage(ResultCode::Disconnected)));
    EXPECT_TRUE(game.shows(ofClass("GameOverScene")));
    // OK on the error sends the loss again, and only the answered request leads on to the map.
    game.tap(dialogOk);
    game.waitFor<MapScene>(30);
    game.settle();

    // The party fell twice but was healed once, so the refusal has asked for nothing.
    EXPECT_EQ(server().requests("shop/healing/").size(), 1u);
    // The log counts the dropped request too: one lost and one answered.
    EXPECT_EQ(server().requests("battle/save_lose").size(), 2u);
    EXPECT_EQ(serverPlayer().crystals, 15);
    EXPECT_FALSE(BattleModel::canLoad());
}

/// How many rows stand clear between the offer's question and the crystals' box under it: 0 when its lowest ink, a
/// descender or its outline, stands right over the box's top edge. The frame is drawn with the question and without
/// it; the box covers what runs into it, so ink that shows right over its edge is ink that reaches it.
int questionClearance(Game& game) {
    const Query offer = ofClass("ContinueScene");
    Node* frame = game.find(picture("stateless/Battle/BattleLoseFrame.png").in(offer));
    Node* question = game.find(localized("MESSAGE_CONTINUE_ASK2").in(offer));
    const Node* bar = game.find(picture("stateless/Base/FrameA_Border.png").in(offer));
    // A function that returns a value cannot use the ASSERT macros, so the failure is added by
    // hand. The 0 returned also fails the callers, who ask for at least 2.
    if (!frame || !question || !bar) {
        ADD_FAILURE() << "no offer";
        return 0;
    }
    // Draws the frame alone onto a picture of the window's size, so that a world position is also
    // a pixel position in it.
    const auto draw = [&] {
        const Ref<RenderTexture> picture(RenderTexture::create(winSize()));
        picture->capture(*frame);
        return picture->newImage();
    };
    const Image asked = draw();
    // Only the question differs between the two pictures, so any pixel that changes is its ink. It
    // is shown again at once, as the box measured below and the rest of the test need the offer as
    // it was.
    question->setVisible(false);
    const Image bare = draw();
    question->setVisible(true);
    // The bar sits directly in the box, so its parent gives the top edge. An edge at 412.3 rounds
    // up to row 413, since row 412 is still partly covered.
    const Node* box = bar->getParent();
    // The first row that the box leaves wholly uncovered.
    const int above = static_cast<int>(std::ceil(box->convertToWorldSpace({0, box->getContentSize().height}).y));
    const Rect words = question->getWorldBoundingBox();
    int lowest = asked.getHeight();
    // The search begins 30 rows below the box's top edge, so ink drawn over the box is met as well
    // and makes the result negative. It ends at the top of the question's own bounding box.
    for (int y = above - 30; y < static_cast<int>(words.maxY()); ++y) {
        for (int x = static_cast<int>(words.minX()); x < static_cast<int>(words.maxX()); ++x) {
            // World heights count from the bottom and picture rows from the top: in a picture 800
            // high, y 0 is row 799.
            const int row = asked.getHeight() - 1 - y;
            if (asked.at(x, row) != bare.at(x, row)) lowest = std::min(lowest, y);
        }
    }
    // With the edge at row 413 and the lowest ink in row 415 this gives 2, as rows 413 and 414
    // stay clear.
    return lowest - above;
}

TEST_F(BattleEnd, TheOfferStandsOnTheBattleAtItsPlacesAndTheRefusalAsksOverIt) {
    Game& game = launch({.emptyScene = true});
    startBattle(game, {.waves = {{killer}}});
    fall(game);
    const Query offer = ofClass("ContinueScene");
    EXPECT_FALSE(game.find(ofClass("engine::LayerColor").in(offer))) << "nothing shades the battle";

    // At fractions of the frame, and of the 380 x 135 box on it.
    Node* frame = game.find(picture("stateless/Battle/BattleLoseFrame.png").in(offer));
    // The nodes found here are used through their pointers, so a missing one has to end the test
    // and not just fail a check.
    ASSERT_TRUE(frame);
    const Node* caption = game.find(localized("MESSAGE_CONTINUE_TIMECAPTION").in(offer));
    ASSERT_TRUE(caption);
    EXPECT_EQ(caption->getParent(), frame);
    EXPECT_EQ(caption->getAnchorPoint(), Point(0, 0.5f));
    // The expected point is worked out from the frame's own size, so it holds whatever size the
    // picture has.
    EXPECT_EQ(caption->getPosition(), frame->getContentSize().at(0.3f, 0.46f));
    const Node* bar = game.find(picture("stateless/Base/FrameA_Border.png").in(offer));
    ASSERT_TRUE(bar);
    EXPECT_EQ(bar->getContentSize(), Size(283, 32));
    EXPECT_EQ(bar->getAnchorPoint(), Point(0, 0.5f));
    // A quarter of the box's width and 0.6 of its height: 380 x 0.25 = 95 and 135 x 0.6 = 81.
    EXPECT_EQ(bar->getPosition(), Point(95, 81));
    const Node* unit = game.find(localized("MESSAGE_CONTINUE_QUANTITY").in(offer));
    ASSERT_TRUE(unit);
    // The unit and the bar share a parent, so their positions are in the same coordinates. The
    // unit's place is 380 x 0.7 = 266 and 135 x 0.3 = 40.5.
    EXPECT_EQ(unit->getParent(), bar->getParent());
    EXPECT_EQ(unit->getPosition(), Point(266, 40.5f));

    EXPECT_GE(questionClearance(game), 2) << "the question's descenders touch the box";

    // The refusal opens its question without taking the offer away: the frame and the player's
    // crystals have to remain while it is asked.
    game.tap(picture("Button/No.png").in(offer));
    game.waitFor("MESSAGE_CONFIRM_GAMEOVER");
    EXPECT_TRUE(game.shows(picture("stateless/Battle/BattleLoseFrame.png").in(offer)))
        << "the question stands over the offer";
    EXPECT_TRUE(game.shows(text(std::to_string(UserModel::getInstance()->getChoco())).in(offer)));
}

TEST_F(BattleEnd, TurnedTheOffersQuestionStandsClearOfTheCrystalsBox) {
    Launch turned{.emptyScene = true};
    // The window is launched wide, where other tests turn it later, so the offer's first layout is
    // already the landscape one.
    std::swap(turned.size.width, turned.size.height);
    Game& game = launch(turned);
    startBattle(game, {.waves = {{killer}}});
    fall(game);
    // Makes sure that the swap gave a wide window. Otherwise the clearance would be measured
    // upright a second time and the turned layout not at all.
    ASSERT_GT(winSize().width, winSize().height);
    EXPECT_GE(questionClearance(game), 2) << "the question's descenders touch the box";
}

TEST_F(BattleEnd, TheBackKeyAsksBeforeTheGameOverAndSendsARefusedLossAgain) {
    Game& game = launch({.emptyScene = true});
    startBattle(game, {.waves = {{killer}}});
    fall(game);
    // On the offer the back key does what the No button does, and asks first.
    game.back();
    game.waitFor("MESSAGE_CONFIRM_GAMEOVER");
    // Its harmless answer keeps the offer open.
    game.back();
    game.waitUntilGone(localized("MESSAGE_CONFIRM_GAMEOVER"));
    EXPECT_TRUE(game.shows(picture("Button/Yes.png").in(ofClass("ContinueScene"))));
    // The offer is open again, so the same key asks once more, and this time the answer is Yes.
    game.back();
    game.tap(dialogYes);
    game.waitFor(ofClass("GameOverScene"));

    // Here the server answers with an error, where the continue test loses the request altogether.
    // The dialog shows another message but has to offer the same way on.
    server().inject("battle/save_lose", server::Fault::reply(ResultCode::ServerError), 1);
    game.tap(dialogOk, 60);
    game.waitFor(text(ErrorDialogLayer::createErrorMessage(ResultCode::ServerError)));
    // The back key on the error counts as its OK and sends the loss again, which gives the two
    // requests checked below.
    game.back();
    game.waitFor<MapScene>(30);
    EXPECT_EQ(server().requests("battle/save_lose").size(), 2u);
    EXPECT_TRUE(server().requests("shop/healing/").empty());
    EXPECT_FALSE(BattleModel::canLoad());
}

TEST_F(BattleEnd, ARefusedWinIsAskedForAgainByTheBackKeyAndGrantedOnce) {
    Game& game = launch({.emptyScene = true});
    startBattle(game, {.waves = {{dropper}, {weakling}}});
    // The mana is read from the server, so it can be compared both after the refusal and after the
    // grant.
    const int manaBefore = serverPlayer().mana;
    const int copiesBefore = ownedCopies(101);
    cutUntilWon(game);
    game.waitFor(ofClass("ClearScene"));
    // One refusal only. It is set while the clear is showing, because the tap on OK is what asks
    // for the win.
    server().inject("battle/save_win", server::Fault::reply(ResultCode::ServerError), 1);
    game.tap(dialogOk, 60);
    game.waitFor(text(ErrorDialogLayer::createErrorMessage(ResultCode::ServerError)));
    EXPECT_EQ(serverPlayer().mana, manaBefore) << "a refused win grants nothing";
    // The back key does not abandon the win; it repeats the request, and the result comes from the
    // second answer.
    game.back();
    auto* result = game.waitFor<BattleResultLayer>(30);
    EXPECT_EQ(server().requests("battle/save_win").size(), 2u);
    EXPECT_EQ(result->getModel()->acquisitionMana, 100);
    // Kept as a number because the result layer, and its model with it, may be gone by the time it
    // is compared.
    const int manaAfter = result->getModel()->getAfterMana();
    tapThroughResult(game, {.untilTreasure = true});
    game.waitFor(ofType<TresureDialog>());
    // The treasure dialog ignores the back key until it has finished opening.
    game.wait(1.5);
    game.back();
    game.waitUntilGone(ofType<BattleResultLayer>());
    game.settle();
    // The second request is the only one granted: the floor's bonus comes once, with the win.
    EXPECT_EQ(serverPlayer().mana, manaAfter);
    // The battle itself brings 100, and the floor's bonus comes on top, so the gain has to be
    // strictly more: from 500 it has to end above 600.
    EXPECT_GT(manaAfter, manaBefore + 100);
    EXPECT_EQ(UserModel::getInstance()->getMana(), serverPlayer().mana);
    EXPECT_EQ(ownedCopies(101), copiesBefore + 1);
}

TEST_F(BattleEnd, TheCountDownRunsOutIntoTheGameOver) {
    Game& game = launch({.emptyScene = true});
    startBattle(game, {.waves = {{killer}}});
    // Turned before the party falls, so that the offer opens in landscape and is not merely laid
    // out again.
    ASSERT_TRUE(game.rotate());
    fall(game);
    game.wait(1);
    game.screenshot("battle-continue-landscape");
    // Nothing is pressed from here on. The count alone has to lead to the game over, with no
    // question in between, and without a healing request.
    game.wait(10);
    game.waitFor(ofClass("GameOverScene"));
    game.wait(2);
    game.screenshot("battle-game-over-landscape");
    EXPECT_TRUE(server().requests("shop/healing/").empty());
}

}  // namespace

namespace {

TEST_F(BattleEnd, ThePauseMenuOpensTheOptionsAndGivesUpThroughAFailedRequest) {
    Game& game = launch({.emptyScene = true});
    // A copy of the sandbag with an id of its own. The plain one goes by 105, as the give-up
    // request shows below, so 106 tells the second wave's enemy from the first's.
    Columns boss = sandbag;
    boss.push_back({"monster_id", 106});
    startBattle(game, {.waves = {{sandbag}, {boss}}});
    game.back();
    game.waitFor(ofClass("BattleOptionMenuScene"));
    // The numbers are padded with spaces, so the text has to match to the blank: the first wave of
    // two.
    EXPECT_THAT(game.texts(), Contains(CCLocalizedString("MESSAGE_BATTLE_TOTAL_BATTLE") + "   1/  2"));
    game.screenshot("battle-pause");
    ASSERT_TRUE(game.rotate());
    game.step(2);
    game.screenshot("battle-pause-landscape");
    ASSERT_TRUE(game.rotate());
    game.step(2);

    // The back key drops a change of the volume, and OK keeps it.
    AudioManager* sound = AudioManager::getInstance();
    // The measure for both ways out. The slider changes the volume while it is dragged, so leaving
    // with the back key has to put exactly this value back.
    const float volume = sound->getVolumeBGM();
    game.tap(picture("Button/SettingOption.png"));
    game.waitFor(ofClass("BattleOptionLayer"));
    game.screenshot("battle-pause-options");
    // The first slider is the one for the music, as the volume read after the drag shows.
    slideTo(game, ofType<Slider>().nth(0), 0.25f);
    EXPECT_LT(sound->getVolumeBGM(), volume);
    game.back();
    game.waitUntilGone(ofClass("BattleOptionLayer"));
    EXPECT_EQ(sound->getVolumeBGM(), volume);
    game.tap(picture("Button/SettingOption.png"));
    slideTo(game, ofType<Slider>().nth(0), 0.25f);
    // The same drag as before, but confirmed: the lower volume has to outlive the layer.
    game.tap(picture("Button/OK.png").in(ofClass("BattleOptionLayer")));
    game.waitUntilGone(ofClass("BattleOptionLayer"));
    EXPECT_LT(sound->getVolumeBGM(), volume);
    // The headline's Back button leaves as the back key does, in either orientation.
    for (int turn = 0; turn < 2; ++turn) {
        game.tap(picture("Button/SettingOption.png"));
        game.tap(picture("Button/Back.png").in(ofClass("BattleOptionLayer")), 5);
        game.waitUntilGone(ofClass("BattleOptionLayer"));
        // Two passes turn the window twice, so the rest of the test runs in the launch
        // orientation.
        ASSERT_TRUE(game.rotate());
        game.step(2);
    }

    game.tap(picture("Button/GiveupOption.png"));
    // No returns to the menu and sends nothing. The three requests counted at the end are the lost
    // one, the one answered with -1000 and its repeat.
    game.tap(dialogNo);
    game.tap(picture("Button/GiveupOption.png"));
    server().inject("battle/save_giveup", server::Fault::drop(), 1);
    game.tap(dialogYes);
    game.waitFor("MESSAGE_NET_SERVER_ERROR");
    // After the lost request the back key closes the error and the menu too, and the battle is
    // still there at the player's turn.
    game.back();
    game.waitUntilGone(ofClass("BattleOptionMenuScene"));
    EXPECT_TRUE(battle().is(BattleState::Wait));

    game.back();
    game.tap(picture("Button/GiveupOption.png"));
    server().inject("battle/save_giveup", server::Fault::reply(-1000), 1);
    game.tap(dialogYes);
    // This OK sends the request once more. The injected answer was good for one request, so this
    // one passes and leads to the map.
    game.tap(dialogOk);
    game.waitFor<MapScene>(30);
    game.settle();
    EXPECT_EQ(server().requests("battle/save_giveup").size(), 3u);
    // The request names the wave being fought, which is not the boss that the save keeps first.
    EXPECT_THAT(server().requests("battle/save_giveup").front().parameters["monster"].text(), StartsWith("105:"));
    EXPECT_FALSE(BattleModel::canLoad());
}

TEST_F(BattleEnd, ThePauseMenusTitleStripHidesEveryTurnLabelThatMeetsItUprightAndTurned) {
    Game& game = launch({.emptyScene = true});
    // Several enemies side by side make it likely that some turn label lies at the height of the
    // strip in both orientations.
    startBattle(game, {.waves = {{sandbag, sandbag, sandbag}}});
    game.back();
    const Query menu = ofClass("BattleOptionMenuScene");
    game.waitFor(menu);
    for (int turn = 0; turn < 2; ++turn) {
        // Looked up anew in each pass, so that nothing measured before a rotation is used after
        // it.
        const Node* strip = game.find(picture("stateless/Base/FrameB_Border.png").in(menu));
        ASSERT_TRUE(strip);
        const Rect plate = boxOf(strip);
        int met = 0;
        for (const UnitBase* enemy : enemyManager().getEnemies()) {
            const Rect label = boxOf(enemy->data.subLabel);
            // Labels wholly above or below the strip do not matter. With a strip from 300 to 340,
            // a label from 335 to 350 meets it, while one that starts at 340 only touches its edge
            // and is passed over.
            if (label.maxY() <= plate.minY() || label.minY() >= plate.maxY()) continue;
            ++met;
            // A label that meets the strip has to lie within its width, or a part of it would
            // stick out at the side.
            EXPECT_GE(label.minX(), plate.minX()) << turn;
            EXPECT_LE(label.maxX(), plate.maxX()) << turn;
        }
        // Without a label at the strip's height the loop would check nothing and still pass.
        EXPECT_GT(met, 0) << turn;
        ASSERT_TRUE(game.rotate());
        game.step(2);
    }
}

TEST_F(BattleEnd, AKillDuringTheWinRequestResumesIntoTheClearWithoutGrantingTwice) {
    // The first life ends with the error dialog open, so the device still holds the battle as
    // unfinished although the server has booked the win.
    liveAndKill([&] {
        Game& game = launch({.emptyScene = true});
        startBattle(game, {.waves = {{dropper}}});
        cutUntilWon(game);
        game.waitFor(ofClass("ClearScene"));
        // Unlike a dropped request, this one reaches the server and is carried out; only the
        // answer is lost.
        server().inject("battle/save_win", server::Fault::loseReply(), 1);
        game.tap(dialogOk, 60);
        game.waitFor(text(ErrorDialogLayer::createErrorMessage(ResultCode::Disconnected)));
    });
    // The server's player after the first request, with the grant already in it. The second life
    // must leave these figures as they are.
    const server::Player won = player();

    Game& game = launchToTitle();
    game.tap(startButton);
    game.waitFor("MESSAGE_RESTART_BATTLE", 120);
    game.tap(dialogYes);
    // The resumed battle goes straight to its clear, without a wave to fight again.
    game.waitFor(ofClass("ClearScene"), 60);
    game.tap(dialogOk, 60);
    game.waitFor<BattleResultLayer>(30);
    // The treasure came with the user information at the start, so it is not handed out again.
    tapThroughResult(game, {.untilTreasure = true});
    EXPECT_FALSE(game.shows(ofType<TresureDialog>()));
    game.waitUntilGone(ofType<BattleResultLayer>());
    game.settle();

    server::Player after = player();
    EXPECT_EQ(after.mana, won.mana);
    EXPECT_EQ(after.grimoires.size(), won.grimoires.size());
    EXPECT_EQ(UserModel::getInstance()->getMana(), after.mana);
    EXPECT_EQ(ownedCopies(101), static_cast<int>(std::ranges::count_if(
                                    after.grimoires, [](const auto& grimoire) { return grimoire.grimoireId == 101; })));
    // One request from each life, yet mana and grimoires have not moved since the first. The
    // stamina was paid once for both lives.
    EXPECT_EQ(server().requests("battle/save_win").size(), 2u);
    EXPECT_EQ(server().requests("battle/consume_stamina").size(), 1u);
}

}  // namespace

namespace {

TEST_F(BattleEnd, ARankUpANewGrimoireAFriendRequestAndAGrimoireTreasure) {
    LentHelper helper;
    // The lender is put on the server before the launch, and the helper is kept for the whole
    // test: its lend function goes into the battle and its id is compared with the friend request.
    server().edit([&](server::World& world) { helper = lendAStranger(world); });
    // Close enough to the next rank for this one win to reach rank 2.
    editPlayer([](server::World&, server::Player& player) { player.experience = 79; });
    // The player has no 122 yet, while 101 is a known kind. Of the two drops exactly one therefore
    // counts as new.
    const Columns newKind{{"hp", 1}, {"drop_grimoire_id", 122}, {"drop_rate", 100}};

    Game& game = launch({.emptyScene = true});
    startBattle(game, {.dungeonId = 1, .layerId = 2, .waves = {{newKind, dropper}}, .editModel = helper.lend});
    cutUntilWon(game);
    game.waitFor(ofClass("ClearScene"));
    game.tap(dialogOk, 60);

    auto* result = game.waitFor<BattleResultLayer>(30);
    ASSERT_EQ(result->getModel()->newGrimoires.size(), 1u);
    game.waitFor(ofType<RankUpDialogLayer>());
    game.wait(1.5);
    game.screenshot("battle-result-rank-up");
    // The rank and the stamina are already raised in UserModel while the dialog is still
    // announcing them.
    EXPECT_EQ(UserModel::getInstance()->getRank(), 2);
    EXPECT_EQ(UserModel::getInstance()->getMax_stamina(), 21);
    game.tap(dialogOk.in(ofType<RankUpDialogLayer>()));

    game.waitUntil("the drops", [&] { return game.count(ofType<BattleResultTreasureSprite>()) == 2; });
    game.wait(4);
    game.screenshot("battle-result-drops");
    const std::vector<Node*> icons = ofType<BattleResultTreasureSprite>().all();
    // The cast is sound because the query returned only nodes of that type.
    EXPECT_EQ(std::ranges::count_if(
                  icons, [](Node* icon) { return static_cast<BattleResultTreasureSprite*>(icon)->isNewDrop(); }),
              1);

    // The drops take several touches to get through, so the centre is touched until the friend
    // dialog appears. The loop stops there and leaves the dialog's buttons to the test.
    while (!game.shows(ofType<BattleResultFriendDialogLayer>())) {
        game.touch(winCenter());
        game.wait(1);
    }
    game.wait(1);
    game.screenshot("battle-result-friend");
    EXPECT_THAT(game.texts(ofType<BattleResultFriendDialogLayer>()), Contains("Aldo"));
    game.tap(picture("Button/Yes.png").in(ofType<BattleResultFriendDialogLayer>()));
    game.waitFor("MESSAGE_END_APP_FRIEND");
    game.tap(dialogOk);

    // The treasure is last in line, after the rank up, the drops and the friend request.
    game.waitFor(ofType<TresureDialog>());
    game.screenshot("battle-result-treasure-grimoire");
    EXPECT_EQ(game.find<TresureDialog>()->getShownGrimoires().size(), 1u);
    // The won grimoire's thumbnail opens its detail in the dialog's place, and the back key brings the dialog back.
    game.tap(ofType<ThumbImageLayer>().in(ofType<TresureDialog>()));
    game.waitFor(ofType<MonsterDetailLayer>());
    EXPECT_FALSE(game.shows(ofType<TresureDialog>()));
    game.back();
    game.waitUntilGone(ofType<MonsterDetailLayer>());
    game.waitFor(ofType<TresureDialog>());
    game.tap(dialogOk.in(ofType<TresureDialog>()));
    game.waitUntilGone(ofType<BattleResultLayer>());
    game.settle();

    EXPECT_EQ(server().requests("friend/send_app/").size(), 1u);
    EXPECT_EQ(server().requests("friend/send_app/").front().parameters["friend_id"].integer(), helper.id);
    const server::Player after = player();
    EXPECT_EQ(UserModel::getInstance()->getExperience(), after.experience);
    EXPECT_EQ(UserModel::getInstance()->getMana(), after.mana);
    // The floor's treasure was grimoire 411 and the new drop 122. One copy of each shows that
    // neither was stored twice.
    EXPECT_EQ(ownedCopies(411), 1);
    EXPECT_EQ(ownedCopies(122), 1);

    // A second battle of the same floor, in landscape, has its own result and no treasure.
    ASSERT_TRUE(game.rotate());
    // The treasure belongs to the first clear of the floor, so the same floor now ends without its
    // dialog.
    startBattle(game, {.dungeonId = 1, .layerId = 2, .waves = {{weakling}}});
    cutUntilWon(game);
    game.waitFor(ofClass("ClearScene"));
    game.tap(dialogOk, 60);
    game.waitFor<BattleResultLayer>(30);
    game.wait(3);
    game.screenshot("battle-second-result-landscape");
    tapThroughResult(game, {.untilTreasure = true});
    EXPECT_FALSE(game.shows(ofType<TresureDialog>()));
    game.waitUntilGone(ofType<BattleResultLayer>());
    EXPECT_EQ(server().requests("battle/save_win").size(), 2u);
    EXPECT_EQ(UserModel::getInstance()->getExperience(), player().experience);
}

}  // namespace

namespace {

TEST_F(BattleEnd, ShortOfCrystalsTheContinueLeadsThroughTheShopAndIsGrantedOnItsReturn) {
    Game& game = launch({.emptyScene = true});
    startBattle(game, {.waves = {{killer}}});
    // One crystal short of the price of 10, on the server and on the device alike.
    game.server().edit([](server::World& world) { world.player(UserModel::getInstance()->getUid()).crystals = 9; });
    UserModel::getInstance()->setChoco(9);
    fall(game);

    game.tap(picture("Button/Yes.png").in(ofClass("ContinueScene")));
    game.waitFor("MESSAGE_CONTINUE_BUY_CHOCO");
    game.tap(dialogYes);
    // The index counts from 0, so this is the fourth button of the shop.
    game.tap(picture("Button/Buy001.png").nth(3));  // 30 crystals
    // The purchase has to finish the continue by itself: Yes is not pressed a second time.
    game.waitUntilGone(ofClass("ContinueScene"));
    game.settle();

    EXPECT_EQ(playerManager().getHp(), playerManager().getMaxHp());
    // 9 + 30 - 10 = 29. Of the two healing requests only the one after the purchase was charged.
    EXPECT_EQ(serverPlayer().crystals, 29);
    EXPECT_EQ(UserModel::getInstance()->getChoco(), 29);
    EXPECT_EQ(server().requests("shop/healing/").size(), 2u);
}

}  // namespace

namespace {

TEST_F(BattleEnd, TheEndScreensReadInJapanese) {
    Game& game = launch({.language = "ja", .emptyScene = true});
    startBattle(game, {.waves = {{dropper}}});
    cutUntilWon(game);
    game.waitFor(ofClass("ClearScene"));
    game.tap(dialogOk, 60);
    game.waitFor<BattleResultLayer>(30);
    game.wait(8);
    game.screenshot("battle-result-ja");
    // Contains compares whole texts, so the caption has to stand as a label of its own, exactly as
    // written here.
    EXPECT_THAT(game.texts(ofType<BattleResultLayer>()), Contains("獲得経験値"));
    tapThroughResult(game, {.untilTreasure = true});
    game.waitFor(ofType<TresureDialog>());
    game.wait(1.5);
    game.screenshot("battle-result-treasure-ja");
}

}  // namespace

namespace {

TEST_F(BattleEnd, ANewRareDropIsRevealedAsADrawAndOfferedForSharing) {
    // A rare grimoire that the player does not own yet, which is what brings the reveal and the
    // offer to share it.
    const Columns legend{{"hp", 1}, {"drop_grimoire_id", 301}, {"drop_rate", 100}};
    Game& game = launch({.emptyScene = true});
    startBattle(game, {.waves = {{legend}}});
    cutUntilWon(game);
    game.waitFor(ofClass("ClearScene"));
    game.tap(dialogOk, 60);
    game.waitFor<BattleResultLayer>(30);

    game.waitFor(ofType<BaseGachaLayer>(), 30);
    game.screenshot("battle-result-reveal");
    // The number of touches that the reveal takes is left open, but it is capped at 60, so a
    // reveal that never ends fails with a message and does not hang.
    for (int taps = 0; !game.shows(ofType<BoastDialog>()); ++taps) {
        ASSERT_LT(taps, 60) << "no offer to share";
        game.touch(winCenter());
        game.wait(0.5);
    }
    game.screenshot("battle-result-boast");
    EXPECT_THAT(game.texts(ofType<BoastDialog>()), Contains(testing::HasSubstr("5-star")));
    // The back key turns the sharing down, and the result carries on from where the reveal
    // interrupted it.
    game.back();
    game.waitUntilGone(ofType<BoastDialog>());
    tapThroughResult(game, {.untilTreasure = true});
    game.tap(dialogOk);
    game.waitUntilGone(ofType<BattleResultLayer>());
}

}  // namespace
