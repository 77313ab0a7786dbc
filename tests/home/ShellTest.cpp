/*
 * Exercises the frame round the home screens: the header with its bars and counters, and the tab
 * menu with its badges, sheets and screens. Header tests change the shared user model and watch
 * the header follow, waiting out the bars' animation before they measure. Tab menu tests launch
 * the whole game to the map against the test server and act through touches, so locks and running
 * animations matter. Both parts are single shared instances, which is why leftover locks and
 * counts are checked.
 */
#include "game/data/player/UserModel.h"
#include "game/home/shell/HeaderLayer.h"
#include "game/home/shell/TabMenuItemLayer.h"
#include "game/ui/screens/ZQCommonLayer.h"
#include "game/ui/widgets/BadgeSprite.h"
#include "tests/support/home/Home.h"
#include "tests/support/home/Startup.h"

namespace {

using namespace engine;
using namespace support;

class Header : public StageTest {
protected:
    // The model is filled before the header is initialised, so the first layout already shows
    // these numbers.
    Header() {
        user.setUid(7);
        user.setRank(4);
        user.setNeed_exp(100);
        user.setExperience(50);
        user.setMax_stamina(120);
        user.setCurrent_stamina(120);
        user.setRecovery_speed(300);
        user.setElapsed_time(175);
        header.init();
        show(&header);
    }
    // Waits for the bar and also accepts a hidden one, since an empty bar still has to be
    // measured.
    float widthOf(const char* bar) { return game.waitFor(picture(bar).evenIfHidden())->getScaledSize().width; }

    UserModel& user = *UserModel::getInstance();
    HeaderLayer& header = *HeaderLayer::getInstance();
};

TEST_F(Header, FollowsTheStamina) {
    // With full stamina there is nothing to wait for, so no countdown is shown.
    EXPECT_FALSE(game.shows("2:05"));
    user.setCurrent_stamina(60);
    EXPECT_TRUE(game.shows("60/120"));
    // A point takes 300 seconds and 175 have passed, which leaves 125, or 2:05.
    EXPECT_TRUE(game.shows("2:05"));
    game.wait(1.1);
    // 60 of 120 is half of the full 299. In the narrower window the full widths are 164 for
    // stamina and 184 for experience, and both bars are half full there too.
    EXPECT_NEAR(widthOf("staminaBar.png"), 149.5, 0.01);

    game.resize({960, 640});
    game.wait(1.1);
    EXPECT_NEAR(widthOf("staminaBar.png"), 82, 0.01);
    EXPECT_NEAR(widthOf("expBar.png"), 92, 0.01);

    // A maximum of 0 must give an empty bar and not a division by zero.
    user.setMax_stamina(0);
    user.setCurrent_stamina(5);
    game.wait(1.1);
    EXPECT_EQ(widthOf("staminaBar.png"), 0);
}

TEST_F(Header, LinesUpInOneRowOnItsSide) {
    user.setUser_name("Wren");
    // Where each box begins, and the name frame.
    const struct {
        int width;
        float name, stamina, chocolate, mana;
    } cases[] = {
        {1136, 130, 358, 716, 926},
        {960, 110, 296, 542, 752},
    };
    for (const auto& [width, name, stamina, chocolate, mana] : cases) {
        game.resize({width, 640});
        game.step();
        const Size window = winSize();
        const auto box = [&](const char* icon) { return game.find(picture(icon))->getWorldBoundingBox(); };
        // The common middle line lies 22.5 below the top edge, whatever the window's width.
        const float row = window.height - 22.5f;
        SCOPED_TRACE(width);
        EXPECT_NEAR(box("Header/rank.png").minX(), 15, 0.01);
        EXPECT_NEAR(box("Header/stamina.png").minX(), stamina + 15, 0.01);
        EXPECT_NEAR(box("Header/ThumbnailChocolate.png").midX(), chocolate + 32.5, 0.01);
        EXPECT_NEAR(box("Header/ThumbnailMana.png").midX(), mana + 32.5, 0.01);
        for (const char* icon :
             {"Header/rank.png", "Header/stamina.png", "ThumbnailChocolate.png", "ThumbnailMana.png"}) {
            EXPECT_NEAR(box(icon).midY(), row, 0.01) << icon;
        }
        EXPECT_NEAR(game.find(text("Wren"))->getWorldBoundingBox().minX(), name + 10, 0.01);
    }
}

TEST_F(Header, ARankUpFillsTheBarFirstAndSurvivesALayout) {
    // Rank 5 with 30 of 120 points. The bar first runs full for the old rank, and the model keeps
    // rank 4 until that is done.
    header.rankup(5, 30, 120);
    game.wait(0.9);
    EXPECT_GT(widthOf("expBar.png"), 270);
    EXPECT_EQ(user.getRank(), 4);

    // Asks for a new layout in the middle of the animation, which must neither stop it nor set the
    // bar to its final width.
    notifications().post(HeaderLayer::kRefreshPosition);
    game.wait(0.25);
    EXPECT_TRUE(game.shows("5"));
    // The bar has started again from empty for the new rank, and ends at 299 x 30 / 120 = 74.75.
    EXPECT_LT(widthOf("expBar.png"), 20);
    game.wait(1);
    EXPECT_NEAR(widthOf("expBar.png"), 74.75, 0.01);
    EXPECT_EQ(user.getNeed_exp(), 120);
}

/// A menu screen that closes on the back key, as the real ones do.
class Screen : public ZQCommonLayer {
public:
    void keyBackClicked() override {
        // While the screen ignores the key, for whatever reason the base class has, it must stay
        // open.
        if (!ignoresBackKey()) closeScreen();
    }
};

class TabMenu : public PlayerTest {
protected:
    // The sheet's layer must exist under its tab's tag, as the result is used without a check.
    bool isUnfolded(int tab) { return menu.getChildByTag<TabMenuItemLayer>(tab)->getIsUnfold(); }
    // The sheets' own shades are colour layers in the menu as well, but they lie at positive z
    // orders. The dimming is told apart by lying behind, below 0.
    bool isDimmed() {
        return game.shows(
            ofType<LayerColor>().in(&menu).where("behind", [](Node* node) { return node->getZOrder() < 0; }));
    }
    Screen* open() {
        auto* screen = make<Screen>();
        game.find<MapScene>()->openScreen(screen);
        return screen;
    }

    // Declared before the menu so that the game has reached the map when the menu's instance is
    // fetched.
    Game& game = launchToMap();
    TabMenuLayer& menu = *TabMenuLayer::getInstance();
};

TEST_F(TabMenu, TheGachaBadgeCountsWholeDraws) {
    UserModel& user = *UserModel::getInstance();
    const struct {
        int points, cost;
        std::vector<std::string> shown;
    } cases[] = {{1399, 200, {"6"}}, {199, 200, {}}, {250000, 200, {"999"}}, {500, 0, {}}};
    user.setPresent_count(0);  // the day's login bonus waits in the gift box, and the shop's badge says so
    for (const auto& [points, cost, shown] : cases) {
        user.setFriendGachaCost(cost);
        user.setFriend_point(points);
        EXPECT_EQ(game.texts(ofType<BadgeSprite>()), shown) << points;
    }
}

TEST_F(TabMenu, EachCountStandsOnItsOwnTab) {
    UserModel& user = *UserModel::getInstance();
    // Finds badges by place: one belongs to a tab if its centre lies within the button, even when
    // its edge sticks out.
    const auto badgeOn = [&](int tab) {
        const Rect button = game.find(tabButton(tab))->getWorldBoundingBox();
        std::vector<std::string> shown;
        for (Node* badge : ofType<BadgeSprite>().all()) {
            if (button.contains(centerOf(badge)))
                std::ranges::copy(game.texts(Query(badge)), std::back_inserter(shown));
        }
        return shown;
    };
    using Shown = std::vector<std::string>;
    user.setFriendGachaCost(200);
    user.setFriend_point(400);
    user.setPresent_count(7);
    user.setAcc_unread(1000);
    // 400 points at 200 each are 2 draws, the gifts are shown as they are, and 1000 unread
    // messages stop at 999.
    EXPECT_EQ(badgeOn(Tab::Gacha), Shown{"2"});
    EXPECT_EQ(badgeOn(Tab::Shop), Shown{"7"});
    EXPECT_EQ(badgeOn(Tab::Friend), Shown{"999"});
    // At zero the badges have to vanish rather than show a 0.
    user.setFriend_point(0);
    user.setPresent_count(0);
    user.setAcc_unread(0);
    for (const int tab : {Tab::Gacha, Tab::Shop, Tab::Friend}) EXPECT_TRUE(badgeOn(tab).empty()) << tab;
}

TEST_F(TabMenu, OneSheetIsOpenAtATime) {
    // No frame is waited for between the two touches, so the second comes while the first sheet is
    // still moving.
    game.touch(tabButton(Tab::Shop));
    game.touch(tabButton(Tab::Friend));
    game.wait(0.3);
    EXPECT_TRUE(isUnfolded(Tab::Shop)) << "the second tap met the lock";
    EXPECT_FALSE(isUnfolded(Tab::Friend));

    openTab(game, Tab::Grimoire);
    // Opening another sheet folds the one that was open, while the dimming stays.
    EXPECT_FALSE(isUnfolded(Tab::Shop));
    EXPECT_TRUE(isDimmed());
    EXPECT_TRUE(game.shows("TabMenuGrimoireOn.png"));

    // This point is inside the sheet's 600 x 600 frame but on none of its buttons, so it must not
    // count as a touch outside.
    game.touch(winCenter() + Point(150, -150));
    EXPECT_TRUE(isUnfolded(Tab::Grimoire)) << "a touch on the bare frame";
    game.touch("WebView_CloseButton.png");
    game.wait(0.3);
    EXPECT_FALSE(isUnfolded(Tab::Grimoire));
    EXPECT_FALSE(isDimmed());

    // After this notification the next sheet opens without the dimming behind it.
    notifications().post(TabMenuLayer::kSetTappedCancel);
    openTab(game, Tab::Shop);
    EXPECT_TRUE(game.shows("MenuBuy.png"));
    EXPECT_FALSE(isDimmed());
}

TEST_F(TabMenu, EachSheetLiesOnItsOwnShadeAtTheWindowsCentre) {
    const struct {
        int tab, tag, zOrder;
        const char* button;
    } sheets[] = {
        {Tab::Grimoire, -49999, 50001, "MenuParty.png"},
        {Tab::Shop, -49997, 50003, "MenuBuy.png"},
        {Tab::Friend, -49996, 50003, "MenuFriendList.png"},
        {Tab::Menu, -49995, 50004, "MenuOption.png"},
    };
    for (const auto& [tab, tag, zOrder, button] : sheets) {
        SCOPED_TRACE(button);
        openTab(game, tab);
        // The cast gives null both for a missing child and for one of another type, and the
        // assertion stops the test before either is used.
        auto* shade = dynamic_cast<LayerColor*>(menu.getChildByTag(tag));
        ASSERT_NE(shade, nullptr);
        EXPECT_EQ(shade->getZOrder(), zOrder);
        EXPECT_EQ(shade->getColor(), (Color3{0, 0, 0}));
        EXPECT_EQ(shade->getOpacity(), 126);
        const Rect box = shade->getWorldBoundingBox();
        EXPECT_EQ(box.size, (Size{600, 600}));
        EXPECT_NEAR(box.midX(), winCenter().x, 0.01);
        EXPECT_NEAR(box.midY(), winCenter().y, 0.01);
        EXPECT_TRUE(game.shows(picture(button).in(shade)));
        // Folds the sheet again, so that each one is opened from the bare map.
        openTab(game, Tab::Map);
    }
}

TEST_F(TabMenu, ASheetsShadeKeepsItsWholeSizeAtTheMiddleWhenTheWindowTurns) {
    openTab(game, Tab::Grimoire);
    // Turns the window and turns it back, since an error that cancels out after two turns would be
    // missed by a look at the end alone.
    for (int turn = 0; turn < 2; ++turn) {
        game.rotate();
        game.step(2);
        const Rect shade = menu.getChildByTag(-49999)->getWorldBoundingBox();
        EXPECT_EQ(shade.size, (Size{600, 600})) << turn;
        EXPECT_EQ(Point(shade.midX(), shade.midY()), winCenter()) << turn;
        EXPECT_TRUE(game.shows("MenuParty.png"));
    }
}

TEST_F(TabMenu, ASceneThatEndsUnderAMovingSheetLeavesNoLock) {
    game.touch(tabButton(Tab::Shop));
    // The scene is replaced while the sheet is on its way, so the end of its animation may never
    // come to release the lock. The new map must still open a sheet.
    director().replaceScene(MapSceneCushionScene::scene(false));
    game.step(3);
    waitForMap(game);
    EXPECT_FALSE(isDimmed());
    openTab(game, Tab::Friend);
    EXPECT_TRUE(game.shows("MenuFriendList.png"));
}

TEST_F(TabMenu, TheVillageItemsWaitForAnOpenSpot) {
    const auto isEnabled = [&](const Query& button) {
        return static_cast<MenuItem*>(game.waitFor(button))->isEnabled();
    };
    for (const bool opened : {false, true}) {
        // The change is made on the server's side, and the game learns of it when the map is
        // refreshed below.
        editPlayer([=](server::World& world, server::Player& player) {
            player.spotsEmptyAt.clear();
            // One spot is enough to open the village; the first row of the spot table stands for
            // any.
            if (opened)
                player.spotsEmptyAt[world.master.table("mst_materials_spots")[0]["material_spot_id"].integer()] =
                    world.now;
        });
        game.find<MapScene>()->refleshMapLayer(nullptr, {});
        game.settle();
        openTab(game, Tab::Grimoire);
        // The tab and the item inside the sheet must agree: both wait for the spot and both open
        // with it.
        EXPECT_EQ(isEnabled(tabButton(Tab::Home)), opened);
        EXPECT_EQ(isEnabled(ofType<MenuItem>().containing("MenuSwordList.png")), opened);
        openTab(game, Tab::Map);
    }
}

TEST_F(TabMenu, TheBackKeyClosesOneScreenAndTheMapTabAll) {
    const Query screens = ofType<Screen>().evenIfHidden();
    // The covering screen comes first among the children, so the one that it uncovers is asked after it.
    open()->openOver(make<Screen>(), MapScene::kScreenZ - 1);
    EXPECT_FALSE(game.shows(floorButton(1, 1)));
    game.back();
    EXPECT_EQ(game.count(screens), 1);
    // One screen is still open and hides the tabs. The second press closes it and gives the map
    // back.
    EXPECT_FALSE(game.shows(tabButton(Tab::Menu)));
    game.back();
    EXPECT_TRUE(isMapUsable());

    Screen* first = open();
    // This time the upper screen covers one that also has a message open, and the map tab has to
    // clear all three at once.
    first->openOver(make<Screen>(), MapScene::kScreenZ);
    first->showModalMessage("Still here?");
    openTab(game, Tab::Map);
    EXPECT_EQ(game.count(screens), 0);
    waitForMap(game);
    EXPECT_TRUE(game.shows(floorButton(1, 1)));
    // A message that closes along with its screen must also leave the count of open dialogs, or
    // the game would go on believing that one is showing.
    EXPECT_EQ(UserModel::getInstance()->getDialogStackCount(), 0);
}

TEST_F(TabMenu, AFailedFriendListLeavesTheMenuUsable) {
    // A lost connection and a reply with an error code take different ways through the game, yet
    // both end in a dialog that gives the map back when confirmed.
    for (const auto& fault : {server::Fault::drop(), server::Fault::reply(-1000)}) {
        server().inject("friend/get_friend_list/", fault, 1);
        openSheetItem(game, Tab::Friend, "MenuFriendList.png");
        game.tap(dialogOk);
        EXPECT_TRUE(isMapUsable());
    }
}

}  // namespace
