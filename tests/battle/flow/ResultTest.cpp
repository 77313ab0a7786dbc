/*
 * Checks what a battle's result does to the player's data, and how the result screen and its
 * dialogs present it. The first group feeds replies to a result model and looks at the model, the
 * user and the local database. The others show the screens themselves, tapping through them until
 * they close or a wanted dialog appears. The user model is shared, so the tests set the figures
 * they depend on before they read them back.
 */
#include <gmock/gmock.h>

#include "game/battle/flow/end/BattleResultModel.h"
#include "game/battle/flow/result/BattleResultFriendDialogLayer.h"
#include "game/battle/flow/result/BattleResultLayer.h"
#include "game/battle/flow/result/BattleResultTreasureSprite.h"
#include "game/battle/flow/result/RankUpDialogLayer.h"
#include "game/battle/flow/result/TresureDialog.h"
#include "game/collection/grids/ThumbImageLayer.h"
#include "game/collection/records/GrimoireModel.h"
#include "game/data/network/TransferDataModel.h"
#include "game/data/player/UserModel.h"
#include "game/shop/spending/FriendsExpansionDialogLayer.h"
#include "game/ui/text/LocalizedString.h"
#include "tests/support/GameTest.h"
#include "tests/support/LocalDatabaseFixture.h"
#include "tests/support/Query.h"

using namespace engine;
using namespace support;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

class Result : public support::LocalDatabaseFixture {
protected:
    // Wraps the detail in a reply and hands its dictionary to a new model. Receiving is more than
    // parsing: it also adds treasure to the user and writes won grimoires to the database, so a
    // second call with the same detail is not without effect.
    static BattleResultModel* read(const std::string& detail) {
        BattleResultModel* result = BattleResultModel::create();
        result->setReceiveData(reply(detail)->getDictionary());
        return result;
    }
};

// Progress is compared as text, so the expected value needs the same six decimals: 25 becomes
// "25.000000".
std::string percent(double value) {
    return format("%f", value);
}

TEST_F(Result, FillsTheExperienceBarRankByRank) {
    const struct {
        const char* users;
        std::vector<std::string> progress;
    } cases[] = {
        {R"({"before": {"rank": 5}, "after": {"rank": 5, "experience": 30, "need_exp": 120}})", {percent(25)}},
        {R"({"before": {"rank": 5}, "after": {"rank": 7, "experience": 30, "need_exp": 120}})",
         {percent(100), percent(100), percent(25)}},
        // The last rank has nothing more to fill.
        {R"({"before": {"rank": 99}, "after": {"rank": 99, "experience": 0, "need_exp": 0}})", {percent(100)}},
    };
    for (const auto& example : cases) {
        const BattleResultModel* result = read(format(R"({"users": %s})", example.users));
        EXPECT_EQ(result->getUserExperienceProgress(), example.progress) << example.users;
    }
}

TEST_F(Result, AddsTheTreasureToThePlayerAndNamesTheNextFloor) {
    UserModel* user = UserModel::getInstance();
    user->setChoco(7);
    // The reply's numbers come as strings. In the raw literal the \n reaches the parser as a JSON
    // escape and turns into a line break, which the message must drop: "Galecrest" and "Highland"
    // are joined without a space.
    const BattleResultModel* crystals = read(R"({"treasure": {"type": "2", "value": "5", "first": "1"},
                 "next": {"next_dungeon": "Galecrest\nHighland", "next_layer": "Shepherd's Climb"}})");
    EXPECT_EQ(crystals->getTresureValue(), 5);
    // The 7 from before and the 5 won make 12. The empty reply below must leave that 12 as it is.
    EXPECT_EQ(user->getChoco(), 12);
    EXPECT_TRUE(crystals->treasureFirst);
    EXPECT_THAT(crystals->nextDungeonMessage, HasSubstr("GalecrestHighland, Shepherd's Climb"));

    const BattleResultModel* nothing = read("{}");
    EXPECT_EQ(nothing->getTresureType(), BattleResultModel::NoTreasure);
    EXPECT_EQ(nothing->nextDungeonMessage, CCLocalizedString("MESSAGE_NEXT_DUNGEON"));
    EXPECT_FALSE(nothing->hasRankedUp());
    EXPECT_EQ(user->getChoco(), 12);
}

TEST_F(Result, WritesTheWonGrimoiresAndReadsBackOnlyTheNewOnes) {
    // Builds one won grimoire as the server writes it, with every value a string. Only the new
    // flag decides whether it is listed in newGrimoires; all of them are stored.
    const auto gear = [](int seq, int id, int isNew) {
        return format(R"({"SEQ": "%d", "grimoire_id": "%d", "level": "1", "hp": "100", "new": "%d"})", seq, id, isNew);
    };
    const BattleResultModel* result =
        read(format(R"({"get_gears": [%s, %s, %s]})", gear(901, 101, 0), gear(902, 122, 1), gear(903, 101, 0)));
    // Counting from 901 leaves out the grimoires that the fixture's database holds below that
    // number.
    EXPECT_EQ(query("SELECT count(*) FROM tblHolderGrimoires WHERE SEQ >= 901"), "3");
    ASSERT_EQ(result->newGrimoires.size(), 1u);
    EXPECT_EQ(result->newGrimoires.front()->getSeqNo(), 902);

    // None new: the empty list would otherwise read back every grimoire owned.
    EXPECT_TRUE(read(format(R"({"get_gears": [%s]})", gear(904, 101, 0)))->newGrimoires.empty());
}

TEST_F(Result, TheTreasureDialogGivesOneLineToEachKindWithItsCount) {
    const auto grimoire = [](int id) {
        return Ref<GrimoireModel>(GrimoireModel::createWidthData({{"grimoire_id", id}}));
    };
    const RefVector<GrimoireModel> three{grimoire(101), grimoire(101), grimoire(101)};
    const auto lines = TresureDialog::getGrimoireMsg(three);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].first, 101);
    EXPECT_THAT(lines[0].second, HasSubstr("x 3"));

    // The lines come in order of id, not in the order won: 122, 101, 122 gives 101 first and then
    // 122 with "x 2".
    const auto mixed = TresureDialog::getGrimoireMsg({grimoire(122), grimoire(101), grimoire(122)});
    ASSERT_EQ(mixed.size(), 2u);
    EXPECT_EQ(mixed[0].first, 101);
    EXPECT_THAT(mixed[1].second, HasSubstr("x 2"));
}

}  // namespace

namespace {

using ResultScreen = support::StageTest;

// The model is filled by hand and never receives a reply, so it has no figures of rank and
// experience to hand over. The 60 points of experience are shown, but the user's rank 4 and
// experience 33 must survive the screen.
TEST_F(ResultScreen, WithoutThePlayersFiguresOnlyTheManaIsAddedAndOnlyOnce) {
    UserModel* user = UserModel::getInstance();
    user->setRank(4);
    user->setExperience(33);
    user->setMana(1000);
    BattleResultModel* model = BattleResultModel::create();
    model->rankExp = 60;
    model->acquisitionMana = 50;
    bool closed = false;
    BattleResultLayer* screen =
        show(BattleResultLayer::createBattleResult([&](BattleResultLayer*) { closed = true; }, model));

    game.wait(1);
    EXPECT_FALSE(screen->tapsEnabled()) << "while the experience shows";
    // The number of taps the screen needs is left open. The limit of 40, half a second apart, ends
    // the test after some 20 seconds instead of looping for ever.
    for (int taps = 0; !closed; ++taps) {
        ASSERT_LT(taps, 40) << "the screen does not close";
        game.touch(winCenter());
        game.wait(0.5);
    }
    // Exactly 1000 plus 50: the many taps on the way must not add the mana again.
    EXPECT_EQ(user->getMana(), 1050);
    EXPECT_EQ(user->getRank(), 4);
    EXPECT_EQ(user->getExperience(), 33);
}

TEST_F(ResultScreen, TheTreasureShowsTheRepliesOwnRecordOfAGrimoireThatTheTableLacks) {
    const Ref<GrimoireModel> won = GrimoireModel::createWidthData({{"grimoire_id", 101}, {"SEQ", 99999}});
    TresureDialog* dialog = show(TresureDialog::createTresureBox([](MenuItem*) {}, RefVector<GrimoireModel>{won}));
    ASSERT_EQ(dialog->getShownGrimoires().size(), 1u);
    // Compares addresses, not contents: the dialog must show the very object it was given, since
    // the table has no row 99999 to read instead.
    EXPECT_EQ(dialog->getShownGrimoires().front().get(), won.get());
}

TEST_F(ResultScreen, TenOfTwelveDropsGetIconsTheGrimoiresFirstAndEachIsRevealed) {
    BattleResultModel* model = BattleResultModel::create();
    // Eight grimoires and four swords make twelve drops for ten icons. The grimoires take eight
    // places, which leaves two for the swords, the number checked further down.
    for (int i = 0; i < 8; ++i) model->acquisitionGrimoire.push_back({.id = 101, .color = 1});
    for (int i = 0; i < 4; ++i) model->acquisitionSword.push_back({.id = 101, .color = 2});
    bool closed = false;
    show(BattleResultLayer::createBattleResult([&](BattleResultLayer*) { closed = true; }, model));

    const auto icons = [&] { return ofType<BattleResultTreasureSprite>().all(); };
    const auto revealed = [&] {
        const auto shown = icons();
        // The test for emptiness is needed because all_of is true of an empty list, and the loop
        // would end before the first icon exists.
        return !shown.empty() && std::ranges::all_of(shown, [](Node* icon) {
            return static_cast<BattleResultTreasureSprite*>(icon)->isRevealed();
        });
    };
    for (int taps = 0; !revealed(); ++taps) {
        ASSERT_LT(taps, 40) << "the drops are not revealed";
        game.touch(winCenter());
        game.wait(0.5);
    }
    // The icons are gathered before the next loop taps the screen shut.
    const auto shown = icons();
    ASSERT_EQ(shown.size(), 10u);
    EXPECT_EQ(std::ranges::count_if(shown,
                                    [](Node* icon) {
                                        return static_cast<BattleResultTreasureSprite*>(icon)->getTreasureType() ==
                                               BATTLE_RESULT_TREASURE_TYPE::Sword;
                                    }),
              2);
    for (int taps = 0; !closed; ++taps) {
        ASSERT_LT(taps, 40) << "the screen does not close";
        game.touch(winCenter());
        game.wait(0.5);
    }
}

}  // namespace

namespace {

using FriendRequest = support::StageTest;

constexpr char kBlackWindow[] = "stateless/Base/BlackWindow.png";

TEST_F(FriendRequest, StandsOnTheBlackWindowStretchedByOrientationWithTheNamesBarToTheFramesEdge) {
    const Ref<BattleResultModel> model = BattleResultModel::create();
    show(BattleResultFriendDialogLayer::createBattleResultFriendDialog(
        {600, 400}, [](Node*) {}, model));
    const Query dialog = ofType<BattleResultFriendDialogLayer>();
    const Node* board = game.find(picture(kBlackWindow).in(dialog));
    ASSERT_TRUE(board);
    EXPECT_EQ(board->getPosition(), winCenter());
    EXPECT_EQ(board->getScaleX(), 1);
    EXPECT_EQ(board->getScaleY(), 1.5f);

    // In the 560 x 150 frame, from x 130 to its right edge, centred at half its height.
    const Node* bar = game.find(picture("stateless/Base/FrameA_Border.png").in(dialog));
    ASSERT_TRUE(bar);
    // The bar's width is what the frame leaves to the right of it: 560 less 130 is 430. Anchored
    // at the middle of its left edge, it sits at 75, half of the frame's 150.
    EXPECT_EQ(bar->getContentSize(), Size(430, 34));
    EXPECT_EQ(bar->getAnchorPoint(), Point(0, 0.5f));
    EXPECT_EQ(bar->getPosition(), Point(130, 75));
    EXPECT_EQ(bar->getParent()->getContentSize(), Size(560, 150));

    ASSERT_TRUE(game.rotate());
    game.settle();
    // The board is the node found before the turn, so the dialog has to move and stretch that node
    // rather than build a new one. winCenter() already gives the middle of the turned window here.
    EXPECT_EQ(board->getPosition(), winCenter() + Point(-10, -40));
    EXPECT_EQ(board->getScaleY(), 1.3f);
}

TEST_F(ResultScreen, TheRankUpAndTheTreasureFitTheBlackWindowToTheirSizeAndKeepTheirWordsUpright) {
    const Ref<BattleResultModel> model = BattleResultModel::create();
    show(RankUpDialogLayer::create(
        {600, 500}, [](MenuItem*) {}, model));
    game.wait(1);
    const Node* board = game.find(picture(kBlackWindow).in(ofType<RankUpDialogLayer>()));
    ASSERT_TRUE(board);
    // The dialog's 600 by 500 centred on the window puts its lower left corner 300 and 250 from
    // the middle. The lines below are measured from here: 0.15 of 600 is 90, 0.56 of 500 is 280
    // and 0.4 of 500 is 200.
    const Point corner = winCenter() - Point(300, 250);
    const Rect fitted = board->getWorldBoundingBox();
    EXPECT_NEAR(fitted.minX(), corner.x, 0.01);
    EXPECT_NEAR(fitted.minY(), corner.y, 0.01);
    EXPECT_NEAR(fitted.size.width, 600, 0.01);
    EXPECT_NEAR(fitted.size.height, 500, 0.01);
    // The lines at 0.15 of the board's width and 0.56 and 0.4 of its height, as tall as they are.
    for (const auto& [key, y] : {std::pair{"WORD_MAX_STAMINA", 280.f}, std::pair{"WORD_TOTAL_COST", 200.f}}) {
        const Node* label = game.find(localized(key).in(ofType<RankUpDialogLayer>()));
        ASSERT_TRUE(label) << key;
        const Node* line = label->getParent();
        const Rect box = line->getWorldBoundingBox();
        // The window picture is stretched to fit. A line that took over that stretch would be
        // taller or shorter on the screen than its own content size.
        EXPECT_NEAR(box.size.height, line->getContentSize().height, 0.01) << key;
        EXPECT_NEAR(box.minX(), corner.x + 90, 0.01) << key;
        EXPECT_NEAR(box.midY(), corner.y + y, 0.01) << key;
    }

    // No kinds stands for the dialog made from a plain message, the other case for one made from a
    // list with two different grimoires.
    for (const size_t kinds : {0u, 2u}) {
        RefVector<GrimoireModel> grimoires;
        for (size_t kind = 0; kind < kinds; ++kind) {
            grimoires.push_back(GrimoireModel::createWidthData({{"grimoire_id", 101 + static_cast<int>(kind)}}));
        }
        auto* treasure = kinds ? TresureDialog::createTresureBox([](MenuItem*) {}, grimoires)
                               : TresureDialog::createTresureBox([](MenuItem*) {}, "First clear reward");
        show(treasure);
        game.wait(1);
        // Looks only inside this treasure dialog, because the rank-up dialog uses the same
        // picture.
        const Node* window = game.find(picture(kBlackWindow).in(Query(treasure)));
        ASSERT_TRUE(window);
        const Size size = window->getWorldBoundingBox().size;
        EXPECT_NEAR(size.width, 608, 0.01) << kinds;
        // Each kind adds 120 to a base of 400, so two give 640. The plain message is as tall as a
        // single kind, 520.
        EXPECT_NEAR(size.height, kinds ? 400 + 120 * kinds : 520, 0.01) << kinds;
        treasure->removeFromParent();
    }
}

TEST_F(ResultScreen, ShadesNothingUnderItsDialogs) {
    BattleResultModel* model = BattleResultModel::create();
    // A helper on the model is what lets the result screen go on to the friend request, where the
    // search for a shade is made.
    BattleHelperModel* helper = BattleHelperModel::create();
    helper->setHelperId(42);
    model->helperModel = helper;
    show(BattleResultLayer::createBattleResult([](BattleResultLayer*) {}, model));
    for (int taps = 0; !game.find(ofType<BattleResultFriendDialogLayer>()); ++taps) {
        ASSERT_LT(taps, 40) << "the friend request does not come";
        game.touch(winCenter());
        game.wait(0.5);
    }
    EXPECT_FALSE(game.find(ofClass("engine::LayerColor").in(ofType<BattleResultLayer>())));
}

TEST_F(FriendRequest, AFullFriendListOffersMorePlacesAndThenTheRequestAgain) {
    const Ref<BattleResultModel> model = BattleResultModel::create();
    BattleHelperModel* helper = BattleHelperModel::create();
    helper->setHelperId(42);
    helper->setHelperName("Aldo");
    model->helperModel = helper;
    // Counts calls of the dialog's callback. Neither refused request may reach it; only the No at
    // the end does.
    int declined = 0;
    Layer* screen = show(Layer::create());
    auto* dialog = BattleResultFriendDialogLayer::createBattleResultFriendDialog(
        {600, 400}, [&](Node*) { ++declined; }, model);
    screen->addChild(dialog);
    game.step();
    // The helper's leader only sounds.
    game.tap(ofType<ThumbImageLayer>().in(ofType<BattleResultFriendDialogLayer>()));
    EXPECT_TRUE(game.logged("TapSE1"));
    EXPECT_TRUE(game.shows(ofType<BattleResultFriendDialogLayer>()));

    game.server().inject("friend/send_app/", server::Fault::reply(5903), 1);
    game.tap(picture("Button/Yes.png").in(ofType<BattleResultFriendDialogLayer>()));
    game.waitFor(ofType<FriendsExpansionDialogLayer>());
    // The request steps aside while the offer of more places stands. It has to come back after
    // that, since its Yes button is tapped a second time below.
    EXPECT_FALSE(game.shows(ofType<BattleResultFriendDialogLayer>()));
    game.tap(picture("Button/Back.png").in(ofType<FriendsExpansionDialogLayer>()));
    game.waitUntilGone(ofType<FriendsExpansionDialogLayer>());

    // The second refusal carries another code and leads to a message instead of the expansion
    // dialog. The request stays usable once the message is confirmed.
    game.server().inject("friend/send_app/", server::Fault::reply(5904), 1);
    game.tap(picture("Button/Yes.png").in(ofType<BattleResultFriendDialogLayer>()));
    game.waitFor("MESSAGE_OVERLIMIT_DETECTION");
    game.tap(dialogOk);
    game.tap(picture("Button/No.png").in(ofType<BattleResultFriendDialogLayer>()));
    EXPECT_EQ(declined, 1);
    // One request for each Yes; declining sends nothing.
    EXPECT_EQ(game.server().requests("friend/send_app/").size(), 2u);
}

}  // namespace
