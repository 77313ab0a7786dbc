#include <gmock/gmock.h>

#include "game/battle/flow/BattleManager.h"
#include "game/battle/flow/BattleScene.h"
#include "game/battle/flow/model/BattleHelperModel.h"
#include "game/battle/flow/model/BattleModel.h"
#include "game/data/network/ErrorDialogLayer.h"
#include "game/data/network/LoadingLayer.h"
#include "game/data/network/ResultCode.h"
#include "game/data/player/UserModel.h"
#include "game/shop/spending/StaminaRecoveryDialogLayer.h"
#include "game/social/cells/FriendSNSCellLayer.h"
#include "game/social/friends/FriendModel.h"
#include "game/social/helpers/HelperContentsLayer.h"
#include "game/social/helpers/SelectHelperLayer.h"
#include "tests/support/home/Home.h"
#include "tests/support/home/Startup.h"

using namespace support;
using server::Fault;

namespace {

const Query noHelperRow = picture("Map/UnselectLabel.png");

class Social : public PlayerTest {
protected:
    SelectHelperLayer* openHelpers(Game& game) {
        tapFloor(game, 1, 1);
        return game.waitFor<SelectHelperLayer>();
    }

    static std::string firstHelperName(const SelectHelperLayer& screen) {
        return screen.getFriendContents()->getFriendList().front()->getUserName();
    }

    server::Json lastSortie() { return server().requests("battle/outbreak").back().parameters; }
};

TEST_F(Social, AFriendLendsTheLeaderForTheBattleOfAFloor) {
    Game& game = launchToMap();
    SelectHelperLayer* screen = openHelpers(game);
    game.waitUntil("the story check", [] { return !LoadingLayer::isShowing(); });
    game.screenshot("social-helpers_portrait");

    // Someone who plays alone finds two friends first, then strangers, and the row without a helper at the foot.
    const auto& helpers = screen->getFriendContents()->getFriendList();
    ASSERT_GE(helpers.size(), 3u);
    EXPECT_TRUE(game.shows(localized("WORD_FRIEND")));
    EXPECT_TRUE(game.shows(noHelperRow));

    const std::string name = firstHelperName(*screen);
    const int helperId = static_cast<int>(helpers.front()->getUserId());
    game.tap(text(name));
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
    game.tap(noHelperRow);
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
    game.tap(noHelperRow);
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
        game.tap(noHelperRow);
        game.waitFor(dialog);
        EXPECT_FALSE(LoadingLayer::isShowing());
        game.back();
        game.waitUntilGone(dialog);
        EXPECT_EQ(screen->getOutbreakParameters().empty(), !kept);
    }

    // A party that the device does not have starts nothing.
    UserModel::getInstance()->setSelectedParty(9);
    server().inject("battle/outbreak", Fault::reply(ResultCode::Success, server::Json::object()), 1);
    game.tap(noHelperRow);
    game.waitFor(ofType<ErrorDialogLayer>());
    game.wait(1);
    EXPECT_FALSE(game.find<BattleScene>());
    EXPECT_TRUE(screen->isVisible());
}

}  // namespace
