#include "game/data/network/LoadingLayer.h"
#include "game/data/player/UserModel.h"
#include "game/home/map/DungeonFloorModel.h"
#include "game/social/map/MapFriendDialog.h"
#include "tests/support/GameTest.h"

using namespace engine;
using namespace support;

namespace {

class MapFriends : public StageTest {
protected:
    /// A floor where three friends of the network stand; the second has been greeted.
    static DungeonFloorModel* floorWithFriends() {
        auto* floor = make<DungeonFloorModel>();
        for (int i = 0; i < 3; ++i) {
            floor->setExpansion({{"sns_id", format("90%d", i)}, {"user_id", 10 + i}, {"aisatsu_flg", i == 1 ? 1 : 0}});
        }
        return floor;
    }

    static const Sprite* firstSprite(const Node* node) {
        if (const auto* sprite = dynamic_cast<const Sprite*>(node)) return sprite;
        for (const Node* child : node->getChildren()) {
            if (const Sprite* found = firstSprite(child)) return found;
        }
        return nullptr;
    }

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
    const float step = width("stateless/Map/mif02.png") + width("stateless/Map/aisatu01.png") +
                       width("stateless/Map/FriendSeparator.png") + 40;
    for (int index = 0; index < 3; ++index) EXPECT_FLOAT_EQ(menus[index]->getPositionX(), index * step) << index;
    EXPECT_FLOAT_EQ(board->getFriendLayer()->getContentSize().width, 3 * step);
    EXPECT_EQ(firstSprite(menus[0])->getColor(), (Color3{255, 255, 255}));
    EXPECT_EQ(firstSprite(menus[1])->getColor(), FriendLayer::kGreetedTint);
    board->removeFromParent();

    auto* alone = make<DungeonFloorModel>();
    alone->setExpansion({{"sns_id", "900"}, {"user_id", 10}});
    show(MapFriendDialog::create(alone));
    EXPECT_EQ(game.count(picture("FriendSeparator.png")), 0);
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
    EXPECT_FALSE(board->getFriendLayer()->getFriendMenus()[0]->isEnabled());
    game.tap(dialogOk);
    EXPECT_TRUE(board->getFriendLayer()->getFriendMenus()[0]->isEnabled());

    game.choose(Service::SocialPost, Outcome::Cancel);
    game.tap(greetButton.nth(0));
    game.wait(0.5);
    EXPECT_EQ(greetingsAsked(), 2u);
    EXPECT_FALSE(LoadingLayer::isShowing());
    EXPECT_TRUE(board->getFriendLayer()->getFriendMenus()[0]->isEnabled()) << "a cancelled greeting may be sent later";
}

}  // namespace
