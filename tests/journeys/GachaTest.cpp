#include <gmock/gmock.h>

#include "game/collection/detail/MonsterDetailLayer.h"
#include "game/data/database/DaoHolderGrimoires.h"
#include "game/data/player/UserModel.h"
#include "game/shop/gacha/BaseGachaLayer.h"
#include "game/shop/gacha/GachaCells.h"
#include "game/shop/gacha/GachaSelectLayer.h"
#include "game/shop/gacha/PremiumGachaLayer.h"
#include "tests/support/home/Home.h"
#include "tests/support/home/Startup.h"

using namespace support;

namespace {

using Gacha = PlayerTest;

constexpr char kDraw[] = "gacha/draw_gacha/";
const Query summonOnce = picture("ButtonOnce_en.png"), summonEleven = picture("ButtonEleven_en.png");

int ownedGrimoires() {
    return static_cast<int>(DaoHolderGrimoires::create()->getHolderGrimoires().size());
}

void shootBothWays(Game& game, const std::string& name) {
    for (const char* orientation : {"_portrait", "_landscape"}) {
        game.screenshot(name + orientation);
        game.rotate();
        game.step(2);
    }
}

/// Touches the reveal once each grimoire has shown, until the detail screen has opened.
void watchReveal(Game& game) {
    while (auto* reveal = game.find<BaseGachaLayer>()) {
        game.waitUntil("the grimoire has shown", [&] { return !game.find<BaseGachaLayer>() || reveal->isReady(); });
        if (game.find<BaseGachaLayer>()) game.touch(engine::winCenter());
        game.step();
    }
    game.waitFor<MonsterDetailLayer>();
}

TEST_F(Gacha, APremiumDrawIsRevealedStoredAndPaid) {
    editPlayer([](server::World&, server::Player& player) { player.crystals = 20; });
    Game& game = launchToMap();
    const int before = ownedGrimoires();
    openTab(game, Tab::Gacha);
    game.waitFor(summonOnce);
    shootBothWays(game, "gacha_tab");

    game.tap(summonOnce);
    game.waitFor(localized("MESSAGE_GACHA_PREMIUM_CRYSTAL_CONFIRMATION"));
    game.tap(dialogYes);
    auto* reveal = game.waitFor<PremiumGachaLayer>();
    game.wait(0.3);
    game.touch(engine::winCenter());
    EXPECT_FALSE(reveal->isReady()) << "a touch before the grimoire has shown is ignored";
    EXPECT_TRUE(game.shows(ofType<PremiumGachaLayer>()));
    game.wait(1);
    shootBothWays(game, "gacha_reveal");
    watchReveal(game);
    game.screenshot("gacha_detail");

    EXPECT_EQ(server().requests(kDraw).size(), 1u);
    EXPECT_EQ(UserModel::getInstance()->getChoco(), 15);
    EXPECT_EQ(player().crystals, 15);
    EXPECT_EQ(ownedGrimoires(), before + 1);
    EXPECT_EQ(static_cast<int>(player().grimoires.size()), before + 1);

    game.back();
    game.waitUntilGone(ofType<MonsterDetailLayer>());
    game.waitFor(summonOnce);
    game.back();
    waitForMap(game);
    EXPECT_FALSE(game.shows(ofType<GachaSelectLayer>()));
}

}  // namespace
