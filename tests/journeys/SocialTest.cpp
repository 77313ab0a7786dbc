#include <gmock/gmock.h>

#include "game/battle/flow/BattleManager.h"
#include "game/battle/flow/BattleScene.h"
#include "game/battle/flow/model/BattleHelperModel.h"
#include "game/battle/flow/model/BattleModel.h"
#include "game/data/database/DaoParties.h"
#include "game/data/network/LoadingLayer.h"
#include "game/data/network/ResultCode.h"
#include "game/data/player/UserModel.h"
#include "game/shop/spending/StaminaRecoveryDialogLayer.h"
#include "game/social/cells/FriendSNSCellLayer.h"
#include "game/social/friends/FriendListLayer.h"
#include "game/social/friends/FriendModel.h"
#include "game/social/friends/FriendRequestListLayer.h"
#include "game/social/friends/FriendSearchLayers.h"
#include "game/social/helpers/HelperContentsLayer.h"
#include "game/social/helpers/SelectHelperLayer.h"
#include "server/player/Accounts.h"
#include "tests/support/home/Home.h"
#include "tests/support/home/Startup.h"

using namespace support;
using server::Fault;

namespace {

const Query noHelperRow = picture("Map/UnselectLabel.png");
const Query reviewStartButton = picture("Button_StartDungeon.png");

class Social : public PlayerTest {
protected:
    SelectHelperLayer* openHelpers(Game& game) {
        tapFloor(game, 1, 1);
        return game.waitFor<SelectHelperLayer>();
    }

    static std::string firstHelperName(const SelectHelperLayer& screen) {
        return screen.getFriendContents()->getFriendList().front()->getUserName();
    }

    /// Chooses a row and sets out with the current party from the review that follows.
    static void setOut(Game& game, const Query& row) {
        game.tap(row);
        game.tap(reviewStartButton);
    }

    server::Json lastSortie() { return server().requests("battle/outbreak").back().parameters; }

    /// A second account on the same server, with the starter set.
    int addPlayer(const std::string& name) {
        int id = 0;
        server().edit([&](server::World& world) {
            server::Player& other = server::createAccount(world, "another-device");
            other.name = name;
            server::giveStarterSet(world, other);
            id = other.id;
        });
        return id;
    }

    static void search(Game& game, const std::string& name) {
        openTab(game, Tab::Friend);
        openSheetItem(game, Tab::Friend, "MenuFriendSearch.png");
        game.type(ofType<engine::EditBox>(), name);
        game.tap(picture("Button/OK.png"));
    }

    /// The button of a player's row.
    static Query rowButton(const std::string& picture, const std::string& name) {
        return support::picture(picture).in(ofType<FriendCellLayer>().containing(text(name)));
    }
};

TEST_F(Social, FriendsAreFoundAskedAcceptedLentAndRemoved) {
    const int wrenId = addPlayer("Wren");
    Game& game = launchToMap();

    search(game, "Wren");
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
    ASSERT_EQ(code, 0);

    openTab(game, Tab::Friend);
    openSheetItem(game, Tab::Friend, "MenuFriendList.png");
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
    EXPECT_TRUE(std::ranges::any_of(offered, [&](auto& person) { return person->getUserName() == "Wren"; }));
    setOut(game, text("Wren"));
    game.waitFor<BattleScene>(60);
    EXPECT_EQ(lastSortie()["helper_id"].text(), std::to_string(wrenId));
}

TEST_F(Social, AFriendIsRemovedAndRequestsAreRefusedOrTakenBack) {
    Game& game = launchToMap();
    openTab(game, Tab::Friend);
    openSheetItem(game, Tab::Friend, "MenuFriendList.png");
    FriendListLayer* list = game.waitFor<FriendListLayer>();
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
    ASSERT_EQ(received->getContents()->getFriendList().size(), 1u);
    EXPECT_EQ(UserModel::getInstance()->getAcc_unread(), 1);
    const std::string asker = received->getContents()->getFriendList().front()->getUserName();
    game.tap(rowButton("Button/Delete.png", asker));
    game.tap(dialogYes);
    game.waitFor(localized("MESSAGE_END_DENY_FRIEND"));
    game.tap(dialogOk);
    game.waitFor(localized("MESSAGE_INFO_NO_ACC"));
    game.tap(dialogOk);
    game.waitUntilGone(ofType<FriendApprovalLayer>());
    EXPECT_EQ(UserModel::getInstance()->getAcc_unread(), 0);

    search(game, "Hollis");
    game.tap(rowButton("Button/Apply.png", "Hollis"));
    game.tap(dialogOk);
    game.tap(dialogOk);
    game.waitUntilGone(ofType<FriendSearchEnterLayer>());
    openTab(game, Tab::Friend);
    openSheetItem(game, Tab::Friend, "MenuFriendApplying.png");
    game.tap(rowButton("Button/Delete.png", "Hollis"));
    game.tap(dialogYes);
    game.waitFor(localized("MESSAGE_END_APP_CANCEL_FRIEND"));
    game.tap(dialogOk);
    game.waitFor(localized("MESSAGE_INFO_NO_APP"));
    game.tap(dialogOk);
    game.waitUntilGone(ofType<FriendDemandListLayer>());

    const auto lists = [&](const char* path) {
        return server().call(path, server::Json::object({{"user_id", std::to_string(account.userId)}})).first;
    };
    EXPECT_EQ(lists("friend/get_accept_list/"), ResultCode::NothingFound);
    EXPECT_EQ(lists("friend/get_app_list/"), ResultCode::NothingFound);
}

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
    ASSERT_GE(helpers.size(), 3u);
    EXPECT_TRUE(game.shows(localized("WORD_FRIEND")));
    EXPECT_TRUE(game.shows(noHelperRow));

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
    EXPECT_TRUE(model->getGrimoireList().back()->isHelper);
}

TEST_F(Social, TooLittleStaminaIsRefilledAndTheSortieSentAgain) {
    editPlayer([](server::World& world, server::Player& player) {
        player.crystals = 12;
        player.stamina = 0;
        player.staminaTime = world.now;
    });
    Game& game = launchToMap();
    openHelpers(game);
    setOut(game, noHelperRow);
    game.waitFor(ofType<StaminaRecoveryDialogLayer>());
    EXPECT_EQ(lastSortie()["current_stamina"].text(), "0");
    game.tap(picture("Button/Yes.png").in(ofType<StaminaRecoveryDialogLayer>()));
    game.waitFor(localized("MESSAGE_END_RECOVERY_STAMINA"));
    game.tap(dialogOk);
    game.waitFor<BattleScene>(60);

    const auto sorties = server().requests("battle/outbreak");
    ASSERT_EQ(sorties.size(), 2u);
    EXPECT_EQ(sorties[1].parameters["current_stamina"].text(),
              std::to_string(UserModel::getInstance()->getMax_stamina()));
    for (const char* key : {"dungeon_id", "dungeon_layer_id", "helper_id", "helper_seq", "SEQ"}) {
        EXPECT_EQ(sorties[1].parameters[key], sorties[0].parameters[key]) << key;
    }
}

TEST_F(Social, SettingOutAloneSendsNoHelper) {
    Game& game = launchToMap();
    openHelpers(game);
    setOut(game, noHelperRow);
    game.waitFor<BattleScene>(60);
    EXPECT_EQ(lastSortie()["helper_id"].text(), "-1");
    EXPECT_EQ(lastSortie()["helper_seq"].text(), "-1");
    EXPECT_EQ(BattleManager::GetInstance()->GetBattleModelPtr()->getHelperModel(), nullptr);
}

TEST_F(Social, ARefusedSortieLeavesTheChoiceOpen) {
    Game& game = launchToMap();
    SelectHelperLayer* screen = openHelpers(game);
    // Without an answer the sortie may be sent again as it was; a refusal forgets it.
    const std::tuple<Fault, Query, bool> refusals[] = {
        {Fault::drop(), localized("MESSAGE_NET_DISCONNECT"), true},
        {Fault::reply(8903), localized("MESSAGE_DROP_OVERLIMIT"), false},
        {Fault::reply(ResultCode::BookshelfFull), picture("Button/Reduce.png"), false},
    };
    for (const auto& [fault, dialog, kept] : refusals) {
        server().inject("battle/outbreak", fault, 1);
        setOut(game, noHelperRow);
        game.waitFor(dialog);
        EXPECT_FALSE(LoadingLayer::isShowing());
        game.back();
        game.waitUntilGone(dialog);
        EXPECT_EQ(screen->getOutbreakParameters().empty(), !kept);
    }

    // Without a party on the device the review has no page, and its start button sends nothing.
    ASSERT_TRUE(DaoParties::create()->deleteParties());
    game.expectErrorReport("Party Count is Zero!");
    const std::size_t sorties = server().requests("battle/outbreak").size();
    setOut(game, noHelperRow);
    game.wait(1);
    EXPECT_EQ(server().requests("battle/outbreak").size(), sorties);
    EXPECT_FALSE(game.find<BattleScene>());
    game.back();
    EXPECT_TRUE(screen->isVisible());
}

}  // namespace
