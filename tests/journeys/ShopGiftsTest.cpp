/*
 * Plays the gift box, the promotion code and the daily login bonus through the game's screens,
 * against a server that the test can read, edit and make fail. A result is judged on three sides:
 * the dialog the player sees, the device's UserModel and grimoire table, and the server's player.
 * Most tests fill the box on the server first and then launch, so that the list opens with those
 * gifts and the login bonus. Gifts are tapped by their place in the list, and dialogs are closed
 * before the next gift is tapped, so the order of steps matters.
 */
#include <gmock/gmock.h>

#include "game/data/database/DaoHolderGrimoires.h"
#include "game/data/network/ErrorDialogLayer.h"
#include "game/data/network/ResultCode.h"
#include "game/data/player/UserModel.h"
#include "game/shop/bonus/TotalLoginDialogLayer.h"
#include "game/shop/gifts/PresentCellLayer.h"
#include "game/shop/gifts/PresentLayer.h"
#include "game/shop/promotion/SpecialFavorLayer.h"
#include "game/ui/text/LocalizedString.h"
#include "server/shop/Gifts.h"
#include "tests/support/home/Home.h"
#include "tests/support/home/Startup.h"
#include "tests/support/tutorial/Lessons.h"

using namespace support;
using server::Gift;

namespace {

// One gift and the whole box are both received through this path, so a fault set on it meets
// whichever button is tapped next.
constexpr char kReceive[] = "shop/receive_presents/";
constexpr char kCode[] = "promotion/accept/";
// Matches the button of every cell, so nth picks a cell by its place, counted from 0. A received
// gift leaves the list and those behind it move up one place.
const Query receiveButton = picture("Button/Receive.png");
constexpr int kGiftGrimoire = 106;

class ShopGifts : public PlayerTest {
protected:
    /// A grimoire, 5 crystals and 300 mana wait, besides the login bonus of the first day.
    void fillBox() {
        editPlayer([](server::World& world, server::Player& player) {
            // The order given here is the order of the cells: 0 is the grimoire, 1 the crystals, 2
            // the mana, and 3 the login bonus that the launch adds. The tests tap by these
            // numbers, so a gift inserted here shifts them.
            server::giveGift(world, player, Gift::grimoire(kGiftGrimoire), "operators");
            server::giveGift(world, player, {Gift::Kind::Crystals, 5}, "operators");
            // Its sender differs from the other two, which is why two cells, not three, read that
            // the team sent them.
            server::giveGift(world, player, {Gift::Kind::Mana, 300}, "event");
        });
    }

    // Returns without waiting for the list, because a test may expect an error in its place;
    // callers wait for what they need.
    void openBox(Game& game) {
        openTab(game, Tab::Shop);
        openSheetItem(game, Tab::Shop, "MenuPresent.png");
    }

    /// What the player has by the device's count agrees with the server's.
    void expectSameAsServer() {
        const server::Player held = player();
        UserModel* user = UserModel::getInstance();
        EXPECT_EQ(user->getChoco(), held.crystals);
        EXPECT_EQ(user->getMana(), held.mana);
        EXPECT_EQ(user->getFriend_point(), held.friendPoints);
        EXPECT_EQ(DaoHolderGrimoires::create()->getHolderGrimoires().size(), held.grimoires.size());
    }

    int waitingGifts() {
        int count = 0;
        server().edit([&](server::World& world) { count = server::countGifts(world, world.player(account.userId)); });
        return count;
    }
};

TEST_F(ShopGifts, OneGiftThenAllThenTheEmptyBoxCloses) {
    fillBox();
    Game& game = launchToMap();
    const size_t grimoires = player().grimoires.size();
    openBox(game);
    game.waitFor(receiveButton.nth(3));
    EXPECT_EQ(game.count(ofType<PresentCellLayer>()), 4);
    // Each cell says what its gift is and why it came.
    EXPECT_EQ(game.count(textWith("A gift from the team.").in(ofType<PresentCellLayer>())), 2);
    EXPECT_EQ(game.count(textWith("Mana x300").in(ofType<PresentCellLayer>())), 1);
    for (const char* orientation : {"gifts_portrait", "gifts_landscape"}) {
        game.screenshot(orientation);
        game.rotate();
        game.step(2);
    }

    game.tap(receiveButton.nth(0));
    game.waitFor(localized("MESSAGE_PRESENT_GET_GRIMOIRE"));
    game.tap(dialogOk);
    EXPECT_EQ(player().grimoires.size(), grimoires + 1);
    EXPECT_EQ(UserModel::getInstance()->getPresent_count(), 3);
    expectSameAsServer();

    game.tap(picture("Button/ReceiveLump.png"));
    game.waitFor(text(localizedFormat("MESSAGE_PRESENT_RECEIVE_LUMP", 3)));
    const auto sent = server().requests(kReceive).back().parameters["receives"].text();
    // The pattern must match the whole text: three numbers in one request, for the three gifts
    // left after the first. A fourth number or a trailing comma fails.
    EXPECT_THAT(sent, testing::MatchesRegex("[0-9]+,[0-9]+,[0-9]+"));
    game.tap(dialogOk);
    game.waitFor(localized("MESSAGE_NO_PRESENT"));
    game.tap(dialogOk);
    waitForMap(game);
    EXPECT_EQ(waitingGifts(), 0);
    EXPECT_EQ(UserModel::getInstance()->getPresent_count(), 0);
    expectSameAsServer();
}

TEST_F(ShopGifts, OneGiftBringsOnlyWhatItsTypeSaysWhateverElseTheReceiptCarries) {
    fillBox();
    Game& game = launchToMap();
    openBox(game);
    game.waitFor(receiveButton.nth(3));
    UserModel* user = UserModel::getInstance();
    const int crystals = user->getChoco(), mana = user->getMana(), points = user->getFriend_point();
    const size_t grimoires = DaoHolderGrimoires::create()->getHolderGrimoires().size();

    // A receipt that sums up more than the one gift, as a server may send it.
    const server::Json grimoire = server::Json::object(
        {{"grimoire_id", "101"}, {"SEQ", 9001}, {"level", "1"}, {"rare", "1"}, {"color", "1"}, {"coefficient", "1"}});
    // The fault changes one reply, while the server's own books move by the mana alone. If the
    // device also took the crystals or the grimoire from the receipt, both the checks against the
    // earlier counts and expectSameAsServer would fail.
    server().inject(kReceive,
                    server::Fault::reshaped(server::Json::object({{"get_gears", server::Json::array({grimoire})},
                                                                  {"achieves", server::Json::array()},
                                                                  {"choco", 5},
                                                                  {"mana", 300},
                                                                  {"gacha", 40}})),
                    1);
    game.tap(receiveButton.nth(2));
    game.waitFor(text(localizedFormat("MESSAGE_PRESENT_GET_MANA", 300)));
    game.tap(dialogOk);
    EXPECT_EQ(user->getMana(), mana + 300);
    EXPECT_EQ(user->getChoco(), crystals);
    EXPECT_EQ(user->getFriend_point(), points);
    EXPECT_EQ(DaoHolderGrimoires::create()->getHolderGrimoires().size(), grimoires);
    expectSameAsServer();
}

TEST_F(ShopGifts, ALostListClosesTheBoxAndALostReceiptKeepsEveryGift) {
    fillBox();
    Game& game = launchToMap();
    server().inject("shop/present_list/", server::Fault::drop(), 1);
    openBox(game);
    game.waitFor(localized("MESSAGE_NET_DISCONNECT"));
    game.tap(dialogOk);
    game.waitUntilGone(ofType<PresentLayer>());
    waitForMap(game);

    openBox(game);
    game.waitFor(receiveButton.nth(3));
    server().inject(kReceive, server::Fault::drop(), 1);
    game.tap(receiveButton.nth(0));
    game.waitFor(text(ErrorDialogLayer::createErrorMessage(ResultCode::Disconnected)));
    game.tap(dialogOk);
    game.settle();
    EXPECT_EQ(game.count(ofType<PresentCellLayer>()), 4);
    EXPECT_EQ(waitingGifts(), 4);
    expectSameAsServer();
}

TEST_F(ShopGifts, AFullBookshelfKeepsTheGiftAndOffersRoom) {
    fillBox();
    // Leaves room for exactly the grimoires already held: with 3 on the shelf boxSize is 3, so one
    // more does not fit.
    editPlayer(
        [](server::World&, server::Player& player) { player.boxSize = static_cast<int>(player.grimoires.size()); });
    Game& game = launchToMap();
    openBox(game);
    game.tap(receiveButton.nth(0));
    game.waitFor(textWith(CCLocalizedString("MESSAGE_OVERLIMIT_BOOK_GACHA")));
    game.tap(dialogClose);
    EXPECT_EQ(waitingGifts(), 4);

    // Receiving all is refused as a whole.
    game.tap(picture("Button/ReceiveLump.png"));
    game.tap(dialogClose);
    // The crystals and the mana need no shelf, yet they wait too: one grimoire without room holds
    // back all four.
    EXPECT_EQ(waitingGifts(), 4);
    expectSameAsServer();

    game.tap(receiveButton.nth(1));
    game.waitFor(text(localizedFormat("MESSAGE_PRESENT_GET_CHOCOLATE", 5)));
    game.tap(dialogOk);
    EXPECT_EQ(waitingGifts(), 3);
    expectSameAsServer();

    game.tap(receiveButton.nth(0));
    game.tap(dialogYes.in(ofType<DialogLayer>()));
    game.waitUntilGone(ofType<PresentLayer>());
}

// The server has given the grimoire, and the device's copy catches up at the next start: until then the player is told
// that something went wrong, not that the gift arrived.
TEST_F(ShopGifts, AGrimoireThatTheDeviceCannotKeepIsNotToldAsReceived) {
    fillBox();
    Game& game = launchToMap();
    openBox(game);
    game.waitFor(receiveButton.nth(3));
    // The trigger removes each new row as soon as it is stored, so the insert succeeds and only
    // reading the table back shows the loss. Rows already there stay, and stored counts them.
    localDatabase(
        "CREATE TRIGGER lost AFTER INSERT ON tblHolderGrimoires BEGIN DELETE FROM tblHolderGrimoires "
        "WHERE SEQ = new.SEQ; END");
    const size_t stored = DaoHolderGrimoires::create()->getHolderGrimoires().size();
    game.tap(receiveButton.nth(0));
    game.waitFor(textWith(std::to_string(ResultCode::Fatal)).in(ofClass("ErrorDialogLayer")));
    game.expectErrorReport("PresentLayer");
    EXPECT_EQ(game.count(localized("MESSAGE_PRESENT_GET_GRIMOIRE")), 0);
    EXPECT_EQ(DaoHolderGrimoires::create()->getHolderGrimoires().size(), stored);
    // The server's box has gone from 4 to 3 while the device's grimoires are unchanged, so
    // expectSameAsServer would fail here and is not called.
    EXPECT_EQ(waitingGifts(), 3);
    game.tap(dialogOk);
    localDatabase("DROP TRIGGER lost");

    // The grimoire's cell is gone although the device did not keep it, so place 0 now holds the
    // crystals; 4 cells less 2 leaves 2.
    game.tap(receiveButton.nth(0));
    game.waitFor(text(localizedFormat("MESSAGE_PRESENT_GET_CHOCOLATE", 5)));
    game.tap(dialogOk);
    EXPECT_EQ(game.count(ofType<PresentCellLayer>()), 2);
}

TEST_F(ShopGifts, APromotionCodeIsCheckedThenTakenOnce) {
    Game& game = launchToMap();
    openTab(game, Tab::Menu);
    openSheetItem(game, Tab::Menu, "MenuSpecial.png");
    game.screenshot("promotion");
    const Query codeBox = ofType<engine::EditBox>();
    // The code's box stands in the middle of its board.
    const engine::Node* box = game.find(codeBox);
    ASSERT_TRUE(box);
    // Taken in the board's own coordinates and then converted, so the comparison holds wherever
    // the board stands; only the height is compared.
    const engine::Point middle = box->getParent()->convertToWorldSpace(box->getParent()->getContentSize().center());
    EXPECT_NEAR(box->getWorldBoundingBox().midY(), middle.y, 0.5);
    game.type(codeBox, "WELCOME 2026");
    game.tap(picture("Button/Send.png"));
    game.waitFor(localized("MESSAGE_ONLY_EN"));
    game.tap(dialogOk);
    // The device refuses this text itself, so nothing is posted; the accepted code below has no
    // space and no capitals.
    EXPECT_TRUE(server().requests(kCode).empty());

    const int before = waitingGifts();
    game.type(codeBox, "welcome2026");
    game.tap(picture("Button/Send.png"));
    game.waitFor(localized("MESSAGE_SERIAL_PRESENTGET"));
    game.tap(dialogOk);
    EXPECT_EQ(waitingGifts(), before + 2);

    // Nothing is typed before this tap: the same code goes out again, reaches the server as the
    // second request and is refused there.
    game.tap(picture("Button/Send.png"));
    game.waitFor(localized("MESSAGE_SERIAL_INVALID"));
    game.tap(dialogOk);
    EXPECT_EQ(server().requests(kCode).size(), 2u);
    EXPECT_EQ(waitingGifts(), before + 2);
}

TEST_F(ShopGifts, TheFirstLoginOfADayBringsItsBonus) {
    // This first run of the game ends with the lambda; the launch below starts another for the
    // same player on the same day.
    liveAndKill([&] {
        Game& game = launchToTitle();
        game.tap(startButton);
        game.waitFor(textWith(localizedFormat("MESSAGE_LOGIN_EXIST_PRESENT_TITLE", 1)));
        game.tap(dialogOk);
        game.waitFor(ofType<TotalLoginDialogLayer>());
        game.step(20);
        game.screenshot("login_bonus");
        // One word for every count of days, the first too; "received" at its own place on the board.
        const Query bonus = ofType<TotalLoginDialogLayer>();
        EXPECT_TRUE(game.shows(localized("MESSAGE_TOTAL_LOGIN_DATE").in(bonus)));
        EXPECT_LT(centerOf(game.waitFor(localized("WORD_GET").in(bonus)))
                      .distance(engine::winCenter() + engine::Point(220, -20)),
                  0.5f);
        game.tap(picture("stateless/Button/OK.png").in(ofType<TotalLoginDialogLayer>()));
        waitForMap(game);
        EXPECT_EQ(waitingGifts(), 1);
        EXPECT_EQ(player().loginDays, 1);
    });

    // Later the same day there is no bonus; the next day brings the second.
    Game& game = launchToMap();
    EXPECT_EQ(player().loginDays, 1);
    EXPECT_EQ(waitingGifts(), 1);
    // The bonus comes with a login, so moving the clock is not enough: the game goes back to the
    // title and starts again.
    game.skipTime(server::secondsPerDay);
    openTab(game, Tab::Menu);
    openSheetItem(game, Tab::Menu, "MenuReturnTitle.png");
    game.tap(startButton);
    game.tap(dialogOk);
    game.waitFor(text("Friend points x100").in(ofType<TotalLoginDialogLayer>()));
    EXPECT_TRUE(game.shows(picture("countDown_02.png")));
    EXPECT_EQ(player().loginDays, 2);
    // The first day's gift was never received, so 1 + 1 are waiting.
    EXPECT_EQ(waitingGifts(), 2);
    waitForMap(game);
}

}  // namespace
