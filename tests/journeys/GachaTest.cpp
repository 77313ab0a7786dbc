/*
 * Plays the gacha tab from its offer through the draw and the reveal to the detail of the drawn
 * grimoire, and along the ways that leave this path: a full box, too few crystals, a failed offer,
 * the daily prompt and a draw that the device cannot store. The tab first fetches its offer, a
 * confirmed button then sends the draw, and the answer is stored on the device, paid for and
 * revealed. The tests therefore count offers and draws at the server and compare crystals, points
 * and grimoires there with UserModel and the local table. A rare find or a shortage can raise a
 * review prompt, so tests that are not about it put it off before they draw.
 */
#include <gmock/gmock.h>

#include <fstream>
#include <ranges>
#include "game/collection/detail/MonsterDetailLayer.h"

#include "game/data/database/DaoHolderGrimoires.h"
#include "game/data/files/DirectoryPath.h"
#include "game/data/network/LoadingLayer.h"
#include "game/data/network/ResultCode.h"
#include "game/data/player/UserModel.h"
#include "game/home/shell/TabMenuLayer.h"
#include "game/shop/bonus/TotalLoginDialogLayer.h"
#include "game/shop/gacha/BaseGachaLayer.h"
#include "game/shop/gacha/DailyDialogLayer.h"
#include "game/shop/gacha/FriendGachaCells.h"
#include "game/shop/gacha/GachaCells.h"
#include "game/shop/gacha/GachaScrollContent.h"
#include "game/shop/gacha/GachaSelectLayer.h"
#include "game/shop/gacha/GachaSystemLogic.h"
#include "game/shop/gacha/PremiumGachaLayer.h"
#include "game/shop/review/ReviewDialogLayer.h"
#include "game/shop/spending/CrystalBuyDialog.h"
#include "game/shop/store/ShopLayer.h"
#include "game/social/accounts/BoastDialog.h"
#include "game/ui/text/LocalizedString.h"
#include "server/shop/Gifts.h"
#include "tests/support/home/Home.h"
#include "tests/support/home/Startup.h"
#include "tests/support/shop/Gacha.h"
#include "tests/support/tutorial/Lessons.h"

using namespace support;

namespace {

// The number of these requests shows whether a tap reached the server, and a fault on this path
// decides how a single draw ends.
constexpr char kDraw[] = "gacha/draw_gacha/";
constexpr char kOffer[] = "gacha/get_gacha_info/";

// Reads the device's table and not the server's player, so a rise in this number shows that a draw
// was stored.
int ownedGrimoires() {
    return static_cast<int>(DaoHolderGrimoires::create()->getHolderGrimoires().size());
}

/// Asks for one premium draw and says yes to its price.
void drawOnce(Game& game) {
    // Returns right after Yes without waiting for a reveal, because a refused draw ends in a
    // dialog instead. Each caller waits for the outcome that it expects.
    game.tap(summonOnce);
    game.tap(dialogYes);
}

/// Every premium draw gives the legend 301.
void onlyLegends(server::Server& server) {
    server.publish([](server::Master& master, server::Release&) {
        // Rows of other pools stay, so friend and daily draws are not changed. With a single
        // premium row left, its weight of 1 is the whole pool and no other grimoire can come out.
        std::vector<server::Json>& pool = master.editTable("gacha_pool");
        std::erase_if(pool, [](const server::Json& row) { return row["pool"].text() == "premium"; });
        pool.push_back(server::Json::object({{"pool", "premium"}, {"grimoire_id", 301}, {"weight", 1}}));
    });
}

/// Leaves the drawn grimoire's detail and then the gacha, with the back key.
void leaveTheDetailForTheMap(Game& game) {
    // The first key closes the detail and the second closes the tab. Without the wait between
    // them, the second could reach a detail that is still closing.
    game.back();
    game.waitUntilGone(ofType<MonsterDetailLayer>());
    game.back();
    waitForMap(game);
}

struct Gacha : PlayerTest {
    /// The gacha tab of a player with these crystals, whom no review prompt interrupts.
    Game& openTabWith(int crystals) {
        editPlayer([crystals](server::World&, server::Player& player) { player.crystals = crystals; });
        Game& game = launchToMap();
        // Comes before any draw, because a rare find or a shortage would otherwise put the prompt
        // over the screens that a test waits for.
        putOffReview();
        openTab(game, Tab::Gacha);
        return game;
    }

    /// The gacha tab of a player with these crystals, whose every premium draw is a legend, which asks for a review.
    Game& openTabAskingForAReview(int crystals) {
        editPlayer([crystals](server::World&, server::Player& player) { player.crystals = crystals; });
        onlyLegends(server());
        Game& game = launchToMap();
        openTab(game, Tab::Gacha);
        return game;
    }
};

void shootBothWays(Game& game, const std::string& name) {
    // Two passes with a turn in each leave the window in the orientation in which it started.
    for (const char* orientation : {"_portrait", "_landscape"}) {
        game.screenshot(name + orientation);
        game.rotate();
        game.step(2);
    }
}

// Follows one draw all the way: the confirmation, a touch that comes too early, two turns during
// the reveal, the detail, and then the balance on both sides.
TEST_F(Gacha, APremiumDrawIsRevealedStoredAndPaid) {
    editPlayer([](server::World&, server::Player& player) { player.crystals = 20; });
    Game& game = launchToMap();
    putOffReview();
    // The same number serves below for the device and for the server, so the two have to hold
    // equally many grimoires before the draw.
    const int before = ownedGrimoires();
    openTab(game, Tab::Gacha);
    game.waitFor(summonOnce);
    shootBothWays(game, "gacha_tab");

    game.tap(summonOnce);
    game.waitFor(localized("MESSAGE_GACHA_PREMIUM_CRYSTAL_CONFIRMATION"));
    game.tap(dialogYes);
    auto* reveal = game.waitFor<PremiumGachaLayer>();
    // Short enough that the grimoire has not shown yet, which is what the next touch needs.
    game.wait(0.3);
    game.touch(engine::winCenter());
    EXPECT_FALSE(reveal->isReady()) << "a touch before the grimoire has shown is ignored";
    EXPECT_TRUE(game.shows(ofType<PremiumGachaLayer>()));
    game.wait(1);
    // A turn plays the grimoire again in the other layout.
    game.screenshot("gacha_reveal_portrait");
    game.rotate();
    game.wait(1.5);
    game.screenshot("gacha_reveal_landscape");
    game.rotate();
    // Each turn starts the grimoire again, so there is a fresh wait after each of them before the
    // reveal is watched to its end.
    game.wait(1.2);
    const std::vector<std::string> shown = watchReveal(game);
    // The server adds a new grimoire at the end of the player's list, so back() is the one just
    // drawn, and its picture has to be the only one shown.
    EXPECT_THAT(shown, testing::ElementsAre(revealPicture(player().grimoires.back().grimoireId)));
    // A premium draw puts the detail one step below the loading layer; a friend draw puts it ten
    // steps below.
    EXPECT_EQ(game.find<MonsterDetailLayer>()->getZOrder(), LoadingLayer::kZOrder - 1);
    EXPECT_EQ(game.find<MonsterDetailLayer>()->getTag(), GachaSystemLogic::kDetailTag);
    game.screenshot("gacha_detail");

    EXPECT_EQ(server().requests(kDraw).size(), 1u);
    // One draw costs 5, so 20 crystals become 15 on the device and on the server.
    EXPECT_EQ(UserModel::getInstance()->getChoco(), 15);
    EXPECT_EQ(player().crystals, 15);
    EXPECT_EQ(ownedGrimoires(), before + 1);
    EXPECT_EQ(static_cast<int>(player().grimoires.size()), before + 1);

    game.back();
    game.waitUntilGone(ofType<MonsterDetailLayer>());
    game.waitFor(summonOnce);
    game.back();
    waitForMap(game);
    EXPECT_FALSE(game.shows(ofType<GachaSelectLayer>()));
}

TEST_F(Gacha, AnElevenDrawThatFillsTheBoxSendsTheRestToTheGiftBoxAndSaysSo) {
    int owned = 0;
    editPlayer([&](server::World&, server::Player& player) {
        // Eleven grimoires cost 50 crystals here, so 60 leave 10, which is enough for the single
        // draw at the end of the test.
        player.crystals = 60;
        owned = static_cast<int>(player.grimoires.size());
        // Room for three of the eleven: three go into the box and the other eight become gifts.
        player.boxSize = owned + 3;
    });
    Game& game = launchToMap();
    putOffReview();
    // Taken after the launch, so that a gift from the login is already in it and the difference
    // comes from the draw alone.
    const int giftsBefore = UserModel::getInstance()->getPresent_count();
    openTab(game, Tab::Gacha);
    game.tap(summonEleven);
    game.tap(dialogYes);
    game.waitFor<PremiumGachaLayer>();
    int shown = 0;
    // The layer is looked up again in each round, because the touch on the last grimoire takes it
    // away. Finding none ends the loop.
    while (auto* reveal = game.find<BaseGachaLayer>()) {
        game.waitUntil("the grimoire has shown", [&] { return reveal->isReady(); });
        // The index counts from 0, so it equals the number of grimoires already passed. A skipped
        // or repeated grimoire would break the match.
        EXPECT_EQ(reveal->getCurrentIndex(), shown);
        ++shown;
        game.touch(engine::winCenter());
        game.step();
        // The next grimoire comes out of the dark of the last: the tab underneath never shows through.
        if (shown < 11) {
            // A red value below 50 tells the dark layer from lighter ones. An opacity of 245 out
            // of 255 lets less than 4 percent through. There is no check after the eleventh, since
            // no other grimoire follows it.
            const engine::Node* shade = game.find(ofType<engine::LayerColor>().in(reveal).where(
                "dark", [](engine::Node* node) { return node->getColor().r < 50; }));
            ASSERT_TRUE(shade);
            EXPECT_GE(shade->getOpacity(), 245) << "between grimoires " << shown << " and " << shown + 1;
        }
    }
    EXPECT_EQ(shown, 11);
    game.waitFor(localized("MESSAGE_GACHA_REPATRIATE_MONSTER"));
    game.screenshot("gacha_gift_notice");
    // 11 drawn less the 3 that fit makes 8 more gifts.
    EXPECT_EQ(UserModel::getInstance()->getPresent_count(), giftsBefore + 8);
    EXPECT_EQ(ownedGrimoires(), owned + 3);
    EXPECT_EQ(static_cast<int>(player().grimoires.size()), owned + 3);
    EXPECT_EQ(player().crystals, 10);
    EXPECT_EQ(UserModel::getInstance()->getChoco(), 10);
    game.tap(dialogOk);
    game.back();
    game.waitUntilGone(ofType<MonsterDetailLayer>());

    // The next draw fits the box, and tells of no gift.
    editPlayer([](server::World&, server::Player& player) { player.boxSize += 10; });
    // The box now has ten free places, so the single grimoire fits, and the 10 crystals left cover
    // its price.
    drawOnce(game);
    watchReveal(game);
    // Gives a wrong notice some steps to come up before its absence is checked. The gift count has
    // to stay at the eight of the first draw.
    game.step(10);
    EXPECT_FALSE(game.shows(localized("MESSAGE_GACHA_REPATRIATE_MONSTER")));
    EXPECT_EQ(UserModel::getInstance()->getPresent_count(), giftsBefore + 8);
    leaveTheDetailForTheMap(game);
}

// Checks the order of what follows a rare find: first the review prompt, then the offer to share,
// and only then the detail screen, which has the back key to itself again.
TEST_F(Gacha, ARareDrawAsksForAReviewOverTheDetailScreen) {
    // Ten crystals pay for two draws at 5 each, the first with the review prompt and the second
    // without it.
    Game& game = openTabAskingForAReview(10);
    drawOnce(game);
    watchReveal(game);
    game.waitFor<ReviewDialogLayer>();
    game.screenshot("gacha_review");
    // Asserted rather than expected, because the next line reads through the pointer. The grimoire
    // is 301, the only one in the premium pool.
    ASSERT_NE(UserModel::getInstance()->getViewGachaGrimoire(), nullptr);
    EXPECT_EQ(UserModel::getInstance()->getViewGachaGrimoire()->getTargetId(), 301);
    game.tap(picture("Button/ButtonLater.png"));
    game.waitUntilGone(ofType<ReviewDialogLayer>());

    // Later: the offer to share the find, which a guest is first offered to sign in for.
    game.waitFor<BoastDialog>();
    game.wait(0.5);
    game.screenshot("gacha_boast");
    game.tap(picture("CloseNoticeButton.png").in(ofType<BoastDialog>()));
    game.waitUntilGone(ofType<BoastDialog>());

    // Both are answered: the detail screen takes the key again. The next rare draw offers only the sharing.
    game.back();
    game.waitUntilGone(ofType<MonsterDetailLayer>());
    drawOnce(game);
    watchReveal(game);
    game.waitFor<BoastDialog>();
    EXPECT_FALSE(game.shows(ofType<ReviewDialogLayer>()));
    game.back();
    game.waitUntilGone(ofType<BoastDialog>());
    leaveTheDetailForTheMap(game);
}

/// A network that the offer to share signs in to, with the refusals that it shows.
struct ShareNetwork {
    // The service whose outcome is chosen before each tap on the sign-in button.
    Service login;
    const char* button;
    // The ids of the localized messages that a failed and a cancelled sign-in have to show.
    const char* failed;
    const char* cancelled;
    // The value that UserModel's getSns() has to give once the account is linked.
    int kind;
    /// What the game asks of the Java side to post.
    const char* post;
    /// A network whose post cannot be cancelled reports a cancel as a failure.
    bool cancelFails;
};

// Needs the gacha tab open, at least 5 crystals and a guest who is not signed in. It draws a
// legend, has the sign-in fail and then be cancelled, signs in, cancels the post once and then
// posts. It ends on the map, where the caller checks which account the player got.
void signInFromTheOfferToShareAndPost(Game& game, server::Server& server, const ShareNetwork& network) {
    onlyLegends(server);
    drawOnce(game);
    watchReveal(game);
    game.waitFor<BoastDialog>();
    const Query button = picture(network.button).in(ofType<BoastDialog>());
    for (const auto& [outcome, message] :
         {std::pair{Outcome::Failure, network.failed}, {Outcome::Cancel, network.cancelled}}) {
        // The outcome is chosen before the tap, because the tap is what starts the sign-in.
        game.choose(network.login, outcome);
        game.tap(button);
        game.waitFor(localized(message));
        game.tap(dialogOk);
        // The message has to be gone before the next round can tap the button underneath it.
        game.waitUntilGone(localized(message));
    }
    // Neither refusal may turn the guest into a linked account, so no conversion has been sent
    // yet.
    EXPECT_TRUE(server.requests("user/convert/").empty());

    // Signed in, the dialog turns into the offer to post, which a cancel leaves open and a post closes.
    game.choose(network.login, Outcome::Success);
    game.tap(button);
    const Query post = picture(getLocaleImagePath("Button/Wall_Posts_Bunner.png")).in(ofType<BoastDialog>());
    game.waitFor(post, 30);
    // Exactly one conversion for three taps on the button: only the successful sign-in sends one.
    EXPECT_EQ(server.requests("user/convert/").size(), 1u);
    EXPECT_EQ(UserModel::getInstance()->getSns(), network.kind);
    game.choose(Service::SocialPost, Outcome::Cancel);
    game.tap(post);
    game.settle();
    EXPECT_TRUE(game.shows(post));
    // The failure message lies over the offer, so it has to be answered before the post button can
    // be tapped again.
    if (network.cancelFails) {
        game.waitFor(localized("MESSAGE_FAIL_SENDREQUEST"));
        game.tap(dialogOk);
    }
    game.choose(Service::SocialPost, Outcome::Success);
    game.tap(post);
    game.waitUntilGone(ofType<BoastDialog>());
    // Two calls: the post that was cancelled and the one that went through.
    EXPECT_EQ(game.javaCalls(network.post).size(), 2u);
    leaveTheDetailForTheMap(game);
}

TEST_F(Gacha, AGuestSignsInToGooglePlusFromTheOfferToShareAndPostsTheFind) {
    Game& game = openTabWith(10);
    signInFromTheOfferToShareAndPost(
        game, server(),
        {Service::GoogleLogin, "stateless/Button/Button_Googlelogin.png", "MESSAGE_FAIL_GOOGLEPLUS_LOGIN",
         "MESSAGE_CANCEL_GOOGLEPLUS_LOGIN", Sns::GooglePlus, "interactivePost", false});
    EXPECT_EQ(player().googleId, "200001");
    // Only the network that was signed in to leaves its id on the player.
    EXPECT_TRUE(player().facebookId.empty());
}

TEST_F(Gacha, AGuestSignsInToFacebookFromTheOfferToShareAndPostsTheFind) {
    Game& game = openTabWith(10);
    signInFromTheOfferToShareAndPost(
        game, server(),
        {Service::FacebookLogin, "stateless/Button/Button_Facebooklogin.png", "MESSAGE_FAIL_FACEBOOK_LOGIN",
         "MESSAGE_CANCEL_FACEBOOK_LOGIN", Sns::Facebook, "postWall", true});
    // The id itself does not matter here, only that the player got one and that the other
    // network's id stayed empty.
    EXPECT_FALSE(player().facebookId.empty());
    EXPECT_TRUE(player().googleId.empty());
}

TEST_F(Gacha, TheReviewPromptClosesByItsCrossOrTheBackKeyAndIsNotShownAgainSoon) {
    Game& game = openTabAskingForAReview(20);
    // Runs one whole draw and refuses the prompt in the way that is passed in. It leaves the
    // player on the tab again, so it can be called once more. The player's 20 crystals cover both
    // calls.
    const auto drawAndRefuse = [&](const std::function<void()>& refuse) {
        drawOnce(game);
        watchReveal(game);
        game.waitFor<ReviewDialogLayer>();
        refuse();
        game.waitUntilGone(ofType<ReviewDialogLayer>());
        // A refusal stores its time, and canReview() is false from then on. The server hears
        // nothing, because only a written review is reported.
        EXPECT_GT(engine::userDefaults().getInt("latestReviewCanceled"), 0);
        EXPECT_FALSE(UserModel::canReview());
        EXPECT_TRUE(server().requests("shop/thx4review/").empty());
        // Each key press closes what lies on top, first the offer to share and then the detail, so
        // the loop goes on until neither is left.
        while (game.shows(ofType<BoastDialog>()) || game.shows(ofType<MonsterDetailLayer>())) {
            game.back();
            game.settle();
        }
    };
    drawAndRefuse([&] { game.tap(picture("stateless/Map/CloseNoticeButton.png").in(ofType<ReviewDialogLayer>())); });
    // Time has passed: the prompt may ask again, and the back key refuses it as the cross does.
    engine::userDefaults().set("latestReviewCanceled", 0);
    // Works only because the stored time was set back to 0. With the old time still there, the
    // second draw would bring no prompt and the wait for it would fail.
    drawAndRefuse([&] { game.back(); });
    game.back();
    waitForMap(game);
}

TEST_F(Gacha, FriendPointsDrawTheCountThatThePlayerChooses) {
    // A friend draw costs 200 points per grimoire. Seven cost 1400 and leave 100, which is too few
    // for another and sets up the last part of the test.
    editPlayer([](server::World&, server::Player& player) { player.friendPoints = 1500; });
    Game& game = launchToMap();
    putOffReview();
    openTab(game, Tab::Gacha);
    game.waitFor(summonFriend);
    // The number is padded on the left to eight characters: four spaces before 1500 here, five
    // before 100 further down.
    EXPECT_TRUE(game.shows(text("    1500 pt")));
    game.tap(summonFriend);
    game.waitFor<FriendConfirmDialog>();
    game.wait(0.5);
    game.screenshot("gacha_friend_confirm");
    // Marks where the new grimoires begin: dropping this many from the server's list later leaves
    // just the drawn ones, in the order of the draw.
    const size_t owned = player().grimoires.size();
    game.tap(text("7回"));
    const std::vector<std::string> shown = watchReveal(game);
    std::vector<std::string> drawn;
    for (const server::OwnedGrimoire& grimoire : player().grimoires | std::views::drop(owned)) {
        drawn.push_back(revealPicture(grimoire.grimoireId));
    }
    EXPECT_EQ(drawn.size(), 7u);
    EXPECT_EQ(shown, drawn) << "each grimoire shows its own picture, in the order of the draw";
    EXPECT_EQ(game.find<MonsterDetailLayer>()->getZOrder(), LoadingLayer::kZOrder - 10)
        << "below a daily or friend reveal";

    const auto draws = server().requests(kDraw);
    ASSERT_EQ(draws.size(), 1u);
    // The count that the player chose has to travel with a single request; seven separate draws
    // would fail the size check above.
    EXPECT_EQ(draws[0].parameters["draw_count"].text(), "7");
    EXPECT_EQ(player().friendPoints, 100);
    EXPECT_EQ(UserModel::getInstance()->getFriend_point(), 100);
    game.back();
    game.waitUntilGone(ofType<MonsterDetailLayer>());
    game.waitFor(text("     100 pt"));

    // Too few for one draw: only OK, and nothing is sent.
    game.tap(summonFriend);
    game.waitFor(localized("MESSAGE_GACHA_FRIEND_ZERO_CONFIRMATION"));
    game.tap(dialogOk);
    game.waitUntilGone(ofType<FriendConfirmDialog>());
    // The number of draws is still that of the first one, so the dialog for too few points sent
    // nothing.
    EXPECT_EQ(server().requests(kDraw).size(), 1u);
}

// Takes one player through four refusals in a row: a full box, two shortages of crystals and a
// gacha that has ended. The balance and the box are checked once at the end, so a change made by
// any of them would show.
TEST_F(Gacha, RefusedDrawsEndInTheirDialogsAndChangeNothing) {
    editPlayer([](server::World&, server::Player& player) {
        // Three crystals are too few and the box is full as well. The first draw must name the
        // box, so that refusal comes before the shortage.
        player.crystals = 3;
        player.boxSize = static_cast<int>(player.grimoires.size());
    });
    Game& game = launchToMap();
    const int owned = ownedGrimoires();
    openTab(game, Tab::Gacha);

    drawOnce(game);
    const Query boxFull = textWith(CCLocalizedString("MESSAGE_GACHA_FULL_BOOKSHELF"));
    game.waitFor(boxFull);
    game.screenshot("gacha_box_full");
    game.tap(dialogClose);
    game.waitUntilGone(boxFull);

    // With room in the box, the next draw gets as far as its price and fails on that.
    editPlayer([](server::World&, server::Player& player) { player.boxSize += 10; });
    drawOnce(game);
    // Short of crystals: the review prompt while it is due, then the purchase prompt, and the shop over the tab.
    game.waitFor<ReviewDialogLayer>();
    game.tap(picture("Button/ButtonLater.png"));
    game.waitFor(localized("MESSAGE_ERROR_SHORTFALL_CRYSTAL"));
    game.screenshot("gacha_crystal_shortage");
    game.tap(dialogNo);
    game.waitUntilGone(localized("MESSAGE_ERROR_SHORTFALL_CRYSTAL"));
    // Asked once, the review waits: a guest is offered to link an account, and the purchase after either way.
    drawOnce(game);
    game.waitFor<SnsConnectDialog>();
    game.tap(picture("CloseNoticeButton.png").in(ofType<SnsConnectDialog>()));
    game.waitFor(localized("MESSAGE_ERROR_SHORTFALL_CRYSTAL"));
    EXPECT_FALSE(game.shows(ofType<SnsConnectDialog>()));
    // Closing the offer to link an account leads on to the purchase prompt, which may come up only
    // once.
    EXPECT_EQ(game.count(localized("MESSAGE_ERROR_SHORTFALL_CRYSTAL")), 1);
    game.tap(dialogYes);
    game.waitFor<ShopLayer>();
    EXPECT_EQ(game.find<ShopLayer>()->getTag(), GachaSystemLogic::kShopTag);
    EXPECT_FALSE(game.shows(summonOnce)) << "the shop covers the tab";
    game.waitUntil("the shop has its products", [] { return !LoadingLayer::isShowing(); });
    game.back();
    game.waitUntilGone(ofType<ShopLayer>());
    game.waitFor(summonOnce);

    // A gacha whose period has ended: the error, then the offer again.
    const size_t offers = server().requests(kOffer).size();
    // The injected code replaces the server's own answer, so it does not matter here that 3
    // crystals are too few for a draw.
    server().inject(kDraw, server::Fault::reply(3998), 1);
    drawOnce(game);
    game.tap(dialogOk);
    game.settle();
    // The error has the tab fetch its offer exactly once more.
    EXPECT_EQ(server().requests(kOffer).size(), offers + 1);
    game.waitFor(summonOnce);

    EXPECT_EQ(ownedGrimoires(), owned);
    EXPECT_EQ(UserModel::getInstance()->getChoco(), 3);
    EXPECT_EQ(player().crystals, 3);
    EXPECT_FALSE(game.shows(ofType<BaseGachaLayer>()));
    game.back();
    waitForMap(game);
}

// The shop was opened from the gacha tab and lies over it, so one tap on the tab's button has to
// close both and show the map.
TEST_F(Gacha, TheTabsSecondTapClosesTheShopThatItOpened) {
    Game& game = openTabWith(0);
    drawOnce(game);
    game.tap(picture("CloseNoticeButton.png").in(ofType<SnsConnectDialog>()));
    // Yes is looked for inside the purchase dialog only, so a button of another dialog cannot be
    // hit by mistake.
    game.tap(dialogYes.in(ofType<CrystalBuyDialog>()));
    game.waitFor<ShopLayer>();
    game.waitUntil("the shop has its products", [] { return !LoadingLayer::isShowing(); });
    game.tap(tabButton(Tab::Gacha));
    waitForMap(game);
    EXPECT_FALSE(game.shows(ofType<ShopLayer>()));
    EXPECT_FALSE(game.shows(ofType<GachaSelectLayer>()));
}

// Without crystals the draw ends in a shortage, and since the review is put off, the guest is
// first offered to link an account. Linking and declining both lead on to the purchase; this test
// takes the way through linking.
TEST_F(Gacha, AGuestShortOfCrystalsWhoLinksAnAccountIsOfferedThePurchaseOnce) {
    Game& game = openTabWith(0);
    drawOnce(game);
    game.waitFor<SnsConnectDialog>();
    game.choose(Service::GoogleLogin, Outcome::Success);
    game.tap(googleButton.in(ofType<SnsConnectDialog>()));
    // The sign-in and the linking of the account both happen before the dialog goes, hence the
    // longer limit.
    game.waitUntilGone(ofType<SnsConnectDialog>(), 60);
    game.waitFor<CrystalBuyDialog>();
    EXPECT_EQ(UserModel::getInstance()->getSns(), Sns::GooglePlus);
    // The end of the linking and the closing of its dialog must not each open a purchase prompt.
    EXPECT_EQ(game.count(ofType<CrystalBuyDialog>()), 1);
    game.tap(dialogNo.in(ofType<CrystalBuyDialog>()));
    game.waitUntilGone(ofType<CrystalBuyDialog>());
    // The linking dialog is gone for good, so the back key closes the tab at once.
    EXPECT_EQ(UserModel::getInstance()->getDialogStackCount(), 0);
    game.back();
    waitForMap(game);
}

TEST_F(Gacha, AFullBoxLeadsToTheMenuAndAFailedOfferClosesTheTab) {
    editPlayer([](server::World&, server::Player& player) {
        // Five crystals are enough for one draw, so the full box is the only thing in its way.
        player.crystals = 5;
        player.boxSize = static_cast<int>(player.grimoires.size());
    });
    Game& game = launchToMap();
    openTab(game, Tab::Gacha);
    drawOnce(game);
    game.tap(dialogOk);  // Expand
    game.settle();
    EXPECT_FALSE(game.shows(textWith(CCLocalizedString("MESSAGE_GACHA_FULL_BOOKSHELF"))));
    EXPECT_FALSE(game.shows(ofType<GachaSelectLayer>())) << "the menu's screen takes the tab's place";
    // A draw that the full box stopped must not be paid for.
    EXPECT_EQ(player().crystals, 5);

    // Fails just one request, the next offer. With nothing to list, the tab closes after OK and
    // leaves the player on the map.
    server().inject(kOffer, server::Fault::reply(-1000), 1);
    game.tap(tabButton(Tab::Gacha));
    game.tap(dialogOk);
    waitForMap(game);
    EXPECT_FALSE(game.shows(ofType<GachaSelectLayer>()));
}

TEST_F(Gacha, TheRevealIgnoresTheBackKeyAndTheTabClosesWithItsSecondTap) {
    Game& game = openTabWith(5);
    drawOnce(game);
    game.waitFor<PremiumGachaLayer>();
    game.back();
    // Leaves time for a wrong close to finish, so that finding the reveal afterwards shows that
    // the key was ignored.
    game.wait(1.2);
    EXPECT_TRUE(game.shows(ofType<PremiumGachaLayer>()));
    game.rotate();
    game.step(2);
    EXPECT_FALSE(game.find<PremiumGachaLayer>()->isReady()) << "a turn starts the grimoire again";
    // The second turn brings the first orientation back, and watchReveal() then waits for a
    // grimoire that has started again.
    game.rotate();
    watchReveal(game);

    game.back();
    game.waitUntilGone(ofType<MonsterDetailLayer>());

    // A second tap on its tab closes the tab.
    game.tap(tabButton(Tab::Gacha));
    waitForMap(game);
    EXPECT_FALSE(game.shows(ofType<GachaSelectLayer>()));
}

TEST_F(Gacha, AWebPageLinkOpensTheTab) {
    Game& game = launchToMap();
    // Chosen before the notices open, since the web page reports its link as soon as it is shown.
    game.choose(Service::WebView, Outcome::GachaLink);
    openSheetItem(game, Tab::Menu, "MenuNotice.png");
    game.waitFor(summonOnce);
    EXPECT_EQ(game.javaCalls("closeWebView").size(), 1u);
    // The screen opened by the link carries the tab menu's own tag for the gacha, as a screen
    // opened from the tab would.
    EXPECT_EQ(game.find<GachaSelectLayer>()->getTag(), TabMenuLayer::kGachaScreenTag);
    game.back();
    waitForMap(game);
}

TEST_F(Gacha, AnOfferIsSortedByPriorityAndLeavesOutWhatItCannotShow) {
    // One button of a cell. Its id goes into config_id, and the other values, numbers included,
    // are sent as text.
    const auto button = [](const char* id) {
        return server::Json::object({{"use_item", "crystal"},
                                     {"config_id", id},
                                     {"config_sub_id", "1"},
                                     {"draw_cost", "5"},
                                     {"draw_count", "1"},
                                     {"btn_img", "ButtonOnce_en.png"}});
    };
    // One gacha of the offer with a single button. With titled set to false the entry has no
    // title_img at all, which is not the same as an empty one.
    const auto cell = [&](const char* id, const char* priority, const char* kind, bool titled = true) {
        server::Json entry = server::Json::object({{"priority", priority},
                                                   {"view_id", id},
                                                   {"view_img", "ViewFriend.png"},
                                                   {"tab", "grimoires"},
                                                   {"gacha_type", kind},
                                                   {"frame_color", "1"},
                                                   {"menu_list", server::Json::array({button(id)})}});
        if (titled) entry.set("title_img", "TitleFriend_en.png");
        return entry;
    };
    const server::Json noTitle = cell("untitled", "1", "daily", false);
    // Five gachas out of order: b with priority 2, a with 1, c with 2, a friend gacha with 0 and
    // the untitled one with 1. If the last two were kept, the priorities would read 0, 1, 1, 2, 2
    // instead of 1, 2, 2.
    const server::Json offer = server::Json::object(
        {{"banners",
          server::Json::array({
              server::Json::object({{"priority", "5"}, {"tab", "none"}, {"banner_img", "BannerWelcome_en.png"}}),
              server::Json::object({{"priority", "5"}, {"tab", "none"}, {"banner_img", "BannerWelcome_ja.png"}}),
              server::Json::object({{"priority", "1"}, {"tab", "none"}, {"banner_img", "../../x.png"}}),
          })},
         {"lists", server::Json::array(
                       {cell("b", "2", "daily"), cell("a", "1", "daily"), cell("c", "2", "daily"),
                        cell("two", "0", "friend").set("menu_list", server::Json::array({button("x"), button("y")})),
                        noTitle})}});
    Game& game = launchToMap();
    const std::string folder = DirectoryPath::getGachaLayoutDirPath();
    std::filesystem::create_directories(folder);
    // The temporary stream closes at the end of this statement, so the file is complete on disk
    // before the tab opens and tidies the folder.
    std::ofstream(folder + "Stale.png") << "an offer of old";
    server().inject(kOffer, server::Fault::reply(0, offer), 1);
    openTab(game, Tab::Gacha);
    game.waitFor(summonOnce);
    auto* tab = game.find<GachaSelectLayer>();
    // Guards the reads below: before the list is loaded there would be no cells to compare.
    ASSERT_TRUE(tab && tab->isListLoaded());
    const auto* content = game.find<GachaScrollContent>();
    std::vector<int> priorities;
    // Only the priorities are collected, so the order of b and c, which share the value 2, is left
    // open.
    for (const GachaBaseCell* shown : content->getGachaBaseCells()) priorities.push_back(shown->getPriority());
    EXPECT_THAT(priorities, testing::ElementsAre(1, 2, 2)) << "two buttons of friend points make no cell, nor does a "
                                                              "cell without its title";
    EXPECT_TRUE(game.shows(picture("ThumbNoimage.png").in(ofType<GachaBaseBanner>())))
        << "a picture name that leaves its folder shows the placeholder";
    EXPECT_FALSE(std::filesystem::exists(folder + "Stale.png")) << "what the offer no longer names is deleted";
    EXPECT_TRUE(std::filesystem::exists(folder + "ViewFriend.png")) << "what it names is fetched";
    game.back();
    waitForMap(game);
}

TEST_F(Gacha, ADrawPaysWithItsOwnCurrencyAndAFreeOneWithNone) {
    // An offer with one daily gacha and one button. Only the currency and the price vary, so a
    // difference between the two draws below can come from nothing else.
    const auto offerOf = [](const char* item, const char* cost) {
        const server::Json button = server::Json::object({{"use_item", item},
                                                          {"config_id", "mana"},
                                                          {"config_sub_id", "1"},
                                                          {"draw_cost", cost},
                                                          {"draw_count", "1"},
                                                          {"btn_img", "ButtonDaily_en.png"}});
        return server::Json::object(
            {{"banners", server::Json::array()},
             {"lists", server::Json::array({server::Json::object({{"priority", "1"},
                                                                  {"title_img", "TitleDaily_en.png"},
                                                                  {"view_img", "ViewDaily.png"},
                                                                  {"tab", "monsters"},
                                                                  {"gacha_type", "daily"},
                                                                  {"frame_color", "3"},
                                                                  {"menu_list", server::Json::array({button})}})})}});
    };
    // The answer to a draw that gave one grimoire 101 and no gift. The caller picks the SEQ, so
    // the two draws of the test make two separate rows in the device's table.
    const auto gears = [](int seq) {
        return server::Json::object(
            {{"get_gears", server::Json::array({server::Json::object({{"grimoire_id", "101"},
                                                                      {"SEQ", seq},
                                                                      {"level", "1"},
                                                                      {"rare", "1"},
                                                                      {"color", "1"},
                                                                      {"rare_view", "0"},
                                                                      {"is_present", "0"},
                                                                      {"coefficient", "1"}})})}});
    };
    Game& game = launchToMap();
    putOffReview();
    UserModel* user = UserModel::getInstance();
    // Both balances are kept, because each draw has to leave the currency that it does not use
    // alone.
    const int mana = user->getMana(), crystals = user->getChoco();
    const Query summon = picture("ButtonDaily_en.png");

    // The offer and the draw are both answered by injected replies, so the checks on payment read
    // UserModel and not the server's player.
    server().inject(kOffer, server::Fault::reply(0, offerOf("coin", "300")), 1);
    server().inject(kDraw, server::Fault::reply(0, gears(9001)), 1);
    openTab(game, Tab::Gacha);
    game.tap(summon);
    game.tap(dialogYes);
    watchReveal(game);
    // The currency called coin is paid from the mana, here 300 of it, while the crystals stay as
    // they were.
    EXPECT_EQ(user->getMana(), mana - 300);
    EXPECT_EQ(user->getChoco(), crystals);
    const size_t offers = server().requests(kOffer).size();
    game.back();
    game.waitUntilGone(ofType<MonsterDetailLayer>());
    // The offer is fetched again only after the detail has closed, so the count is read once the
    // game has come to rest.
    game.settle();
    EXPECT_EQ(server().requests(kOffer).size(), offers + 1) << "a daily draw has the tab read its offer again";
    game.back();
    waitForMap(game);

    // A price of 0 makes any button free.
    server().inject(kOffer, server::Fault::reply(0, offerOf("crystal", "0")), 1);
    server().inject(kDraw, server::Fault::reply(0, gears(9002)), 1);
    openTab(game, Tab::Gacha);
    game.tap(summon);
    game.waitFor(localized("MESSAGE_GACHA_FREE_CONFIRMATION"));
    game.tap(dialogYes);
    watchReveal(game);
    // Still only the 300 of the first draw: a price of 0 takes neither mana nor crystals, although
    // the button names crystals.
    EXPECT_EQ(user->getMana(), mana - 300);
    EXPECT_EQ(user->getChoco(), crystals);
    // Looks for the id and the SEQ together, so the 101 from the first draw, SEQ 9001, does not
    // count.
    EXPECT_EQ(static_cast<int>(DaoHolderGrimoires::create()->getHolderGrimoires(101, 9002).size()), 1);
    game.back();
    game.waitUntilGone(ofType<MonsterDetailLayer>());
    game.settle();
    game.back();
    waitForMap(game);
}

// Goes through the prompt three times: once from the login with a draw, once when the day's draw
// is already used, and once a day later with No.
TEST_F(Gacha, TheDailyPromptDrawsForFreeOnceAndClosesWhateverTheEnd) {
    // Stops at the title, because the dialogs of the day's first login are part of this test and
    // are answered one by one.
    Game& game = launchToTitle();
    putOffReview();
    game.tap(startButton);
    // The first login of the day: its gift, its bonus, then the prompt.
    game.waitFor(textWith(localizedFormat("MESSAGE_LOGIN_EXIST_PRESENT_TITLE", 1)));
    game.tap(dialogOk);
    game.tap(picture("stateless/Button/OK.png").in(ofType<TotalLoginDialogLayer>()));
    MapScene* home = game.waitFor<MapScene>();
    bool closed = false;
    // Opens the prompt by hand on the map. Its callback records the close and also removes the
    // layer. The flag is reset on each call, so an earlier close cannot pass for a new one.
    const auto open = [&] {
        closed = false;
        auto* prompt = DailyDialogLayer::create(engine::bind(home, [&](DailyDialogLayer* dialog) {
            closed = true;
            dialog->removeFromParent();
        }));
        home->addChild(prompt, MapScene::kDailyGachaZ, 94);
    };
    game.waitFor(localized("MESSAGE_GACHA_LUNCH_TIME1"));
    game.wait(0.5);
    game.screenshot("gacha_daily_prompt");
    game.tap(dialogYes);
    // Yes hides the prompt at once, but the layer lives on until the draw has ended. The checks
    // below therefore use evenIfHidden() to find it.
    EXPECT_FALSE(game.shows(localized("MESSAGE_GACHA_LUNCH_TIME1")));
    game.waitFor<BaseGachaLayer>();
    game.back();
    EXPECT_TRUE(game.shows(ofType<DailyDialogLayer>().evenIfHidden()))
        << "the back key during the draw leaves the prompt";
    watchReveal(game);
    game.back();
    game.waitUntilGone(ofType<MonsterDetailLayer>());
    EXPECT_FALSE(game.shows(ofType<DailyDialogLayer>().evenIfHidden()));
    // Removing the prompt is not enough: the map has to take input again as well.
    game.waitUntil("the end of the draw gives the map back", isMapUsable);
    EXPECT_EQ(server().requests(kDraw).size(), 1u);
    EXPECT_EQ(server().requests(kDraw)[0].parameters["config_id"].text(), "daily");

    // Drawn today: the offer has no daily gacha, and the prompt closes unseen.
    open();
    game.settle();
    EXPECT_TRUE(closed);
    EXPECT_FALSE(game.shows(localized("MESSAGE_GACHA_LUNCH_TIME1")));

    // The next day No closes it too.
    game.skipTime(server::secondsPerDay);
    // A day later the offer has its daily gacha again, so the prompt stays open and waits for an
    // answer.
    open();
    game.tap(dialogNo);
    EXPECT_TRUE(closed);
    waitForMap(game);
    // Still the one draw from the login. Neither the prompt that closed by itself nor the one
    // answered with No sent another.
    EXPECT_EQ(server().requests(kDraw).size(), 1u);
}

TEST_F(Gacha, TheDailyPromptGivesTheMapBackAfterAReviewForAShortageAndAfterADrawThatCannotBeStored) {
    Game& game = launchToTitle();
    // The first login of a day brings its gift, its bonus, then the prompt; the gifts are left in the box.
    const auto reachThePromptOfDay = [&] {
        game.tap(startButton);
        game.waitFor(textWith(CCLocalizedString("MESSAGE_LOGIN_EXIST_PRESENT")));
        game.tap(dialogOk);
        game.tap(picture("stateless/Button/OK.png").in(ofType<TotalLoginDialogLayer>()));
        game.waitFor(localized("MESSAGE_GACHA_LUNCH_TIME1"));
    };
    const auto mapIsGivenBack = [&](const char* after) {
        // The prompt can be hidden and still be there, so it has to be gone altogether, not merely
        // out of sight, before the map counts as given back.
        game.waitUntil(after, [&] { return !game.shows(ofType<DailyDialogLayer>().evenIfHidden()) && isMapUsable(); });
        EXPECT_FALSE(game.shows(ofType<BaseGachaLayer>())) << after;
    };

    // Short of crystals while the review is due: writing it is an end of the draw as much as a purchase is.
    server().inject(kDraw, server::Fault::reply(ResultCode::ChocoShortage), 1);
    // The daily draw is free and could not run short by itself, so the shortage comes from the
    // injected reply. The review has not been put off in this test, so the shortage brings its
    // prompt first.
    reachThePromptOfDay();
    game.tap(dialogYes);
    game.waitFor<ReviewDialogLayer>();
    game.tap(picture("Button/ButtonReviewWrite.png"));
    game.waitUntilGone(ofType<ReviewDialogLayer>());
    // Writing the review is reported to the server exactly once, unlike a refusal, which is not
    // reported.
    EXPECT_EQ(server().requests("shop/thx4review/").size(), 1u);
    mapIsGivenBack("a written review");

    // The next day's draw cannot be kept on the device: it ends there, and says so to the server.
    game.skipTime(server::secondsPerDay);
    openTab(game, Tab::Menu);
    openSheetItem(game, Tab::Menu, "MenuReturnTitle.png");
    reachThePromptOfDay();
    // Counted before the trigger is in place, so the number is what the table has to hold again
    // after the failed draw.
    const int owned = ownedGrimoires();
    // Each insert into the table now fails, as it would on a full disk. The server knows nothing
    // of this and carries out the draw, so the failure lies between its answer and the device.
    localDatabase(
        "CREATE TRIGGER full BEFORE INSERT ON tblHolderGrimoires BEGIN SELECT RAISE(ABORT, 'disk full'); END");
    // Announced before the tap that leads to the report.
    game.expectErrorReport("GachaSystemLogic::insertGrimoireListToLocalDB");
    game.tap(dialogYes);
    mapIsGivenBack("a draw that cannot be stored");
    // The first draw counts here too, although an injected reply answered it.
    EXPECT_EQ(server().requests(kDraw).size(), 2u);
    EXPECT_EQ(ownedGrimoires(), owned);
}

TEST_F(Gacha, AFriendDrawOfNoGrimoiresPricesADrawAtNothing) {
    Game& game = openTabWith(0);
    game.waitFor(summonFriend);
    // The ordinary offer has set a price above 0. Without this check, the 0 expected at the end
    // could be a value that was never set.
    ASSERT_GT(UserModel::getInstance()->getFriendGachaCost(), 0);
    game.back();
    waitForMap(game);

    // The only button asks 200 points for 0 grimoires, which gives no price for a single one. The
    // game has to settle on 0 and still show the button.
    const server::Json offer = server::Json::object(
        {{"banners", server::Json::array()},
         {"lists",
          server::Json::array({server::Json::object(
              {{"priority", "1"},
               {"title_img", "TitleFriend_en.png"},
               {"view_img", "ViewFriend.png"},
               {"tab", "grimoires"},
               {"gacha_type", "friend"},
               {"frame_color", "1"},
               {"menu_list", server::Json::array({server::Json::object({{"use_item", "friend"},
                                                                        {"config_id", "friend"},
                                                                        {"config_sub_id", "1"},
                                                                        {"draw_cost", "200"},
                                                                        {"draw_count", "0"},
                                                                        {"btn_img", "ButtonFriend_en.png"}})})}})})}});
    server().inject(kOffer, server::Fault::reply(0, offer), 1);
    openTab(game, Tab::Gacha);
    game.waitFor(summonFriend);
    // No draw is made: showing the offer is enough to set the price, and it has to replace the one
    // left by the earlier offer.
    EXPECT_EQ(UserModel::getInstance()->getFriendGachaCost(), 0);
    game.back();
    waitForMap(game);
}

}  // namespace
