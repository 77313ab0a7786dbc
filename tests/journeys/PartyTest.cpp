/*
 * Checks the party screens from both entrances: the review that opens before a battle, and the
 * formation screen with its lists of members and swords. The review tests open the dialog through
 * `openReview` and count the starts it hands back. The formation tests go through the tab sheet,
 * pick from a list and confirm with the action button, with faults set on the two change paths
 * just before that tap. `localParty` and `serverParty` bring the client's table and the server's
 * player into the same shape, so one comparison covers members and sword.
 */
#include <gmock/gmock.h>

#include "game/battle/flow/BattleManager.h"
#include "game/battle/flow/BattleScene.h"
#include "game/battle/flow/model/BattleModel.h"
#include "game/collection/detail/MonsterDetailLayer.h"
#include "game/collection/grids/ThumbImageLayer.h"
#include "game/collection/party/ArmsSelectLayer.h"
#include "game/collection/party/GrimoirePartyFormationLayer.h"
#include "game/collection/party/GrimoirePartySelectLayer.h"
#include "game/collection/party/PartySkillDialog.h"
#include "game/data/database/DaoParties.h"
#include "game/data/player/UserModel.h"
#include "game/ui/dialogs/DialogLayer.h"
#include "game/ui/text/LocalizedString.h"
#include "server/player/Grimoires.h"
#include "server/player/Swords.h"
#include "tests/support/home/Home.h"
#include "tests/support/home/Startup.h"

using namespace support;

namespace {

using Party = PlayerTest;

// Both arrows use the same picture, so the one for the next page is told by its place in the right
// half of the window. The window is measured when the query runs, which keeps it valid after a
// turn.
const Query nextArrow = picture("Arrow.png").where("pointing right", [](engine::Node* arrow) {
    return centerOf(arrow).x > engine::winSize().width / 2;
});

/// A leader such as the helper choice hands over.
engine::Ref<GrimoireModel> helperLeader(int partySkillId) {
    GrimoireModel* leader = GrimoireModel::create();
    leader->setTargetId(5);
    leader->setColorAttr(kColorBlue);
    leader->setLevel(12);
    leader->setMaxLevel(30);
    // An id of 0 stands for a leader without a party skill. Name and comment are set even then, so
    // the test can see what the review makes of them: the name gives way to a notice, the comment
    // stays.
    leader->setGroupSkillId(partySkillId);
    leader->setGroupSkillName("Tide Heart");
    leader->setGroupSkillComment("Blue allies attack at 1.5x.");
    return leader;
}

/// Opens the review over the map, as the helper choice does, and counts the starts it hands back.
PartySkillDialog* openReview(Game& game, int& starts) {
    // `starts` is captured by reference and must outlive the dialog. The handler is bound to the
    // map scene, so the map has to be there first.
    MapScene* home = waitForMap(game);
    PartySkillDialog* review = PartySkillDialog::create();
    review->setYesTappedHandler(engine::bind(home, [&starts] { ++starts; }));
    home->openScreen(review, 9000);
    game.waitFor(ofType<PartySkillDialog>());
    return review;
}

TEST_F(Party, TheReviewStartsWithTheShownPartyAndTheBackKeyStartsNothing) {
    // Party 2 is set on the server before the launch; a review that opens at 2/5 has taken the
    // player's selection and not the first page.
    editPlayer([](server::World&, server::Player& player) { player.selectedParty = 2; });
    Game& game = launchToMap();
    int starts = 0;
    openReview(game, starts);
    EXPECT_TRUE(game.shows(text("2/5")));
    EXPECT_FALSE(game.shows(localized("WORD_HELPER_SKILL")));
    EXPECT_FALSE(game.shows("PartyReview_Helper.png"));
    game.screenshot("party_review_portrait");

    game.back();
    game.waitUntilGone(ofType<PartySkillDialog>());
    EXPECT_EQ(starts, 0);
    EXPECT_EQ(UserModel::getInstance()->getSelectedParty(), 2);

    // The second review shares the counter. One page on and a tap on the start button give exactly
    // one start and party 3 as the selection, whereas the back key left 0 starts and party 2.
    openReview(game, starts);
    game.tap(nextArrow);
    game.waitFor(text("3/5"));
    game.tap("Button_StartDungeon.png");
    EXPECT_EQ(starts, 1);
    EXPECT_EQ(UserModel::getInstance()->getSelectedParty(), 3);
    EXPECT_FALSE(game.shows(ofType<PartySkillDialog>()));
}

TEST_F(Party, TheReviewTellsWhetherTheHelpersSkillApplies) {
    Game& game = launchToMap();
    struct Case {
        int partySkillId;
        bool isFriend;
        std::string title;
        std::string second;
        engine::Color3 secondColor;
    };
    const engine::Color3 reddish{196, 49, 41};
    const std::string helperSkill = CCLocalizedString("WORD_HELPER_SKILL") + ": ";
    // A friend's skill applies, with its name in the title and its comment in white. For a helper
    // who is no friend the name is left out and a reddish notice replaces the comment. With id 0
    // the title says that there is no skill, and the comment turns reddish.
    const Case cases[] = {
        {2, true, helperSkill + "Tide Heart", "Blue allies attack at 1.5x.", engine::color::White},
        {2, false, helperSkill, CCLocalizedString("MESSAGE_MAP_HELPER_CANNOT_PARTYSKILL"), reddish},
        {0, false, helperSkill + CCLocalizedString("MESSAGE_MAP_HELPER_NO_PARTYSKILL"), "Blue allies attack at 1.5x.",
         reddish},
    };
    for (const Case& example : cases) {
        SCOPED_TRACE(example.title + " / " + example.second);
        int starts = 0;
        PartySkillDialog* review = openReview(game, starts);
        review->setHelperInfo(helperLeader(example.partySkillId), example.isFriend);
        game.step();
        EXPECT_TRUE(game.shows(text(example.title)));
        // True for the second case alone. The third is no friend either, but with id 0 there is no
        // skill to be withheld.
        const bool blocked = !example.isFriend && example.partySkillId > 0;
        EXPECT_EQ(game.shows(localized("MESSAGE_MAP_HELPER_CANNOT_PARTYSKILL")), blocked);
        const auto* second = dynamic_cast<engine::LabelTTF*>(
            game.find(text(example.second).evenIfHidden().in(ofType<PartySkillPagerSelectorLayer::PartySkillLayer>())));
        ASSERT_NE(second, nullptr);
        EXPECT_EQ(second->getColor(), example.secondColor);
        EXPECT_TRUE(game.shows("PartyReview_Helper.png"));
        if (example.isFriend) game.screenshot("party_review_friend");
        game.back();
        game.waitUntilGone(ofType<PartySkillDialog>());
    }
}

TEST_F(Party, TheReviewShowsTheLeadersSkillAndOpensAMembersDetail) {
    // Width and height are swapped, so the game starts turned instead of being rotated later.
    Game& game = launchToMap({.size = {host::kPhoneSize.height, host::kPhoneSize.width}});
    int starts = 0;
    openReview(game, starts);
    EXPECT_TRUE(game.shows(text(CCLocalizedString("WORD_PARTY_SKILL") + ": Flame Heart")));
    game.screenshot("party_review_landscape");

    game.tap(ofType<ThumbImageLayer>().in(ofType<PartySkillPagerSelectorLayer::PartySkillLayer>()).nth(1));
    game.waitFor(ofType<MonsterDetailLayer>());
    game.back();
    game.waitUntilGone(ofType<MonsterDetailLayer>());
    game.tap(nextArrow);
    game.waitFor(text("2/5"));
    EXPECT_EQ(starts, 0);
}

}  // namespace

namespace {

constexpr char kChangeParty[] = "grimoire/change_party/";
constexpr char kChangeEquip[] = "arm/change_equip/";
// The pager can hold several pages side by side. The one in view has its left edge within 1 of the
// window's, so queries built on this follow the page after a tap on an arrow.
const Query shownPage = ofType<PartiesPagerSelectorLayer::PartyFormationLayer>().where(
    "in view", [](engine::Node* page) { return std::abs(page->convertToWorldSpace({}).x) < 1; });
const Query actionButton = picture("Action.png");

/// A member's tile on the page in view; slots count from 0, the leader's.
Query slot(int index) {
    return ofType<ThumbImageLayer>()
        .where("in slot " + std::to_string(index), [index](engine::Node* tile) { return tile->getTag() == index; })
        .in(shownPage);
}

Query tileShowing(const std::string& picture, const Query& within) {
    // The parameter hides the function of the same name, hence the qualified call.
    return ofType<ThumbImageLayer>().containing(support::picture(picture)).in(within);
}

/// The members' SEQs, leader first, and the sword, as the local table has them.
std::pair<std::vector<int>, int> localParty(int number) {
    // An empty slot holds 0 and is left out: 1, 2, 3, 4, 0 becomes four members. The order is
    // kept, so a changed leader shows in a comparison, but the position of a gap does not.
    const DtoParties* row = DaoParties::create()->getParty(number);
    std::vector<int> members;
    for (int seq : {row->party1, row->party2, row->party3, row->party4, row->party5}) {
        if (seq) members.push_back(seq);
    }
    return {members, row->equip};
}

std::pair<std::vector<int>, int> serverParty(const server::Player& player, int number) {
    // Party numbers start at 1 and the server's list at 0, so party 1 is at index 0.
    const server::Party& party = player.parties.at(number - 1);
    std::vector<int> members;
    for (int seq : party.members) {
        if (seq) members.push_back(seq);
    }
    return {members, party.sword};
}

bool isEnabled(Game& game, const Query& button) {
    // The picture is a part of the button and does not carry its state; the menu item above it
    // does. Without such an ancestor the answer is false.
    const auto* item = game.waitFor(button)->findAncestor<engine::MenuItem>();
    return item && item->isEnabled();
}

void shootBothWays(Game& game, const std::string& name) {
    for (const char* orientation : {"_portrait", "_landscape"}) {
        game.screenshot(name + orientation);
        game.rotate();
        game.step(2);
    }
}

TEST_F(Party, AMemberAndASwordChangeOnTheServerAndInTheLocalTables) {
    editPlayer([](server::World& world, server::Player& player) { server::giveSword(world.master, player, 102); });
    liveAndKill([&] {
        Game& game = launchToMap();
        openSheetItem(game, Tab::Grimoire, "MenuParty.png");
        game.waitFor(text("1/5"));
        // The arrows stand at 0.4 of the height upright, 70 above the middle turned.
        for (int turn = 0; turn < 2; ++turn) {
            const float height = engine::winSize().height;
            EXPECT_NEAR(centerOf(game.waitFor(nextArrow)).y, turn == 0 ? 0.4f * height : height / 2 + 70, 0.5f) << turn;
            game.rotate();
            game.step(2);
        }
        shootBothWays(game, "party");

        // The fifth slot is free; the gloombat joins the party there.
        game.tap(slot(4));
        game.waitFor(ofType<GrimoirePartySelectLayer>());
        EXPECT_FALSE(isEnabled(game, actionButton));
        EXPECT_EQ(game.count(localized("WORD_MEMBER")), 4) << "the members cannot be chosen again";
        shootBothWays(game, "party_member");
        game.tap(tileShowing("GT109.png", ofType<GrimoirePartySelectLayer>()));
        game.tap(actionButton);
        game.waitUntilGone(ofType<GrimoirePartySelectLayer>());
        EXPECT_TRUE(game.shows(tileShowing("GT109.png", shownPage)));
        // The list goes out as SEQs in slot order, leader first: the four members keep their
        // places and the gloombat, SEQ 6, takes the fifth.
        EXPECT_EQ(server().requests(kChangeParty).back().parameters["members"].text(), "1,2,3,4,6");

        game.tap(tileShowing("SWI101.png", shownPage));
        game.waitFor(ofType<ArmsSelectLayer>());
        EXPECT_FALSE(isEnabled(game, actionButton)) << "the party's own sword is chosen already";
        shootBothWays(game, "party_sword");
        game.tap(tileShowing("SWI102.png", ofType<ArmsSelectLayer>()));
        game.tap(actionButton);
        game.waitFor(text("Kindling").in(shownPage));
        game.settle();
        EXPECT_EQ(localParty(1), serverParty(player(), 1));

        game.back();
        int starts = 0;
        // The review has to show the changed party in the same run, without another launch.
        openReview(game, starts);
        EXPECT_TRUE(game.shows(text("Kindling")));
        EXPECT_TRUE(game.shows(tileShowing("GT109.png", ofType<PartySkillDialog>())));
    });

    Game& game = launchToMap();
    EXPECT_EQ(localParty(1), serverParty(player(), 1));
    openSheetItem(game, Tab::Grimoire, "MenuParty.png");
    game.waitFor(text("Kindling").in(shownPage));
}

TEST_F(Party, AResetTakesBackAChoiceOnBothListsAndALongPressOpensAGrimoiresDetail) {
    editPlayer([](server::World& world, server::Player& player) { server::giveSword(world.master, player, 102); });
    Game& game = launchToMap();
    openSheetItem(game, Tab::Grimoire, "MenuParty.png");
    game.waitFor(text("1/5"));
    const Query resetButton = picture("Reset.png");

    game.tap(slot(4));
    game.waitFor(ofType<GrimoirePartySelectLayer>());
    const Query gloombat = tileShowing("GT109.png", ofType<GrimoirePartySelectLayer>());
    game.tap(gloombat);
    EXPECT_TRUE(isEnabled(game, actionButton));
    game.tap(resetButton);
    EXPECT_FALSE(isEnabled(game, actionButton));
    // With the choice taken back there is nothing left to reset, so this button is off as well.
    EXPECT_FALSE(isEnabled(game, resetButton));
    game.longPress(gloombat);
    game.waitFor(ofType<MonsterDetailLayer>());
    game.back();
    game.waitUntilGone(ofType<MonsterDetailLayer>());
    game.back();
    game.waitUntilGone(ofType<GrimoirePartySelectLayer>());

    game.tap(tileShowing("SWI101.png", shownPage));
    game.waitFor(ofType<ArmsSelectLayer>());
    game.tap(tileShowing("SWI102.png", ofType<ArmsSelectLayer>()));
    EXPECT_TRUE(isEnabled(game, actionButton));
    game.tap(resetButton);
    EXPECT_FALSE(isEnabled(game, actionButton)) << "the party's own sword is chosen again";
    game.back();
    game.waitUntilGone(ofType<ArmsSelectLayer>());
    EXPECT_TRUE(game.shows(tileShowing("SWI101.png", shownPage)));
    // Choosing, resetting and leaving by the back key must not reach the server on either path.
    EXPECT_TRUE(server().requests(kChangeParty).empty());
    EXPECT_TRUE(server().requests(kChangeEquip).empty());
    EXPECT_EQ(localParty(1), serverParty(player(), 1));
}

TEST_F(Party, RefusedAndLostChangesLeaveEverythingAsItWas) {
    editPlayer([](server::World& world, server::Player& player) {
        // Two copies are needed: one fills the party up to its cost limit, and the other is the
        // free one tried for the step beyond it.
        server::giveGrimoire(world.master, player, 3);
        server::giveGrimoire(world.master, player, 3);
        server::giveSword(world.master, player, 102);
    });
    Game& game = launchToMap();
    const auto before = localParty(1);
    openSheetItem(game, Tab::Grimoire, "MenuParty.png");

    // A refused sword and a lost one.
    for (const auto& [fault, message] : {std::pair{server::Fault::reply(6902), "MESSAGE_NET_SERVER_ERROR"},
                                         std::pair{server::Fault::drop(), "MESSAGE_NET_DISCONNECT"}}) {
        // After a failure the party's own sword is still on the page, which lets the second pass
        // begin with the same taps.
        game.tap(tileShowing("SWI101.png", shownPage));
        game.tap(tileShowing("SWI102.png", ofType<ArmsSelectLayer>()));
        server().inject(kChangeEquip, fault, 1);
        game.tap(actionButton);
        // The OK is sought in the dialog with the expected message, so a dialog with another text
        // does not pass.
        game.tap(dialogOk.in(ofType<DialogLayer>().containing(localized(message))));
        EXPECT_TRUE(game.shows(text("Apprentice's Blade").in(shownPage)));
    }

    // Without its leader the next member would lead; the server refuses, and nothing changes.
    game.tap(slot(0));
    // A tap on a chosen member in the list takes it out. The members that remain can be confirmed
    // in the client, so the refusal has to come from the server.
    game.tap(tileShowing("GT001.png", ofType<GrimoirePartySelectLayer>()));
    EXPECT_TRUE(isEnabled(game, actionButton));
    server().inject(kChangeParty, server::Fault::reply(1902), 1);
    game.tap(actionButton);
    game.tap(dialogOk);
    game.waitUntilGone(ofType<GrimoirePartySelectLayer>());
    EXPECT_EQ(localParty(1), before);

    // A cost at the limit is allowed: 10 and 14 make 24.
    game.tap(slot(4));
    game.tap(tileShowing("GT003.png", ofType<GrimoirePartySelectLayer>()).nth(0));
    server().inject(kChangeParty, server::Fault::drop(), 1);
    game.tap(actionButton);
    game.tap(dialogOk.in(ofType<DialogLayer>().containing(localized("MESSAGE_NET_DISCONNECT"))));
    game.waitUntilGone(ofType<GrimoirePartySelectLayer>());
    // Five members are expected on both sides after the dropped send, and the next step builds on
    // that: the party now costs the full 24.
    EXPECT_EQ(localParty(1).first.size(), 5u);
    EXPECT_EQ(localParty(1), serverParty(player(), 1));

    // One above it is not sent.
    const std::size_t sent = server().requests(kChangeParty).size();
    game.tap(slot(1));
    // Both copies show the same picture, and the one in the party is greyed out, so the filter
    // takes the other. The first four members cost 10 together, so whichever of them leaves slot
    // 1, the new total is at least 24 - 10 + 14 = 28. The count in `sent` then shows that the
    // client stops the change by itself.
    game.tap(tileShowing("GT003.png", ofType<GrimoirePartySelectLayer>()).where("free", [](engine::Node* tile) {
        return !static_cast<ThumbImageLayer*>(tile)->isGrayout();
    }));
    game.tap(actionButton);
    game.tap(dialogOk.in(ofType<DialogLayer>().containing(localized("MESSAGE_PARTY_COST_OVER"))));
    EXPECT_EQ(server().requests(kChangeParty).size(), sent);
    game.back();
    game.waitUntilGone(ofType<GrimoirePartySelectLayer>());

    // The party of one keeps its leader.
    game.tap(nextArrow);
    game.waitFor(text("2/5"));
    game.tap(slot(0));
    game.tap(tileShowing("GT001.png", ofType<GrimoirePartySelectLayer>()));
    // Taking out the sole member leaves no party to confirm, so the button is off and the server
    // is not asked.
    EXPECT_FALSE(isEnabled(game, actionButton));
    game.back();
    game.waitUntilGone(ofType<GrimoirePartySelectLayer>());
    game.back();
    waitForMap(game);
    EXPECT_EQ(localParty(2), serverParty(player(), 2));
}

}  // namespace

namespace {

TEST_F(Party, ASwordChangedOnASecondPartyGoesWithItIntoTheBattle) {
    editPlayer([](server::World& world, server::Player& player) { server::giveSword(world.master, player, 102); });
    Game& game = launchToMap();
    openSheetItem(game, Tab::Grimoire, "MenuParty.png");
    game.tap(nextArrow);
    game.waitFor(text("2/5"));
    game.tap(tileShowing("SWI101.png", shownPage));
    game.tap(tileShowing("SWI102.png", ofType<ArmsSelectLayer>()));
    game.tap(actionButton);
    game.waitFor(text("Kindling").in(shownPage));
    game.back();
    waitForMap(game);

    tapFloor(game, 1, 1);
    game.tap(picture("Map/UnselectLabel.png"));
    // The review opens on the party that was last in view on the formation screen.
    game.waitFor(text("2/5").in(ofType<PartySkillDialog>()));
    EXPECT_TRUE(game.shows(text("Kindling")));
    game.tap("Button_StartDungeon.png");
    game.waitFor<BattleScene>(60);
    // `SEQ` is the party's number here, not that of a grimoire.
    EXPECT_EQ(server().requests("battle/outbreak").back().parameters["SEQ"].text(), "2");
    const BattleModel* battle = BattleManager::GetInstance()->GetBattleModelPtr();
    ASSERT_NE(battle->swordModel, nullptr);
    EXPECT_EQ(battle->swordModel->itemId, 102);
    EXPECT_EQ(battle->getGrimoireList().size(), 1u) << "the second party has its leader alone";
}

}  // namespace
