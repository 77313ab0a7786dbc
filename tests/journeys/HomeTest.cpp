/*
 * Drives the map screen through its notices, scrolling and zoom, the tab sheets, refused requests,
 * refreshes and the reveal of floors after a win. Server state is set with `editPlayer` or as a
 * fault on a path, and the client learns of it at the launch or at a refresh. Wins are not fought
 * here: a test hands a battle to `MapLayerModel` and lets the scene work through its result.
 * Floors carry a dungeon and a layer number, while progress is a running scenario id in which 4 is
 * floor 1-4 and 8 is floor 2-4.
 */
#include "tests/support/home/Home.h"

#include <gmock/gmock.h>

#include "game/data/network/ErrorDialogLayer.h"
#include "game/data/network/LoadingLayer.h"
#include "game/data/player/UserModel.h"
#include "game/home/map/MapLayer.h"
#include "game/home/shell/HeaderLayer.h"
#include "game/shop/bonus/TotalLoginDialogLayer.h"
#include "game/social/helpers/SelectHelperLayer.h"
#include "tests/support/home/Startup.h"

namespace {

using namespace engine;
using namespace support;
using server::Fault;
using testing::EndsWith;

const Query disconnected = localized("MESSAGE_NET_DISCONNECT");

class Home : public PlayerTest {
protected:
    // Changes the server's player and nothing in the client. Called after the launch, it shows on
    // the map once a refresh has fetched the player.
    void clearUpTo(int scenarioId) {
        editPlayer([=](server::World& world, server::Player& player) { clearMainRoad(world, player, scenarioId); });
    }
    size_t helperRequests() { return server().requests("map/helper").size(); }
};

TEST_F(Home, NoticesComeInOrderAndHoldTheMapUntilTheLast) {
    Game& game = launchToTitle();
    game.tap(startButton);
    waitForMap(game);
    // The pages opened by the first arrival are counted, so that the check at the gift dialog can
    // tell that the web page has not come early.
    const size_t pages = game.javaCalls("addWebView").size();

    UserModel::getInstance()->setPresent_count(3);
    // With `Wait` the web page stays open until `game.answer`, which gives the test time to look
    // at a map that is still held.
    game.choose(Service::WebView, Outcome::Wait);
    director().replaceScene(MapScene::scene(nullptr));
    game.waitFor(textWith("Gifts waiting for you: 3"));
    EXPECT_EQ(game.javaCalls("addWebView").size(), pages);

    game.tap(dialogOk);
    game.tap(picture("stateless/Button/OK.png").in(ofType<TotalLoginDialogLayer>()));  // the day's login bonus
    game.wait(1);
    EXPECT_THAT(game.javaCalls("addWebView").back().text(0), EndsWith(format("/?lang=en&id=%d", account.userId)));
    EXPECT_FALSE(isMapUsable());
    EXPECT_FALSE(game.shows(floorButton(1, 1))) << "the floors arrived while the map was held";

    game.answer(Outcome::Success);
    game.step();
    EXPECT_TRUE(isMapUsable());
    EXPECT_TRUE(game.shows(floorButton(1, 1)));
}

TEST_F(Home, TheMapScrollsZoomsAndTurnsWithoutShowingItsEdge) {
    clearUpTo(7);
    Game& game = launchToMap({.drawing = true});
    const MapLayer* map = game.find<MapLayer>();
    // The map's box is grown by one unit on each side to allow for rounding, then cut with the
    // window; if the cut is as large as the window, no edge shows. In a window 640 wide, a map
    // starting at x = 0.5 passes, as its grown box starts at -0.5, while one starting at 2 leaves
    // a cut of 639 and fails.
    const auto coversWindow = [&] {
        const Rect box = map->getWorldBoundingBox();
        return Rect(box.origin - Point(1, 1), box.size + Size(2, 2)).intersection({{}, winSize()}).size == winSize();
    };
    // Scenarios 1 to 7 are cleared, so the road stands at the eighth, floor 2-4, and the view
    // opens on it.
    EXPECT_LT(centerOf(game.waitFor(floorButton(2, 4))).distance(winCenter()), 1);
    game.step(3);
    game.screenshot("home-portrait");

    const Point before = map->getPosition();
    game.drag(winCenter(), winCenter() + Point(60, 200), 4);
    EXPECT_GT(map->getPositionY(), before.y + 100);
    EXPECT_EQ(helperRequests(), 0u) << "the drag began and ended on a floor";

    EXPECT_TRUE(game.shows("2-3"));
    // The pinch asks for less than the map allows. The scale stops where the map just fills the
    // window: at the height while upright, and at the width once turned. At that scale the floors
    // stay and their number labels are hidden.
    game.pinch(winCenter(), 0.15f, 4);
    EXPECT_FLOAT_EQ(map->getScale(), winSize().height / map->getContentSize().height);
    EXPECT_TRUE(game.shows(floorButton(2, 3)));
    EXPECT_FALSE(game.shows("2-3"));
    EXPECT_TRUE(coversWindow());
    game.step(3);
    game.screenshot("home-whole-map");

    game.rotate();
    game.step(3);
    EXPECT_FLOAT_EQ(map->getScale(), winSize().width / map->getContentSize().width);
    EXPECT_TRUE(coversWindow());
    openTab(game, Tab::Map);
    waitForMap(game);
    EXPECT_NEAR(centerOf(game.waitFor(floorButton(2, 4))).y, winCenter().y, 1);
    game.screenshot("home-landscape");
}

TEST_F(Home, EverySheetOpensAndTheBackKeyUnwindsToTheTitle) {
    Game& game = launchToMap();
    game.screenshot("home-first-visit");
    const std::pair<int, const char*> sheets[] = {{Tab::Grimoire, "MenuParty.png"},
                                                  {Tab::Shop, "MenuPresent.png"},
                                                  {Tab::Friend, "MenuFriendList.png"},
                                                  {Tab::Menu, "MenuReturnTitle.png"}};
    for (const char* orientation : {"portrait", "landscape"}) {
        for (const auto& [tab, item] : sheets) {
            openTab(game, tab);
            game.screenshot(format("home-sheet-%d-%s", tab, orientation));
            // An item belongs to a single sheet, so these checks also prove that opening one sheet
            // closes the one before it.
            for (const auto& [otherTab, otherItem] : sheets)
                EXPECT_EQ(game.shows(otherItem), otherTab == tab) << otherItem;
        }
        game.rotate();
        // The Menu sheet is still open here, and back closes it. After the loop no sheet is left,
        // and the same key leaves for the title instead.
        game.back();
        game.wait(0.3);
        EXPECT_FALSE(game.shows("MenuReturnTitle.png"));
        EXPECT_TRUE(isMapUsable());
    }
    game.back();
    game.tap(startButton);
    waitForMap(game);
    openSheetItem(game, Tab::Menu, "MenuReturnTitle.png");
    game.waitFor(startButton);
}

TEST_F(Home, TheMenuSheetOpensTheWebPagesOfTheLanguage) {
    Game& game = launchToMap({.language = "ja"});
    openTab(game, Tab::Menu);
    game.screenshot("home-sheet-japanese");
    openSheetItem(game, Tab::Menu, "MenuHelp.png");
    EXPECT_THAT(game.javaCalls("addWebView").back().text(0),
                EndsWith(format("/user_help/?lang=ja&id=%d&ver=10603.000000", account.userId)));

    openSheetItem(game, Tab::Menu, "MenuAchievement_Android.png");
    game.waitFor("MESSAGE_ERROR_NOT_SIGNING_IN_GOOGLE_PLUS");
    game.back();
    EXPECT_TRUE(isMapUsable());
}

TEST_F(Home, TheWalkthroughAndTheInvitationCodeOpenTheirPages) {
    Game& game = launchToMap({.language = "ja"});
    openSheetItem(game, Tab::Menu, "MenuWalkthrough.png");
    ASSERT_EQ(game.javaCalls("launchUrl").size(), 1u);
    EXPECT_THAT(game.javaCalls("launchUrl")[0].text(0), EndsWith("/?lang=ja"));
    EXPECT_TRUE(isMapUsable());

    openSheetItem(game, Tab::Friend, "MenuFriendCodeinput.png");
    EXPECT_THAT(game.javaCalls("addWebView").back().text(0),
                testing::HasSubstr(format("/v1/user/invite_code_view/?id=%d&lang=ja&device=", account.userId)));
    waitForMap(game);
}

TEST_F(Home, EveryRefusalOfAFloorLeavesAUsableMap) {
    server().inject("map/expansion", Fault::drop(), 1);
    Game& game = launchToTitle();
    game.tap(startButton);
    game.waitFor(disconnected);
    const MapLayer* map = waitForMap(game)->getMapLayer();

    const std::pair<Fault, Query> refusals[] = {
        {Fault::drop(), disconnected},
        {Fault::reply(ResultCode::StaminaShortage), ofType<ErrorDialogLayer>()},
        {Fault::reply(ResultCode::BookshelfFull), "Button/Reduce.png"},
        {Fault::reply(ResultCode::TooManySwords), "Button/ArmList.png"},
    };
    for (const auto& [fault, dialog] : refusals) {
        server().inject("map/helper", fault, 1);
        tapFloor(game, 1, 1);
        game.waitFor(dialog);
        EXPECT_FALSE(LoadingLayer::isShowing());
        EXPECT_TRUE(map->isOpenHelper());
        game.wait(0.6);
        game.screenshot(format("home-refusal-%d", helperRequests()));
        // The two ways out take turns by the number of requests so far: with one request to a tap,
        // the first and third refusals end with the back key, the second and fourth with the Map
        // tab. Either must close the helper choice, which stays open until then.
        helperRequests() % 2 ? game.back() : openTab(game, Tab::Map);
        EXPECT_FALSE(map->isOpenHelper());
    }
    EXPECT_EQ(server().requests("map/helper").back().parameters["dungeon_id"].text(), "1");

    // Comes last, as this refusal sends the player to the title and ends the visit to the map.
    server().inject("map/helper", Fault::reply(ResultCode::InvalidAccessToken));
    tapFloor(game, 1, 1);
    game.waitFor("MESSAGE_INVALID_ACCESSTOKEN");
    game.tap(dialogOk);
    game.waitFor(startButton);
}

TEST_F(Home, ARefreshRebuildsTheMapOrTellsItsCallerWhyNot) {
    Game& game = launchToMap();
    MapScene* home = game.find<MapScene>();
    std::string outcomes;
    // A refresh adds one sign, + from the success callback and - from the failure callback. The
    // final `--+` therefore also shows that no refresh reported twice or stayed silent.
    const auto refresh = [&] {
        home->refleshMapLayer(
            nullptr, [&] { outcomes += "+"; }, [&] { outcomes += "-"; });
        waitForMap(game);
    };
    clearUpTo(1);
    editPlayer([](server::World&, server::Player& player) { player.mana = 4321; });
    // A battle waiting for its result has to outlive the refreshes, failed or not; the last check
    // finds scenario 1 still there.
    MapLayerModel::getInstance()->setBattle({1, 0, false});

    for (const Fault& fault : {Fault::drop(), Fault::reply(ResultCode::ServerError)}) {
        server().inject("user/get_user_info/", fault, 1);
        refresh();
        EXPECT_FALSE(game.shows(floorButton(1, 2)));
    }
    refresh();
    EXPECT_EQ(outcomes, "--+");
    EXPECT_EQ(game.count(floorButton(1, 2)), 1);
    EXPECT_TRUE(game.shows(text("4321").in(ofType<HeaderLayer>())));
    EXPECT_EQ(MapLayerModel::getInstance()->getBattleScenarioId(), 1);
}

TEST_F(Home, AWonFortOpensAndRevealsTheRoadAndTheSideFloor) {
    clearUpTo(3);
    Game& game = launchToMap();
    MapLayerModel* map = MapLayerModel::getInstance();
    EXPECT_TRUE(game.shows(picture("toride11.png").in(floorButton(1, 4))));
    EXPECT_EQ(game.count(tagged(MapLayer::kClosedFortTag).evenIfHidden()), 6);

    map->setBattle({4, 0, false});
    game.find<MapScene>()->battleResultProc();
    // The reveal is looked at twice. After 1.9 the won fort is out of sight in the middle of its
    // change; after 4.2 in all it is a floor with its number, the closed forts have gone from 6 to
    // 5, and the view stands on the next floor, 2-1.
    game.wait(1.9);
    game.screenshot("home-reveal");
    EXPECT_FALSE(game.shows(floorButton(1, 4)));
    game.wait(2.3);
    EXPECT_TRUE(game.shows(text("1-4").in(floorButton(1, 4))));
    EXPECT_EQ(game.count(floorButton(1, 5).evenIfHidden()), 1);
    EXPECT_EQ(game.count(tagged(MapLayer::kClosedFortTag).evenIfHidden()), 5);
    EXPECT_LT(centerOf(game.waitFor(floorButton(2, 1))).distance(winCenter()), 1);
    EXPECT_NEAR(centerOf(game.waitFor("mif01.png")).y, winCenter().y, 1);
    EXPECT_EQ(map->getCurrentScenarioId(), 4);
    EXPECT_EQ(map->getBattleScenarioId(), MapLayerModel::kNoBattle);
}

TEST_F(Home, ASideFloorRevealedOutOfViewLeavesTheViewWhereItIs) {
    clearUpTo(6);
    Game& game = launchToMap();
    MapLayerModel* map = MapLayerModel::getInstance();
    auto* layer = game.find<MapLayer>();
    auto* view = layer->findAncestor<ScrollView>();
    // The floor that the win reveals stands a little beyond the right edge of the view.
    const Point hidden = layer->convertToWorldSpace(map->getFloorModelFromScenarioId(6, 1)->getPoint());
    // Shifts the content until the floor stands 100 beyond the right edge: with a window 640 wide
    // and the floor at x = 300 the shift is 440, and 300 + 440 = 740.
    view->setContentOffset(view->getContentOffset() + Point(winSize().width + 100 - hidden.x, 0));
    game.step();
    const Point before = view->getContentOffset();

    map->setBattle({6, 1, false});
    game.find<MapScene>()->battleResultProc();
    game.wait(4);
    EXPECT_EQ(game.count(floorButton(2, 6).evenIfHidden()), 1);
    EXPECT_EQ(view->getContentOffset(), before);
}

TEST_F(Home, SideFloorsAreRevealedOneByOneAndOnlyOnce) {
    clearUpTo(6);
    Game& game = launchToMap();
    const auto winThroughTheCushion = [&](int scenarioId, int branch) {
        MapLayerModel::getInstance()->setBattle({scenarioId, branch, false});
        director().replaceScene(MapSceneCushionScene::scene(true));
        game.wait(4);
        waitForMap(game);
    };
    // The road win on scenario 6 reveals 2-5, and the win on its side branch reveals 2-6. Floor
    // 2-4 belongs to scenario 8 and must stay unrevealed, as these wins do not carry the road that
    // far.
    winThroughTheCushion(6, 0);
    EXPECT_EQ(game.count(floorButton(2, 5).evenIfHidden()), 1);
    EXPECT_EQ(game.count(floorButton(2, 6).evenIfHidden()), 0);
    winThroughTheCushion(6, 1);
    EXPECT_EQ(game.count(floorButton(2, 6).evenIfHidden()), 1);
    EXPECT_EQ(game.count(floorButton(2, 4).evenIfHidden()), 0);
}

TEST_F(Home, FriendsLineUpBesideTheirFloor) {
    server::Json friends = server::Json::array();
    for (const char* id : {"11", "12", "13"})
        friends.push(server::Json::object({{"sns_id", id}, {"current_scenario", "1"}}));
    // Set before the launch, because the map asks for the friends while it opens.
    server().inject("map/expansion", Fault::reply(0, server::Json::object({{"friends", friends}})));
    Game& game = launchToMap();
    game.screenshot("home-friends");
    const Point floor = centerOf(game.waitFor(floorButton(1, 1)));
    for (int i = 0; i < 3; ++i) {
        // The three share a floor and line up from 86 to its right, each 10 further left and 10
        // lower than the last: (86, 0), (76, -10), (66, -20).
        EXPECT_LT(centerOf(game.waitFor(picture("mif02.png").nth(i))).distance(floor + Point(86 - 10 * i, -10 * i)),
                  0.1);
    }
}

TEST_F(Home, TheDaysBonusShowsOnItsDungeonAndCutsTheCost) {
    clearUpTo(4);
    Game& game = launchToTitle();
    game.skipTime(5 * server::secondsPerDay);  // Wednesday: half the stamina in the highland.
    game.tap(startButton);
    waitForMap(game);
    game.screenshot("home-bonus");
    EXPECT_TRUE(game.shows(picture("BonusStamina.png").in(floorButton(2, 1))));
    EXPECT_FALSE(game.shows(picture("BonusStamina.png").in(floorButton(1, 4))));
    EXPECT_EQ(MapLayerModel::getInstance()->getFloorModelFromLayerId(2, 1)->getStamina(), 3);

    const int before = player().stamina;
    const auto user = server::Json::object({{"user_id", account.userId}});
    // The battle is begun and paid for by direct calls to the server, so the check shows that it
    // charges the same 3 as the client's floor model gives.
    server().call(
        "battle/outbreak",
        server::Json::object({{"dungeon_id", 2}, {"dungeon_layer_id", 1}, {"SEQ", 1}, {"helper_id", -1}}).merge(user));
    server().call("battle/consume_stamina", user);
    EXPECT_EQ(player().stamina, before - 3);
}

}  // namespace

TEST_F(Home, AFloorInTheMiddleOfTheScreenTakesItsTap) {
    // The event side layer, closed, still holds an empty blocker on that very point.
    clearUpTo(3);
    Game& game = launchToMap();
    const Node* floor = game.waitFor(floorButton(1, 4));
    auto* view = floor->findAncestor<ScrollView>();
    // Scrolls by the distance between the floor and the middle of the window. The exact comparison
    // that follows makes sure that the view was not stopped at an edge; otherwise the tap would
    // land beside the blocker's point and prove nothing.
    view->setContentOffset(view->getContentOffset() + winCenter() - centerOf(floor));
    ASSERT_EQ(centerOf(floor), winCenter());
    game.tap(floorButton(1, 4));
    game.waitFor(ofType<SelectHelperLayer>());
}
