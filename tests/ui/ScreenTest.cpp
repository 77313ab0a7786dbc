/*
 * Drives the screen base classes and the helpers that switch whole node trees on and off. The
 * Screen tests share the UserModel singleton, whose dates, balance and dialog count decide what a
 * screen does when the app becomes active again. The usual path is to put a screen on stage,
 * change the user or inject a server reply, post the notification and read the result after the
 * game has settled. The later tests build node trees by hand and compare what LayerUtill and
 * ChildrenEnabledController touch with what they leave alone.
 */
#include "game/app/Notifications.h"
#include "game/collection/party/CCCancelableMenu.h"
#include "game/data/player/UserModel.h"
#include "game/ui/buttons/CCMenuEx.h"
#include "game/ui/buttons/CCMenuItemSpriteWithTapSE.h"
#include "game/ui/buttons/SelectToggle.h"
#include "game/ui/effects/CCFlashSprite.h"
#include "game/ui/labels/LabelFactory.h"
#include "game/ui/photos/CCAsyncSprite.h"
#include "game/ui/screens/ChildrenEnabledController.h"
#include "game/ui/screens/LayerUtill.h"
#include "game/ui/screens/ZQCommonLayer.h"
#include "game/ui/scroll/OVScrollMenu.h"
#include "game/ui/widgets/BadgeSprite.h"
#include "tests/support/GameTest.h"

using namespace engine;
using namespace support;

namespace {

class CountingScreen : public CCAndroidLayer {
public:
    void setPortraitLayout() override { events += "portrait "; }
    void setLandscapeLayout() override { events += "landscape "; }
    void initAnimation() override { events += "animate "; }
    // Empties the record as it answers, so an expectation sees just the calls made since the
    // previous one.
    std::string happened() { return std::exchange(events, {}); }

private:
    std::string events;
};

// The base tells these by their names.
class SomeTitleScene : public CCAndroidLayer {};
class SomeMapScene : public CCAndroidLayer {};
// Stands for the layers whose touches LayerUtill switches along with the menus; a plain Layer in
// the same tree keeps its touches.
class SomeThumbImageLayer : public Layer {};

// A minimal list screen: it asks for the count label and a headline, closes on the back key unless
// that key is to be ignored, and counts how often it becomes the active screen.
class ListScreen : public ZQCommonLayer {
public:
    void initialize() override {
        showCount = true;
        setHeadline("HlGrimoireList.png");
    }
    void keyBackClicked() override {
        if (!ignoresBackKey()) closeScreen();
    }
    void onActivated() override { ++activations; }

    using ZQCommonLayer::countNumberLabel;
    int activations = 0;
};

class Screen : public StageTest {
protected:
    // Settling after the post lets the requests it causes be answered before the caller looks at
    // the user's data.
    void becomeActive() {
        notifications().post(notice::kDidBecomeActive, "1");
        game.settle();
    }

    /// Changes scene the way that arms the date check, and lets a reply bring another day.
    void changeDayUnder(Node* screen) {
        make<CCAndroidLayer>()->goToNextScene(Scene::createWith(screen));
        game.step(2);
        user.setCanTimeout(true);
        // updateBeforeDate has to run between the two dates: it keeps the 15th as the day to
        // compare with, and the 16th then counts as a new day. Setting both dates first would
        // leave no difference to find.
        user.setLastCommDate("20270115");
        user.updateBeforeDate();
        user.setLastCommDate("20270116");
    }

    UserModel& user = *UserModel::getInstance();
};

TEST_F(Screen, FollowsTheWindowOnStageAndCatchesUpWhenItReturns) {
    auto* screen = show(make<CountingScreen>());
    Node* pinned = screen->addPinned(Node::create(), 0, fromCenter(0, 10), fromTopRight(-20, -30));
    EXPECT_EQ(screen->happened(), "portrait ");
    // The portrait window is 640 by 1136, so its centre (320, 568) moved by (0, 10) gives (320,
    // 578).
    EXPECT_EQ(pinned->getPosition(), Point(320, 578));

    game.rotate();
    game.step();
    EXPECT_EQ(screen->happened(), "landscape animate ");
    // In landscape the second anchor applies: the top right corner (1136, 640) moved by (-20, -30)
    // gives (1116, 610).
    EXPECT_EQ(pinned->getPosition(), Point(1116, 610));

    director().pushScene(Scene::create());
    game.step();
    game.rotate();
    director().popScene();
    game.step(3);
    // The window turned while another scene was on top. The screen catches up without an
    // animation, and its portrait layout is set twice, so setPortraitLayout must bear being
    // repeated.
    EXPECT_EQ(screen->happened(), "portrait portrait ");
    EXPECT_EQ(pinned->getPosition(), Point(320, 578));
}

TEST_F(Screen, ShowsOneDialogForANewDayHoweverManyScreensLive) {
    changeDayUnder(make<CCAndroidLayer>());
    // A second live screen besides the one in the running scene; both could react to the
    // notification, yet one dialog is expected.
    show(make<CCAndroidLayer>());
    becomeActive();
    game.wait(1);
    EXPECT_EQ(game.count("MESSAGE_OVERDATE"), 1);
}

TEST_F(Screen, ChecksNothingOnTheTitleOrWhileTheStopFlagIsUp) {
    changeDayUnder(make<SomeTitleScene>());
    becomeActive();
    EXPECT_EQ(user.getDialogStackCount(), 0);

    show(make<SomeMapScene>());
    CCAndroidLayer::setStopChocoFlag(true);
    becomeActive();
    EXPECT_EQ(user.getDialogStackCount(), 0);
    EXPECT_TRUE(server().requests("user/choco/").empty());

    make<CCAndroidLayer>();  // lowers the flag
    becomeActive();
    // The new day was still waiting to be noticed, so the zeros above are due to the title scene
    // and the flag and not to a date already dealt with.
    EXPECT_EQ(user.getDialogStackCount(), 1);
}

TEST_F(Screen, AMapTakesItsCrystalBalanceOnlyFromAGoodReply) {
    using server::Json;
    // Builds the accepted shape, a list whose first object holds the balance, such as [{"choco":
    // 42}].
    const auto balance = [](Json value) { return Json::array({Json::object({{"choco", std::move(value)}})}); };
    const struct {
        int code;
        Json detail;
        int crystals;
    } cases[] = {{0, balance("42"), 42},
                 {0, balance(7), 7},
                 {0, Json::array(), 5},
                 {0, balance("lots"), 5},
                 {0, Json::object({{"choco", 9}}), 5},
                 {4901, balance(9), 5}};

    show(make<SomeMapScene>());
    for (const auto& [code, detail, crystals] : cases) {
        user.setChoco(5);
        server().inject("user/choco/", server::Fault::reply(code, detail), 1);
        becomeActive();
        EXPECT_EQ(user.getChoco(), crystals) << detail.print();
    }
    // One request for each case, which shows that the unchanged balances come from refused replies
    // and not from requests that were never sent.
    EXPECT_EQ(server().requests("user/choco/").size(), std::size(cases));
}

TEST_F(Screen, TimesOutOnlyAfterAFullMinute) {
    auto* screen = show(make<CCAndroidLayer>());
    // Exactly 60 is still in time. The call that answers true also brings up the message, so it is
    // more than a query.
    EXPECT_FALSE(screen->isTimeOut(60));
    EXPECT_TRUE(screen->isTimeOut(60.5));
    game.waitFor("MESSAGE_TIMEOUT");
}

TEST_F(Screen, ColoursTheCountByItsLimit) {
    auto* screen = show(make<ListScreen>());
    const struct {
        int current, limit;
        Color3 color;
        float scale;
    } cases[] = {{99, 100, color::White, 0.6f}, {51, 50, color::Red, 0.6f}, {100, 100, color::Yellow, 0.54f}};
    for (const auto& [current, limit, color, scale] : cases) {
        screen->setCount(current, limit);
        EXPECT_TRUE(game.shows(text(format("%d/%d", current, limit))));
        EXPECT_EQ(screen->countNumberLabel->getColor(), color);
        EXPECT_EQ(screen->countNumberLabel->getScale(), scale);
    }
}

TEST_F(Screen, EachBackButtonUncoversOneScreen) {
    // The Refs keep the screens alive for the checks made after they have been closed.
    const Ref<ListScreen> first = show(make<ListScreen>()), second = make<ListScreen>(), third = make<ListScreen>();
    first->openOver(second, 1);
    second->openOver(third, 2);
    // Three screens carry the same headline, but the covered ones must not show theirs.
    EXPECT_EQ(game.count("HlGrimoireList.png"), 1);

    game.tap("Back.png");
    EXPECT_FALSE(third->getParent());
    EXPECT_TRUE(user.backKeyTaken);
    EXPECT_EQ(second->activations, 1);
    EXPECT_TRUE(first->isCovered());

    game.tap("Back.png");
    // Asks the closed screen once more to put back the one it replaced; the position and the
    // single activation show that the repetition changes nothing.
    second->repositReplacedLayer();
    EXPECT_EQ(first->getPosition(), Point(0, 0));
    EXPECT_EQ(first->activations, 1);
    EXPECT_TRUE(game.shows("HlGrimoireList.png"));
}

TEST_F(Screen, SwitchesMenusAndThumbnailsAtAnyDepth) {
    Node* root = Node::create();
    Node* group = root->add(Node::create(), {});
    Menu* menu = group->add(CCMenuEx::create(), {});
    Layer* thumb = group->add(make<SomeThumbImageLayer>(), {});
    Layer* other = group->add(Layer::create(), {});
    Sprite* sprite = group->add(Sprite::create(), {});
    thumb->setTouchEnabled(true);
    other->setTouchEnabled(true);

    LayerUtill::setEnableChildLayers(root, false);
    EXPECT_FALSE(menu->isEnabled() || thumb->isTouchEnabled());
    EXPECT_TRUE(other->isTouchEnabled() && sprite->isVisible());

    // Unlike the call before it, setModal also hides sprites. Passing true later switches the menu
    // and thumbnail on again as well, although it was not setModal that first disabled them.
    LayerUtill::setModal(root, false);
    EXPECT_FALSE(sprite->isVisible());
    LayerUtill::setModal(root, true);
    EXPECT_TRUE(menu->isEnabled() && thumb->isTouchEnabled() && sprite->isVisible());
}

// The game's menus, toggles and pictures whose class names lack the engine's are passed by, and the items in such a
// menu are switched one by one.
TEST_F(Screen, SwitchesOnlyWhatBearsTheEngineName) {
    Node* root = Node::create();
    const auto button = [] {
        return CCMenuItemSpriteWithTapSE::create(Sprite::create("OK.png"), nullptr, MenuCallback());
    };
    MenuItem* inCancelable = button();
    MenuItem* inScrolling = button();
    Menu* cancelable = root->add(CCCancelableMenu::create(inCancelable), {});
    Menu* scrolling = root->add(OVScrollMenu::create(inScrolling), {});
    MenuItem* toggle = root->add(SelectToggle::createWithTarget({}, {MenuItem::create()}), {});
    // A button outside a menu is found too, here one level below a plain node.
    MenuItem* loose = root->add(Node::create(), {})->add(button(), {});
    const std::vector<Node*> kept{CCFlashSprite::create("OK.png"), BadgeSprite::create("OK.png"),
                                  CCAsyncSprite::create("OK.png"), LabelTTF::create("a", "", 20)};
    for (Node* node : kept) root->addChild(node);
    // This label is hidden by setModal, whereas the LabelTTF in the list above stays visible.
    LabelFactory* label = root->add(LabelFactory::create("a", 20), {});

    LayerUtill::setEnableChildLayers(root, false);
    // The two menus stay enabled while their items are disabled, so asking the menu alone would
    // not tell that its buttons are dead.
    EXPECT_TRUE(cancelable->isEnabled() && scrolling->isEnabled());
    EXPECT_FALSE(inCancelable->isEnabled() || inScrolling->isEnabled());
    EXPECT_TRUE(toggle->isEnabled());
    EXPECT_FALSE(loose->isEnabled());

    LayerUtill::setModal(root, false);
    for (Node* node : kept) EXPECT_TRUE(node->isVisible()) << className(node);
    EXPECT_FALSE(label->isVisible());
    LayerUtill::setModal(root, true);
    EXPECT_TRUE(loose->isEnabled() && label->isVisible());
}

TEST_F(Screen, UndoesOnlyWhatItDisabledAndOnlyOnce) {
    Node* root = Node::create();
    Menu* active = root->add(Menu::create(), {});
    Menu* inactive = root->add(Menu::create(), {});
    inactive->setTouchEnabled(false);
    ChildrenEnabledController controller;
    // Undoing with nothing recorded must be harmless.
    controller.undoAndRecordToNodeEnable();

    controller.setAndRecordToNodeEnable(root, false);
    EXPECT_FALSE(active->isTouchEnabled());
    active->setTouchEnabled(true);
    controller.undoAndRecordToNodeEnable();
    EXPECT_TRUE(active->isTouchEnabled());
    // This menu was already off when the controller ran, so it was not recorded and the undo must
    // not wake it.
    EXPECT_FALSE(inactive->isTouchEnabled());

    // The first undo used up the record. Were it kept, the second undo would enable this menu
    // again.
    active->setTouchEnabled(false);
    controller.undoAndRecordToNodeEnable();
    EXPECT_FALSE(active->isTouchEnabled());
}

}  // namespace
