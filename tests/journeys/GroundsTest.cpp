/*
 * Drives real battles and checks their scrolling 3D grounds in two ways: by reading the state of
 * the ground's pieces after each step, and by sampling the picture it renders. The free helpers
 * read whatever ground the shared manager currently holds, so a test starts a battle first and
 * then, where it needs another area or configuration, swaps the grounds in place. The last test is
 * the exception, since it builds its ground directly without the manager.
 */
#include "game/battle/grounds/BackGroundLayers.h"
#include "game/battle/grounds/BattleGroundBase.h"
#include "game/battle/grounds/BattleGroundManager.h"
#include "game/battle/grounds/legacy/BattleGround.h"
#include "game/data/files/DirectoryPath.h"
#include "game/ui/graphics/GraphicManager.h"
#include "tests/support/battle/Battles.h"

using namespace engine;
using namespace support;

namespace {

using List = BattleGroundBase::GroundListKind;

BattleGroundManager& grounds() {
    return *BattleGroundManager::GetInstance();
}

/// Every piece of the current ground's road.
std::vector<BattleGroundBase::GroundObj> road() {
    // `auto` copies the list, so appending the alpha pieces leaves the ground's own list alone.
    auto pieces = grounds().GetCurrent()->getList(List::Road);
    for (const auto& piece : grounds().GetCurrent()->getList(List::AlphaRoad)) pieces.push_back(piece);
    return pieces;
}

// Looks at group 0 only. With no match the NAN makes every ordered or equality comparison false,
// so a missing piece fails a check instead of passing as depth 0.
float depthOfCopy(int copyIndex) {
    for (const auto& piece : road()) {
        if (piece.roadGroup == 0 && piece.copyIndex == copyIndex) return piece.drawable.position.z;
    }
    return NAN;
}

/// The colours of a coarse grid over a picture of the ground.
std::vector<uint32_t> sample(const Image& picture) {
    constexpr int kGrid = 24;
    std::vector<uint32_t> colors;
    // Cell 25 is column 1, row 1, which in a picture 480 wide is x = 20. Multiplying before
    // dividing keeps the integer spacing even, and the highest index, 23, stays inside the
    // picture.
    for (int cell = 0; cell < kGrid * kGrid; ++cell) {
        const Color4 color =
            picture.at(picture.getWidth() * (cell % kGrid) / kGrid, picture.getHeight() * (cell / kGrid) / kGrid);
        // Packs red, green and blue and drops alpha: 200, 100, 50 becomes 0xC86432.
        colors.push_back(color.r << 16 | color.g << 8 | color.b);
    }
    return colors;
}

class Grounds : public BattleTest {
protected:
    static BattlePlan onField(int fieldId) {
        // The lambda captures the field id by value, so the plan stays valid after this function
        // returns.
        return {.waves = {{sandbag}}, .editModel = [=](BattleModel& model) { model.setFieldId(fieldId); }};
    }

    /// Replaces the battle's grounds, and with them every cached texture.
    static void swapGrounds(int area, int element) {
        GraphicManager& graphics = *GraphicManager::GetInstance();
        grounds().release();
        graphics.DestroyWaveFrontObj();
        graphics.DestroyWaveFrontObjMaterial();
        graphics.ReleaseCCTexture2D();
        // Comes last so that the new grounds load with the caches already emptied.
        grounds().CreateGrounds(area, element);
    }

    static std::vector<uint32_t> look() { return sample(grounds().GetGroundRenderTexture()->newImage()); }

    /// Builds the area's grounds again from this configuration in place of the packaged one.
    static void configure(int area, int element, const std::string& config) {
        // Areas count from 1 but directories from 0, so area 3 uses bg02. The file must be written
        // before the swap, because creating the grounds picks it up. A failed write leaves only
        // this helper, with the old grounds still in place.
        const std::string file = DirectoryPath::getBattleGroundDirPath() + format("bg%02d/config.cnf", area - 1);
        ASSERT_TRUE(fileUtils().write(file, config));
        swapGrounds(area, element);
    }
};

TEST_F(Grounds, TheBossLightTravelsAndTheDungeonsGlowBandFollowsIt) {
    startBattle(game, onField(11));
    configure(BattleGroundManager::Dungeon, 1,
              "#Begin BOSS\nPLIGHT_COLOR:200,100,50\nPLIGHT_INTENSITY:2\nPLIGHT_Z_MAX:2400\nPLIGHT_Z_MIN:-1000\n"
              "PLIGHT_SPEED:150\n#End\n");
    grounds().ChangeGroundTo(BattleGroundManager::kBossGround);
    // Before the light moves, each copy of the glow shows its own strip of the texture.
    for (const auto& piece : road()) {
        if (piece.roadGroup == 1) EXPECT_EQ(piece.drawable.uvOffset, glm::vec4(0, 0.2f * piece.copyIndex, 1, 0.2f));
        // Colour times intensity, 200 * 2 / 255, is about 1.57: the light is not clamped to 1.
        EXPECT_NEAR(piece.drawable.plightCol.r, 400 / 255.f, 1e-5);
        EXPECT_NEAR(piece.drawable.plightCol.g, 200 / 255.f, 1e-5);
        EXPECT_NEAR(piece.drawable.plightCol.b, 100 / 255.f, 1e-5);
    }
    // From 2000 by 150 a step; past 2400 it starts again at -1000. The band is (940.8 - z) / 3763.2 - 0.55,
    // kept within -0.45 and 0.55.
    const struct { float z, band; } steps[] = {{2150, -0.45f}, {2300, -0.45f}, {-1000, -0.034268f}, {-850, -0.074128f}};
    // At z 2150 the formula gives about -0.87, which is held at -0.45. The step after 2300 would
    // reach 2450, so the light restarts at -1000, where 1940.8 / 3763.2 - 0.55 is about -0.034.
    for (const auto& [z, band] : steps) {
        grounds().GetCurrent()->Update();
        for (const auto& piece : road()) {
            SCOPED_TRACE(format("z %g, group %d, copy %d", z, piece.roadGroup, piece.copyIndex));
            if (piece.roadGroup == 0) {
                EXPECT_EQ(piece.drawable.plightPos, glm::vec3(winSize().width / 2, winSize().height / 2, z));
            } else {
                // For copy 2 with the band at -0.45 this is -0.45 - 0.2 * 3.5 = -1.15.
                EXPECT_NEAR(piece.drawable.uvOffset.y, band - 0.2f * (piece.copyIndex + 1.5f), 1e-5);
                EXPECT_EQ(piece.drawable.uvOffset.x, 0);
                EXPECT_EQ(piece.drawable.uvOffset.w, 0.2f);
            }
        }
    }
}

TEST_F(Grounds, SkiesDriftAtTheirOwnSpeedsAndANegativeOneWraps) {
    startBattle(game, onField(21));
    const std::string config = "#Begin NORMAL\nSKY_SCROLL_1:-0.4\nSKY_SCROLL_2:0.25\nSKY_SCROLL_3:0\n#End\n";
    // What the first three skies show after each of three steps: the kept offset of the first goes back into 0..1
    // whenever it falls below 0, and each step adds its speed to the kept offset.
    const std::array<std::array<float, 3>, 3> shown{{{-0.4f, 0.25f, 0}, {0.2f, 0.5f, 0}, {-0.2f, 0.75f, 0}}};
    for (const int area : {BattleGroundManager::Forest, BattleGroundManager::Highland}) {
        // Rebuilding the grounds for each area also starts the offsets from 0 again.
        configure(area, 2, config);
        // Wrapping affects the kept offset, not the one just shown: the first sky shows -0.4 and
        // keeps 0.6, then shows 0.2, then -0.2.
        for (const auto& step : shown) {
            grounds().GetCurrent()->Update();
            const auto& skies = grounds().GetCurrent()->getList(List::Sky);
            ASSERT_EQ(skies.size(), area == BattleGroundManager::Forest ? 3u : 4u);
            for (size_t sky = 0; sky < step.size(); ++sky) {
                EXPECT_NEAR(skies[sky].drawable.uvOffset.x, step[sky], 1e-5) << area << " sky " << sky;
                EXPECT_EQ(skies[sky].drawable.uvOffset.y, 0) << area << " sky " << sky;
            }
            if (skies.size() > 3) EXPECT_EQ(skies[3].drawable.uvOffset.x, 0) << "the fourth sky stands still";
        }
    }
}

TEST_F(Grounds, EveryAreaAndItsBossIsAPlaceThatTheElementColours) {
    startBattle(game, onField(23));
    // Shared by all 16 combinations of area, element and ground, so a picture that repeats any
    // earlier one fails the insert below.
    std::set<std::vector<uint32_t>> seen;
    for (int area = 1; area <= 4; ++area) {
        std::vector<glm::vec4> fogs;
        for (const int element : {1, 3}) {
            swapGrounds(area, element);
            fogs.push_back(road().front().drawable.fogColor);
            for (const int index : {0, 1}) {
                grounds().ChangeGroundTo(index);
                // A frame has to run after the change so that the render texture shows the newly
                // chosen ground.
                game.step();
                const auto colors = look();
                const std::string name = format("ground-%d-%d-%d", area, element, index);
                EXPECT_GT(std::set(colors.begin(), colors.end()).size(), 100u) << name;
                EXPECT_TRUE(seen.insert(colors).second) << name;
                game.screenshot(name);
            }
        }
        // Checks both directions: the dungeon's fog must be the same for both elements, and every
        // other area's must differ.
        EXPECT_EQ(fogs[0] == fogs[1], area == BattleGroundManager::Dungeon) << area;
    }
}

TEST_F(Grounds, TheRoadScrollsOnlyDuringTheWalkAndStartsOverOnATurn) {
    openBattle(game, setOut(game, onField(90)));
    EXPECT_EQ(road().size(), 30u) << "field 90 is the castle, with six copies in each of five groups";

    // From the starting depth of -1254.4, one sub-step of 4 reaches -1250.4 and the second passes
    // the threshold, so the road is known to be moving.
    game.waitUntil("the walk", [] { return depthOfCopy(2) > -1250; });
    const float start = depthOfCopy(2);
    game.step(10);
    // Ten frames of two sub-steps of 4 make 80.
    EXPECT_NEAR(depthOfCopy(2) - start, 80, 0.01) << "two sub-steps of 4 to the frame";
    EXPECT_GT(grounds().GetCurrent()->getEye().y, winSize().height / 2 + 150) << "the camera bobs";

    waitForTurn(game);
    const float rest = depthOfCopy(2);
    game.step(10);
    EXPECT_EQ(depthOfCopy(2), rest);
    EXPECT_LT(depthOfCopy(-1), BattleGroundBase::kRoadEnd);

    game.rotate();
    game.step(3);
    // A fixed depth, not `rest`: turning discards whatever distance the walk had scrolled.
    EXPECT_FLOAT_EQ(depthOfCopy(2), -1254.4f);
}

TEST_F(Grounds, ASnapshotStandsInWhileThePlayerCuts) {
    startBattle(game, onField(34));
    const Point sky(30, winSize().height - 300);
    const Color4 live = game.colorAt(sky);
    const auto* flat = game.find<BackGround2DLayer>();
    EXPECT_EQ(flat->getSnapshot(), nullptr);

    startTurn(game);
    game.pixels();
    game.step();
    // Asserted because the next line dereferences the snapshot.
    ASSERT_NE(flat->getSnapshot(), nullptr);
    EXPECT_EQ(sample(flat->getSnapshot()->newImage()), look());

    waitForTurn(game);
    EXPECT_EQ(flat->getSnapshot(), nullptr);
    game.pixels();
    // Compares blue alone, with a slack of 40: enough to show the sky is back without demanding an
    // identical frame.
    EXPECT_NEAR(game.colorAt(sky).b, live.b, 40);
}

TEST_F(Grounds, AnUnknownAreaIsReportedAndDrawsNothing) {
    startBattle(game, onField(11));
    // Registered before the swap, which is what triggers the report.
    game.expectErrorReport("Unknown area type AreaType:[5]  ElementType:[1]");
    swapGrounds(5, 1);
    EXPECT_EQ(grounds().GetCurrentIndex(), -1);
    // Zero means black here whatever the alpha, as `sample` drops it.
    EXPECT_THAT(look(), testing::Each(0u));
    game.settle();
}

TEST_F(Grounds, TheOlderGroundRepeatsOneModel) {
    startBattle(game, onField(11));
    // One triangle whose statements are separated by spaces alone; each corner gives a position
    // and a normal but no texture coordinate. The material file and the name `road` must match
    // those written next.
    fileUtils().write(fileUtils().getWritablePath() + "DAT020/bg09/bg.obj",
                      "mtllib bg13.mtl v -9 -4 4 v 9 -4 4 v 0 -4 -4 vn 0 1 0 usemtl road f 1//1 2//1 3//1");
    fileUtils().write(fileUtils().getWritablePath() + "DAT020/bg09/bg13.mtl", "newmtl road");
    BattleGround ground(23);
    ground.Init(9, 3);
    ground.Update();
    ground.Draw();
    // Asserted because `back()` below needs a list that is not empty.
    ASSERT_EQ(ground.getList(List::Road).size(), 6u);
    EXPECT_NE(ground.getList(List::Road).back().drawable.GetMeshes().front()->GetPrimitive(0), nullptr);
    EXPECT_FLOAT_EQ(ground.getList(List::Road).back().drawable.position.z, 627.2f);
}

}  // namespace
