/*
 * Drives the thumbnail grids with simulated touches and checks what they report and where their
 * tiles stand. The fixture makes numbered grimoire records, fills a paging grid with them and
 * collects the indices that the grid's two callbacks hand back; a test then acts on the screen and
 * reads those lists. Further tests cover the material grid, the older grids, the evolution
 * question and a tile's header, the last once per language.
 */
#include "game/collection/evolution/GrimoireEvolutionDetailLayer.h"
#include "game/collection/grids/MaterialPagingLayer.h"
#include "game/collection/grids/PagingView.h"
#include "game/collection/legacy/UnpagedGrids.h"
#include "game/collection/records/MaterialModel.h"
#include "tests/support/GameTest.h"

using namespace engine;
using namespace support;
using testing::ElementsAre;

namespace {

class Grid : public StageTest {
protected:
    // The records differ only in SEQ and level, which both count up from 1; with a max_level of
    // 41, only a 41st record is at its highest level.
    static RefVector<GrimoireModel> grimoires(int count) {
        RefVector<GrimoireModel> records;
        for (int seq = 1; seq <= count; ++seq) {
            records.emplace_back(GrimoireModel::createWidthData(
                {{"SEQ", seq}, {"grimoire_id", 1}, {"color", 1}, {"rare", 2}, {"level", seq}, {"max_level", 41}}));
        }
        return records;
    }

    ThumbPagingLayer* showGrid(int count) {
        auto* grid = ThumbPagingLayer::create(20, true);
        grid->setTarget([this](int index) { taps.push_back(index); }, [this](int index) { presses.push_back(index); });
        grid->setSortMenuItemPositionInWorldSpace({400, 900});
        grid->setBookModels(grimoires(count));
        grid->showThumbnail(0);
        return show(grid);
    }

    // Indices in the order in which the callbacks brought them. GoogleTest makes a new fixture for
    // each test, so both lists start empty.
    std::vector<int> taps, presses;
};

TEST_F(Grid, TellsTapsFromLongPressesAndDrags) {
    ThumbPagingLayer* grid = showGrid(7);
    const auto centreOf = [&](int index) { return grid->getThumbnails(index)->getWorldBoundingBox().center(); };

    // A drag of 19 points still counts as a tap on tile 0, while 21 points on tile 1 no longer do.
    game.drag(centreOf(0), centreOf(0) + Point(0, 19));
    game.drag(centreOf(1), centreOf(1) + Point(0, 21));
    // The finger strays 30 points but lifts where it went down, and tile 2 still reports a tap.
    game.stroke({centreOf(2), centreOf(2) + Point(0, 30), centreOf(2)}, 15);
    // Held for a second, tile 3 reports a long press, and lifting the finger adds no tap to it.
    game.fingerDown(centreOf(3));
    game.wait(1);
    game.fingerUp(centreOf(3));
    // Seven records fill indices 0 to 6, so place 8 is empty and must report nothing.
    game.touch(centreOf(8));
    grid->setEnabled(false);
    game.touch(centreOf(4));
    // Gives a late long press time to arrive, so that the disabled grid is seen to stay silent.
    game.wait(1);

    EXPECT_THAT(taps, ElementsAre(0, 2));
    EXPECT_THAT(presses, ElementsAre(3));
}

TEST_F(Grid, HoldsFiveColumnsWithinItsMargins) {
    ThumbPagingLayer* grid = showGrid(20);
    const auto* view = game.find<PagingView>();
    ASSERT_NE(view, nullptr);
    // Twenty tiles in five columns make four rows: 5 * 121 + 24 = 629 wide and 4 * 121 + 24 = 508
    // high.
    EXPECT_EQ(view->getViewSize(), Size(629, 4 * 121 + 24));
    const Rect shown = view->getWorldBoundingBox();
    // The corners of the page. Index 19 is in column 4 and row 3: its left edge is 24 + 4 * 121 =
    // 508 from the view's left, its lower edge 508 below the view's top.
    for (const int index : {0, 4, 15, 19}) {
        const Rect tile = grid->getThumbnails(index)->getWorldBoundingBox();
        EXPECT_FLOAT_EQ(tile.minX() - shown.minX(), 24 + index % 5 * 121.f) << index;
        EXPECT_FLOAT_EQ(shown.maxY() - tile.minY(), 24 + (index / 5 + 1) * 121.f) << index;
        EXPECT_EQ(tile.size, Size(106, 106)) << index;
        EXPECT_EQ(tile.intersection(shown), tile) << index << " lies wholly inside";
    }
}

TEST_F(Grid, TurnsPagesBySwipesAndArrowsWithinItsEnds) {
    ThumbPagingLayer* grid = showGrid(41);
    const Point middle(320, 340);
    // Forty-one records at twenty a page make three pages. A swipe to the right cannot leave page
    // 1, 99 points are too short and 130 are enough. Swiping up turns forward as swiping left
    // does, page 3 is the end, and swiping down turns back.
    const std::pair<Point, const char*> swipes[] = {{{130, 0}, "1 / 3"}, {{-99, 0}, "1 / 3"},  {{-130, 0}, "2 / 3"},
                                                    {{0, 102}, "3 / 3"}, {{-130, 0}, "3 / 3"}, {{0, -102}, "2 / 3"}};
    for (const auto& [swipe, page] : swipes) {
        game.drag(middle, middle + swipe);
        game.wait(0.5);
        EXPECT_TRUE(game.shows(text(page))) << page;
        // Index 0 means the first tile of the page on show, so it stands at the left margin after
        // each swipe.
        EXPECT_FLOAT_EQ(grid->getThumbnails(0)->getWorldBoundingBox().minX(), 24);
    }
    EXPECT_THAT(taps, testing::IsEmpty());

    game.tap("ArrowRight.png");
    // The last page holds the 41st record alone. A tap on it reports 40, its index among all
    // records and not its place on the page.
    EXPECT_EQ(game.count(ofType<ThumbImageLayer>()), 1);
    game.tap(text("Lv.MAX").in(ofType<ThumbImageLayer>()));
    EXPECT_THAT(taps, ElementsAre(40));

    game.tap("Button/REG.png");
    game.tap("Button/Level.png");
    // The first tile read "Lv.MAX" before the reordering. The chosen order must also reach the
    // user defaults.
    EXPECT_EQ(grid->getThumbnails(0)->getFooterLabelText(), "Lv.1");
    EXPECT_EQ(userDefaults().getInt("SortOrder"), 7);
}

TEST_F(Grid, CountsMaterialsUpToFourDigits) {
    RefVector<ItemModel> materials;
    for (const int count : {7, 12000}) {
        MaterialModel* material = MaterialModel::create();
        material->itemId = 1;
        material->count = count;
        materials.emplace_back(material);
    }
    // A count of 7 is padded to four places, and 12000 is cut to "9999+". Asking for thumbnail 5
    // of only two records still shows page 1 of 1.
    EXPECT_EQ(MaterialLayer::create(materials)->getChildrenCount(), 2);
    auto* grid = show(MaterialPagingLayer::create(10, false));
    grid->setBookModels(materials);
    grid->showThumbnail(5);
    EXPECT_THAT(game.texts(), testing::IsSupersetOf({"x   7", "x9999+", "1 / 1"}));
}

TEST_F(Grid, OlderVariantsStillBuild) {
    EXPECT_EQ(show(ThumbLayer::create(grimoires(6)))->getChildByTag(5)->getPosition(), Point(0, 0));
    show(ThumbPagingLayerTest::create());
    game.waitFor(text("1 / 1"));
}

TEST_F(Grid, TheEvolutionQuestionShowsEveryMaterialAtItsHighestLevel) {
    // Levels 1, 2 and 3 of 41: the base and the result tell their level, a material tile always reads "Lv.MAX".
    const RefVector<GrimoireModel> models = grimoires(3);
    // The base is the level 2 record, the result the level 1 record and the only material the
    // level 3 record, which is why the footers below differ.
    show(GrimoireEvolutionDetailLayer::CreateWithGrimoiresData(nullptr, models[1], models[0], {models[2]}));
    const auto footer = [&](int tag) {
        // The cast gives null for a missing node as well as for one of another type, so either
        // shows up as a readable mismatch instead of a crash.
        auto* tile = dynamic_cast<ThumbImageLayer*>(game.find(tagged(tag).in(ofType<GrimoireEvolutionDetailLayer>())));
        return tile ? tile->getFooterLabelText() : "no tile";
    };
    EXPECT_EQ(footer(GrimoireEvolutionDetailLayer::kBaseTag), "Lv.2");
    EXPECT_EQ(footer(GrimoireEvolutionDetailLayer::kResultTag), "Lv.1");
    EXPECT_EQ(footer(GrimoireEvolutionDetailLayer::kFirstMaterialTag), "Lv.MAX");
}

/// A tile's header in a language of the test's choosing.
class TileHeader : public StageTest, public testing::WithParamInterface<std::pair<const char*, float>> {
protected:
    // GoogleTest sets the parameter before it constructs the fixture, so GetParam() can already
    // choose the stage's language here.
    TileHeader() : StageTest({.language = GetParam().first}) {}
};

TEST_P(TileHeader, ShrinksTheWideEnglishWordOnlyOutsideChineseJapaneseAndKorean) {
    ThumbImageLayer* tile = show(ThumbImageLayer::create(106, 106));
    tile->setHeaderLabelText("Components");
    const Node* header = game.find(text("Components").in(ofType<ThumbImageLayer>()));
    ASSERT_TRUE(header);
    EXPECT_FLOAT_EQ(header->getScale(), GetParam().second);
    // The same label gets a shorter word: the scale must return to 1 and not stay at the 0.7 that
    // "Components" needed in English.
    tile->setHeaderLabelText("Member");
    EXPECT_FLOAT_EQ(header->getScale(), 1);
}

INSTANTIATE_TEST_SUITE_P(Languages, TileHeader,
                         testing::Values(std::pair{"en", 0.7f}, std::pair{"ja", 1.f}, std::pair{"ko", 1.f},
                                         std::pair{"zh", 1.f}));

}  // namespace
