/*
 * Sends requests to a simulated server that can be told to fail, and checks what reaches callbacks
 * and screen. The fixture creates an account and keeps a list of outcomes, which the helpers fill
 * as replies arrive. NetworkManager is tested bare for its queue, retries and error reports, and
 * SendRecvManager for what it adds on top: overlay, error dialog and object lifetimes. The last
 * tests turn result codes into message texts without sending anything. A request has its outcome
 * only once the game has been stepped or settled.
 */
#include <gmock/gmock.h>

#include "game/data/network/ErrorDialogLayer.h"
#include "game/data/network/LoadingLayer.h"
#include "game/data/network/NetworkManager.h"
#include "game/data/network/SendRecvManager.h"
#include "game/data/player/UserModel.h"
#include "game/home/shell/TabMenuItemLayer.h"
#include "game/home/title/TitleScene2.h"
#include "game/ui/text/LocalizedString.h"
#include "server/player/Accounts.h"
#include "tests/support/GameTest.h"

namespace {

using namespace engine;
using namespace support;
using server::Fault;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

constexpr char kBalance[] = "user/choco/";
constexpr char kFlag[] = "tutorial/get_flg/";

class Requests : public StageTest {
protected:
    Requests() {
        server().edit([](server::World& world) {
            server::Player& player = server::createAccount(world, "secret");
            // A recognisable balance: a successful balance request noted by noteResult() reads
            // "0:77".
            player.crystals = 77;
            // Requests go out as this player, so the id has to be set before a test sends its
            // first one.
            UserModel::getInstance()->setUid(player.id);
        });
    }

    /// Notes the request's outcome: its result code, or "lost".
    void send(const char* path, Dictionary parameters = {}) {
        NetworkManager::send(
            path, std::move(parameters),
            [this](TransferDataModel* reply) { outcomes.push_back(std::to_string(reply->getHeader())); },
            [this] { outcomes.push_back("lost"); });
    }

    /// Notes the result code, followed by the balance when there is a reply.
    SendRecvManager::ResultCallback noteResult() {
        return [this](int code, TransferDataModel* reply) {
            // An error hands over no reply, so a failure is noted as the bare code, such as
            // "1901".
            outcomes.push_back(std::to_string(code) + (reply ? ":" + reply->getValue(0, "choco").asString() : ""));
        };
    }

    std::vector<std::string> outcomes;
};

TEST_F(Requests, CarryTheCommonKeysUnlessTheCallerReplacesThem) {
    UserModel* user = UserModel::getInstance();
    user->setGplusUserId("g-1");
    user->setGamecenterFlg(true);
    send(kFlag);
    // Settling here completes the guest request before the account type changes below.
    game.settle();
    user->setSns(Sns::GooglePlus);
    send(kFlag, {{"language", "xx"}});
    game.settle();

    const auto requests = server().requests(kFlag);
    ASSERT_EQ(requests.size(), 2u);
    // Columns are the key, the value sent as a guest and the value sent with Google Plus. The id
    // "g-1" and the Game Center flag are set before both requests, yet the guest still sends "-1"
    // and "0": they count only once an account type is chosen. The caller's "xx" replaces the
    // common "en" instead of standing beside it.
    const char* const expected[][3] = {
        {"device_type", "3", "3"},    {"version", "10603.000000", "10603.000000"},
        {"language", "en", "xx"},     {"sns", "0", "2"},
        {"gamecenter", "0", "1"},     {"sns_id", "-1", "g-1"},
        {"access_token", "-1", "-1"},
    };
    for (const auto& [key, asGuest, asGoogle] : expected) {
        EXPECT_EQ(requests[0].parameters[key].text(), asGuest) << key;
        EXPECT_EQ(requests[1].parameters[key].text(), asGoogle) << key;
    }
}

TEST_F(Requests, GoOutOneAtATime) {
    size_t arrivedByFirstReply = 0;
    // Counts what the server has received when the first reply is handled. The second request is
    // already queued by then, so a count of 1 shows that it waited.
    NetworkManager::send(kBalance, {}, [&] { arrivedByFirstReply = server().requests().size(); });
    send(kFlag);
    game.settle();

    EXPECT_EQ(arrivedByFirstReply, 1u);
    // Only the second request notes its outcome; the first one uses its own callback.
    EXPECT_THAT(outcomes, ElementsAre("0"));
    EXPECT_FALSE(UserModel::getInstance()->getLastCommDate().empty());
}

TEST_F(Requests, EachMishapHasItsOutcomeAndTheQueueGoesOn) {
    // Each case injects a fault a number of times and gives the expected outcome and how often the
    // request is posted. A refused token is retried up to three posts in all: after two refusals
    // the third post succeeds with "0", after three the request is lost. The value 4294967296 is 2
    // to the 32nd, which cut down to 32 bits would be 0, the code for success; it has to come out
    // as -1000.
    const struct {
        const char* name;
        Fault fault;
        int times;
        const char* outcome;
        size_t posts;
    } cases[] = {
        {"dropped", Fault::drop(), 1, "lost", 1},
        {"status 500", Fault::httpStatus(500), 1, "lost", 1},
        {"garbage", Fault::garbage(), 1, "lost", 1},
        {"an object", {Fault::Kind::Body, "{}"}, 1, "lost", 1},
        {"feature error", Fault::reply(1901), 1, "1901", 1},
        {"a code that no int holds, which wrapped to success",
         {Fault::Kind::Body, R"([{"key": "header", "value": 4294967296}, {"key": "detail", "value": []}])"},
         1,
         "-1000",
         1},
        {"token refused twice", Fault::reply(-3000), 2, "0", 3},
        {"token refused three times", Fault::reply(-3000), 3, "lost", 3},
    };
    // These reports are announced before the loop, since the cases in it set them off.
    for (const char* part : {"Oops", "{}", "invalid accesstoken"}) game.expectErrorReport(part);
    for (const auto& mishap : cases) {
        SCOPED_TRACE(mishap.name);
        outcomes.clear();
        // The server's record grows over the cases, so the posts of one case are a difference.
        const size_t before = server().requests(kBalance).size();
        server().inject(kBalance, mishap.fault, mishap.times);
        send(kBalance);
        send(kFlag);
        game.settle();
        // The trailing "0" belongs to the request queued behind, which must succeed after every
        // kind of mishap.
        EXPECT_THAT(outcomes, ElementsAre(mishap.outcome, "0"));
        EXPECT_EQ(server().requests(kBalance).size() - before, mishap.posts);
    }
}

TEST_F(Requests, ARefusedTokenGoesToItsOwnCallback) {
    server().inject(kBalance, Fault::reply(-3000));
    NetworkManager* request = NetworkManager::create();
    // The last callback takes the refusal alone: "lost" must not be noted beside it, and the queue
    // must still move on to the next request.
    request->setTarget(
        nullptr, [&] { outcomes.push_back("lost"); }, [&] { outcomes.push_back("token"); });
    request->asyncConnection(kBalance);
    send(kFlag);
    game.settle();
    EXPECT_THAT(outcomes, ElementsAre("token", "0"));
}

TEST_F(Requests, GarbageInAnswerToAReportIsNotReported) {
    // The %s in the text must arrive as it is, so the text may not be used as a format string.
    game.expectErrorReport("100%s sure");
    server().inject("backdoor/", Fault::garbage());
    NetworkManager::sendError("here", 1, "100%s sure");
    game.settle();
    // A second post would be a report about the answer to the first, and with garbage coming back
    // each time that could go on without end.
    EXPECT_EQ(server().requests("backdoor/").size(), 1u);
}

TEST_F(Requests, MaintenanceShowsTheNoteAndLetsGoOfTheWrapper) {
    server().inject(kBalance, Fault::maintenance("Back at noon."));
    SendRecvManager* wrapper = SendRecvManager::create(show(Layer::create()), kBalance, {}, noteResult());
    // The weak reference does not keep the wrapper alive, so it shows whether the wrapper is
    // released although its callback never runs.
    const Weak<SendRecvManager> alive = wrapper;
    wrapper->send();
    send(kFlag);
    game.settle();

    EXPECT_TRUE(game.shows(text("Back at noon.")));
    EXPECT_FALSE(LoadingLayer::isShowing());
    EXPECT_THAT(outcomes, ElementsAre("0")) << "only the request behind it hears anything";
    EXPECT_FALSE(alive);
    game.tap(dialogOk);
}

TEST_F(Requests, TheMaintenanceNoteTakesTheTouchesOfEveryMenuBelowIt) {
    int taps = 0;
    MenuItem* item = MenuItem::create([&] { ++taps; });
    // The item fills the window, so a touch near the corner would reach it if the note let touches
    // pass.
    item->setContentSize(winSize());
    Menu* tabs = show(Menu::create(item));
    // The tab menu's buttons come before every dialog of a screen.
    tabs->setTouchPriority(TabMenuItemLayer::kButtonPriority);
    server().inject(kBalance, Fault::maintenance("Back at noon."));
    send(kBalance);
    game.waitFor(text("Back at noon."));

    game.fingerDown({20, 20});
    game.fingerUp({20, 20});
    EXPECT_EQ(taps, 0) << "the player went on under the note";
    game.tap(dialogOk);
    // Confirming the note leads back to the title screen.
    game.waitFor<TitleScene2>();
}

TEST_F(Requests, TheOverlaySwallowsTouchesUntilTheReply) {
    int taps = 0;
    MenuItem* item = MenuItem::create([&] { ++taps; });
    item->setContentSize({100, 100});
    Menu* menu = show(Menu::create(item));
    const auto tap = [&] {
        game.fingerDown(winCenter());
        game.fingerUp(winCenter());
    };

    // The overlay is put up by the test itself; the reply to the request takes it down.
    LoadingLayer::showLoadingLayer();
    SendRecvManager::request(menu, kBalance, {}, noteResult());
    // No frame has run since the request was sent, so the reply cannot have been handled yet.
    tap();
    EXPECT_EQ(taps, 0);
    game.settle();
    tap();
    // The same tap now counts, which proves that the overlay, not a misplaced item, held back the
    // first.
    EXPECT_EQ(taps, 1);
    EXPECT_THAT(outcomes, ElementsAre("0:77"));
}

TEST_F(Requests, TheWrapperShowsAnErrorBeforeItCallsBack) {
    Layer* screen = show(Layer::create());
    // The two menus differ in state: one takes touches and sits at depth 40, the other is switched
    // off before any dialog appears.
    Menu* live = screen->add(Menu::create(), {}, 40);
    Menu* resting = screen->add(Menu::create(), {});
    resting->setTouchEnabled(false);

    // A lost connection has no code from the server, so the wrapper supplies 10901 for it.
    for (const auto& [fault, code] : {std::pair(Fault::reply(1901), "1901"), std::pair(Fault::drop(), "10901")}) {
        outcomes.clear();
        server().inject(kBalance, fault, 1);
        SendRecvManager::request(screen, kBalance, {}, noteResult());
        game.waitFor(textWith(format("(ERROR=%s)", code)));
        // The dialog goes one above the highest child: 40 + 1.
        EXPECT_EQ(screen->getChildByTag(SendRecvManager::kErrorDialogTag)->getZOrder(), 41);
        EXPECT_FALSE(live->isTouchEnabled());
        // The callback has to wait until the player confirms the dialog.
        EXPECT_THAT(outcomes, IsEmpty());

        game.tap(dialogOk);
        EXPECT_THAT(outcomes, ElementsAre(code));
        EXPECT_TRUE(live->isTouchEnabled());
        // Closing the dialog may wake only the menus it put to sleep; one that was off before
        // stays off.
        EXPECT_FALSE(resting->isTouchEnabled());
        EXPECT_EQ(UserModel::getInstance()->getDialogStackCount(), 0);
    }
}

TEST_F(Requests, AThroughCodeSkipsTheDialog) {
    server().inject(kBalance, Fault::reply(4901));
    // Codes in the last argument go straight to the callback, for callers that handle them on
    // their own. Here 4901 is listed, so its code arrives without a tap on any dialog.
    SendRecvManager::request(show(Layer::create()), kBalance, {}, noteResult(), {ResultCode::ChocoShortage});
    game.settle();
    EXPECT_THAT(outcomes, ElementsAre("4901"));
    EXPECT_FALSE(game.shows(ofType<DialogLayer>()));
}

TEST_F(Requests, AScreenLivesUntilItsAnswerButNotThroughItsErrorDialog) {
    server().inject(kBalance, Fault::drop());
    // Held only weakly, so the test itself does not prolong the screen's life.
    const Weak<Layer> screen = show(Layer::create());
    SendRecvManager::request(screen, kBalance, {}, bind(screen.get(), [] {}));
    screen->removeFromParent();
    game.step();
    // Off the stage and with the answer still due, the screen must survive for the callback bound
    // to it.
    EXPECT_TRUE(screen);
    game.settle();
    // After the lost answer neither the request nor an error dialog may hold the screen, and no
    // dialog may remain counted.
    EXPECT_FALSE(screen);
    EXPECT_EQ(UserModel::getInstance()->getDialogStackCount(), 0);
}

TEST_F(Requests, EveryResultCodeHasAFinishedText) {
    // A key without a text fails the test as missing content.
    for (int code = -10000; code < 11000; ++code) {
        // A remaining percent sign would be a placeholder that was never filled in.
        ASSERT_EQ(ErrorDialogLayer::createErrorMessage(code).find('%'), std::string::npos) << code;
    }
    // Codes without a text of their own get the general one with the code appended.
    for (const int code : {-3000, 1999, 8001, 9001}) {
        EXPECT_EQ(ErrorDialogLayer::createErrorMessage(code),
                  CCLocalizedString("MESSAGE_ERROR_GACHI") + "\n(ERROR=" + std::to_string(code) + ")");
    }
    UserModel::getInstance()->setFriend_point(350);
    // The message is filled with both the price of 200 and the player's own 350 points.
    EXPECT_THAT(ErrorDialogLayer::createErrorMessage(3911), HasSubstr("200 friend points.\nYou have 350"));
}

TEST_F(Requests, ACodeTakesTheTextOfItsGroup) {
    // Neighbours show where groups end: 10901 has its own text while 10902 falls back to the
    // general one, as does -1500 between -2000 and -1000.
    const std::pair<int, const char*> cases[] = {
        {-9000, "MESSAGE_ERROR_GACHI"},
        {-2000, "MESSAGE_TITLE_MAINTENANCE"},
        {-1000, "MESSAGE_NET_SERVER_ERROR"},
        {1942, "MESSAGE_SHORTAGE_GRIMOIRE"},
        {2901, "MESSAGE_MAP_LESS_STAMINA"},
        {2904, "MESSAGE_MAP_EVENT_NOT_EXISTS"},
        {3998, "MESSAGE_ERROR_PERIOD_ALREADY_FINISHED"},
        {4941, "MESSAGE_MAX_STAMINA"},
        {5905, "MESSAGE_TUTORIAL_INPUT_INVITATION_FAIL"},
        {6909, "MESSAGE_ERROR_ALREADY_PROVIDED_ARM"},
        {7905, "MESSAGE_ERROR_7095"},
        {10901, "MESSAGE_NET_DISCONNECT"},
        {10902, "MESSAGE_ERROR_GACHI"},
        {-1500, "MESSAGE_ERROR_GACHI"},
    };
    for (const auto& [code, key] : cases) {
        // Both sides pass through the same formatting, so a mismatch points to the choice of key.
        EXPECT_EQ(ErrorDialogLayer::createErrorMessage(code),
                  ErrorDialogLayer::createMessage(CCLocalizedString(key), code))
            << code;
    }
}

}  // namespace
