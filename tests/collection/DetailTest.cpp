/*
 * Shows the detail screen for a record of rarity 3 and checks that its three stars keep their
 * place under the window's top edge when the window turns.
 */
#include "game/collection/detail/MonsterDetailLayer.h"
#include "game/collection/records/BookComModel.h"
#include "game/home/title/PackagedMaster.h"
#include "tests/support/GameTest.h"

using namespace engine;
using namespace support;

namespace {

class Detail : public StageTest {
protected:
    // Runs ahead of each test body, so the master is installed by the time a layer is created.
    Detail() { PackagedMaster::installIfNeeded(); }
};

TEST_F(Detail, TheStarsStandInTheTopBandInBothOrientations) {
    MonsterDetailLayer* detail = show(MonsterDetailLayer::create());
    detail->showBookDetail(BookComModel::createWidthData({{"grimoire_id", "101"}, {"rare", "3"}, {"color", "3"}}));
    game.step();
    // Measures first and rotates afterwards: pass 0 sees the starting orientation, pass 1 the
    // turned one.
    for (int turn = 0; turn < 2; ++turn) {
        // The star layer's top at the window's top, each star at (250 + 30k, 70) in it.
        std::vector<Point> stars;
        for (Node* star : game.find(picture("stateless/Grimoire/StarSilver.png"))->getParent()->getChildren())
            stars.push_back(star->getParent()->convertToWorldSpace(star->getPosition()));
        const float y = winSize().height - 100 + 70;
        EXPECT_EQ(stars, (std::vector<Point>{{250, y}, {280, y}, {310, y}})) << turn;
        game.rotate();
        game.step(2);
    }
}

}  // namespace
