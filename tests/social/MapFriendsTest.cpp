/*
 * Tests the board of friends standing on a dungeon floor: how their menus are laid out and tinted,
 * how the row scrolls, and when a tap sends a greeting. A floor model supplies the friends and the
 * board makes one menu for each. Greetings leave through Java calls that the tests count and read,
 * with the network's answer chosen beforehand. The linked network in the user model decides which
 * call is made, or that none is.
 */
#include "game/app/Settings.h"
#include "game/data/network/LoadingLayer.h"
#include "game/data/player/UserModel.h"
#include "game/home/map/DungeonFloorModel.h"
#include "game/social/map/MapFriendDialog.h"
#include "game/ui/photos/CCAsyncSprite.h"
#include "game/ui/text/LocalizedString.h"
#include "tests/support/GameTest.h"

using namespace engine;
using namespace support;

namespace {

class MapFriends : public StageTest {
protected:
    /// A floor where friends of the network stand; the second has been greeted.
    static DungeonFloorModel* floorWithFriends(int count = 3) {
        // Friend i gets the network id "90" followed by i and the user id 10 + i, so three friends
        // are 900, 901 and 902, with 901 the greeted one.
        auto* floor = make<DungeonFloorModel>();
        for (int i = 0; i < count; ++i) {
            floor->setExpansion({{"sns_id", format("90%d", i)}, {"user_id", 10 + i}, {"aisatsu_flg", i == 1 ? 1 : 0}});
        }
        return floor;
    }

    /// The picture of the friend's frame, its greet button or its separator, by their order in the menu.
    static Sprite* image(const Menu* menu, size_t item) {
        // Null for an item that is no sprite button or has no sprite as its picture; an index past
        // the menu's end throws instead.
        const auto* button = dynamic_cast<const MenuItemSprite*>(menu->getChildren().at(item).get());
        return button ? dynamic_cast<Sprite*>(button->getNormalImage()) : nullptr;
    }
    // The values are the places of the items among a menu's children, so they must follow the
    // order in which the menu is filled.
    enum Item : size_t { Frame, Greet, Separator };

    // Counts the calls of both networks, so a greeting sent through the wrong one is noticed as
    // well.
    size_t greetingsAsked() {
        return game.javaCalls("sendFbRequest").size() + game.javaCalls("interactivePost").size();
    }

    const Query greetButton = picture("aisatu01.png").in(ofType<MapFriendDialog>());
};

TEST_F(MapFriends, EachFriendButTheLastHasASeparatorAndTheGreetedOneIsGrey) {
    MapFriendDialog* board = show(MapFriendDialog::create(floorWithFriends()));
    EXPECT_EQ(game.count(picture("FriendSeparator.png")), 2);
    const auto& menus = board->getFriendLayer()->getFriendMenus();
    ASSERT_EQ(menus.size(), 3u);
    // With two or more friends every step, the last one's too, holds a separator's width.
    const auto width = [](const char* path) { return Sprite::create(path)->getContentSize().width; };
    // One step is the widths of frame, button and separator plus 40 points of gaps.
    const float step = width("stateless/Map/mif02.png") + width("stateless/Map/aisatu01.png") +
                       width("stateless/Map/FriendSeparator.png") + 40;
    for (int index = 0; index < 3; ++index) EXPECT_FLOAT_EQ(menus[index]->getPositionX(), index * step) << index;
    // The layer is three full steps wide, although the last friend shows no separator.
    EXPECT_FLOAT_EQ(board->getFriendLayer()->getContentSize().width, 3 * step);
    // The greeted friend's frame and button are grey; the photo in the frame and the separator keep their colours.
    constexpr Color3 kUntinted{255, 255, 255};
    for (const size_t item : {Frame, Greet, Separator}) {
        EXPECT_EQ(image(menus[0], item)->getColor(), kUntinted) << item;
        EXPECT_EQ(image(menus[1], item)->getColor(), item == Separator ? kUntinted : FriendLayer::kGreetedTint) << item;
    }
    for (const Menu* menu : menus) {
        // The photo is looked up inside the frame's own picture, so the grey of a greeted frame
        // could reach it if colours were passed down.
        auto* photo = dynamic_cast<Sprite*>(game.find(ofType<CCAsyncSprite>().in(image(menu, Frame))));
        ASSERT_NE(photo, nullptr);
        EXPECT_EQ(photo->getColor(), kUntinted);
        // Each direction of the photo fits the frame's window of 43 points.
        const Rect box = photo->getWorldBoundingBox();
        EXPECT_NEAR(box.size.width, 43, 0.01);
        EXPECT_NEAR(box.size.height, 43, 0.01);
    }
    board->removeFromParent();

    // A single friend is the first and the last at once and gets no separator.
    auto* alone = make<DungeonFloorModel>();
    alone->setExpansion({{"sns_id", "900"}, {"user_id", 10}});
    show(MapFriendDialog::create(alone));
    EXPECT_EQ(game.count(picture("FriendSeparator.png")), 0);
}

TEST_F(MapFriends, ADragThatStartsOnAFriendMovesTheRowAndGreetsNobody) {
    UserModel::getInstance()->setSns(Sns::Facebook);
    // Five friends make the row long enough to scroll.
    MapFriendDialog* board = show(MapFriendDialog::create(floorWithFriends(5)));
    game.settle();
    auto* view = board->getFriendLayer()->findAncestor<OVScrollView>();
    ASSERT_NE(view, nullptr);
    const float before = view->getContentOffset().x;
    // The drag starts once on the second friend's frame and once on the third friend's greet
    // button, both of which would otherwise take the touch.
    for (const Query& start : {picture("mif02.png").in(ofType<MapFriendDialog>()).nth(1), greetButton.nth(2)}) {
        const Point from = game.find(start)->getWorldBoundingBox().center();
        game.drag(from, from - Point(120, 0));
        game.settle();
        // The finger moves 120 points left, and the row has to end up more than 60 points further
        // left.
        EXPECT_LT(view->getContentOffset().x, before - 60) << start.description();
        EXPECT_EQ(greetingsAsked(), 0u) << start.description();
        // Back to the starting offset, so that the second drag is measured from the same place.
        view->setContentOffset({before, 0});
        game.settle();
    }
    // A tap on the same friend still greets.
    game.choose(Service::SocialPost, Outcome::Cancel);
    // The third friend is used because the second has been greeted and would not answer.
    game.tap(greetButton.nth(2));
    game.wait(0.5);
    EXPECT_EQ(greetingsAsked(), 1u);
}

TEST_F(MapFriends, AGreetingNamesTheFriendOnEitherNetworkAndOnGooglePlusLinksTheGreetingPage) {
    show(MapFriendDialog::create(floorWithFriends()));
    game.choose(Service::SocialPost, Outcome::Cancel);
    const std::string text = CCLocalizedString("MESSAGE_GREET_FRIEND");
    UserModel::getInstance()->setSns(Sns::Facebook);
    game.tap(greetButton.nth(0));
    game.wait(0.5);
    const auto facebook = game.javaCalls("sendFbRequest");
    ASSERT_EQ(facebook.size(), 1u);
    // The Facebook call takes the friend's network id first and the text third.
    EXPECT_EQ(facebook[0].text(0), "900");
    EXPECT_EQ(facebook[0].text(2), text);

    UserModel::getInstance()->setSns(Sns::GooglePlus);
    game.tap(greetButton.nth(2));
    game.wait(0.5);
    const auto google = game.javaCalls("interactivePost");
    ASSERT_EQ(google.size(), 1u);
    // The Google+ call has another order: text, page, then the friend, here 902 for the third one.
    EXPECT_EQ(google[0].text(0), text);
    EXPECT_EQ(google[0].text(1), settings::staticFileHost() + "googleplus/greeting_en.html");
    EXPECT_EQ(google[0].text(2), "902");
}

TEST_F(MapFriends, AGreetingNeedsALinkedNetworkAndAFriendNotGreetedYet) {
    UserModel::getInstance()->setSns(Sns::Guest);
    MapFriendDialog* board = show(MapFriendDialog::create(floorWithFriends()));
    game.tap(greetButton.nth(0));
    game.wait(0.5);
    EXPECT_EQ(greetingsAsked(), 0u);
    EXPECT_FALSE(LoadingLayer::isShowing()) << "nothing waits for an answer that will not come";

    UserModel::getInstance()->setSns(Sns::Facebook);
    game.touch(greetButton.nth(1));
    game.wait(0.5);
    EXPECT_EQ(greetingsAsked(), 0u) << "a friend greeted already";

    // The network's refusal stands on the board, which takes it along when it closes.
    game.choose(Service::SocialPost, Outcome::Failure);
    game.tap(greetButton.nth(0));
    game.waitFor(ofClass("DialogLayer").in(ofType<MapFriendDialog>()));
    // The friend's menu stays disabled while the refusal is on show, and OK enables it again for
    // another try.
    EXPECT_FALSE(board->getFriendLayer()->getFriendMenus()[0]->isEnabled());
    game.tap(dialogOk);
    EXPECT_TRUE(board->getFriendLayer()->getFriendMenus()[0]->isEnabled());

    game.choose(Service::SocialPost, Outcome::Cancel);
    game.tap(greetButton.nth(0));
    game.wait(0.5);
    // One call from the refused greeting and one from this cancelled one; the guest's tap and the
    // touch on the greeted friend added none.
    EXPECT_EQ(greetingsAsked(), 2u);
    EXPECT_FALSE(LoadingLayer::isShowing());
    EXPECT_TRUE(board->getFriendLayer()->getFriendMenus()[0]->isEnabled()) << "a cancelled greeting may be sent later";
}

}  // namespace
