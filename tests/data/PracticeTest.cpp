/*
 * Drives the practice screen through simulated strokes and reads the outcome from the face shown,
 * the score text and the block positions. The fixture shows one layer per test, so score and pace
 * build up across the strokes within a test. One test sorts strokes into cut, miss and no result;
 * the other follows a run of cuts until a block falls through.
 */
#include "game/data/download/practice/DownloadSlashLayer.h"
#include "tests/support/GameTest.h"

namespace {

using namespace engine;
using namespace support;

class CuttingGame : public StageTest {
protected:
    /// Puts a lone block in the middle and draws a stroke, given in the block's own frame.
    void strokeThrough(std::vector<Point> way, float angle = 0, int framesPerLeg = 5) {
        layer->deleteAllBlocks();
        layer->addBlock(winCenter(), angle, {255, 0, 0});
        // Turning comes before the shift to the centre, so the points turn about the block's
        // middle and keep their meaning at any angle.
        for (Point& point : way) point = winCenter() + point.rotated(-toRadians(angle));
        game.stroke(way, framesPerLeg);
    }
    void cutOne() { strokeThrough({{0, 200}, {0, -200}}); }

    std::string score() { return textOf(game.find(textWith("SCORE:"))); }
    float fallSpeed() {
        game.step();
        const float before = layer->getBlocks().front().position.y;
        game.step(3);
        // Three frames are a tenth of a second at 30 frames a second: a drop of 30 gives 300.
        return (before - layer->getBlocks().front().position.y) * 10;
    }

    DownloadSlashLayer* layer = show(DownloadSlashLayer::create());
};

TEST_F(CuttingGame, OnlyAStrokeFromEndToEndCuts) {
    const struct {
        const char* what;
        std::vector<Point> way;
        const char* face;
        float angle = 0;
        int frames = 5;
    } cases[] = {
        {"downwards", {{0, 200}, {0, -200}}, "S"},
        {"upwards through a turned block", {{60, -200}, {-60, 200}}, "S", 130},
        {"in one frame", {{0, -200}, {0, 200}}, "S", 0, 1},
        {"out through a side", {{0, 200}, {0, 0}, {200, 0}}, "E"},
        {"across", {{-200, 0}, {200, 0}}, "E", 45},
        {"back out at the top", {{0, 200}, {0, 0}, {0, 200}}, "E"},
        {"back out at the bottom", {{0, -200}, {0, 0}, {0, -200}}, "E"},
        {"from the inside", {{0, 0}, {0, -200}}, "E"},
        {"stopping inside", {{0, 200}, {0, 0}}, "N"},
    };
    for (const auto& [what, way, face, angle, frames] : cases) {
        strokeThrough(way, angle, frames);
        EXPECT_TRUE(game.shows(format("Heroine_%s_N.png", face))) << what;
        for (const auto& block : layer->getBlocks()) EXPECT_GT(block.position.y, winSize().height) << what;
        // The neutral face must return first, or the next case could pass on this one's face.
        game.wait(1);
        EXPECT_TRUE(game.shows("Heroine_N_N.png")) << what;
    }
    // The first three cases cut and earn 10 + 20 + 30; the other six add nothing.
    EXPECT_EQ(score(), "SCORE:    60");
}

TEST_F(CuttingGame, GoodCutsRaiseThePaceUntilABlockFallsThrough) {
    cutOne();
    EXPECT_EQ(score(), "SCORE:    10 +10");
    EXPECT_NEAR(fallSpeed(), 300, 1);
    for (int cut = 1; cut < 12; ++cut) cutOne();
    // Twelve cuts in a row earn 10 + 20 + ... + 120 = 780.
    EXPECT_EQ(score(), "SCORE:   780 +120");
    EXPECT_NEAR(fallSpeed(), 600, 1);
    game.wait(1);
    const auto& blocks = layer->getBlocks();
    ASSERT_EQ(blocks.size(), 2u);
    EXPECT_NEAR(blocks.back().position.y - blocks.front().position.y, 410, 11);

    game.waitFor("Heroine_E_N.png");
    EXPECT_NEAR(fallSpeed(), 250, 1);
    game.rotate();
    cutOne();
    // The miss keeps the 780 but starts the bonus over at 10.
    EXPECT_EQ(score(), "SCORE:   790 +10");
}

}  // namespace
