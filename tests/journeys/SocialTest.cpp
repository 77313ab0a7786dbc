/*
 * Drives the running game through its friend, helper and network screens against a simulated
 * server, and compares three sides: what the screen shows, what the game keeps in its models and
 * files, and which requests reached the server. The tests share one fixture, whose helpers open a
 * floor's helper choice, search for a player, or set out to battle. To provoke a failure, a test
 * arranges a server fault or spoils the device's data before the tap that sends the request, then
 * waits for the resulting dialog before it checks state. Screens are held by raw pointers that
 * serve only while the screen stands, so names and ids are copied out before a step that closes
 * it.
 */
#include <gmock/gmock.h>

#include "game/app/Settings.h"
#include "game/battle/flow/BattleManager.h"
#include "game/battle/flow/BattleScene.h"
#include "game/battle/flow/model/BattleHelperModel.h"
#include "game/battle/flow/model/BattleModel.h"
#include "game/collection/detail/MonsterDetailLayer.h"
#include "game/data/database/AbstractDao.h"
#include "game/data/database/DaoParties.h"
#include "game/data/database/ZQSQLiteManager.h"
#include "game/data/network/LoadingLayer.h"
#include "game/data/network/ResultCode.h"
#include "game/data/player/UserModel.h"
#include "game/home/map/MapLayer.h"
#include "game/home/title/AccountFile.h"
#include "game/shop/spending/FriendsExpansionDialogLayer.h"
#include "game/shop/spending/StaminaRecoveryDialogLayer.h"
#include "game/social/accounts/BoastDialog.h"
#include "game/social/cells/FriendSNSCellLayer.h"
#include "game/social/friends/FriendListLayer.h"
#include "game/social/friends/FriendModel.h"
#include "game/social/friends/FriendRequestListLayer.h"
#include "game/social/friends/FriendSearchLayers.h"
#include "game/social/helpers/HelperContentsLayer.h"
#include "game/social/helpers/SelectHelperLayer.h"
#include "game/social/invitations/InvitationListLayer.h"
#include "game/social/map/MapFriendDialog.h"
#include "game/ui/text/LocalizedString.h"
#include "server/player/Accounts.h"
#include "server/script/Stories.h"
#include "tests/support/home/Home.h"
#include "tests/support/home/Startup.h"
#include "tests/support/script/Reading.h"

using namespace support;
using server::Fault;

namespace {

// Queries are looked up when they are used, so these can be built before a game runs and reused
// across dialogs and page changes.
const Query noHelperRow = picture("Map/UnselectLabel.png");
const Query reviewStartButton = picture("Button_StartDungeon.png");

// Recognises a failure by the code number inside the error dialog, so that a test can tell one
// code from another without knowing the dialog's wording.
Query errorDialog(int code) {
    return textWith(std::to_string(code)).in(ofClass("ErrorDialogLayer"));
}

/// Runs a statement on one of the device's databases, as the game would open it.
void onDevice(const std::string& file, const std::string& sql) {
    // The connection lives for this one statement, so a change is made through a handle of its own
    // and not through one the game holds.
    ZQSQLiteManager connection;
    ASSERT_TRUE(connection.openDatabase(file));
    // Only the local database takes the pass phrase, and it has to be given before the first
    // statement. The other file that the tests touch, U001.dat, is opened without one.
    if (file == AbstractDao::kLocalDatabase) ASSERT_TRUE(connection.authDatabase(settings::databasePassPhrase));
    // A failed ASSERT returns from this helper only; the calling test is marked as failed but runs
    // on.
    ASSERT_EQ(connection.exec(sql), 0) << connection.getLastErrMsg();
}

// Fixture for the journeys below. Its helpers do the taps that several tests repeat and leave the
// waiting for the outcome to the caller, because the same taps end in a battle, a dialog or
// nothing, depending on what the test arranged.
class Social : public PlayerTest {
protected:
    // Needs the map on screen. The returned screen belongs to the scene and must not be used once
    // a battle or a rebuilt helper choice has replaced it; tests that go on to a battle copy names
    // and ids first.
    SelectHelperLayer* openHelpers(Game& game) {
        tapFloor(game, 1, 1);
        return game.waitFor<SelectHelperLayer>();
    }

    // Needs a list with at least one helper, since front() of an empty list is undefined. The name
    // comes back as a copy and outlives the screen.
    static std::string firstHelperName(const SelectHelperLayer& screen) {
        return screen.getFriendContents()->getFriendList().front()->getUserName();
    }

    /// Chooses a row and sets out with the current party from the review that follows.
    static void setOut(Game& game, const Query& row) {
        // The tap on the row only opens the review; the sortie goes out with the start button. A
        // test that has to change something between the two taps makes them itself instead of
        // calling this.
        game.tap(row);
        game.tap(reviewStartButton);
    }

    // Reads the newest sortie in the server's log, so at least one must have been sent. Callers
    // wait for the battle or the dialog first, which proves that the request has arrived.
    server::Json lastSortie() { return server().requests("battle/outbreak").back().parameters; }

    /// The sortie's answer has come, and no battle can be made of it: its dialog forgets the sortie and gives the
    /// screen back.
    static void expectNoBattle(Game& game, const SelectHelperLayer& screen) {
        // Waiting for the dialog comes first: before it shows, the answer may still be on its way,
        // and the absence of a battle would prove nothing.
        game.waitFor(errorDialog(ResultCode::Fatal));
        EXPECT_FALSE(game.find<BattleScene>());
        // Checked while the dialog is still open, so the sortie must be forgotten by the time it
        // appears, not only when it is closed.
        EXPECT_TRUE(screen.getOutbreakParameters().empty());
        game.tap(dialogOk);
        game.waitUntilGone(errorDialog(ResultCode::Fatal));
        EXPECT_TRUE(screen.isVisible());
    }

    /// A second account on the same server, with the starter set.
    int addPlayer(const std::string& name) {
        // The id is copied out of the edit because the Player is reached by reference inside the
        // server's world and is not kept beyond the lambda.
        int id = 0;
        server().edit([&](server::World& world) {
            server::Player& other = server::createAccount(world, "another-device");
            other.name = name;
            server::giveStarterSet(world, other);
            id = other.id;
        });
        return id;
    }

    // Expects an upright screen and gives it back upright, since it turns the device twice. It
    // settles after each turn so that neither a picture nor the caller's next tap meets a layout
    // that is still moving.
    static void shootBothWays(Game& game, const std::string& name) {
        game.settle();
        game.screenshot(name + "_portrait");
        game.rotate();
        game.settle();
        game.screenshot(name + "_landscape");
        game.rotate();
        game.settle();
    }

    // Starts from the map and returns as soon as the name is sent. What follows, a row, a message
    // or a lost connection, is for the caller to wait for.
    static void search(Game& game, const std::string& name) {
        openTab(game, Tab::Friend);
        openSheetItem(game, Tab::Friend, "MenuFriendSearch.png");
        // The entry screen is photographed only for this one name, so that searches for other
        // players skip the two turns of the device.
        if (name == "Wren") shootBothWays(game, "social-search-entry");
        game.type(ofType<engine::EditBox>(), name);
        game.tap(picture("Button/OK.png"));
    }

    /// The button of a player's row.
    static Query rowButton(const std::string& picture, const std::string& name) {
        // The parameter hides the function of the same name, hence the qualified call. Picking the
        // row by its player's name keeps the query right when the order of the rows changes.
        return support::picture(picture).in(ofType<FriendCellLayer>().containing(text(name)));
    }

    /// A network that a player links, with what its requests and the Java side carry.
    struct LinkedNetwork {
        // The sign-in service whose outcome is chosen before the button is tapped.
        Service login;
        Query button;
        // Points to the field of the server's Player that holds this network's id, so one journey
        // can check either network: googleId for Google+, facebookId for Facebook.
        std::string server::Player::*id;
        /// The network's id of the simulated account.
        const char* userId;
        /// The Facebook id that an invitation carries: none with Google+.
        const char* invitationSnsId;
        /// What the game asks of the Java side to greet.
        const char* greeting;
    };

    /// Links the network from the invitations, invites, greets on the map, and signs in on a second device.
    void inviteGreetOnTheMapAndPlayOnASecondDevice(const LinkedNetwork& network) {
        // Everything the first device holds, the Game and its screens, is local to this lambda, so
        // nothing of it can be used by mistake after the second launch.
        liveAndKill([&] {
            Game& game = launchToMap();
            openTab(game, Tab::Friend);
            openSheetItem(game, Tab::Friend, "MenuFriendInvitation.png");
            // The outcome has to be set before the tap, because the tap starts the sign-in that
            // uses it.
            game.choose(network.login, Outcome::Success);
            game.tap(network.button);
            InvitationListLayer* invitations = game.waitFor<InvitationListLayer>();
            // The contents are null until the first page has arrived, so this wait has to precede
            // every use of them.
            game.waitUntil("the first page", [&] { return invitations->getContents() != nullptr; });
            EXPECT_EQ(player().*network.id, network.userId);
            // Pages count from 1 here: the right arrow leads from page 1 to 2 and the left one
            // back. The network tab of the friend list counts from 0 instead.
            EXPECT_EQ(invitations->getLastPage(), 3);
            shootBothWays(game, "social-invitations");

            game.tap(picture("ArrowRight.png"));
            game.waitUntil("the second page", [&] { return invitations->getCurrentPage() == 2; });
            game.settle();
            const engine::Array& page = invitations->getContents()->getSnsFriendArray();
            // The uid is copied as text. The steps below fetch the array anew each time, since
            // paging may replace what this reference names.
            const std::string invited = page.front().asDictionary().getString("uid");
            // An invitation that the server does not note is not sent.
            server().inject("friend/send_request/", Fault::reply(ResultCode::ServerError), 1);
            game.tap(picture("Button/Button_Invite.png").nth(0));
            game.waitFor(localized("MESSAGE_FAIL_SENDREQUEST"));
            game.tap(dialogOk);
            // The failed invitation must leave the entry unmarked, or the player could not try the
            // same friend again.
            EXPECT_NE(invitations->getContents()->getSnsFriendArray().front().asDictionary().getInt("sent"), 1);
            game.tap(picture("Button/Button_Invite.png").nth(0));
            // The refused request is in the server's log too, so a size of 2 means that the second
            // try has arrived, and back() below is that second try.
            game.waitUntil("the invitation", [&] { return server().requests("friend/send_request/").size() == 2; });
            game.settle();
            EXPECT_EQ(server().requests("friend/send_request/").back().parameters["target_id"].text(), invited);
            EXPECT_EQ(server().requests("friend/send_request/").back().parameters["sns_id"].text(),
                      network.invitationSnsId);
            EXPECT_TRUE(server().requests("friend/send_request/").back().accepted());
            // Leaving the page and coming back shows that the mark of a sent invitation survives a
            // page change and is not just a change to the visible button.
            game.tap(picture("ArrowLeft.png"));
            game.waitUntil("the first page", [&] { return invitations->getCurrentPage() == 1; });
            game.tap(picture("ArrowRight.png"));
            game.waitUntil("the second page again", [&] {
                const engine::Array& again = invitations->getContents()->getSnsFriendArray();
                // The page number can be right while its entries are still missing, so emptiness
                // is tested before front().
                return invitations->getCurrentPage() == 2 && !again.empty() &&
                       again.front().asDictionary().getInt("sent") == 1;
            });
            game.back();
            waitForMap(game);

            // The network's friends stand on the map; one is greeted there.
            // The icons of a floor overlap; the last one drawn is on top.
            const Query friendIcon = picture("mif02.png").nth(game.count(picture("mif02.png")) - 1);
            // A drag that starts on an icon moves the map and opens nothing.
            const MapLayer* map = game.find<MapLayer>();
            // The position is kept as a value, to be compared with where the map stands after the
            // drag.
            const engine::Point before = map->getPosition();
            const engine::Point from = centerOf(game.find(friendIcon));
            game.drag(from, from + engine::Point(0, -200), 4);
            game.settle();
            // The finger moves 200 and the map must follow by more than 100: enough slack for a
            // shortened drag, yet a map held fast by the icon would fail.
            EXPECT_GT(map->getPosition().distance(before), 100);
            EXPECT_FALSE(game.shows(ofType<MapFriendDialog>()));
            // The icon is looked up again here, so the tap lands where the drag has left it.
            game.tap(friendIcon);
            MapFriendDialog* board = game.waitFor<MapFriendDialog>();
            game.settle();
            game.screenshot("social-map-friends_portrait");
            // Counted before the tap, because the same Java method may have been called earlier in
            // this session; only the increase by one belongs to this greeting.
            const size_t greetingsBefore = game.javaCalls(network.greeting).size();
            const int pointsBefore = player().friendPoints;
            game.tap(picture("aisatu01.png").in(ofType<MapFriendDialog>()).nth(0));
            game.waitUntil("the greeting", [&] { return !server().requests("friend/aisatsu/").empty(); });
            game.settle();
            EXPECT_EQ(game.javaCalls(network.greeting).size(), greetingsBefore + 1);
            EXPECT_TRUE(server().requests("friend/aisatsu/").back().accepted());
            EXPECT_GT(player().friendPoints, pointsBefore);
            EXPECT_FALSE(game.shows(ofClass("ErrorDialogLayer")));
            // The first menu belongs to the friend whose button, number 0, was tapped above.
            const engine::Menu* greeted = board->getFriendLayer()->getFriendMenus().front();
            EXPECT_FALSE(greeted->isEnabled());
            // The friend's frame, button and separator turn grey.
            for (const auto& child : greeted->getChildren()) {
                // Each child has to be a sprite item, as its tint is read from the normal image.
                // For another kind of child the ASSERT leaves the lambda before the null pointer
                // is used.
                const auto* item = dynamic_cast<const engine::MenuItemSprite*>(child.get());
                ASSERT_NE(item, nullptr);
                EXPECT_EQ(item->getNormalImage()->getColor(), FriendLayer::kGreetedTint)
                    << pictureOf(item->getNormalImage());
            }
            // Closes the board through its own callback, without a tap, as the last act of the
            // first device.
            board->btnDecisionCallback();
        });

        // Another device, which has never played, signs in to the same network.
        std::filesystem::remove_all(files());
        // Removing the tree removes the directory itself as well, so an empty one is made for the
        // new device to write into.
        std::filesystem::create_directories(files());
        // A device without an account stops at the title, so this is launch() and not
        // launchToMap(); the network button is tapped there.
        Game& game = launch();
        game.choose(network.login, Outcome::Success);
        game.tap(network.button);
        waitForMap(game, 120);
        // Signing in must bring back the first device's account, both in memory and in the account
        // file, and not open a new one.
        EXPECT_EQ(UserModel::getInstance()->getUid(), account.userId);
        EXPECT_EQ(AccountFile::read()->userId, account.userId);
        // The second sign-in adds a password hash beside the first device's, so both devices can
        // go on using the account.
        EXPECT_EQ(player().passwordHashes.size(), 2u);
    }
};

// Follows one friendship from the search to a battle. No second game runs for Wren: her acceptance
// is a request that the test sends to the server in her name.
TEST_F(Social, FriendsAreFoundAskedAcceptedLentAndRemoved) {
    const int wrenId = addPlayer("Wren");
    Game& game = launchToMap();

    search(game, "Wren");
    // The row arrives with the server's answer, so it is awaited before the pictures are taken and
    // the button is used.
    game.waitFor(rowButton("Button/Apply.png", "Wren"));
    game.settle();
    game.screenshot("social-search_portrait");
    game.tap(rowButton("Button/Apply.png", "Wren"));
    game.waitFor(localized("MESSAGE_END_APP_FRIEND"));
    game.tap(dialogOk);
    // The last one asked, the search is over.
    game.waitFor(localized("MESSAGE_FRIEND_NOT_FOUND"));
    game.tap(dialogOk);
    game.waitUntilGone(ofType<FriendSearchEnterLayer>());

    // Wren's game accepts.
    const auto [code, detail] = server().call(
        "friend/send_accept/",
        server::Json::object({{"user_id", std::to_string(wrenId)}, {"friend_id", std::to_string(account.userId)}}));
    // The first part of the answer is its result code, with 0 for success. Without the friendship
    // the rest of the test would have nothing to show, hence ASSERT.
    ASSERT_EQ(code, 0);

    openTab(game, Tab::Friend);
    openSheetItem(game, Tab::Friend, "MenuFriendList.png");
    // A row with the delete button shows that Wren now stands in the list of friends and no longer
    // among the results of a search.
    game.waitFor(rowButton("Button/Delete.png", "Wren"));
    game.settle();
    game.screenshot("social-friends_portrait");
    game.rotate();
    game.settle();
    game.screenshot("social-friends_landscape");
    game.rotate();
    game.back();
    waitForMap(game);

    SelectHelperLayer* helpers = openHelpers(game);
    const auto& offered = helpers->getFriendContents()->getFriendList();
    // Wren may stand anywhere among the helpers offered, so the whole list is searched instead of
    // checking one position.
    EXPECT_TRUE(std::ranges::any_of(offered, [&](auto& person) { return person->getUserName() == "Wren"; }));
    setOut(game, text("Wren"));
    // A battle takes longer to appear than a dialog, so this wait gets a longer limit. Once it has
    // passed, the sortie is sure to be in the server's log.
    game.waitFor<BattleScene>(60);
    EXPECT_EQ(lastSortie()["helper_id"].text(), std::to_string(wrenId));
}

// Names that fail the check on the device must be stopped there: each shows its own message, and
// no search reaches the server.
TEST_F(Social, ASearchForANameThatCannotBeOneAsksNothing) {
    Game& game = launchToMap();
    openTab(game, Tab::Friend);
    openSheetItem(game, Tab::Friend, "MenuFriendSearch.png");
    // The second name is an ideographic space between two ordinary ones; trimming only ordinary
    // spaces would leave a character and let it through as a name. The third mixes letters with an
    // emoji, which is refused with a message of its own.
    for (const auto& [name, error] :
         {std::pair{"", "MESSAGE_PROF_NONAME"}, std::pair{" \u3000 ", "MESSAGE_PROF_NONAME"},
          std::pair{"Ada\U0001F600", "MESSAGE_VSNAMESET_EMOJI_NOT_ALLOW"}}) {
        game.type(ofType<engine::EditBox>(), name);
        game.tap(picture("Button/OK.png"));
        game.waitFor(localized(error));
        // The input box is hidden while the message stands and has to come back after OK, ready
        // for the next name in the loop.
        EXPECT_FALSE(game.shows(ofType<engine::EditBox>())) << error;
        game.tap(dialogOk);
        game.waitFor(ofType<engine::EditBox>());
    }
    // Checked once after the loop, so it covers all three names.
    EXPECT_TRUE(server().requests("friend/search/").empty());
    EXPECT_FALSE(game.find<FriendSearchResultLayer>());
}

// Goes through the refusals that a request, an acceptance and a rejection can meet. After each one
// the row must still be there, because the server has changed nothing.
TEST_F(Social, ARefusedAnswerLeavesTheRequestWhereItWasAndSaysWhy) {
    Game& game = launchToMap();
    search(game, "Hollis");
    const Query apply = rowButton("Button/Apply.png", "Hollis");
    // Each code has its own message, so a mix-up between two of them would show as a wait that
    // fails.
    const std::pair<int, const char*> refusals[] = {
        {ResultCode::AlreadyRequested, "MESSAGE_APP_ALREADY_APPLICATION"},
        {ResultCode::AlreadyFriends, "MESSAGE_APP_ALREADY_FRIEND"},
        {ResultCode::OtherFriendLimit, "MESSAGE_OVERLIMIT_DETECTION"},
    };
    // Inside this loop the message key hides the text() query function; rowButton was therefore
    // called before it.
    for (const auto& [code, text] : refusals) {
        // The fault is used up by one request. The next round sets its own, and no refusal spills
        // over into it.
        server().inject("friend/send_app/", Fault::reply(code), 1);
        game.tap(apply);
        game.waitFor(localized(text));
        game.tap(dialogOk);
        // The message has to be gone before the next round, or the tap on the row below it would
        // not reach its button.
        game.waitUntilGone(localized(text));
        EXPECT_TRUE(game.shows(apply)) << text;
    }
    // A full list of friends offers to make it longer instead.
    server().inject("friend/send_app/", Fault::reply(ResultCode::OwnFriendLimit), 1);
    game.tap(apply);
    game.waitFor(ofType<FriendsExpansionDialogLayer>());
    EXPECT_FALSE(game.shows(ofClass("DialogLayer")));
    game.tap(picture("Button/Back.png").in(ofType<FriendsExpansionDialogLayer>()));
    game.waitUntilGone(ofType<FriendsExpansionDialogLayer>());
    EXPECT_TRUE(game.shows(apply));
    // Two steps back lead from the results of the search to the map.
    game.back();
    game.back();
    waitForMap(game);

    openTab(game, Tab::Friend);
    openSheetItem(game, Tab::Friend, "MenuFriendApproval.png");
    FriendApprovalLayer* received = game.waitFor<FriendApprovalLayer>();
    // The asker's name is read from the screen, so the test depends on there being one request and
    // not on who made it.
    const std::string asker = received->getContents()->getFriendList().front()->getUserName();
    server().inject("friend/send_accept/", Fault::reply(ResultCode::OwnFriendLimit), 1);
    game.tap(rowButton("Button/Approve.png", asker));
    game.tap(dialogYes);
    game.waitFor(localized("MESSAGE_OVERLIMIT_FRIEND"));
    game.tap(dialogOk);
    // The player's own full list stops the acceptance, so the request stays listed and the unread
    // count stays at 1.
    EXPECT_EQ(received->getContents()->getFriendList().size(), 1u);
    EXPECT_EQ(UserModel::getInstance()->getAcc_unread(), 1);

    // A refusal meets no friend limit: such a code shows as any other, in the code's own dialog.
    for (const int code : {ResultCode::OwnFriendLimit, ResultCode::OtherFriendLimit}) {
        // The two limit codes are sent as the answer to a rejection, where they have no special
        // meaning. The generic dialog with the bare code must appear, and neither of the limit
        // messages used above.
        server().inject("friend/rejection/", Fault::reply(code), 1);
        game.tap(rowButton("Button/Delete.png", asker));
        game.tap(dialogYes);
        game.waitFor(errorDialog(code));
        EXPECT_FALSE(game.shows(localized("MESSAGE_OVERLIMIT_FRIEND")));
        EXPECT_FALSE(game.shows(localized("MESSAGE_OVERLIMIT_DETECTION")));
        game.tap(dialogOk);
        game.waitUntilGone(errorDialog(code));
        EXPECT_EQ(received->getContents()->getFriendList().size(), 1u) << code;
        EXPECT_EQ(UserModel::getInstance()->getAcc_unread(), 1) << code;
    }
}

// Removes a friend, turns down the one received request and takes back a sent one. The two request
// screens close once their last row is gone; the friend list stays open with one row fewer.
TEST_F(Social, AFriendIsRemovedAndRequestsAreRefusedOrTakenBack) {
    Game& game = launchToMap();
    openTab(game, Tab::Friend);
    openSheetItem(game, Tab::Friend, "MenuFriendList.png");
    FriendListLayer* list = game.waitFor<FriendListLayer>();
    // Name and size are copied before the removal, since the model behind the first row goes away
    // with it.
    const std::string first = list->getFriendContents()->getFriendList().front()->getUserName();
    const size_t before = list->getFriendContents()->getFriendList().size();
    game.tap(rowButton("Button/Delete.png", first));
    game.tap(dialogYes);
    game.waitFor(localized("MESSAGE_END_DELETE_FRIEND"));
    game.tap(dialogOk);
    EXPECT_EQ(list->getFriendContents()->getFriendList().size(), before - 1);
    EXPECT_FALSE(game.shows(text(first)));
    game.back();
    waitForMap(game);

    // A computer-run player asked to be a friend at the start.
    openTab(game, Tab::Friend);
    openSheetItem(game, Tab::Friend, "MenuFriendApproval.png");
    FriendApprovalLayer* received = game.waitFor<FriendApprovalLayer>();
    shootBothWays(game, "social-approval");
    // ASSERT, because front() below needs the entry. Exactly one request also means that turning
    // it down empties the list.
    ASSERT_EQ(received->getContents()->getFriendList().size(), 1u);
    EXPECT_EQ(UserModel::getInstance()->getAcc_unread(), 1);
    const std::string asker = received->getContents()->getFriendList().front()->getUserName();
    game.tap(rowButton("Button/Delete.png", asker));
    game.tap(dialogYes);
    game.waitFor(localized("MESSAGE_END_DENY_FRIEND"));
    game.tap(dialogOk);
    // Emptying the list brings a second message after the confirmation, and its OK is what closes
    // the screen. Tapping only once would leave it open.
    game.waitFor(localized("MESSAGE_INFO_NO_ACC"));
    game.tap(dialogOk);
    game.waitUntilGone(ofType<FriendApprovalLayer>());
    EXPECT_EQ(UserModel::getInstance()->getAcc_unread(), 0);

    search(game, "Hollis");
    game.tap(rowButton("Button/Apply.png", "Hollis"));
    // Two messages follow each other as in the first journey: the request has been sent, then
    // nobody is left in the results. Each needs its own OK.
    game.tap(dialogOk);
    game.tap(dialogOk);
    game.waitUntilGone(ofType<FriendSearchEnterLayer>());
    openTab(game, Tab::Friend);
    openSheetItem(game, Tab::Friend, "MenuFriendApplying.png");
    // A request that the server no longer finds says so as a refusal would, and stays listed.
    server().inject("friend/cancel/", Fault::reply(ResultCode::NothingFound), 1);
    game.tap(rowButton("Button/Delete.png", "Hollis"));
    game.tap(dialogYes);
    game.waitFor(localized("MESSAGE_NET_DISCONNECT"));
    game.tap(dialogOk);
    game.waitUntilGone(localized("MESSAGE_NET_DISCONNECT"));
    // The fault served one request only, so the same tap now reaches the real handling and
    // succeeds.
    game.tap(rowButton("Button/Delete.png", "Hollis"));
    game.tap(dialogYes);
    game.waitFor(localized("MESSAGE_END_APP_CANCEL_FRIEND"));
    game.tap(dialogOk);
    game.waitFor(localized("MESSAGE_INFO_NO_APP"));
    game.tap(dialogOk);
    game.waitUntilGone(ofType<FriendDemandListLayer>());

    // Asks the server directly, past the game's own lists, and keeps only the result code. An
    // empty list is answered with NothingFound, so that code shows that both requests are really
    // gone.
    const auto lists = [&](const char* path) {
        return server().call(path, server::Json::object({{"user_id", std::to_string(account.userId)}})).first;
    };
    EXPECT_EQ(lists("friend/get_accept_list/"), ResultCode::NothingFound);
    EXPECT_EQ(lists("friend/get_app_list/"), ResultCode::NothingFound);
}

// Follows the chosen friend from the list into the request and on into the battle's model.
TEST_F(Social, AFriendLendsTheLeaderForTheBattleOfAFloor) {
    Game& game = launchToMap();
    SelectHelperLayer* screen = openHelpers(game);
    game.settle();
    game.screenshot("social-helpers_portrait");
    game.rotate();
    game.settle();
    game.screenshot("social-helpers_landscape");
    game.rotate();

    // Someone who plays alone finds two friends first, then strangers, and the row without a helper at the foot.
    const auto& helpers = screen->getFriendContents()->getFriendList();
    // Two friends and at least one stranger: 3 is the fewest that can show both kinds.
    ASSERT_GE(helpers.size(), 3u);
    EXPECT_TRUE(game.shows(localized("WORD_FRIEND")));
    EXPECT_TRUE(game.shows(noHelperRow));

    // Name and id are taken before setting out, because the helper screen is replaced by the
    // battle.
    const std::string name = firstHelperName(*screen);
    const int helperId = static_cast<int>(helpers.front()->getUserId());
    setOut(game, text(name));
    game.waitFor<BattleScene>(60);

    EXPECT_EQ(lastSortie()["helper_id"].text(), std::to_string(helperId));
    EXPECT_EQ(lastSortie()["SEQ"].text(), "1");
    const BattleModel* model = BattleManager::GetInstance()->GetBattleModelPtr();
    ASSERT_NE(model->getHelperModel(), nullptr);
    EXPECT_EQ(model->getHelperModel()->getHelperName(), name);
    EXPECT_TRUE(model->getHelperModel()->getIsFriend());
    // The borrowed leader stands last in the battle's list of grimoires and is marked as the
    // helper's, which keeps it apart from the player's own.
    EXPECT_TRUE(model->getGrimoireList().back()->isHelper);
}

// A tap on the picture in a row opens the leader's detail, while a tap elsewhere on the row would
// choose the helper. Both screens with such rows are tried.
TEST_F(Social, TheLeaderOfAHelperAndOfAFriendOpensItsDetailWithoutALock) {
    Game& game = launchToMap();
    SelectHelperLayer* helpers = openHelpers(game);
    game.settle();
    // Compares pointers, so the detail has to show the very model held by the list and not an
    // equal one loaded again. The model must stay alive until the detail has closed.
    const auto expectDetailOf = [&](const BookComModel* leader) {
        auto* detail = game.waitFor<MonsterDetailLayer>();
        EXPECT_EQ(detail->getShownModel(), leader);
        EXPECT_FALSE(game.shows("Button/AddFAV.png")) << "someone else's grimoire cannot be locked";
        game.back();
        game.waitUntilGone(ofType<MonsterDetailLayer>());
    };
    const std::string helper = firstHelperName(*helpers);
    // Aims at the picture inside the row. Tapping the row's name, as setOut does, would open the
    // review.
    game.tap(ofType<ThumbImageLayer>().in(ofType<FriendCellLayer>().containing(text(helper))));
    expectDetailOf(helpers->getFriendContents()->getGrimoireList().front());
    EXPECT_TRUE(game.shows(ofType<SelectHelperLayer>())) << "the choice is still open";
    // Looking at a leader must not count as choosing it, so no sortie may have been sent.
    EXPECT_TRUE(server().requests("battle/outbreak").empty());
    game.back();
    waitForMap(game);

    openSheetItem(game, Tab::Friend, "MenuFriendList.png");
    auto* friends = game.waitFor<FriendListLayer>();
    // The friends arrive after the screen does; until then the contents are null.
    game.waitUntil("the friends", [&] { return friends->getFriendContents() != nullptr; });
    game.settle();
    const FriendModel* first = friends->getFriendContents()->getFriendList().front();
    game.tap(ofType<ThumbImageLayer>().in(ofType<FriendCellLayer>().containing(text(first->getUserName()))));
    // Friends and grimoires are two lists in the same order: the first grimoire is the leader of
    // the first friend.
    expectDetailOf(friends->getFriendContents()->getGrimoireList().front());
    EXPECT_TRUE(game.shows(ofType<FriendListLayer>()));
}

// Tries requests that get no answer, then one whose access token is refused. The former lead back
// to where the player was, the latter to the title.
TEST_F(Social, ALostListOrSearchSaysSoAndARefusedTokenLeadsToTheTitle) {
    Game& game = launchToMap();
    // Both request lists go through the same steps, and SCOPED_TRACE names the one at fault if a
    // step fails.
    for (const auto& [item, path] : {std::pair{"MenuFriendApplying.png", "friend/get_app_list/"},
                                     {"MenuFriendApproval.png", "friend/get_accept_list/"}}) {
        SCOPED_TRACE(item);
        // Set before the sheet item is tapped, because opening the screen already sends the
        // request.
        server().inject(path, Fault::drop(), 1);
        openSheetItem(game, Tab::Friend, item);
        game.waitFor(localized("MESSAGE_NET_DISCONNECT"));
        // The badge holds the friend count the player already knows, not an empty frame.
        const UserModel* user = UserModel::getInstance();
        EXPECT_TRUE(game.shows(text(engine::format("%d/%d", user->getFriend_qty(), user->getMax_friend()))));
        game.tap(dialogOk);
        waitForMap(game);
    }
    // A lost search leaves the name in its box for another try.
    server().inject("friend/search/", Fault::drop(), 1);
    search(game, "Wren");
    game.waitFor(localized("MESSAGE_NET_DISCONNECT"));
    game.tap(dialogOk);
    game.waitFor(text("Wren").in(ofType<FriendSearchEnterLayer>()));
    // A lost search must not have turned into a request for friendship.
    EXPECT_TRUE(server().requests("friend/send_app/").empty());

    server().inject("friend/search/", Fault::reply(ResultCode::InvalidAccessToken));
    // The box still holds the name, so OK alone sends the search again, and this time the token is
    // refused.
    game.tap(picture("Button/OK.png"));
    game.waitFor(localized("MESSAGE_INVALID_ACCESSTOKEN"));
    game.tap(dialogOk);
    game.waitFor(startButton);
}

// Feeds the screen a made-up answer to check how each helper's age, points and kind are worded,
// and which entries are left out.
TEST_F(Social, TheHelperListTellsHowLongAgoAndWhatEachGives) {
    // The grimoire id is a Json value and not an int, so that an entry can also carry text in its
    // place.
    const auto helper = [](int id, int minutes, int friendStatus, const char* snsName, server::Json grimoireId = 101) {
        return server::Json::object({{"user_id", id},
                                     {"user_name", engine::format("Helper %d", id)},
                                     {"rank", 10 + id},
                                     {"grimoire_id", grimoireId},
                                     {"level", 3},
                                     {"last_min", minutes},
                                     {"friends_status", friendStatus},
                                     {"sns_name", snsName},
                                     {"SEQ", 1}});
    };
    server::Json friends = server::Json::array();
    // The minutes lie at the edges of the hour: 59 is still told in minutes, while 60 and 119 both
    // give 1 hour, since 119 / 60 is 1 in whole numbers. The last entry begins with the valid id
    // 101, so a reading that stops at the first non-digit would wrongly accept it.
    for (const server::Json& entry : {helper(1, 59, 1, ""), helper(2, 60, 0, ""), helper(3, 119, 1, "On the network"),
                                      helper(4, 5, 0, "", 9999), helper(5, 5, 0, "", "101 OR 1=1")}) {
        friends.push(entry);
    }
    server().inject("map/helper",
                    Fault::reply(0, server::Json::object({{"friends", friends}, {"sns", server::Json::array()}})), 1);
    Game& game = launchToMap();
    // Announced before the screen opens, because the report comes while the list is being filled.
    game.expectErrorReport("SelectHelperLayer::setFriendList");
    SelectHelperLayer* screen = openHelpers(game);

    // The grimoire that this device does not know leaves its helper out, and so does an id that is no number.
    const auto& rows = screen->getFriendContents()->getCells();
    // Five entries are sent and two left out, so three rows remain. ASSERT, because expected[] has
    // three entries and the loop below runs by the number of rows.
    ASSERT_EQ(rows.size(), 3u);
    // The points depend on the kind of helper: 10 for a friend, 5 for a stranger, and 15 for the
    // friend who also has a name on the network.
    const std::tuple<std::string, std::string, std::string> expected[] = {
        {localizedFormat("MESSAGE_MAP_HELPER_AFTER_MINUTES", 59), localizedFormat("MESSAGE_HELPER_FRINED_POINT", 10),
         CCLocalizedString("WORD_FRIEND")},
        {localizedFormat("MESSAGE_MAP_HELPER_AFTER_HOURS", 1), localizedFormat("MESSAGE_HELPER_FRINED_POINT", 5),
         CCLocalizedString("WORD_ADVENTURERS")},
        {localizedFormat("MESSAGE_MAP_HELPER_AFTER_HOURS", 1), localizedFormat("MESSAGE_HELPER_FRINED_POINT", 15),
         CCLocalizedString("WORD_FRIEND")},
    };
    for (size_t i = 0; i < rows.size(); ++i) {
        // The cast is unchecked and relies on this list being made of FriendSNSCellLayer rows
        // only.
        const auto* row = static_cast<const FriendSNSCellLayer*>(rows[i].get());
        EXPECT_EQ(row->getPlayerInfomation1(), std::get<0>(expected[i])) << i;
        EXPECT_EQ(row->getOther(), std::get<1>(expected[i])) << i;
        EXPECT_EQ(row->getFriendKind(), std::get<2>(expected[i])) << i;
        // The ranks were sent as 10 + id and the ids start at 1, so row 0 shows rank 11 and row 2
        // shows rank 13.
        EXPECT_TRUE(game.shows(text(localizedFormat("WORD_PLAYER_RANK", 11 + i)).in(rows[i].get()))) << i;
    }
}

TEST_F(Social, TooLittleStaminaIsRefilledAndTheSortieSentAgain) {
    // Edited before the launch, so that the game starts with these values. Setting the stamina's
    // time to the server's present keeps any from having grown back, and the first sortie fails
    // for lack of it.
    editPlayer([](server::World& world, server::Player& player) {
        player.crystals = 12;
        player.stamina = 0;
        player.staminaTime = world.now;
    });
    Game& game = launchToMap();
    openHelpers(game);
    setOut(game, noHelperRow);
    game.waitFor(ofType<StaminaRecoveryDialogLayer>());
    // The first request has already gone out with no stamina; it is after this attempt that the
    // refill is offered.
    EXPECT_EQ(lastSortie()["current_stamina"].text(), "0");
    game.tap(picture("Button/Yes.png").in(ofType<StaminaRecoveryDialogLayer>()));
    game.waitFor(localized("MESSAGE_END_RECOVERY_STAMINA"));
    game.tap(dialogOk);
    game.waitFor<BattleScene>(60);

    const auto sorties = server().requests("battle/outbreak");
    // Exactly two: the refused sortie and its repeat, which goes out without another tap on the
    // row or the start button.
    ASSERT_EQ(sorties.size(), 2u);
    // The repeat must carry the refilled amount. Sending the old 0 again would have it refused
    // once more.
    EXPECT_EQ(sorties[1].parameters["current_stamina"].text(),
              std::to_string(UserModel::getInstance()->getMax_stamina()));
    // Apart from the stamina, the repeat has to name the same floor and helper, so the player's
    // choice is not lost over the refill.
    for (const char* key : {"dungeon_id", "dungeon_layer_id", "helper_id", "helper_seq", "SEQ"}) {
        EXPECT_EQ(sorties[1].parameters[key], sorties[0].parameters[key]) << key;
    }
}

// The row without a helper must be told apart from a real choice all the way: -1 for both helper
// values in the request, and no helper model in the battle.
TEST_F(Social, SettingOutAloneSendsNoHelper) {
    Game& game = launchToMap();
    openHelpers(game);
    setOut(game, noHelperRow);
    game.waitFor<BattleScene>(60);
    EXPECT_EQ(lastSortie()["helper_id"].text(), "-1");
    EXPECT_EQ(lastSortie()["helper_seq"].text(), "-1");
    EXPECT_EQ(BattleManager::GetInstance()->GetBattleModelPtr()->getHelperModel(), nullptr);
}

// Runs a chain of failed sorties on one screen, which has to stay usable after each. The order
// matters: the parties are deleted near the end, and the last part needs them gone.
TEST_F(Social, ARefusedSortieLeavesTheChoiceOpen) {
    Game& game = launchToMap();
    SelectHelperLayer* screen = openHelpers(game);
    // Without an answer the sortie may be sent again as it was; a refusal forgets it.
    const std::tuple<Fault, Query, bool> refusals[] = {
        {Fault::drop(), localized("MESSAGE_NET_DISCONNECT"), true},
        {Fault::reply(8903), localized("MESSAGE_DROP_OVERLIMIT"), false},
        {Fault::reply(ResultCode::BookshelfFull), picture("Button/Reduce.png"), false},
    };
    // The flag says whether the sortie's parameters outlive the dialog: after a dropped answer
    // they are kept and must not be empty, after the two refusals they must be.
    for (const auto& [fault, dialog, kept] : refusals) {
        server().inject("battle/outbreak", fault, 1);
        setOut(game, noHelperRow);
        game.waitFor(dialog);
        // A loading layer left behind would block the taps of the next round.
        EXPECT_FALSE(LoadingLayer::isShowing());
        game.back();
        game.waitUntilGone(dialog);
        EXPECT_EQ(screen->getOutbreakParameters().empty(), !kept);
    }

    // An answer without the order of the blocks is reported, and starts no battle that could shoot nothing.
    game.expectErrorReport("SelectHelperLayer::retrieveBlockOrderModel");
    server().inject("battle/outbreak", Fault::reshaped(server::Json::object({{"monsters", server::Json::array()}})), 1);
    setOut(game, noHelperRow);
    expectNoBattle(game, *screen);

    // Parties that leave the device while the review is open leave the sortie's answer with no one to set out.
    game.tap(noHelperRow);
    game.waitFor(reviewStartButton);
    // Deleted between the two taps of setOut, which is why those are written out here. The review
    // was built with its parties, so the start button still sends the sortie, and only its answer
    // finds none.
    ASSERT_TRUE(DaoParties::create()->deleteParties());
    game.tap(reviewStartButton);
    expectNoBattle(game, *screen);

    // Without a party on the device the review has no page, and its start button sends nothing.
    game.expectErrorReport("Party Count is Zero!");
    // The failures above have already filled the log, so the count is compared with this one and
    // not with zero.
    const std::size_t sorties = server().requests("battle/outbreak").size();
    setOut(game, noHelperRow);
    // There is no sign to wait for when nothing happens, so time is given for a request or a
    // battle that would be wrong.
    game.wait(1);
    EXPECT_EQ(server().requests("battle/outbreak").size(), sorties);
    EXPECT_FALSE(game.find<BattleScene>());
    game.back();
    EXPECT_TRUE(screen->isVisible());
}

// Ruins the local database while the review is open, so that the sortie is answered but the battle
// cannot read its tables.
TEST_F(Social, ASortieWhoseDeviceTablesCannotBeOpenedStartsNoBattle) {
    Game& game = launchToMap();
    SelectHelperLayer* screen = openHelpers(game);
    game.tap(noHelperRow);
    game.waitFor(reviewStartButton);
    // Written only after the review has appeared, since the screens before it may read the same
    // file. The 4096 equal letters are no SQLite header, so the file cannot be opened as a
    // database.
    engine::fileUtils().write(engine::fileUtils().getWritablePath() + AbstractDao::kLocalDatabase,
                              std::string(4096, 'x'));
    game.tap(reviewStartButton);
    expectNoBattle(game, *screen);
}

// Tries all three outcomes of a sign-in in turn on the friend list's network tab, then greets a
// friend on the second page.
TEST_F(Social, AGuestLinksANetworkFromTheFriendListAfterAFailureAndACancel) {
    Game& game = launchToMap();
    openTab(game, Tab::Friend);
    openSheetItem(game, Tab::Friend, "MenuFriendList.png");
    FriendListLayer* list = game.waitFor<FriendListLayer>();
    const Query friendCount = localized("MESSAGE_ALL_FRIENDS");
    EXPECT_TRUE(game.shows(friendCount));
    game.tap(picture("Button/TabButtonFriendActive.png"));
    game.waitFor(localized("MESSAGE_SNS_LOGIN_DETAIL"));
    EXPECT_FALSE(game.shows(friendCount)) << "the count is of the game's friends";
    game.settle();
    game.screenshot("social-connect_portrait");

    game.choose(Service::FacebookLogin, Outcome::Cancel);
    game.tap(facebookButton);
    // The test awaits no message after a cancel, so it lets the screen come to rest before the
    // next attempt.
    game.settle();
    game.choose(Service::FacebookLogin, Outcome::Failure);
    game.tap(facebookButton);
    game.waitFor(localized("MESSAGE_FAIL_FACEBOOK_LOGIN"));
    game.tap(dialogOk);
    // Neither the cancel nor the failure may leave a trace: not in the user model, not in the
    // stored settings, and not on the server.
    EXPECT_EQ(UserModel::getInstance()->getSns(), Sns::Guest);
    EXPECT_EQ(engine::userDefaults().getString("sns"), "");
    EXPECT_TRUE(server().requests("user/convert/").empty());
    EXPECT_TRUE(player().facebookId.empty());

    game.choose(Service::FacebookLogin, Outcome::Success);
    game.tap(facebookButton);
    // More than 30 also shows that the list holds the friends of every page and not just the 30 of
    // the first.
    game.waitUntil(
        "the friends on the network", [&] { return list->getSnsContents()->getFriendList().size() > 30; }, 60);
    game.settle();
    EXPECT_EQ(player().facebookId, "100001");
    // Linking keeps the guest's account: the id stays the same in memory and on disk, and only the
    // network's id is added on the server.
    EXPECT_EQ(UserModel::getInstance()->getUid(), account.userId);
    EXPECT_EQ(AccountFile::read()->userId, account.userId);
    // The conversion proves with the account's own password which guest is to be linked.
    EXPECT_EQ(server().requests("user/convert/").back().parameters["pw"].text(), account.password);
    EXPECT_FALSE(game.logged("simulated-facebook-token")) << "a token stays out of the log";

    // 35 friends make two pages; the greeting of one on the second page hides only its button.
    FriendSNSContentsLayer* sns = list->getSnsContents();
    // Pages count from 0 here. With 30 to a page, 35 friends fill page 0 and put 5 on page 1, so
    // the last page is 1.
    EXPECT_EQ(sns->getLastPage(), 1);
    EXPECT_EQ(game.count(picture("Button/Greet.png")), 30);
    game.tap(picture("ArrowLastRight.png"));
    game.waitUntil("the second page", [&] { return sns->getCurrentPage() == 1; });
    EXPECT_EQ(sns->getCells().size(), 5u);
    game.screenshot("social-network-friends_portrait");
    // Index 30 is the first friend of the second page, as the list runs on across pages.
    const std::string greeted = sns->getFriendList()[30]->getUserName();
    game.tap(rowButton("Button/Greet.png", greeted));
    game.waitUntil("the greeting", [&] { return sns->getFriendList()[30]->getAisatsuFlg() == 1; });
    // Five rows less the one greeted leaves 4 buttons.
    EXPECT_EQ(game.count(picture("Button/Greet.png")), 4);
    EXPECT_EQ(server().requests("friend/aisatsu/").back().parameters["friend_id"].text(),
              std::to_string(sns->getFriendList()[30]->getUserId()));
    // Back on the first page and again on the second, the greeting is remembered.
    game.tap(picture("ArrowLastLeft.png"));
    game.tap(picture("ArrowLastRight.png"));
    game.waitUntil("the second page", [&] { return sns->getCurrentPage() == 1; });
    EXPECT_EQ(game.count(picture("Button/Greet.png")), 4);
}

// The counterpart of the Facebook greeting: with Google+ the game must ask the Java side for a
// post, and must not send a Facebook request.
TEST_F(Social, APlayerLinkedToGooglePlusGreetsAFriendOnTheNetworkTabThroughAPost) {
    Game& game = launchToMap();
    openTab(game, Tab::Friend);
    openSheetItem(game, Tab::Friend, "MenuFriendList.png");
    FriendListLayer* list = game.waitFor<FriendListLayer>();
    game.tap(picture("Button/TabButtonFriendActive.png"));
    game.choose(Service::GoogleLogin, Outcome::Success);
    game.tap(googleButton);
    game.waitUntil(
        "the friends on the network", [&] { return list->getSnsContents()->getFriendList().size() == 32; }, 60);
    game.settle();
    EXPECT_EQ(player().googleId, "200001");
    // The pointer is used again after the greeting, so it relies on the list keeping its models
    // while the flag changes.
    const FriendModel* greeted = list->getSnsContents()->getFriendList()[0];
    game.tap(rowButton("Button/Greet.png", greeted->getUserName()));
    game.waitUntil("the greeting", [&] { return greeted->getAisatsuFlg() == 1; });
    EXPECT_EQ(game.javaCalls("interactivePost").size(), 1u);
    EXPECT_TRUE(game.javaCalls("sendFbRequest").empty());
    EXPECT_EQ(server().requests("friend/aisatsu/").back().parameters["friend_id"].text(),
              std::to_string(greeted->getUserId()));
    EXPECT_TRUE(server().requests("friend/aisatsu/").back().accepted());
}

TEST_F(Social, ALinkedPlayerInvitesGreetsOnTheMapAndPlaysOnASecondDevice) {
    // With Google+ linked, the Facebook credentials are those of no account.
    inviteGreetOnTheMapAndPlayOnASecondDevice(
        {Service::GoogleLogin, googleButton, &server::Player::googleId, "200001", "-1", "interactivePost"});
}

// With Facebook the network's own id and the id carried by an invitation are the same, so 100001
// stands twice.
TEST_F(Social, APlayerLinkedToFacebookInvitesGreetsOnTheMapAndPlaysOnASecondDevice) {
    inviteGreetOnTheMapAndPlayOnASecondDevice(
        {Service::FacebookLogin, facebookButton, &server::Player::facebookId, "100001", "100001", "sendFbRequest"});
}

// The same menu item leads to two dialogs: to connect while the player is a guest, to log out once
// a network is linked.
TEST_F(Social, TheMenuLinksAnAccountAndLogsItOutAgain) {
    Game& game = launchToMap();
    openTab(game, Tab::Menu);
    openSheetItem(game, Tab::Menu, "MenuSNS.png");
    game.waitFor(ofType<SnsConnectDialog>());
    game.settle();
    game.screenshot("social-connect-dialog_portrait");
    // The dialog that only connects does not ask whether to sign in.
    EXPECT_TRUE(game.shows(text(CCLocalizedString("MESSAGE_SNS_LOGIN_DETAIL"))));
    game.choose(Service::GoogleLogin, Outcome::Success);
    game.tap(googleButton);
    // The dialog closes itself after a successful link; the test taps nothing to dismiss it.
    game.waitUntilGone(ofType<SnsConnectDialog>(), 60);
    EXPECT_EQ(player().googleId, "200001");
    EXPECT_EQ(UserModel::getInstance()->getSns(), Sns::GooglePlus);
    waitForMap(game);

    openTab(game, Tab::Menu);
    openSheetItem(game, Tab::Menu, "MenuSNS.png");
    game.waitFor(localized("MESSAGE_SNS_LOGOUT"));
    game.tap(picture("Button/logout.png"));
    game.waitFor(startButton, 60);
    EXPECT_EQ(game.javaCalls("gplusSignOut").size(), 1u);
    // Logging out stores a 0 for the network and makes the model a guest again, and the game
    // returns to the title.
    EXPECT_EQ(engine::userDefaults().getString("sns"), "0");
    EXPECT_EQ(UserModel::getInstance()->getSns(), Sns::Guest);
}

// A link made from the helper choice replaces the whole screen, since the helpers have to be asked
// for again with the network's friends among them.
TEST_F(Social, SigningInOnTheHelpersNetworkTabBringsTheNetworksHelpers) {
    Game& game = launchToMap();
    SelectHelperLayer* screen = openHelpers(game);
    game.tap(picture("Button/TabButtonFriendActive.png"));
    game.waitFor(localized("MESSAGE_SNS_LOGIN_DETAIL"));
    EXPECT_TRUE(screen->getSnsContents()->getFriendList().empty());
    game.choose(Service::FacebookLogin, Outcome::Success);
    game.tap(facebookButton);
    // The old pointer is only compared, never followed, because the screen behind it may be gone.
    // The first half of the condition covers the moment when neither screen is there.
    game.waitUntil(
        "a new helper choice",
        [&] { return game.find<SelectHelperLayer>() && game.find<SelectHelperLayer>() != screen; }, 60);
    SelectHelperLayer* rebuilt = game.find<SelectHelperLayer>();
    EXPECT_EQ(rebuilt->getSnsContents()->getFriendList().size(), 35u);
    EXPECT_EQ(rebuilt->getSnsContents()->getLastPage(), 1);
    // One request for the first opening and one for the rebuilt screen.
    EXPECT_EQ(server().requests("map/helper").size(), 2u);
}

/// A link whose map refresh gets no answer: one message says so.
void expectOneLostRefreshMessage(Game& game) {
    // The link itself succeeds in these tests; it is the refresh after it that is lost.
    const Query lost = localized("MESSAGE_NET_DISCONNECT");
    game.waitFor(lost, 60);
    // A second dialog might open slightly later, so the scene settles before the dialogs are
    // counted.
    game.settle();
    EXPECT_EQ(game.count(lost), 1) << "one dialog, not one over another";
    game.tap(dialogOk);
    // A further dialog beneath the closed one would show the same text and keep this wait from
    // ending.
    game.waitUntilGone(lost);
}

// When the refresh is lost, the helper choice must stay as it is, with its menus working, where a
// successful link would have replaced it.
TEST_F(Social, ALostRefreshAfterALinkOnTheHelpersTabShowsOneDialogAndGivesTheScreenBack) {
    Game& game = launchToMap();
    SelectHelperLayer* screen = openHelpers(game);
    game.tap(picture("Button/TabButtonFriendActive.png"));
    game.waitFor(localized("MESSAGE_SNS_LOGIN_DETAIL"));
    server().inject("user/get_user_info/", Fault::drop(), 1);
    game.choose(Service::FacebookLogin, Outcome::Success);
    game.tap(facebookButton);
    expectOneLostRefreshMessage(game);
    // The same pointer as before: the screen was kept, not rebuilt.
    EXPECT_EQ(game.find<SelectHelperLayer>(), screen);
    // Menus are switched off while the game waits for the network. Each one is checked, since a
    // single one left off would leave part of the screen dead.
    for (engine::Node* node : ofType<engine::Menu>().in(screen).all()) {
        EXPECT_TRUE(static_cast<engine::Menu*>(node)->isEnabled()) << describeScene();
    }
    // Returns to the game's own helpers, where the row without a helper is, and sets out to show
    // that the screen really works.
    game.tap(picture("Button/TabButtonSNSActive.png"));
    setOut(game, noHelperRow);
    game.waitFor<BattleScene>(60);
}

// Crosses both networks with failure and cancel. The four cases share one launch, so each has to
// end on the map and unlinked for the next to start alike.
TEST_F(Social, AFailedOrCancelledSignInOnTheInvitationsNamesItsNetworkAndClosesThem) {
    struct Case {
        Service service;
        Outcome outcome;
        const char* message;
    };
    const Case cases[] = {
        {Service::FacebookLogin, Outcome::Failure, "MESSAGE_FAIL_FACEBOOK_LOGIN"},
        {Service::GoogleLogin, Outcome::Failure, "MESSAGE_FAIL_GOOGLEPLUS_LOGIN"},
        {Service::FacebookLogin, Outcome::Cancel, "MESSAGE_CANCEL_FACEBOOK_LOGIN"},
        {Service::GoogleLogin, Outcome::Cancel, "MESSAGE_CANCEL_GOOGLEPLUS_LOGIN"},
    };
    Game& game = launchToMap();
    for (const Case& each : cases) {
        openTab(game, Tab::Friend);
        openSheetItem(game, Tab::Friend, "MenuFriendInvitation.png");
        game.choose(each.service, each.outcome);
        game.tap(each.service == Service::FacebookLogin ? facebookButton : googleButton);
        game.waitFor(localized(each.message));
        game.tap(dialogOk);
        game.waitUntilGone(ofType<InvitationListLayer>());
        waitForMap(game);
    }
    // Checked after the loop: none of the four attempts may have linked the player or asked the
    // server for it.
    EXPECT_EQ(UserModel::getInstance()->getSns(), Sns::Guest);
    EXPECT_TRUE(server().requests("user/convert/").empty());
}

// Here the one OK does two things: it dismisses the message and closes the invitations, which have
// nothing to list.
TEST_F(Social, ALostRefreshAfterALinkOnTheInvitationsShowsOneDialogThatClosesThem) {
    Game& game = launchToMap();
    openTab(game, Tab::Friend);
    openSheetItem(game, Tab::Friend, "MenuFriendInvitation.png");
    // Placed after the launch, so that the loss strikes the refresh that follows the link and not
    // a request made on the way to the map.
    server().inject("user/get_user_info/", Fault::drop(), 1);
    game.choose(Service::GoogleLogin, Outcome::Success);
    game.tap(googleButton);
    expectOneLostRefreshMessage(game);
    game.waitUntilGone(ofType<InvitationListLayer>());
    waitForMap(game);
}

// Unlike the invitations, the connect dialog stays open under the message and has to be closed
// with its own button.
TEST_F(Social, ALostRefreshAfterALinkFromTheMenuShowsOneDialogOverTheConnectDialog) {
    Game& game = launchToMap();
    openTab(game, Tab::Menu);
    openSheetItem(game, Tab::Menu, "MenuSNS.png");
    game.waitFor(ofType<SnsConnectDialog>());
    server().inject("user/get_user_info/", Fault::drop(), 1);
    game.choose(Service::GoogleLogin, Outcome::Success);
    game.tap(googleButton);
    expectOneLostRefreshMessage(game);
    game.tap(picture("CloseNoticeButton.png").in(ofType<SnsConnectDialog>()));
    game.waitUntilGone(ofType<SnsConnectDialog>());
    waitForMap(game);
}

// Choosing a floor plays its story over the helper choice, and the tabs stay locked until the
// server has recorded it. The stories are opened before the launch so that the game loads them as
// available.
TEST_F(Social, TheHelperChoicePlaysItsFloorsStoryFirst) {
    editPlayer([](server::World& world, server::Player& player) { server::openStories(world, player); });
    Game& game = launchToMap();
    // A missing button and one of another type both yield a null pointer from the cast and count
    // as not enabled.
    const auto tabsEnabled = [&] {
        const auto* button = dynamic_cast<const engine::MenuItem*>(game.find(tabButton(Tab::Map)));
        return button && button->isEnabled();
    };
    tapFloor(game, 1, 1);
    game.waitFor<SelectHelperLayer>();
    // Reads the story through to its end. An empty result would mean that no story was played.
    EXPECT_FALSE(readOn(game).empty());
    EXPECT_FALSE(tabsEnabled()) << "until the server has heard of the story";
    // The report is awaited before the tabs, because its arrival is what allows them to be
    // enabled.
    game.waitUntil("the report", [&] { return !server().requests("story/update_status/").empty(); });
    game.waitUntil("the tabs", tabsEnabled);
    EXPECT_EQ(server().requests("story/update_status/").front().parameters["story_id"].text(), "2010");
    EXPECT_TRUE(server().requests("story/update_status/").front().accepted());
    setOut(game, noHelperRow);
    game.waitFor<BattleScene>(60);
}

// Makes the link fail three times, each time at a later step: the server's answer, saving the
// account's id, storing the grimoires. After each failure the old account must be intact, and OK
// on the error dialog sends the conversion again.
TEST_F(Social, ALinkThatCannotBeFinishedIsTriedAgainAndSwitchesNothingMeanwhile) {
    const int otherId = addPlayer("Wren");
    Game& game = launchToMap();
    // Announced here for the third attempt, where the local database refuses to delete the
    // player's grimoires.
    game.expectErrorReport("ローカルDBの所持魔導書削除に失敗しました");
    openTab(game, Tab::Menu);
    openSheetItem(game, Tab::Menu, "MenuSNS.png");
    game.waitFor(ofType<SnsConnectDialog>());
    // The launch may have asked for the gears already, so later counts are measured from this
    // number.
    const size_t gearsBefore = server().requests("grimoire/gears").size();
    const auto conversions = [&] { return server().requests("user/convert/").size(); };
    // The argument is the number of conversions sent so far, the failed ones included. Memory and
    // account file are both checked, since a half-made switch could change only one of them.
    const auto offeredAgainAfter = [&](size_t sent) {
        game.waitFor(errorDialog(ResultCode::Fatal));
        EXPECT_EQ(conversions(), sent);
        EXPECT_EQ(UserModel::getInstance()->getUid(), account.userId);
        EXPECT_EQ(AccountFile::read()->userId, account.userId);
    };

    // An answer without an account to switch to.
    server().inject("user/convert/", Fault::reply(0, server::Json::object({{"user_id", 0}})), 1);
    game.choose(Service::GoogleLogin, Outcome::Success);
    game.tap(googleButton);
    offeredAgainAfter(1);

    // Another account, whose id the device cannot keep.
    server().inject("user/convert/", Fault::reply(0, server::Json::object({{"user_id", otherId}})), 1);
    // The trigger makes each insert into the settings table fail, so the new id cannot be written.
    // It has to be in place before OK is tapped, because that tap starts the next attempt.
    onDevice("U001.dat",
             "CREATE TRIGGER full BEFORE INSERT ON system_setting BEGIN SELECT RAISE(ABORT, 'disk full'); END");
    game.tap(dialogOk);
    offeredAgainAfter(2);
    // The attempt must stop at the id that could not be saved and not go on to fetch grimoires for
    // an account that the device does not hold.
    EXPECT_EQ(server().requests("grimoire/gears").size(), gearsBefore);
    onDevice("U001.dat", "DROP TRIGGER full");

    // Grimoires that the device cannot store: the dialog stays, and the link is not reported as made.
    onDevice(AbstractDao::kLocalDatabase,
             "CREATE TRIGGER refuse BEFORE DELETE ON tblHolderGrimoires BEGIN SELECT RAISE(FAIL, 'full'); END");
    // No fault is set on the server this time, so the conversion gets its regular answer. The
    // trigger fires for each row being deleted, so the failure relies on the player holding at
    // least one grimoire on the device.
    game.tap(dialogOk);
    offeredAgainAfter(3);
    // One more request than before: the attempt got as far as fetching the grimoires and failed
    // only at storing them.
    EXPECT_EQ(server().requests("grimoire/gears").size(), gearsBefore + 1);
    EXPECT_TRUE(game.shows(ofType<SnsConnectDialog>()));
    // With the last obstacle gone, the next OK is the attempt that succeeds.
    onDevice(AbstractDao::kLocalDatabase, "DROP TRIGGER refuse");
    game.tap(dialogOk);

    game.waitUntilGone(ofType<SnsConnectDialog>(), 60);
    // Three failed conversions and the final one make 4, so no attempt was sent twice.
    EXPECT_EQ(conversions(), 4u);
    EXPECT_EQ(UserModel::getInstance()->getSns(), Sns::GooglePlus);
    EXPECT_EQ(AccountFile::read()->userId, account.userId);
}

}  // namespace
