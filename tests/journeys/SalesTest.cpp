/*
 * Plays the sale of materials, swords and grimoires through the running game against a test
 * server, then compares what the server holds with the rows in the device's database and the mana
 * in the user model. A test shapes the player on the server before it launches, so that the launch
 * brings that state to the device, and then opens the sale from the grimoire tab. Faults are
 * injected just before the tap that should meet them. Where a test launches twice, liveAndKill
 * encloses the first run, and the second launch shows what the device makes of the state left
 * behind.
 */
#include <gmock/gmock.h>

#include "game/collection/grids/ThumbImageLayer.h"
#include "game/collection/sale/GrimoireReduceManaLayer.h"
#include "game/collection/sale/MaterialSellShop.h"
#include "game/collection/swords/SwordSellDialog.h"
#include "game/data/database/DaoHolderArms.h"
#include "game/data/database/DaoHolderGrimoires.h"
#include "game/data/database/DaoHolderMaterials.h"
#include "game/data/network/ResultCode.h"
#include "game/data/player/UserModel.h"
#include "game/home/shell/HeaderLayer.h"
#include "game/home/village/VillageLayer.h"
#include "game/ui/dialogs/DialogLayer.h"
#include "game/ui/dialogs/SortOrders.h"
#include "server/player/Grimoires.h"
#include "server/player/Swords.h"
#include "tests/support/home/Home.h"
#include "tests/support/home/Startup.h"
#include "tests/support/tutorial/Lessons.h"

using namespace support;
using server::Fault;

namespace {

// The same paths serve to plant a fault and to look up the recorded requests, so a refused sale
// and a sent one are matched alike.
constexpr char kSellMaterials[] = "material/reduction/", kSellGrimoires[] = "grimoire/reduction/";

// Keyed by material id to compare directly with the server's map. Two rows for one id would
// collapse here, the later one winning, so a duplicate does not show.
std::map<int, int> localMaterials() {
    std::map<int, int> materials;
    for (const DtoHolderMaterials* row : DaoHolderMaterials::create()->getHolderMaterials()) {
        materials[row->material_id] = row->count;
    }
    return materials;
}

// Sorted, as is serverGrimoires(), so that the comparison ignores the order of rows. A duplicate
// SEQ stays in the list and makes the two differ.
std::vector<int> localGrimoires() {
    std::vector<int> seqs;
    for (const DtoHolderGrimoires* row : DaoHolderGrimoires::create()->getHolderGrimoires()) seqs.push_back(row->SEQ);
    std::ranges::sort(seqs);
    return seqs;
}

// Expects the game to be upright at the start, since the first picture is named portrait. The two
// turns bring it back to the orientation it began in, so a test can go on tapping as before.
void shootBothWays(Game& game, const std::string& name) {
    for (const char* orientation : {"_portrait", "_landscape"}) {
        game.screenshot(name + orientation);
        game.rotate();
        game.step(2);
    }
}

class Sales : public PlayerTest {
protected:
    /// The player holds these materials, and the village has opened the materials list.
    void holdMaterials(std::map<int, int> materials) {
        // Both assignments replace what the player had instead of adding to it, which lets the
        // tests write the expected materials out in full. Call it before the launch.
        editPlayer([&](server::World& world, server::Player& player) {
            player.spotsEmptyAt = {{1, world.now}};
            player.materials = materials;
        });
    }

    std::vector<int> serverGrimoires() {
        std::vector<int> seqs;
        for (const server::OwnedGrimoire& grimoire : player().grimoires) seqs.push_back(grimoire.seq);
        std::ranges::sort(seqs);
        return seqs;
    }

    // Settles first, so that replies and database writes still under way are done before the
    // comparison. The header is matched as plain digits without a thousands separator. Swords are
    // not compared here; tests that sell one check its row themselves.
    void expectInStep(Game& game) {
        game.settle();
        EXPECT_EQ(localMaterials(), player().materials);
        EXPECT_EQ(localGrimoires(), serverGrimoires());
        EXPECT_EQ(UserModel::getInstance()->getMana(), player().mana);
        EXPECT_TRUE(game.shows(text(std::to_string(player().mana)).in(ofType<HeaderLayer>())));
    }
};

/// The grimoire tile that shows the record at this place of the list.
Query tileOf(int index) {
    // The tag is the record's place in the whole list, counted from 0 and running on across pages,
    // so index 15 can stand on the second page. The index is captured by value because the query
    // is evaluated after this function has returned.
    return ofType<ThumbImageLayer>()
        .where("of record " + std::to_string(index), [index](engine::Node* tile) { return tile->getTag() == index; })
        .in(ofType<GrimoireReduceManaLayer>());
}

// The cast relies on a query that finds nothing but ThumbImageLayer nodes, as those from tileOf()
// do. The tile must be on the current page, or the wait finds nothing.
bool isGreyedOut(Game& game, const Query& tile) {
    return static_cast<ThumbImageLayer*>(game.waitFor(tile))->isGrayout();
}

TEST_F(Sales, MaterialsAreCountedOutBySliderAndStepsAndSold) {
    holdMaterials({{1, 3}, {2, 10}});
    liveAndKill([&] {
        Game& game = launchToMap();
        openSheetItem(game, Tab::Grimoire, "MenuMaterial.png");
        // The count is of kinds, not pieces: 3 and 10 pieces show as 2, and selling the last of
        // one kind brings it to 1.
        game.waitFor(text("2/999"));
        shootBothWays(game, "material_sale");

        // Three pieces of iron sand at 10: the steps stop at one and at three, and selling all empties the row.
        game.tap(ofType<ThumbImageLayer>().containing(text("x   3")));
        // The choice starts at 1, so this step would reach 11 and is held at the 3 pieces owned;
        // the step back is held at 1. The labels are padded with spaces to a fixed width, which
        // the expected texts must repeat exactly.
        game.tap(text("+10"));
        EXPECT_TRUE(game.shows(text("       3")));
        game.tap(text("-10"));
        EXPECT_TRUE(game.shows(text("       1")));
        shootBothWays(game, "material_sale_dialog");
        // The steps above left the choice at 1, so it is raised to 3 again to sell the whole
        // stack.
        game.tap(text("+10"));
        game.tap(picture("Button/Yes.png").in(ofType<MaterialSellDialog>()));
        game.waitUntilGone(ofType<MaterialSellDialog>());
        EXPECT_EQ(server().requests(kSellMaterials).back().parameters["materials"]["1"].text(), "3");
        EXPECT_FALSE(game.shows(text("x   3")));
        game.waitFor(text("1/999"));

        // A refusal keeps the dialog and changes nothing; then four whetstones at 20 go.
        game.tap(ofType<ThumbImageLayer>().containing(text("x  10")));
        // From the initial 1, three steps make 4 pieces, and 4 at 20 give the 80 shown.
        for (int step = 0; step < 3; ++step) game.tap(text("+1"));
        EXPECT_TRUE(game.shows(text("      80")));
        // The refusal is planted for one request, so the second tap on Yes goes through with the
        // same choice still in the dialog.
        server().inject(kSellMaterials, Fault::reply(6904), 1);
        game.tap(picture("Button/Yes.png").in(ofType<MaterialSellDialog>()));
        game.tap(dialogOk);
        EXPECT_EQ(localMaterials(), (std::map<int, int>{{2, 10}}));
        game.tap(picture("Button/Yes.png").in(ofType<MaterialSellDialog>()));
        game.waitUntilGone(ofType<MaterialSellDialog>());
        expectInStep(game);
        // Four of the ten are gone once, which shows that the refused attempt took nothing.
        EXPECT_EQ(player().materials, (std::map<int, int>{{2, 6}}));
    });
    launchToMap();
    EXPECT_EQ(localMaterials(), player().materials);
}

TEST_F(Sales, TheMaterialsSortByTheirAmountAndKeepTheOrder) {
    holdMaterials({{1, 3}, {2, 10}, {3, 5}});
    const auto counts = [](Game& game) {
        // In list order, which the tiles' tags give.
        std::vector<engine::Node*> tiles = ofType<ThumbImageLayer>().in(ofType<MaterialSellShop>()).all();
        // The query's order need not be the order on screen, so the tags decide.
        std::ranges::sort(tiles, {}, &engine::Node::getTag);
        std::vector<std::string> shown;
        for (engine::Node* tile : tiles) {
            // A tile may carry other words too; the amount is the text that begins with "x".
            for (const std::string& words : game.texts(Query(tile))) {
                if (words.starts_with("x")) shown.push_back(words);
            }
        }
        return shown;
    };
    Game& game = launchToMap();
    openSheetItem(game, Tab::Grimoire, "MenuMaterial.png");
    game.waitFor(text("3/999"));
    // The sort button bears the picture of the current order. AMOUNT is therefore first a choice
    // in the dialog and afterwards the button's own picture.
    game.tap("Button/REG.png");
    game.tap("Button/AMOUNT.png");
    game.waitFor("Button/AMOUNT.png");
    // Largest first. By material id the same stacks would read 3, 10, 5, so the expected order
    // cannot come about by leaving the list unsorted.
    EXPECT_EQ(counts(game), (std::vector<std::string>{"x  10", "x   5", "x   3"}));
    EXPECT_EQ(engine::userDefaults().getInt("MaterialSortOrder"), static_cast<int>(SortOrders::Amount));
    // The list is closed and opened again without another choice, so the order has to come from
    // the stored setting.
    game.back();
    waitForMap(game);
    openSheetItem(game, Tab::Grimoire, "MenuMaterial.png");
    game.waitFor("Button/AMOUNT.png");
    EXPECT_EQ(counts(game), (std::vector<std::string>{"x  10", "x   5", "x   3"}));
}

TEST_F(Sales, TheSaleDialogClosesByItsCrossAndByTheBackKeyAndSellsNothing) {
    holdMaterials({{1, 3}});
    Game& game = launchToMap();
    openSheetItem(game, Tab::Grimoire, "MenuMaterial.png");
    const Query ironSand = ofType<ThumbImageLayer>().containing(text("x   3"));
    game.tap(ironSand);
    // Moves the choice to 2 first, so that the cross has to discard a choice already changed.
    game.tap(text("+1"));
    game.tap(picture("CloseNoticeButton.png").in(ofType<MaterialSellDialog>()));
    game.waitUntilGone(ofType<MaterialSellDialog>());
    game.tap(ironSand);
    game.waitFor(ofType<MaterialSellDialog>());
    game.back();
    game.waitUntilGone(ofType<MaterialSellDialog>());
    // The back key has closed the dialog alone; the list with its unsold stack is still there.
    EXPECT_TRUE(game.shows(ironSand));
    EXPECT_TRUE(server().requests(kSellMaterials).empty());
    expectInStep(game);
    EXPECT_EQ(player().materials, (std::map<int, int>{{1, 3}}));
}

TEST_F(Sales, AGatheringReloadsTheShopUnderAnOpenDialogWhichStillSells) {
    holdMaterials({{2, 10}});
    Game& game = launchToMap();
    openSheetItem(game, Tab::Grimoire, "MenuMaterial.png");
    game.tap(ofType<ThumbImageLayer>().containing(text("x  10")));
    game.waitFor<MaterialSellDialog>();

    // The village empties the list while its gathering is sent and has it read again at the end.
    engine::notifications().post(VillageLayer::kUpdateStart);
    // Checked without waiting, so the list has to be empty as soon as the notification has been
    // posted. The dialog stays open above it.
    EXPECT_TRUE(game.shows(text("0/999")));
    engine::notifications().post(VillageLayer::kUpdateEnd);
    game.waitFor(text("1/999"));

    // The tile that opened the dialog has been replaced by now, yet the dialog must still know its
    // material. One step from 1 sells 2 pieces and leaves 8.
    game.tap(text("+1"));
    game.tap(picture("Button/Yes.png").in(ofType<MaterialSellDialog>()));
    game.waitUntilGone(ofType<MaterialSellDialog>());
    EXPECT_EQ(player().materials, (std::map<int, int>{{2, 8}}));
    expectInStep(game);
}

TEST_F(Sales, ASwordSoldFromTheShopLeavesItsRowAndTheManaAsTheServerHasThem) {
    int seq = 0;
    holdMaterials({{2, 10}});
    editPlayer([&seq](server::World& world, server::Player& player) {
        seq = server::giveSword(world.master, player, 103).seq;
    });
    Game& game = launchToMap();
    openSheetItem(game, Tab::Grimoire, "MenuMaterial.png");
    auto* shop = game.waitFor<MaterialSellShop>();
    const auto rows = DaoHolderArms::create()->getHolderArms({}, seq);
    // Stops the test here if the sword did not reach the device, because front() on an empty
    // result is undefined.
    ASSERT_EQ(rows.size(), 1u);
    // The shop is handed a raw pointer, so this reference keeps the model alive while the dialog
    // is open.
    const engine::Ref<SwordModel> sword = rows.front()->convSwordModel();

    shop->showSwordSellDialog(nullptr, sword.get());
    game.tap(picture("Button/Yes.png").in(ofType<SwordSellDialog>()));
    game.waitUntilGone(ofType<SwordSellDialog>());
    // Looked up on both sides by hand, since expectInStep() does not compare swords.
    EXPECT_EQ(player().findSword(seq), nullptr);
    EXPECT_TRUE(DaoHolderArms::create()->getHolderArms({}, seq).empty());
    expectInStep(game);
}

TEST_F(Sales, ASaleThatTheDeviceCannotWriteDownIsReportedAndToldAndMendedAtTheNextStart) {
    int seq = 0;
    holdMaterials({{1, 3}});
    editPlayer([&seq](server::World& world, server::Player& player) {
        seq = server::giveSword(world.master, player, 103).seq;
        server::giveGrimoire(world.master, player, 101);
    });
    // The trigger aborts a deletion and leaves the row in place, while reading and inserting still
    // work. Calls must alternate: creating a trigger that exists, or dropping one that does not,
    // is an SQL error.
    const auto keepRows = [](bool keep) {
        for (const char* table : {"tblHolderMaterials", "tblHolderArms", "tblHolderGrimoires"}) {
            localDatabase(keep ? std::string("CREATE TRIGGER kept_") + table + " BEFORE DELETE ON " + table +
                                     " BEGIN SELECT RAISE(ABORT, 'kept'); END"
                               : std::string("DROP TRIGGER kept_") + table);
        }
    };
    const Query fatal = textWith(std::to_string(ResultCode::Fatal)).in(ofClass("ErrorDialogLayer"));
    liveAndKill([&] {
        Game& game = launchToMap();
        openSheetItem(game, Tab::Grimoire, "MenuMaterial.png");
        auto* shop = game.waitFor<MaterialSellShop>();
        // Set after the launch and the opening of the shop, so that their own database work runs
        // undisturbed.
        keepRows(true);

        // All three pieces of iron sand: the server has them, the device's table keeps its row.
        game.tap(ofType<ThumbImageLayer>().containing(text("x   3")));
        // Chooses the whole stack, because the trigger stops deletions and a partial sale would
        // leave a remainder to store.
        game.tap(text("+10"));
        game.tap(picture("Button/Yes.png").in(ofType<MaterialSellDialog>()));
        game.waitFor(fatal);
        game.expectErrorReport("MaterialSellDialog::recvSell");
        EXPECT_TRUE(player().materials.empty());
        // The mana has to follow the server although the row could not be removed, since the sale
        // itself went through.
        EXPECT_EQ(UserModel::getInstance()->getMana(), player().mana);
        game.tap(dialogOk);
        game.waitUntilGone(fatal);

        const auto rows = DaoHolderArms::create()->getHolderArms({}, seq);
        ASSERT_EQ(rows.size(), 1u);
        const engine::Ref<SwordModel> sword = rows.front()->convSwordModel();
        shop->showSwordSellDialog(nullptr, sword.get());
        game.tap(picture("Button/Yes.png").in(ofType<SwordSellDialog>()));
        game.waitFor(fatal);
        game.expectErrorReport("MaterialSellShop::swordSold");
        EXPECT_EQ(player().findSword(seq), nullptr);
        EXPECT_EQ(UserModel::getInstance()->getMana(), player().mana);
        game.tap(dialogOk);
        game.waitUntilGone(fatal);

        // The grimoire sale's list shows what the server holds even so.
        openSheetItem(game, Tab::Grimoire, "MenuMana.png");
        game.waitFor(ofType<GrimoireReduceManaLayer>());
        const int listed = game.count(ofType<ThumbImageLayer>().in(ofType<GrimoireReduceManaLayer>()));
        // The starter box holds nine grimoires, so index 9 is the tenth: the one given above,
        // neither in the party nor locked.
        game.tap(tileOf(9));
        game.tap(picture("Action.png"));
        game.tap(dialogYes);
        game.waitFor(fatal);
        game.expectErrorReport("GrimoireReduceManaLayer::successReduceGrimoire");
        EXPECT_EQ(UserModel::getInstance()->getMana(), player().mana);
        game.tap(dialogOk);
        game.waitUntilGone(fatal);
        EXPECT_EQ(game.count(ofType<ThumbImageLayer>().in(ofType<GrimoireReduceManaLayer>())), listed - 1);
        // The screen has dropped the sold grimoire while the device's table still has its row,
        // which is the mismatch that the next launch must mend.
        EXPECT_NE(localGrimoires(), serverGrimoires());
        // Triggers are stored in the database and would outlast this run, so they are dropped
        // before the next launch has to delete the stale rows.
        keepRows(false);
    });
    launchToMap();
    EXPECT_EQ(localMaterials(), player().materials);
    EXPECT_EQ(localGrimoires(), serverGrimoires());
    EXPECT_TRUE(DaoHolderArms::create()->getHolderArms({}, seq).empty());
}

TEST_F(Sales, UpToTenGrimoiresGoForTheirLevelsButMembersAndLockedOnesStay) {
    // The starter party holds SEQ 1 to 4, the sword is SEQ 10; SEQ 5 is locked and 11 to 18 are new.
    editPlayer([](server::World& world, server::Player& player) {
        player.findGrimoire(5)->favorite = true;
        // One grimoire at level 5 and seven copies of another make eight new ones. With the nine
        // of the starter box the list has 17 tiles, index 0 to 16.
        server::giveGrimoire(world.master, player, 3, 5);
        for (int copy = 0; copy < 7; ++copy) server::giveGrimoire(world.master, player, 101);
        player.mana = 1000;
    });
    Game& game = launchToMap();
    openSheetItem(game, Tab::Grimoire, "MenuMana.png");
    game.waitFor(ofType<GrimoireReduceManaLayer>());
    // In the order of registration: index 4 is SEQ 5, index 9 is SEQ 11.
    for (int member = 0; member < 5; ++member) EXPECT_TRUE(isGreyedOut(game, tileOf(member))) << member;
    shootBothWays(game, "grimoire_sale");

    // Ten free grimoires on the first page fill the choice; the rest greys out.
    for (int index = 5; index < 15; ++index) game.tap(tileOf(index));
    EXPECT_TRUE(game.shows(text("10/10")));
    game.tap(picture("ArrowRight.png"));
    EXPECT_TRUE(isGreyedOut(game, tileOf(15)));
    game.tap(picture("ArrowLeft.png"));

    // Letting one go frees the others, but never a member or a locked grimoire.
    game.tap(tileOf(14));
    for (int index : {0, 4}) EXPECT_TRUE(isGreyedOut(game, tileOf(index))) << index;
    game.tap(picture("ArrowRight.png"));
    EXPECT_FALSE(isGreyedOut(game, tileOf(15)));
    game.tap(picture("ArrowLeft.png"));
    game.tap(picture("Reset.png"));
    EXPECT_TRUE(game.shows(text("0/10")));
    EXPECT_TRUE(isGreyedOut(game, tileOf(4)));

    // Sleeping bat at level 1 and the four-star at level 5: 40 and 2,500.
    game.tap(tileOf(5));
    game.tap(tileOf(9));
    EXPECT_TRUE(game.shows(text("2,540")));
    // The connection drops once. The mana must stay at 1000 and the choice must survive, so that
    // the same sale can be sent again without choosing anew.
    server().inject(kSellGrimoires, Fault::drop(), 1);
    game.tap(picture("Action.png"));
    game.tap(dialogYes.in(ofType<DialogLayer>().containing(localized("MESSAGE_REDUCE_RARE"))));
    game.tap(dialogOk.in(ofType<DialogLayer>().containing(localized("MESSAGE_NET_DISCONNECT"))));
    EXPECT_EQ(UserModel::getInstance()->getMana(), 1000);
    EXPECT_TRUE(game.shows(text("2,540")));

    game.tap(picture("Action.png"));
    game.tap(dialogYes);
    // The counter's return to zero marks the end of the successful sale.
    game.waitFor(text("0/10"));
    // Index 5 is SEQ 6 and index 9 is SEQ 11, as SEQ 10 belongs to the sword.
    EXPECT_EQ(server().requests(kSellGrimoires).back().parameters["SEQ"].text(), "6,11");
    EXPECT_EQ(player().mana, 1000 + 2540);
    expectInStep(game);
}

TEST_F(Sales, TheGrimoireSaleFitsTheShortWindowBothWays) {
    Game& game = launchToMap({.size = {768, 1024}});
    openSheetItem(game, Tab::Grimoire, "MenuMana.png");
    auto* screen = game.waitFor<GrimoireReduceManaLayer>();
    game.settle();
    const Query onScreen = ofType<GrimoireReduceManaLayer>();
    // Waits for the node and gives its box in world coordinates, so that boxes from different
    // parents can be compared.
    const auto boxOf = [&](const Query& query) { return game.waitFor(query.in(onScreen))->getWorldBoundingBox(); };
    const Query summary = picture("stateless/Grimoire/GuidWindow.png");

    // Upright: the buttons above the tabs, the summary clear of the first row's "Member" headers.
    EXPECT_TRUE(standsClearOfTheTabs(picture("Button/Reset.png").in(onScreen)));
    EXPECT_TRUE(standsClearOfTheTabs(picture("Button/Action.png").in(onScreen)));
    const engine::Rect member = boxOf(text("Member"));
    // The y axis points up, so the summary's lower edge has to be at least 4 above the header's
    // upper edge.
    EXPECT_GE(boxOf(summary).minY(), member.maxY() + 4);
    EXPECT_FALSE(boxOf(summary).intersects(boxOf(text("Hold for details."))));

    // Turned: the summary between the sort button and the count, over neither.
    ASSERT_TRUE(game.rotate());
    game.step(2);
    // Measured again because the turn lays the screen out anew; the box taken upright no longer
    // applies.
    const engine::Rect turned = boxOf(summary);
    EXPECT_FALSE(
        turned.intersects({screen->getSortButtonBestPotisionToWorld(), ZQCommonLayer::getSortButtonBestSize()}));
    EXPECT_FALSE(turned.intersects(boxOf(textWith("Owned"))));
}

TEST_F(Sales, AnEmptyLocalBoxIsFilledFromTheServerFirst) {
    Game& game = launchToMap();
    // Emptied after the launch, so that the box is still empty when the sale opens.
    ASSERT_TRUE(DaoHolderGrimoires::create()->deleteHolderGrimoire());
    // The launch may have made such requests itself, so the test counts from here and expects
    // exactly one more.
    const std::size_t asked = server().requests("grimoire/").size();
    openSheetItem(game, Tab::Grimoire, "MenuMana.png");
    game.waitFor(text("9/40"));
    EXPECT_EQ(server().requests("grimoire/").size(), asked + 1);
    EXPECT_EQ(localGrimoires(), serverGrimoires());
    EXPECT_TRUE(isGreyedOut(game, tileOf(0))) << "the leader is still a member";
}

}  // namespace
