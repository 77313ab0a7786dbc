/*
 * Buys crystals and spends them on stamina and on room for friends, with the test choosing how the
 * store and the server answer. A purchase has two steps that can fail apart: the store takes the
 * payment, then the game posts the receipt to the server, which adds the crystals. Tests that
 * follow the balance set it on the server before the launch and compare both sides once the game
 * has settled. The two dialogs that spend crystals lead, when there are too few, through other
 * prompts to the shop, so those tests depend on what the player was asked before.
 */
#include <gmock/gmock.h>

#include "game/data/network/ErrorDialogLayer.h"
#include "game/data/network/ResultCode.h"
#include "game/data/player/UserModel.h"
#include "game/shop/review/ReviewDialogLayer.h"
#include "game/shop/spending/FriendsExpansionDialogLayer.h"
#include "game/shop/spending/StaminaRecoveryDialogLayer.h"
#include "game/shop/store/ShopLabelList.h"
#include "game/shop/store/ShopLayer.h"
#include "game/social/accounts/BoastDialog.h"
#include "game/social/invitations/InvitationListLayer.h"
#include "game/ui/text/LocalizedString.h"
#include "server/shop/Gifts.h"
#include "tests/support/home/Home.h"
#include "tests/support/home/Startup.h"

using namespace support;
using server::Fault;

namespace {

class Shop : public PlayerTest {
protected:
    /// The crystals of the player state and of the server agree.
    void expectBalance(Game& game, int crystals) {
        // The server's number can change before the device has its reply, so the two are read only
        // after the game has come to rest.
        game.settle();
        EXPECT_EQ(player().crystals, crystals);
        EXPECT_EQ(UserModel::getInstance()->getChoco(), crystals);
    }
};

constexpr char kCredit[] = "purchase/achoco/";
// A refill refused for want of crystals is posted here too and counts among the requests.
constexpr char kRefill[] = "shop/recovery/";
const Query buyButton = picture("Button/Buy001.png"), yesButton = picture("Button/Yes.png");

/// The n-th product from the top, as the server lists them: 1, 6, 13, 30 and 85 crystals.
Query product(int index) {
    return buyButton.nth(index);
}

void openShop(Game& game) {
    openTab(game, Tab::Shop);
    openSheetItem(game, Tab::Shop, "MenuBuy.png");
    // Waits for the first product, so this cannot be used where the list is meant to fail; those
    // tests open the sheet themselves.
    game.waitFor(product(0));
}

// Each pass turns the device once, so after both it is back as it was and the caller goes on in
// the first orientation.
void shootBothWays(Game& game, const std::string& name) {
    for (const char* orientation : {"_portrait", "_landscape"}) {
        game.screenshot(name + orientation);
        game.rotate();
        game.step(2);
    }
}

TEST_F(Shop, APurchaseIsCreditedOnceAndTheShopStays) {
    // The sums below start from here: 2 + 6 = 8 after product(1), then 8 + 13 = 21 after
    // product(2).
    editPlayer([](server::World&, server::Player& player) { player.crystals = 2; });
    Game& game = launchToMap();
    openShop(game);
    shootBothWays(game, "shop");

    game.tap(product(1));
    expectBalance(game, 8);
    ASSERT_EQ(server().requests(kCredit).size(), 1u);
    EXPECT_TRUE(game.shows(ofType<ShopLayer>()));

    // The store's receipt is worth its crystals once, and only to the player whom the store signed it for.
    server::Json receipt = server().requests(kCredit)[0].parameters;
    // A receipt already credited is answered with 0, not with an error, and the balance check
    // below shows that it added nothing.
    EXPECT_EQ(server().call(kCredit, receipt).first, 0);
    int stranger = 0;
    server().edit([&](server::World& world) { stranger = world.addPlayer().id; });
    receipt.set("user_id", std::to_string(stranger));
    EXPECT_EQ(server().call(kCredit, receipt).first, static_cast<int>(server::Code::BadRequest));
    expectBalance(game, 8);

    // A second tap while the store has not answered shows the platform's notice, and buys nothing.
    game.choose(Service::Purchase, Outcome::Wait);
    game.tap(product(2));
    // This product would bring 30 crystals, so a second purchase would show as 51 where 21 is
    // expected.
    game.touch(product(3));
    game.answer(Outcome::Success);
    expectBalance(game, 21);
    // One request for each of the two purchases; the receipts sent with server().call above do not
    // count among them.
    EXPECT_EQ(server().requests(kCredit).size(), 2u);

    game.back();
    waitForMap(game);
}

TEST_F(Shop, AProductsNameStandsOverARuleToTheRightEdgeOfItsCell) {
    Game& game = launchToMap();
    openShop(game);
    const engine::Node* name = game.find(text("1 Crystal"));
    ASSERT_TRUE(name);
    EXPECT_EQ(name->getPosition(), engine::Point(-81, 40));
    const engine::Node* rule = game.find(picture("stateless/Base/FrameA_Border.png").in(Query(name->getParent())));
    ASSERT_TRUE(rule);
    EXPECT_EQ(rule->getContentSize(), engine::Size(350, 34));
    EXPECT_EQ(rule->getAnchorPoint(), engine::Point(1, 0));
    // The anchor (1, 0) is the bottom right corner, so x = 258 is the right end; with a width of
    // 350 the rule begins at 258 - 350 = -92, left of the name at -81.
    EXPECT_EQ(rule->getPosition(), engine::Point(258, 0));
}

TEST_F(Shop, AReceiptThatDoesNotReachTheServerIsCreditedAtTheNextLogin) {
    editPlayer([](server::World&, server::Player& player) { player.crystals = 0; });
    liveAndKill([&] {
        Game& game = launchToMap();
        openShop(game);
        // Without a count the drop lasts until clearFaults, through the restart too. The crystal
        // of the second launch therefore does not come through this path: the login carries the
        // receipt.
        server().inject(kCredit, Fault::drop());
        game.tap(product(0));
        game.settle();
        EXPECT_EQ(UserModel::getInstance()->getChoco(), 0);
        EXPECT_EQ(player().crystals, 0);
    });
    Game& game = launchToMap();
    expectBalance(game, 1);

    // The receipt, posted again, credits nothing more.
    server().clearFaults();
    game.visitBackground();
    EXPECT_EQ(player().crystals, 1);
}

TEST_F(Shop, AnInterruptedPurchaseIsFinishedAtOnceAndMaintenanceKeepsTheShop) {
    editPlayer([](server::World&, server::Player& player) { player.crystals = 0; });
    Game& game = launchToMap();
    openShop(game);
    game.choose(Service::Purchase, Outcome::Interrupted);
    game.tap(product(1));
    expectBalance(game, 6);

    game.choose(Service::Purchase, Outcome::Success);
    // The store has been paid when this reply comes, so the single crystal of product(0) is owed:
    // the balance stays at 6 until a later tap settles it.
    server().inject(kCredit, Fault::reply(-2000), 1);
    game.tap(product(0));
    game.waitFor(localized("MESSAGE_TITLE_MAINTENANCE"));
    game.screenshot("shop_maintenance");
    game.tap(dialogOk);
    EXPECT_TRUE(game.shows(ofType<ShopLayer>()));

    // The purchase that met the maintenance was paid, and the next failure finishes it.
    game.choose(Service::Purchase, Outcome::Cancel);
    // The cancelled purchase adds nothing itself: 6 + 1 from the product(0) still owed gives 7,
    // not 6 + 30.
    game.tap(product(3));
    expectBalance(game, 7);
}

TEST_F(Shop, WithoutItsProductsTheShopSaysSoAndLeaves) {
    Game& game = launchToMap();
    server().inject("purchase/get_aproduct_id/", Fault::drop(), 1);
    openTab(game, Tab::Shop);
    openSheetItem(game, Tab::Shop, "MenuBuy.png");
    game.tap(dialogOk.in(ofType<ShopLayer>()));
    waitForMap(game);

    // Here the server's part succeeds and the store's own list fails, a separate step from the
    // request dropped above.
    game.choose(Service::ProductList, Outcome::Failure);
    openTab(game, Tab::Shop);
    openSheetItem(game, Tab::Shop, "MenuBuy.png");
    game.waitFor(localized("MESSAGE_NET_DISCONNECT"));
    game.tap(dialogOk);
    waitForMap(game);
    EXPECT_FALSE(game.shows(buyButton));

    // A refusal says its code.
    server().inject("purchase/get_aproduct_id/", Fault::reply(ResultCode::ServerError), 1);
    openTab(game, Tab::Shop);
    openSheetItem(game, Tab::Shop, "MenuBuy.png");
    game.waitFor(text(ErrorDialogLayer::createErrorMessage(ResultCode::ServerError)));
    game.tap(dialogOk);
    waitForMap(game);
    EXPECT_FALSE(game.shows(buyButton));
}

TEST_F(Shop, StaminaIsRefilledForTenCrystals) {
    editPlayer([](server::World& world, server::Player& player) {
        // 12 - 10 leaves 2, so a second refill could not be paid; the later tap must be stopped by
        // the full stamina and not by the price.
        player.crystals = 12;
        player.stamina = 0;
        player.staminaTime = world.now;
    });
    Game& game = launchToMap();
    openTab(game, Tab::Shop);
    openSheetItem(game, Tab::Shop, "MenuRecoveryStamina.png");
    shootBothWays(game, "stamina");
    game.tap(yesButton.in(ofType<StaminaRecoveryDialogLayer>()));
    game.waitFor(localized("MESSAGE_END_RECOVERY_STAMINA"));
    game.tap(dialogOk);
    game.waitUntilGone(ofType<StaminaRecoveryDialogLayer>());
    expectBalance(game, 2);
    EXPECT_EQ(UserModel::getInstance()->getCurrent_stamina(), UserModel::getInstance()->getMax_stamina());

    // Full stamina asks nothing of the server.
    openTab(game, Tab::Shop);
    openSheetItem(game, Tab::Shop, "MenuRecoveryStamina.png");
    game.tap(yesButton.in(ofType<StaminaRecoveryDialogLayer>()));
    game.waitFor(localized("MESSAGE_MAX_STAMINA"));
    // This is still the request of the first refill; the second tap was answered on the device.
    EXPECT_EQ(server().requests(kRefill).size(), 1u);
    game.tap(dialogOk);
    waitForMap(game);
}

TEST_F(Shop, ShortOfCrystalsTheRefillLeadsThroughTheReviewToTheShopAndBack) {
    editPlayer([](server::World& world, server::Player& player) {
        // 3 is short of the price of 10. Buying product(2) gives 3 + 13 = 16, and the refill that
        // follows leaves 16 - 10 = 6.
        player.crystals = 3;
        player.stamina = 0;
        player.staminaTime = world.now;
    });
    Game& game = launchToMap();
    openTab(game, Tab::Shop);
    openSheetItem(game, Tab::Shop, "MenuRecoveryStamina.png");
    game.tap(yesButton.in(ofType<StaminaRecoveryDialogLayer>()));
    game.waitFor(ofType<ReviewDialogLayer>());
    game.screenshot("review_prompt");
    game.tap(picture("Button/ButtonLater.png"));
    game.waitFor(localized("MESSAGE_GACHA_BUY_CHOCO"));
    game.tap(dialogYes);
    game.waitFor(product(0));
    game.tap(product(2));
    expectBalance(game, 16);

    // Leaving the shop asks for the refill again.
    game.back();
    game.waitFor(localized("MESSAGE_END_RECOVERY_STAMINA"));
    game.tap(dialogOk);
    waitForMap(game);
    expectBalance(game, 6);
    // The first try was posted with 3 crystals and bought nothing; the second came on leaving the
    // shop.
    EXPECT_EQ(server().requests(kRefill).size(), 2u);
}

TEST_F(Shop, AWrittenReviewIsRewardedAndOpensTheStore) {
    editPlayer([](server::World& world, server::Player& player) {
        player.crystals = 0;
        player.stamina = 0;
        player.staminaTime = world.now;
    });
    Game& game = launchToMap();
    openTab(game, Tab::Shop);
    openSheetItem(game, Tab::Shop, "MenuRecoveryStamina.png");
    game.tap(yesButton.in(ofType<StaminaRecoveryDialogLayer>()));

    // A refused send keeps the prompt and remembers nothing.
    server().inject("shop/thx4review/", Fault::drop(), 1);
    game.tap(picture("Button/ButtonReviewWrite.png"));
    game.tap(dialogOk.in(ofType<ReviewDialogLayer>()));
    // 0 is the default given for a missing key, so nothing has been stored yet.
    EXPECT_EQ(engine::userDefaults().getInt("latestReviewWrited"), 0);

    game.tap(picture("Button/ButtonReviewWrite.png"));
    game.waitUntilGone(ofType<ReviewDialogLayer>());
    EXPECT_EQ(game.javaCalls("launchUrl").size(), 1u);
    EXPECT_GT(engine::userDefaults().getInt("latestReviewWrited"), 0);
    EXPECT_FALSE(UserModel::canReview()) << "not again for a year";
    const std::string sent = server().requests("shop/thx4review/").back().parameters["user_id"].text();
    // The request carries the player's id with a check digit added, not the bare id.
    EXPECT_EQ(sent, ReviewDialogLayer::addCheckDigit(std::to_string(account.userId)));
    waitForMap(game);
    int gifts = 0;
    server().edit([&](server::World& world) { gifts = server::countGifts(world, world.player(account.userId)); });
    // 1 + 1: the dropped send left no gift behind. The reward waits in the gift box rather than
    // going straight to the balance.
    EXPECT_EQ(gifts, 2) << "the day's login bonus and the review's crystals";
}

TEST_F(Shop, InJapaneseTheShopOffersTheOfferWallAndEveryLegalPage) {
    Game& game = launchToMap({.language = "ja"});
    openShop(game);
    game.choose(Service::OfferWall, Outcome::Success);
    game.tap("Button/Reward.png");
    ASSERT_EQ(game.javaCalls("showReward").size(), 1u);
    EXPECT_EQ(game.javaCalls("showReward")[0].text(0), std::to_string(account.userId));

    // Japanese lists all five pages under the products; each opens in the web view with the player and the version.
    const std::string query = engine::format("?lang=ja&id=%d&ver=10603.000000", account.userId);
    // Web views may have been opened before this point, so the five pages are counted from here.
    const size_t pages = game.javaCalls("addWebView").size();
    for (const auto& [word, page] : {std::pair{"WORD_AGREEMENT", "terms/"},
                                     {"WORD_LIMIT", "miseinen/"},
                                     {"WORD_PRIVACY", "privacy_policy/"},
                                     {"WORD_COMMERCIAL", "trade/"},
                                     {"WORD_SETTLEMENT", "shikin/"}}) {
        game.tap(word);
        EXPECT_THAT(game.javaCalls("addWebView").back().text(0), testing::EndsWith(page + query)) << word;
    }
    EXPECT_EQ(game.javaCalls("addWebView").size(), pages + 5);
    EXPECT_TRUE(game.shows(ofType<ShopLayer>()));
    game.back();
    waitForMap(game);
}

TEST_F(Shop, AGuestShortOfCrystalsIsOfferedALinkThenThePurchase) {
    editPlayer([](server::World&, server::Player& player) { player.crystals = 0; });
    Game& game = launchToMap();
    // A review put off just now is not asked for again. Without this the refusal would lead first
    // to ReviewDialogLayer, as in the refill test above, and not to the link dialog.
    engine::userDefaults().set("latestReviewCanceled", static_cast<int>(engine::Clock::time()));
    openTab(game, Tab::Shop);
    openSheetItem(game, Tab::Shop, "MenuExpandfriendlimit.png");
    game.tap(yesButton.in(ofType<FriendsExpansionDialogLayer>()));
    game.waitFor(ofType<SnsConnectDialog>());
    game.tap(dialogClose.in(ofType<SnsConnectDialog>()));
    game.waitFor(localized("MESSAGE_GACHA_BUY_CHOCO"));
    game.tap(dialogNo);
    // The dialog has stayed underneath the prompts, so it takes its own step back to reach the
    // map.
    EXPECT_TRUE(game.shows(ofType<FriendsExpansionDialogLayer>()));
    game.back();
    waitForMap(game);

    // The shop's banner leads to the invitations.
    openShop(game);
    game.tap(picture("Friend/SNSFriendBanner.png"));
    game.waitFor(ofType<InvitationListLayer>());
    EXPECT_FALSE(game.shows(ofType<ShopLayer>()));
}

TEST_F(Shop, TheFriendLimitRisesByFive) {
    editPlayer([](server::World&, server::Player& player) {
        // Exactly the price of one expansion: if the dropped request below cost anything, the
        // second try could not be paid.
        player.crystals = 10;
        player.maxFriends = 20;
    });
    Game& game = launchToMap();
    // A request that the server never hears of says so, closes, and costs nothing.
    server().inject("shop/ex_friend_size/", Fault::drop(), 1);
    openTab(game, Tab::Shop);
    openSheetItem(game, Tab::Shop, "MenuExpandfriendlimit.png");
    game.tap(yesButton.in(ofType<FriendsExpansionDialogLayer>()));
    game.waitFor(localized("MESSAGE_NET_DISCONNECT"));
    game.tap(dialogOk);
    waitForMap(game);
    expectBalance(game, 10);
    EXPECT_EQ(player().maxFriends, 20);

    openTab(game, Tab::Shop);
    openSheetItem(game, Tab::Shop, "MenuExpandfriendlimit.png");
    game.waitFor(text(localizedFormat("MESSAGE_START_EXPAND_FRIENDS", 5, 20)));
    game.tap(yesButton.in(ofType<FriendsExpansionDialogLayer>()));
    game.waitFor(text(localizedFormat("MESSAGE_END_EXPAND_FRIENDS", 25)));
    game.tap(dialogOk);
    waitForMap(game);
    expectBalance(game, 0);
    EXPECT_EQ(player().maxFriends, 25);
    EXPECT_EQ(UserModel::getInstance()->getMax_friend(), 25);
}

}  // namespace
