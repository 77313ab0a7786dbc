/*
 * Follows a shot from its XML file to the blocks that are launched. BlockShootData reads the
 * records, the selector's CreateEventBlocks hands out a set of them, and BlocksShooter turns them
 * into bodies while changing the caller's vector. The tests check the reading of odd files, the
 * presence of the shot files, the choice of shapes and abilities, and the launch values. The
 * rainbow scene and the flick button are covered at the end.
 */
#include <gmock/gmock.h>

#include "game/battle/board/blocks/BlockGroup.h"
#include "game/battle/board/selector/SelectBlockUI4.h"
#include "game/battle/board/shooter/BlockShootData.h"
#include "game/battle/board/shooter/BlocksShooter.h"
#include "game/battle/board/shooter/RainbowScene.h"
#include "game/battle/board/shooter/SlashShootButton.h"
#include "tests/support/battle/Battles.h"

using namespace engine;
using namespace support;
using testing::ElementsAre;

namespace {

class Shooter : public BattleTest {
protected:
    std::string writeFile(const std::string& text) {
        // One path serves all calls, so each write replaces the text before it; load a file before
        // writing the next.
        const std::string path = fileUtils().getWritablePath() + "shot.xml";
        fileUtils().write(path, text);
        return path;
    }

    /// What an ordinary shot of six makes of a pattern.
    std::vector<BlockData> shootRandom(std::vector<Columns> patternRows) {
        startBattle(game, {.patternRows = std::move(patternRows)});
        std::vector<BlockData> records = battle().getSelectBlockUI()->CreateEventBlocks("RandomEvent_1_6P.xml", false);
        // Shoot works on the vector it was given, so the records returned here carry the shapes
        // and abilities that were settled during the shot.
        BlocksShooter(records).Shoot();
        return records;
    }
};

TEST_F(Shooter, ReadsOnlyTheFirstListAndForgivesWhatIsMissing) {
    BlockShootData file;
    ASSERT_TRUE(file.LoadFromFile(writeFile(
        "<Other/><ArrayOfBlockData><Note/>"
        "<BlockData><ShapeID>4</ShapeID><Position><y>-2</y><x>1.0</x></Position><SleepTime>0.5</SleepTime></BlockData>"
        "<BlockData><Rotation/><LinerVelocity><x></x><y>nan</y></LinerVelocity><Ability>12</Ability></BlockData>"
        "</ArrayOfBlockData><ArrayOfBlockData><BlockData/></ArrayOfBlockData>")));
    ASSERT_EQ(file.getBlocks().size(), 2u);
    const auto &first = file.getBlocks()[0], &second = file.getBlocks()[1];
    // Positions are scaled by 78.4 on reading: 1.0 becomes 78.4 and -2 becomes -156.8. The sleep
    // time is kept as it is, and y may stand before x.
    EXPECT_THAT((std::array{first.x, first.y, first.sleep}), ElementsAre(78.4f, -156.8f, 0.5f));
    EXPECT_THAT((std::array{first.shapeId, second.shapeId, second.ability}), ElementsAre(4, 0, 12));
    // A velocity of "nan" is read as 0, so it cannot spread into the physics.
    EXPECT_EQ(second.velocityY, 0);

    game.expectMissing(".xml");
    for (const char* broken : {"", "<ArrayOfBlockData><BlockData>"}) EXPECT_FALSE(file.LoadFromFile(writeFile(broken)));
    EXPECT_FALSE(file.LoadFromFile("absent.xml"));
    // A failed load leaves the blocks of the last good one in place.
    EXPECT_EQ(file.getBlocks().size(), 2u);
}

TEST_F(Shooter, HasEveryFileThatABattleCanAskFor) {
    const auto blocksOf = [](const std::string& name) {
        // A new object for each name, because a failed load would keep the earlier blocks and a
        // missing file could pass with their count.
        BlockShootData file;
        file.LoadFromFile("battle/shoot/" + name + ".xml");
        return static_cast<int>(file.getBlocks().size());
    };
    for (const char* side : {"P", "L"}) {
        for (int count = 3; count <= 6; ++count) {
            for (int n = 1; n <= 5; ++n) EXPECT_EQ(blocksOf(format("RandomEvent_%d_%d%s", n, count, side)), count);
            for (int n = 1; n <= 2; ++n) EXPECT_EQ(blocksOf(format("Event_%d_%d%s", n, count, side)), count);
        }
        for (int level = 1; level <= 3; ++level) {
            for (int n = 1; n <= 10; ++n)
                EXPECT_EQ(blocksOf(format("CriticalEvent_%d_%d%s", level, n, side)), level + 3);
        }
    }
}

TEST_F(Shooter, LaunchesPreparedRecordsByItsFactorsAndSkipsWhatIsNoShape) {
    startBattle(game);
    std::vector<BlockData> records(3);
    records[0].command.shape = 101;
    records[1].command = {.color = kColorBlue, .shape = kShapeCrank};
    records[1].position = {64, -32};
    records[1].linearVelocity = {10, -2};
    records[1].angularVelocity = 1;
    records[1].rotation = 90;
    BlocksShooter shooter(records);
    // Marks the commands as already filled in, so the crank set above is what gets launched.
    shooter.prepared = true;
    shooter.Shoot();

    // Shape 101 and the untouched third record are dropped from the vector itself, which leaves
    // the crank alone.
    EXPECT_EQ(records.size(), 1u);
    ASSERT_EQ(shooter.getLaunched().size(), 1u);
    BlockBase& block = *shooter.getLaunched()[0];
    EXPECT_EQ(block.GetBlockDataPtr()->command.shape, kShapeCrank);
    // The record's position is an offset from the window's centre in points, at 32 to the metre:
    // 64 gives 2 m to the right and -32 gives 1 m down.
    EXPECT_NEAR(block.GetPosition().x, winCenter().x / 32 + 2, 1e-3);
    EXPECT_NEAR(block.GetPosition().y, winCenter().y / 32 - 1, 1e-3);
    EXPECT_NEAR(block.GetAngle(), 1.5708, 1e-3);
    // The launch multiplies speeds: 10 * 1.57 = 15.7 along x, and 1 * 3.7 = 3.7 for the spin. The
    // rotation of 90 degrees only changes its unit, to 1.5708 radians.
    EXPECT_NEAR(block.GetLinearVelocity().x, 15.7, 1e-3);
    EXPECT_NEAR(block.GetAngularVelocity(), 3.7, 1e-3);
}

TEST_F(Shooter, MakesOnlyBarsHardToCut) {
    for (const BlockData& block : shootRandom({{{"block_id", "BAR"}, {"loop", 3}, {"one-way", 1}},
                                               {{"block_id", "L"}, {"loop", 3}, {"one-way", 1}},
                                               {{"block_id", "CRANK"}}})) {
        EXPECT_THAT(block.command.shape, testing::AnyOf(kShapeBar, kShapeL));
        // Bars and L shapes ask for the same abilities in the pattern, yet only the bar keeps
        // them. The crank does not appear in an ordinary shot at all.
        EXPECT_EQ(block.command.ability, block.command.shape == kShapeBar ? kAbilityOneWay | kAbilityCutThrice : 0u);
    }
}

TEST_F(Shooter, FallsBackOnBarsWhenThePatternHasNothingForAnOrdinaryShot) {
    const auto blocks = shootRandom({{{"block_id", "CRANK_REV"}}, {{"block_id", "EVENT01"}}});
    EXPECT_EQ(blocks.size(), 6u);
    for (const BlockData& block : blocks) EXPECT_EQ(block.command.shape, kShapeBar);
}

TEST_F(Shooter, AnnouncesARainbowBlock) {
    startBattle(game, {.scenario = 6, .patternRows = {{{"block_id", "BAR"}, {"all", 1}}}});
    startTurn(game);
    EXPECT_EQ(battle().getShotBlocks().front().command.color, kColorRainbow);
    game.waitFor<RainbowScene>();
    // Back must not close the announcement: it is still there 0.9 s later and gives way to the
    // battle by itself.
    game.back();
    game.wait(0.9);
    game.screenshot("battle-rainbow");
    EXPECT_TRUE(game.shows(ofType<RainbowScene>()));
    EXPECT_TRUE(game.logged("playing effect sounds/EDGE_SE18"));
    game.waitFor<BattleScene>(2);
}

TEST_F(Shooter, ButtonAnswersOnlyALongVerticalFlick) {
    fileUtils().addSearchPath("battle/texture");
    int flicks = 0;
    show(SlashShootButton::create([&] { ++flicks; }));
    // The limit lies between 149 and 152 points, up or down. A sideways move of 280 is far longer
    // and still does not count.
    const std::pair<Point, int> cases[] = {{{0, 152}, 1}, {{0, -152}, 1}, {{0, 149}, 0}, {{280, 0}, 0}};
    for (const auto& [way, expected] : cases) {
        flicks = 0;
        game.fingerDown(winCenter());
        game.step(2);
        game.fingerMove(winCenter() + way);
        game.fingerUp(winCenter() + way);
        // The count is read after a second, so a late or repeated answer would show up too.
        game.wait(1);
        EXPECT_EQ(flicks, expected) << way.x << " " << way.y;
    }
}

}  // namespace
