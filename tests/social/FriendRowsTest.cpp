/*
 * Exercises the rows of a friend list, from a single cell up to a paged list of a social network's
 * friends. The fixture makes friends and their leader grimoires as two lists of equal length,
 * hands both to a list layer with a delegate that names the cells, and lets each test call the
 * show method that builds the rows. The tests then read cells, tags, buttons and positions back. A
 * row, its tag and its entry have to stay in step through deleting and paging, and much of the
 * checking is about that.
 */
#include "game/collection/records/GrimoireModel.h"
#include "game/data/player/UserModel.h"
#include "game/social/accounts/SnsConnectLayer.h"
#include "game/social/cells/FriendSNSContentsLayer.h"
#include "game/social/friends/FriendModel.h"
#include "game/ui/buttons/CCMenuItemSpriteWithTapSE.h"
#include "tests/support/GameTest.h"
#include "tests/support/Memory.h"

using namespace engine;
using namespace support;

namespace {

class FriendRows : public StageTest {
protected:
    // The two vectors are parallel: friend i goes with grimoire i. The default level 5 lies below
    // the maximum of 10, so a leader counts as fully grown only where a test passes 10.
    static FriendEntries entries(int count, int level = 5) {
        FriendEntries made;
        for (int i = 0; i < count; ++i) {
            made.friends.push_back(FriendModel::createWithDictionary(
                {{"user_id", 100 + i}, {"user_name", format("Player %d", i)}, {"sns_id", std::to_string(9000 + i)}}));
            GrimoireModel* leader = GrimoireModel::createWidthData(
                {{"grimoire_id", 101}, {"color", 1}, {"rare", 1}, {"level", level}, {"max_level", 10}});
            leader->setHasImage(false);
            made.grimoires.push_back(leader);
        }
        return made;
    }

    // Lists and delegate are set before a show method builds the rows. The cast lets one delegate
    // serve both kinds of cell: a plain row gets just its name, a network row its greeting flag
    // too.
    template <class List>
    List* fill(List* list, int count, int level = 5) {
        FriendEntries made = entries(count, level);
        list->setFriendList(std::move(made.friends));
        list->setGrimoireList(std::move(made.grimoires));
        list->setDelegate([](FriendCellLayer* cell, FriendModel* person) {
            cell->setPlayerName(person->getUserName());
            if (auto* row = dynamic_cast<FriendSNSCellLayer*>(cell)) row->setAisatsuFlg(person->getAisatsuFlg());
        });
        return list;
    }

    static FriendCellLayer::Button button(const char* picture) { return {picture, {100, 45}, {}}; }

    // The tags in the order of the cells, which in a network list is not the order of the entries.
    static std::vector<int> tags(const FriendContentsLayer& list) {
        std::vector<int> found;
        for (const FriendCellLayer* cell : list.getCells()) found.push_back(cell->getTag());
        return found;
    }
};

TEST_F(FriendRows, ANameFromOutsideCostsNoMoreThanItsCellShows) {
    // Gives the whole window as drawn with one cell in it, then takes the cell away, so two
    // pictures differ only if the names were drawn differently.
    const auto shown = [this](const std::string& name) {
        FriendCellLayer* cell = show(FriendCellLayer::create());
        cell->setPosition(winCenter());
        cell->setPlayerName(name);
        const Image screen = game.pixels();
        cell->removeFromParent();
        return screen;
    };
    // Far more than the widest label holds, and a million bytes more, none of which shows.
    const Image wide = shown("A" + std::string(2'000, '\x80'));
    // The result is dropped on purpose: this call marks the start of the stretch that the next
    // call measures, which keeps the cost of the first name out of it.
    peakMemoryGrowth();
    const Image huge = shown("A" + std::string(1'000'000, '\x80'));
    EXPECT_LT(peakMemoryGrowth(), 64 << 20);
    EXPECT_TRUE(huge == wide);

    // Lines wider than the widest label, as many as the tallest holds: the name keeps to its room before the rank,
    // one line high, in the plain row and in the network's.
    std::string tall;
    // 130 lines of 200 letters and a line break make 26,130 characters, too much in both
    // directions at once.
    for (int line = 0; line < 130; ++line) tall += std::string(200, 'W') + '\n';
    // Each maker comes with the width its name may take. The network's row has 25 less, 252
    // against 277, because its name begins further right while both must end by x = 127.
    const std::pair<std::function<FriendCellLayer*()>, float> rows[] = {
        {[] { return FriendCellLayer::create(); }, 277},
        {[] { return FriendSNSCellLayer::create([](FriendSNSCellLayer*) {}); }, 252}};
    for (const auto& [make, room] : rows) {
        FriendCellLayer* row = show(make());
        row->setPosition(winCenter());
        peakMemoryGrowth();
        row->setPlayerName(tall);
        game.pixels();
        // The window's picture alone takes a few megabytes.
        EXPECT_LT(peakMemoryGrowth(), 16 << 20);
        const auto* name = static_cast<const LabelTTF*>(game.find(text(tall).in(Query(row))));
        ASSERT_TRUE(name);
        EXPECT_LE(name->getContentSize().width, room);
        EXPECT_LE(name->getContentSize().height, 34);
        EXPECT_LE(name->getBoundingBox().maxX(), 127);
        row->removeFromParent();
    }
}

TEST_F(FriendRows, ADeletedRowLetsThoseAboveItDownAndTheRestAreNumberedAgain) {
    struct Case {
        // The index of the entry to delete, and how far each of the two remaining rows then moves,
        // from the top down.
        int deleted;
        std::vector<float> yMoves;
    };
    // Entry 0 is the top row; only the rows above the deleted one come down.
    const Case cases[] = {{0, {0, 0}}, {2, {-150, -150}}, {1, {-150, 0}}};
    for (const Case& c : cases) {
        auto* list = show(fill(FriendContentsLayer::create(), 3));
        list->showFriendListWithTwoButtonNames(button("Button/Approve.png"), button("Button/Delete.png"), {}, {});
        std::vector<float> before;
        for (const FriendCellLayer* cell : list->getCells()) before.push_back(cell->getPositionY());
        // Without the deleted row's height, before[i] belongs to the same row as cell i after the
        // deletion.
        before.erase(before.begin() + c.deleted);

        // The row and its entry are taken out by separate calls with the same index. The loop
        // below compares cells with entries by index, so it holds only after both.
        list->deleteCellAtIndex(c.deleted);
        list->removeEntry(c.deleted);
        ASSERT_EQ(list->getCells().size(), 2u) << c.deleted;
        EXPECT_EQ(tags(*list), (std::vector<int>{0, 1}));
        for (size_t i = 0; i < 2; ++i) {
            EXPECT_FLOAT_EQ(list->getCells()[i]->getPositionY() - before[i], c.yMoves[i]) << c.deleted << " " << i;
            // A button's tag has to follow its row's new number, since after deleting entry 0 the
            // old tags 1 and 2 would point one entry too far.
            EXPECT_EQ(list->getCells()[i]->getButton(0)->getTag(), static_cast<int>(i));
            EXPECT_EQ(list->getCells()[i]->getButton(1)->getTag(), static_cast<int>(i));
            EXPECT_EQ(list->getCells()[i]->getPlayerName(), list->getFriendList()[i]->getUserName());
        }
        // Two remaining rows of 150 each.
        EXPECT_FLOAT_EQ(list->getHeight(), 300);
        list->removeFromParent();
    }

    // A list without entries builds no rows and has no height.
    auto* empty = show(fill(FriendContentsLayer::create(), 0));
    empty->showFriendListWithSingleButtonName(button("Button/Delete.png"), {}, {});
    EXPECT_TRUE(empty->getCells().empty());
    EXPECT_FLOAT_EQ(empty->getHeight(), 0);
}

TEST_F(FriendRows, TheBarUnderTheNameRunsToTheRightEdgeOfTheFrame) {
    // The rows are 610 wide about their origin; the network's bar begins 25 further right, so it is shorter.
    struct Case {
        std::function<FriendCellLayer*()> make;
        Size bar;
        Point place;
    };
    // The anchor is the middle of the left edge, so place.x is where the bar begins: -175 + 480
    // and -150 + 455 both give 305, half of the 610.
    const Case cases[] = {
        {[] { return FriendCellLayer::create(); }, {480, 34}, {-175, 0}},
        {[] { return FriendSNSCellLayer::create([](FriendSNSCellLayer*) {}); }, {455, 34}, {-150, 0}}};
    for (const auto& [make, size, place] : cases) {
        FriendCellLayer* row = show(make());
        const Node* bar = game.find(picture("stateless/Base/FrameA_Border.png").in(Query(row)));
        ASSERT_TRUE(bar);
        EXPECT_EQ(bar->getContentSize(), size);
        EXPECT_EQ(bar->getAnchorPoint(), Point(0, 0.5f));
        EXPECT_EQ(bar->getPosition(), place);
        EXPECT_EQ(bar->getBoundingBox().maxX(), 305);
    }
}

TEST_F(FriendRows, ALeaderAtItsLastLevelShowsMax) {
    // Level 10 equals the max_level that the fixture gives its leaders.
    auto* list = show(fill(FriendContentsLayer::create(), 2, 10));
    list->showFriendListWithSingleButtonName(button("Button/Delete.png"), {}, {});
    const ThumbImageLayer* tile = list->getCells()[0]->getThumbImageLayer();
    EXPECT_EQ(tile->getFooterLabelText(), "Lv.MAX");
    EXPECT_EQ(tile->getFooterTextColor(), ThumbImageLayer::getMaxLevelColor());
}

TEST_F(FriendRows, TheNetworksFriendsComeThirtyToAPageStackedFromTheBottom) {
    UserModel::getInstance()->setSns(Sns::Facebook);
    // Thirty friends just fill one page and the thirty-first opens a second. No friends still make
    // one page, not zero.
    const std::pair<int, int> pages[] = {{30, 1}, {31, 2}, {0, 1}};
    for (const auto& [count, pageCount] : pages) {
        auto* list = show(fill(FriendSNSContentsLayer::create(), count));
        list->showFriendListWithSingleButtonName(button("Button/Greet.png"), {}, {});
        EXPECT_EQ(list->pagingPageNumber(PagingButtonLayer::CurrentPage), 1) << count;
        EXPECT_EQ(list->pagingPageNumber(PagingButtonLayer::PageCount), pageCount) << count;
        EXPECT_EQ(static_cast<int>(list->getCells().size()), std::min(count, 30));
        // With no cells there is no front or back to compare.
        if (count > 1) {
            // The page's first entry is its lowest row.
            EXPECT_LT(list->getCells().back()->getPositionY(), list->getCells().front()->getPositionY());
            // Cells are kept from the top down, so the last cell is the lowest and carries entry
            // 0.
            EXPECT_EQ(list->getCells().back()->getTag(), 0);
        }
        list->removeFromParent();
    }

    auto* list = show(fill(FriendSNSContentsLayer::create(), 31));
    list->showFriendListWithSingleButtonName(button("Button/Greet.png"), {}, {});
    list->pagingLastButton();
    ASSERT_EQ(list->getCells().size(), 1u);
    // The last page holds 31 - 30 = 1 row. Its tag is 30, the place in the whole list, not 0, the
    // place on the page.
    EXPECT_EQ(list->getCells()[0]->getTag(), 30);
    EXPECT_FLOAT_EQ(list->getHeight(), 180) << "a page measures only its own rows";
    // The index again counts through the whole list. Button 1 is the one that goes once the friend
    // is greeted.
    list->updateAisatsuCellAtIndex(30);
    EXPECT_FALSE(list->getCells()[0]->getButton(1)->isVisible());
    list->pagingPrevButton();
    // The current page counts from 0, while the page number shown to the player counts from 1.
    EXPECT_EQ(list->getCurrentPage(), 0);
    // Hiding the button of entry 30 must not carry over to a row of the first page.
    for (const FriendCellLayer* cell : list->getCells()) EXPECT_TRUE(cell->getButton(1)->isVisible());
}

TEST_F(FriendRows, AGuestSeesNoNetworkFriendsOnOneEmptyPage) {
    UserModel::getInstance()->setSns(Sns::Guest);
    // Twelve friends are handed over, so the empty page comes from the guest account and not from
    // an empty list.
    auto* list = show(fill(FriendSNSContentsLayer::create(), 12));
    list->showFriendListWithSingleButtonName(button("Button/Greet.png"), {}, {});
    EXPECT_TRUE(list->getCells().empty());
    EXPECT_EQ(list->pagingPageNumber(PagingButtonLayer::CurrentPage), 1);
    EXPECT_EQ(list->pagingPageNumber(PagingButtonLayer::PageCount), 1);
}

TEST_F(FriendRows, ATappedRowAnswersOnlyATapBesideTheTile) {
    int taps = 0;
    auto* row = show(FriendSNSCellLayer::create([&](FriendSNSCellLayer*) { ++taps; }));
    row->setPosition(winCenter() + Point(0, -200));
    game.step();
    const Point middle = row->convertToWorldSpace({0, 0});
    game.touch(middle + Point(-250, 0));  // the tile
    // This drag ends on the very point where the next line's tap counts, so it is the movement
    // that disqualifies it.
    game.drag(middle + Point(100, -40), middle + Point(100, 0));
    game.touch(middle + Point(100, 0));
    // The count is read after a wait, so that a late answer to the tile or the drag would show up
    // as a second tap.
    game.wait(0.2);
    EXPECT_EQ(taps, 1);
    EXPECT_EQ(row->getFriendImage(), nullptr) << "no address, no photo";
}

TEST_F(FriendRows, APanelWithoutCallbacksShowsItsMessageAlone) {
    auto* plain = show(SnsConnectLayer::createWithLogin("MESSAGE_INFO_NO_FRIEND"));
    EXPECT_FALSE(plain->hasLoginButtons());
    EXPECT_FALSE(game.shows(picture("Button_Facebooklogin.png")));
    // The same panel with its three callbacks given gets the login buttons.
    auto* login = show(SnsConnectLayer::createWithLogin(
        "MESSAGE_SNS_LOGIN_DETAIL", [](int, const std::string&) {}, [](int, const std::string&) {},
        [](int, const std::string&) {}));
    login->setPosition(winCenter());
    game.step();
    EXPECT_TRUE(login->hasLoginButtons());
    EXPECT_TRUE(game.shows(picture("Button_Facebooklogin.png")));
}

}  // namespace
