/*
 * Works the sword list and the screens it opens, for detail, sale, powerup and limit break, and
 * compares the local tables, the player state and the header with the server after the changes.
 * Tests seed the player through editPlayer before the launch, so that the start-up brings those
 * swords into the local tables. act opens a row's detail and taps a button, and expectInStep lets
 * the game settle before it compares. Failing answers are injected before the tap that asks for
 * them, and request counts show which refusals the game makes by itself.
 */
#include <gmock/gmock.h>

#include <tuple>

#include "engine/widgets/ScrollView.h"
#include "game/collection/grids/ThumbImageLayer.h"
#include "game/collection/swords/OverTheLimitLayer.h"
#include "game/collection/swords/PowerupSwordLayer.h"
#include "game/collection/swords/SwordCellLayer.h"
#include "game/collection/swords/SwordInformationDialog.h"
#include "game/collection/swords/SwordListLayer.h"
#include "game/collection/swords/SwordSellDialog.h"
#include "game/data/database/DaoHolderArms.h"
#include "game/data/database/DaoHolderMaterials.h"
#include "game/data/network/ResultCode.h"
#include "game/data/player/UserModel.h"
#include "game/home/shell/HeaderLayer.h"
#include "tests/support/home/Home.h"
#include "tests/support/home/Startup.h"
#include "tests/support/tutorial/Lessons.h"

using namespace support;
using server::Fault;

namespace {

constexpr char kFavorite[] = "arm/set_favorite/", kSale[] = "arm/reduction/", kPowerup[] = "arm/powerup_execute/",
               kLimitBreak[] = "arm/overlimit_execute/";
const Query unlocked = picture("stateless/Grimoire/IconUnlocked.png"),
            locked = picture("stateless/Grimoire/IconLocked.png");

/// SEQ, arm id, level, limit level and lock of an owned sword.
using Owned = std::tuple<int, int, int, int, bool>;

/// Opens a kiln, which unlocks the sword list, and gives the player these swords after the starter, in this order.
void giveSwords(server::World& world, server::Player& player, std::vector<server::OwnedSword> swords) {
    player.spotsEmptyAt = {{1, world.now}};
    for (server::OwnedSword& sword : swords) {
        // SEQ goes on from the player's last one, so it stays unique. The vector is a copy: the
        // caller's swords keep their old seq.
        sword.seq = ++player.lastSeq;
        player.swords.push_back(sword);
    }
}

// Rows come in the order the table gives them. The comparison with serverSwords, which sorts by
// SEQ, holds only while that is the table's order too.
std::vector<Owned> localSwords() {
    std::vector<Owned> swords;
    for (const DtoHolderArms* row : DaoHolderArms::create()->getHolderArms()) {
        swords.emplace_back(row->SEQ, row->arm_id, row->level, row->limit_level, row->favorite != 0);
    }
    return swords;
}

std::map<int, int> localMaterials() {
    std::map<int, int> materials;
    for (const DtoHolderMaterials* row : DaoHolderMaterials::create()->getHolderMaterials()) {
        materials[row->material_id] = row->count;
    }
    return materials;
}

class Swords : public PlayerTest {
protected:
    std::vector<Owned> serverSwords() {
        std::vector<Owned> swords;
        for (const server::OwnedSword& sword : player().swords) {
            swords.emplace_back(sword.seq, sword.swordId, sword.level, sword.limitLevel, sword.favorite);
        }
        std::ranges::sort(swords);
        return swords;
    }

    /// The local mirror, the player state and the header against the server.
    void expectInStep(Game& game) {
        // Without this a reply still under way could leave one side ahead of the other.
        game.settle();
        EXPECT_EQ(localSwords(), serverSwords());
        std::map<int, int> materials = player().materials;
        // The local table has no row for a material that is used up, while the server may keep it
        // with a count of 0.
        std::erase_if(materials, [](const auto& material) { return material.second == 0; });
        EXPECT_EQ(localMaterials(), materials);
        EXPECT_EQ(UserModel::getInstance()->getMana(), player().mana);
        EXPECT_EQ(UserModel::getInstance()->getChoco(), player().crystals);
        EXPECT_TRUE(game.shows(text(std::to_string(player().mana)).in(ofType<HeaderLayer>())));
    }

    // The pointer is not owned by the caller: use it while this list is on the screen, and fetch a
    // new one after leaving it.
    SwordListLayer* openSwordList(Game& game) {
        openSheetItem(game, Tab::Grimoire, "MenuSwordList.png");
        return game.waitFor<SwordListLayer>();
    }

    /// The row of the nth sword of that name on the page.
    static Query row(const std::string& name, int nth = 0) {
        return ofType<SwordCellLayer>().containing(text(name)).nth(nth);
    }

    /// Opens a row's detail and taps one of its buttons.
    static void act(Game& game, const Query& sword, const std::string& button) {
        game.tap(sword);
        game.waitFor<SwordInformationDialog>();
        game.tap(button);
        game.settle();
    }

    static bool isEnabled(Game& game, const std::string& button) {
        auto* item = dynamic_cast<engine::MenuItem*>(game.find(ofType<engine::MenuItem>().containing(picture(button))));
        // False as well when the button is not there at all, so a test that expects false should
        // also show that the dialog is open, for example by a button that is enabled.
        return item && item->isEnabled();
    }

    static void shootBothWays(Game& game, const std::string& name) {
        for (const char* orientation : {"_portrait", "_landscape"}) {
            game.screenshot(name + orientation);
            // Two turns bring the game back to the orientation it began in; the steps let the
            // layout follow before the next picture.
            game.rotate();
            game.step(2);
        }
    }
};

TEST_F(Swords, ListPagesSortsAndLocksThroughARestart) {
    editPlayer([](server::World& world, server::Player& player) {
        std::vector<server::OwnedSword> swords;
        // Fifteen swords and the starter make 16: a page holds 15, so the second has a single row.
        // The arm ids run from 102 to 112 and then begin again, and the levels go round from 1 to
        // 5.
        for (int i = 0; i < 15; ++i) swords.push_back({.swordId = 102 + i % 11, .level = 1 + i % 5, .limitLevel = 5});
        giveSwords(world, player, swords);
    });
    liveAndKill([&] {
        Game& game = launchToMap();
        SwordListLayer* list = openSwordList(game);
        EXPECT_TRUE(game.shows(text("  1/  2")));
        EXPECT_EQ(list->getSwords().size(), 16u);
        shootBothWays(game, "swords_list");

        game.tap("ArrowRight.png");
        EXPECT_TRUE(game.shows(text("  2/  2")));
        EXPECT_EQ(game.count(ofType<SwordCellLayer>()), 1);
        EXPECT_FALSE(game.shows("ArrowRight.png"));
        game.tap("ArrowLeft.png");
        EXPECT_TRUE(game.shows(text("  1/  2")));
        EXPECT_FALSE(game.shows("ArrowLeft.png"));
        game.tap("ArrowRight.png");

        // The level order keeps the page, and ties go by arm id and then by SEQ.
        game.tap("Button/REG.png");
        game.tap("Button/Level.png");
        EXPECT_EQ(list->getPage(), 2);
        std::vector<std::tuple<int, int, int>> shown, expected;
        for (const SwordModel* sword : list->getSwords()) {
            // The negated level makes an ascending sort put high levels first. expected holds the
            // same swords sorted, so it equals shown just when the game's order was right already.
            shown.emplace_back(-sword->level, sword->itemId, sword->seq);
        }
        expected = shown;
        std::ranges::sort(expected);
        EXPECT_EQ(shown, expected);
        EXPECT_EQ(engine::userDefaults().getInt("SwordSortOrder"), 7);

        // A lock on the second page stays there, and a refused change puts the switch back.
        const int lockedSeq = list->getSwords().back()->seq;
        game.tap(unlocked.in(ofType<SwordCellLayer>()));
        game.settle();
        EXPECT_EQ(list->getPage(), 2);
        EXPECT_TRUE(game.shows(locked.in(ofType<SwordCellLayer>())));
        EXPECT_TRUE(player().findSword(lockedSeq)->favorite);

        // This refusal and the lost connection after it each meet an attempt to unlock; the icon
        // must show the lock again once OK is tapped.
        server().inject(kFavorite, Fault::reply(6902), 1);
        game.tap(locked.in(ofType<SwordCellLayer>()));
        game.tap(dialogOk);
        EXPECT_TRUE(game.shows(locked.in(ofType<SwordCellLayer>())));
        server().inject(kFavorite, Fault::drop(), 1);
        game.tap(locked.in(ofType<SwordCellLayer>()));
        game.tap(dialogOk);
        EXPECT_TRUE(game.shows(locked.in(ofType<SwordCellLayer>())));
        expectInStep(game);
        EXPECT_THAT(localSwords(),
                    testing::Contains(testing::FieldsAre(lockedSeq, testing::_, testing::_, testing::_, true)));
    });

    Game& game = launchToMap();
    SwordListLayer* list = openSwordList(game);
    EXPECT_TRUE(game.shows("Button/Level.png"));
    // The order comes from the stored setting and the lock from the earlier life, so the locked
    // sword is last again.
    EXPECT_TRUE(list->getSwords().back()->isFavorite);
    expectInStep(game);
}

TEST_F(Swords, ARowOpensItsDetailOnlyForATap) {
    editPlayer([](server::World& world, server::Player& player) { giveSwords(world, player, {{.swordId = 102}}); });
    Game& game = launchToMap();
    openSwordList(game);
    const engine::Point middle = centerOf(game.waitFor(row("Kindling")));
    game.drag(middle, middle + engine::Point(0, 25));
    game.drag(middle, middle + engine::Point(-30, 0));
    EXPECT_FALSE(game.shows(ofType<SwordInformationDialog>()));
    // Each axis is measured by itself: 24 and 24 is a way of about 34 points, longer than the 25
    // and 30 above, and still counts as a tap.
    game.drag(middle, middle + engine::Point(24, -24));
    EXPECT_TRUE(game.shows(ofType<SwordInformationDialog>()));

    // The back key closes the detail first, then the list.
    game.back();
    EXPECT_FALSE(game.shows(ofType<SwordInformationDialog>()));
    game.back();
    waitForMap(game);
}

TEST_F(Swords, SalesAddTheMasterPriceAndARefusalChangesNothing) {
    editPlayer([](server::World& world, server::Player& player) {
        // Fourteen Kindlings, one Caldera and the starter: 15 fill the first page and the Caldera
        // stands alone on the second.
        std::vector<server::OwnedSword> swords(14, {.swordId = 102});
        swords.push_back({.swordId = 107});
        giveSwords(world, player, swords);
    });
    Game& game = launchToMap();
    SwordListLayer* list = openSwordList(game);
    // Upright the list ends 150 points above the window's foot, and 190 while the page menu (135 to 185) shows.
    const auto listFoot = [&] {
        // Read anew at each call, because the list's height changes with the page menu.
        return dynamic_cast<engine::ScrollView*>(list->getChildByTag(SwordListLayer::kScrollViewTag))
            ->getViewRect()
            .minY();
    };
    EXPECT_EQ(listFoot(), 190);
    game.tap("ArrowRight.png");

    // The only sword of the last page.
    act(game, row("Caldera"), "Button/Sell.png");
    game.waitFor<SwordSellDialog>();
    shootBothWays(game, "swords_sale");
    game.tap(picture("Button/Yes.png").in(ofType<SwordSellDialog>()));
    game.settle();
    EXPECT_FALSE(game.shows(ofType<SwordInformationDialog>()));
    // The seeded 3000 and the sword's price of 4000. With 15 swords left one page is enough, so
    // the list goes back to page 1, the page menu goes and the foot drops to 150.
    EXPECT_EQ(player().mana, 3000 + 4000);
    EXPECT_EQ(list->getPage(), 1);
    EXPECT_EQ(list->getPageCount(), 1);
    EXPECT_FALSE(game.shows("ArrowLeft.png"));
    EXPECT_EQ(listFoot(), 150);
    expectInStep(game);

    // The starter is equipped: the server refuses, and both dialogs close.
    act(game, row("Apprentice's Blade"), "Button/Sell.png");
    game.tap(picture("Button/Yes.png").in(ofType<SwordSellDialog>()));
    game.tap(dialogOk);
    EXPECT_FALSE(game.shows(ofType<SwordSellDialog>()));
    EXPECT_FALSE(game.shows(ofType<SwordInformationDialog>()));
    expectInStep(game);

    server().inject(kSale, Fault::drop(), 1);
    act(game, row("Kindling"), "Button/Sell.png");
    game.tap(picture("Button/Yes.png").in(ofType<SwordSellDialog>()));
    game.tap(dialogOk);
    // 15 remain after the first sale; neither the refusal nor the lost connection may take one
    // away.
    EXPECT_EQ(list->getSwords().size(), 15u);
    expectInStep(game);

    // Closing the sale dialog closes the detail under it.
    act(game, row("Kindling"), "Button/Sell.png");
    game.back();
    EXPECT_FALSE(game.shows(ofType<SwordInformationDialog>()));
    // Three requests: the sale, the refused one and the lost one. Closing the last dialog with the
    // back key sends none.
    EXPECT_EQ(server().requests(kSale).size(), 3u);
}

TEST_F(Swords, ASoldSwordThatTheTableKeepsIsReportedAndTold) {
    editPlayer([](server::World& world, server::Player& player) { giveSwords(world, player, {{.swordId = 102}}); });
    Game& game = launchToMap();
    openSwordList(game);
    const int seq = player().swords.back().seq;
    // RAISE(ABORT) makes the DELETE fail, so the sale succeeds on the server but cannot be
    // followed in the local table.
    localDatabase("CREATE TRIGGER kept BEFORE DELETE ON tblHolderArms BEGIN SELECT RAISE(ABORT, 'kept'); END");

    act(game, row("Kindling"), "Button/Sell.png");
    game.tap(picture("Button/Yes.png").in(ofType<SwordSellDialog>()));
    game.waitFor(textWith(std::to_string(ResultCode::Fatal)).in(ofClass("ErrorDialogLayer")));
    game.expectErrorReport("SwordInformationDialog::callbackSell");
    // The server's sale stands, so the mana has to follow it although the row could not be
    // removed.
    EXPECT_EQ(player().findSword(seq), nullptr);
    EXPECT_EQ(UserModel::getInstance()->getMana(), player().mana);
    game.tap(dialogOk);
    EXPECT_FALSE(game.shows(ofType<SwordInformationDialog>()));
    localDatabase("DROP TRIGGER kept");
}

TEST_F(Swords, PowerUpToTheLimitBreakItAndGoOn) {
    editPlayer([](server::World& world, server::Player& player) {
        giveSwords(world, player,
                   {{.swordId = 102, .level = 3, .limitLevel = 5}, {.swordId = 102, .level = 5, .limitLevel = 5}});
        // Levels 4 and 5, then 6, of the Kindling; the whetstones are not needed.
        player.materials = {{1, 4 + 5 + 6}, {2, 5}, {3, 1 + 2 + 2}, {8, 1}};
    });
    Game& game = launchToMap();
    ASSERT_TRUE(game.rotate());
    openSwordList(game);
    // Index 0 is the starter and 1 the Kindling at level 3, which is also the first row of that
    // name; the other, at level 5, is kept for the limit break.
    const int seq = player().swords.at(1).seq;

    act(game, row("Kindling"), "Button/Powerup.png");
    game.waitFor<PowerupSwordLayer>();
    EXPECT_TRUE(game.shows(localized("MESSAGE_POWERUP_EXEC_QUESTION")));
    // One thumb for the sword and two for the materials of level 4.
    EXPECT_EQ(game.count(ofType<ThumbImageLayer>().in(ofType<PowerupSwordLayer>())), 1 + 2);
    shootBothWays(game, "swords_powerup");
    game.tap("Button/Yes.png");
    game.waitFor<SwordListLayer>();
    EXPECT_EQ(player().findSword(seq)->level, 4);
    EXPECT_FLOAT_EQ(DaoHolderArms::create()->getHolderArms({}, seq).at(0)->red_adjust, 16);
    expectInStep(game);

    act(game, row("Kindling"), "Button/Powerup.png");
    game.tap("Button/Yes.png");
    game.waitFor<SwordListLayer>();
    EXPECT_EQ(player().findSword(seq)->level, 5);
    expectInStep(game);

    // At its limit: the powerup is closed, and the copy breaks the limit.
    game.tap(row("Kindling"));
    EXPECT_FALSE(isEnabled(game, "Button/Powerup.png"));
    game.tap("Button/OverTheLimit.png");
    game.waitFor<OverTheLimitLayer>();
    EXPECT_TRUE(game.shows(localized("MESSAGE_OVERLIMIT_EXEC_QUESTION")));
    shootBothWays(game, "swords_limit_break");
    game.tap("Button/Yes.png");
    game.waitFor<SwordListLayer>();
    // The limit rises by 2, from 5 to 7, and the copy is used up, which leaves the starter and
    // this sword.
    EXPECT_EQ(player().findSword(seq)->limitLevel, 7);
    EXPECT_EQ(player().swords.size(), 2u);
    expectInStep(game);

    // Level 5 is below the new limit of 7, so the next limit break is refused on the screen, with
    // no Yes to send a request.
    act(game, row("Kindling"), "Button/OverTheLimit.png");
    EXPECT_TRUE(game.shows(localized("MESSAGE_OVERLIMIT_BASE_LV_UNACHIEVED")));
    EXPECT_FALSE(game.shows("Button/Yes.png"));
    game.tap("Button/OK.png");
    game.waitFor<SwordListLayer>();

    // No connection: the screen closes, and the sword and the stock stay as they were.
    server().inject(kPowerup, Fault::drop(), 1);
    act(game, row("Kindling"), "Button/Powerup.png");
    game.tap("Button/Yes.png");
    game.tap(dialogOk);
    game.waitFor<SwordListLayer>();
    EXPECT_EQ(player().findSword(seq)->level, 5);
    expectInStep(game);

    act(game, row("Kindling"), "Button/Powerup.png");
    game.tap("Button/Yes.png");
    game.waitFor<SwordListLayer>();
    EXPECT_EQ(player().findSword(seq)->level, 6);
    EXPECT_EQ(localMaterials(), (std::map<int, int>{{2, 5}}));
    expectInStep(game);

    // The stock for level 7 is gone, so the screen says that material is missing and offers no
    // Yes.
    act(game, row("Kindling"), "Button/Powerup.png");
    EXPECT_TRUE(game.shows(localized("MESSAGE_POWERUP_REQ_MATERIAL")));
    EXPECT_FALSE(game.shows("Button/Yes.png"));
    game.back();
    game.waitFor<SwordListLayer>();
    // The powerups to 4, 5 and 6 and the lost one; the screen without a Yes adds none.
    EXPECT_EQ(server().requests(kPowerup).size(), 4u);
}

TEST_F(Swords, ALimitBreakNeedsAFreeCopyAtTheSameLimit) {
    editPlayer([](server::World& world, server::Player& player) {
        // One case for each arm id: 104 has a locked copy, 103 a copy below its limit, 105 no
        // copy, 112 stands at 15 of 15 and can go no further, and 106 has two free copies besides
        // the base.
        giveSwords(world, player,
                   {{.swordId = 104, .level = 5, .limitLevel = 5},
                    {.swordId = 104, .level = 5, .limitLevel = 5, .favorite = true},
                    {.swordId = 103, .level = 5, .limitLevel = 5},
                    {.swordId = 103, .level = 3, .limitLevel = 5},
                    {.swordId = 105, .level = 5, .limitLevel = 5},
                    {.swordId = 112, .level = 15, .limitLevel = 15},
                    {.swordId = 106, .level = 5, .limitLevel = 5},
                    {.swordId = 106, .level = 5, .limitLevel = 5},
                    {.swordId = 106, .level = 5, .limitLevel = 5}});
    });
    Game& game = launchToMap();
    openSwordList(game);
    game.tap(row("Prism Sovereign"));
    // At level 15 of 15 both ways up are closed. The enabled Sell button proves that the detail is
    // open, since isEnabled is false for a missing button too.
    EXPECT_FALSE(isEnabled(game, "Button/OverTheLimit.png"));
    EXPECT_FALSE(isEnabled(game, "Button/Powerup.png"));
    EXPECT_TRUE(isEnabled(game, "Button/Sell.png"));
    game.back();

    const std::pair<const char*, const char*> refusals[] = {{"Briar", "MESSAGE_ERROR_UNCONBINABLE_ARM"},
                                                            {"Brookblade", "MESSAGE_OVERLIMIT_MATERIAL_LV_UNACHIEVED"},
                                                            {"Sunsliver", "MESSAGE_OVERLIMIT_REQ_MATERIAL"}};
    for (const auto& [name, message] : refusals) {
        act(game, row(name), "Button/OverTheLimit.png");
        EXPECT_TRUE(game.shows(localized(message))) << name;
        EXPECT_FALSE(game.shows("Button/Yes.png")) << name;
        game.tap("Button/OK.png");
        game.waitFor<SwordListLayer>();
    }
    // The game decides these refusals by itself, before a request is made.
    EXPECT_TRUE(server().requests(kLimitBreak).empty());
    expectInStep(game);

    // Whatever the server chose and made the limit, the game raises it by 2 and drops the copy that the reply names.
    const std::vector<server::OwnedSword> swords = player().swords;
    // The three Nightpicks were given last. Their seq is copied now, because the reply below has
    // to name one of them.
    const std::vector<server::OwnedSword> nightpicks(swords.end() - 3, swords.end());
    server().inject(kLimitBreak,
                    Fault::reply(0, server::Json::object({{"SEQ", nightpicks[2].seq}, {"limit_level", 9}})), 1);
    act(game, row("Nightpick"), "Button/OverTheLimit.png");
    game.tap("Button/Yes.png");
    game.waitFor<SwordListLayer>();
    // The first has 5 + 2 = 7 and not the 9 of the reply, the second is untouched, and the third
    // is dropped: ten swords with the starter, less one, are 9.
    EXPECT_THAT(localSwords(), testing::IsSupersetOf({Owned{nightpicks[0].seq, 106, 5, 7, false},
                                                      Owned{nightpicks[1].seq, 106, 5, 5, false}}));
    EXPECT_EQ(localSwords().size(), 9u);
}

TEST_F(Swords, AnAnswerThatTheTablesCannotFollowWritesNothing) {
    editPlayer([](server::World& world, server::Player& player) {
        giveSwords(world, player, {{.swordId = 102, .level = 1, .limitLevel = 5}});
        player.materials = {{1, 10}};
    });
    Game& game = launchToMap();
    openSwordList(game);
    const int seq = player().swords.back().seq;

    // The reply names just the arm, which is too little to write from: an error is shown, and
    // sword and stock stay as on the server, which an injected reply does not change.
    server().inject(kPowerup, Fault::reply(0, server::Json::object({{"arm_id", 102}})), 1);
    act(game, row("Kindling"), "Button/Powerup.png");
    game.tap("Button/Yes.png");
    game.tap(dialogOk);
    game.waitFor<SwordListLayer>();
    EXPECT_FALSE(game.shows(ofType<PowerupSwordLayer>()));
    expectInStep(game);

    // The sword has gone from the table meanwhile: the stock stays as it is.
    act(game, row("Kindling"), "Button/Powerup.png");
    // Removed while the powerup screen is open: the server raises the sword to 2, but the local
    // row is missing. Sword and stock are written together or not at all, so the 10 pieces must
    // not be spent on their own.
    DaoHolderArms::create()->deleteHolderArm(seq);
    game.tap("Button/Yes.png");
    game.tap(dialogOk);
    game.waitFor<SwordListLayer>();
    EXPECT_EQ(player().findSword(seq)->level, 2);
    EXPECT_EQ(localMaterials(), (std::map<int, int>{{1, 10}}));
}

TEST_F(Swords, WithoutASwordTheListSaysSoAndCloses) {
    editPlayer([](server::World& world, server::Player& player) {
        // Called with no swords just to open the kiln that unlocks the list. The starter goes
        // next, and the parties must not point to a sword that is gone.
        giveSwords(world, player, {});
        player.swords.clear();
        for (server::Party& party : player.parties) party.sword = 0;
    });
    Game& game = launchToMap();
    openSheetItem(game, Tab::Grimoire, "MenuSwordList.png");
    game.waitFor(text("剣を所持していません。"));
    game.tap(dialogOk);
    EXPECT_FALSE(game.shows(ofType<SwordListLayer>()));
    waitForMap(game);
}

}  // namespace
