/*
 * Cuts tossed blocks with simulated strokes and checks what the board records about them: which
 * blocks broke or failed, in what state, with which abilities, scores, log lines and pixels. The
 * Board fixture starts a battle, swaps the blocks of a new turn for chosen ones, strokes them and
 * reads the commands of that turn, so results are only meaningful after a toss. BoardShots leaves
 * the shot blocks as they are and cuts them all, turn after turn. Strokes given to the fixture are
 * measured from the window's centre, while those given straight to the support helpers are in
 * window points.
 */
#include "game/battle/board/blade/BlockTouchSensor.h"
#include "game/battle/board/blocks/SpecialBlockParts.h"
#include "game/battle/board/effects/BreakBlock.h"
#include "game/battle/units/party/PlayerManager.h"
#include "tests/support/battle/Battles.h"
#include "tests/support/battle/Strokes.h"

using namespace engine;
using namespace support;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// Tests fill this by position as well as by name, and toss unpacks it by position, so the order of
// the fields matters. A plain {} is a red bar without abilities, lying level in the middle of the
// window.
struct Block {
    int shape = kShapeBar;
    /// From the window's centre.
    Point at;
    float degrees = 0;
    int color = kColorRed;
    unsigned ability = 0;
};

/// An endless battle against an enemy that hardly hurts.
class Board : public BattleTest {
protected:
    void SetUp() override { startBattle(game, {.waves = {{sandbag}}}); }

    /// Starts the next turn, with these blocks at the top of their flight in place of the three that were shot.
    std::vector<BlockGroup*> toss(const std::vector<Block>& wanted) {
        // Clears the combo that earlier turns built up, so that each toss starts from the same
        // count.
        playerManager().SetCriticalComboCount(0);
        startTurn(game);
        // Has to follow the start of the turn, which shoots the queue's own blocks. Pointers from
        // an earlier toss must not be used after this.
        board().DestroyAllBlock();
        std::vector<BlockGroup*> blocks;
        for (const auto& [shape, at, degrees, color, ability] : wanted) {
            blocks.push_back(BlockGroup::Create(board().getBlockLayer(), color, winCenter() + at, toRadians(degrees),
                                                shape, ability, 0));
            blocks.back()->setMotion({{0.5f, 2}, 0.3f, 1});
        }
        // One step passes before the blocks are handed over, so they have already moved a little
        // from where they were placed. Tests that need the exact place ask the block for it.
        game.step();
        return blocks;
    }
    // The reference is to the block itself and not into the temporary vector, so it outlives this
    // call.
    BlockGroup& tossOne(const Block& block) { return *toss({block}).front(); }

    /// In points from the window's centre.
    void stroke(Path path, const Hand& hand = {}) {
        // The path is taken by value because it is shifted in place here.
        for (Point& point : path) point += winCenter();
        strokePath(game, path, hand);
    }

    // The front list is the current turn's. This is a reference into the board, so its contents
    // change as blocks are cut and when a new turn begins.
    static const std::vector<BlockCommand>& commands() { return board().getCommandLists().front().commands; }
    /// The colour of each block that broke this turn, and none for each that failed.
    static std::vector<int> results() {
        std::vector<int> colors;
        for (const BlockCommand& command : commands()) colors.push_back(command.color);
        return colors;
    }
    static int debrisCount() {
        // The board keeps its objects under a common base, so debris is told apart by its dynamic
        // type.
        const auto isDebris = [](const auto& object) { return dynamic_cast<BreakBlock*>(object.get()) != nullptr; };
        return static_cast<int>(std::count_if(board().getBlocks().begin(), board().getBlocks().end(), isDebris));
    }
};

TEST_F(Board, BreaksEveryShapeAlongItsLine) {
    // A slow wobbling hand, a faster one and a very fast one with a run-up, so a shape has to
    // break whatever the distance between two samples of the finger.
    const Hand hands[] = {{.speed = 12, .wobble = 14}, {.speed = 32}, {.speed = 60, .wobble = 6, .runUp = 70}};
    for (int shape = kShapeBar; shape <= kLastBoardShape; ++shape) {
        for (const Hand& hand : hands) {
            SCOPED_TRACE(format("shape %d at speed %.0f", shape, hand.speed));
            // Runs through the colours 1 to 5 as the shapes go by; shape 7, for instance, gets 1 +
            // 2 = 3.
            const int color = 1 + shape % 5;
            // The angle depends on both shape and speed, so no shape is tried at one angle only:
            // shape 2 at speed 32 lies at 74 + 32 = 106 degrees.
            strokeAlong(game, tossOne({shape, {}, 37 * static_cast<float>(shape) + hand.speed, color}), hand);

            const BlockCommand clean{.color = color,
                                     .shape = shape,
                                     .bonus = BLOCK_BONUS[shape],
                                     .brokenState = kBrokenClean,
                                     .continuity = 1};
            // Compares the whole list, so a second command for the same block would fail the test
            // as surely as a wrong one.
            EXPECT_TRUE(commands() == std::vector{clean}) << testing::PrintToString(results());
            ASSERT_TRUE(battle().is(BattleState::PuzzleReplay));
            int most = 0;
            // The condition also samples the debris each time it is evaluated. The peak is kept
            // because the pieces need not all be there when the replay ends.
            game.waitUntil("the replay's end", [&] {
                most = std::max(most, debrisCount());
                return !battle().is(BattleState::PuzzleReplay);
            });
            EXPECT_EQ(most, BLOCK_BREAK_COUNT[shape]);
        }
    }
}

TEST_F(Board, FailsEveryShapeButTheBallAcrossItsLine) {
    for (int shape = kShapeBar; shape <= kLastBoardShape; ++shape) {
        SCOPED_TRACE(shape);
        BlockGroup& block = tossOne({shape, {}, 20});
        // Through the middle of the last segment; for a cross, of one arm of its second part.
        const Path line = linesOf(block).back();
        // Halfway along a cross's line is the point where its parts meet, so 0.8 moves the stroke
        // out onto a single arm.
        const Point middle = line[line.size() - 2].lerp(line.back(), isCrossShape(shape) ? 0.8f : 0.5f);
        const Point across = (line.back() - middle).normalized().perpendicular();
        // Read after the toss, which resets the count, and before the stroke, so the comparison
        // below covers the stroke alone.
        const float combo = playerManager().GetCriticalComboCount();
        // The points come from the block's own lines and are already in window coordinates. The
        // fixture's stroke would add the window's centre a second time.
        strokePath(game, {middle - across * 70, middle + across * 110}, {.wobble = 0});

        // A free block has no line to keep to, so crossing it anywhere breaks it. For that reason
        // the combo is compared only for the other shapes.
        EXPECT_THAT(results(), ElementsAre(shape == kShapeFree ? kColorRed : kColorNone));
        if (shape != kShapeFree) EXPECT_EQ(playerManager().GetCriticalComboCount(), combo);
    }
}

TEST_F(Board, JudgesStrokesThatAreNotQuiteRight) {
    // In the expected lists {0} means one command for a block that failed, whereas {} means no
    // command at all: the cross with one arm cut is neither broken nor failed yet.
    const struct {
        const char* what;
        int shape;
        Path path;
        /// 0 for a failure.
        std::vector<unsigned> brokenStates;
    } cases[] = {
        {"lifted at the far end", kShapeBarLong, {{-150, 0}, {115, 0}}, {kBrokenClean}},
        {"lifted half way", kShapeBarLong, {{-150, 0}, {20, 0}}, {0}},
        {"slipping off and back on",
         kShapeBarLong,
         {{-150, 0}, {-85, 0}, {-60, 47}, {45, 47}, {60, -10}, {170, 0}},
         {kBrokenReentered}},
        {"straying", kShapeBarLong, {{-150, 0}, {-60, 0}, {0, 120}, {60, 0}, {170, 0}}, {0}},
        {"from end to end over the gap", kShapeU, {{-130, 55}, {150, 55}}, {0}},
        {"one arm of a cross", kShapeCross, {{-140, 0}, {160, 0}}, {}},
    };
    for (const auto& [what, shape, path, brokenStates] : cases) {
        SCOPED_TRACE(what);
        // The block has moved since it was placed, so the path is shifted by its real offset from
        // the window's centre. The centre is subtracted because stroke adds it again.
        const Point center = toPoints(tossOne({shape}).GetPosition()) - winCenter();
        Path shifted = path;
        for (Point& point : shifted) point += center;
        stroke(shifted, {.speed = 6, .wobble = 0});

        std::vector<unsigned> states;
        for (const BlockCommand& command : commands()) states.push_back(command.brokenState);
        EXPECT_EQ(states, brokenStates);
        EXPECT_FALSE(battle().is(BattleState::Shoot)) << "a stroke that touches a block is the turn's last";
    }
}

TEST_F(Board, LetsTheBlocksFlyOnAfterAStrokeThatTouchesNothing) {
    BlockGroup& block = tossOne({});
    const Point before = toPoints(block.GetPosition());
    const Path elsewhere{{-200, 200}, {200, 200}};
    stroke(elsewhere, {.speed = 8});

    EXPECT_TRUE(battle().is(BattleState::Shoot));
    // While the stroke lasts the block hardly moves, less than 15 points. The twenty steps after
    // it carry the block more than 100 points down, which shows that its flight goes on at full
    // pace.
    EXPECT_LT(toPoints(block.GetPosition()).distance(before), 15);
    game.step(20);
    EXPECT_LT(toPoints(block.GetPosition()).y, before.y - 100);
    EXPECT_THAT(results(), IsEmpty());
}

TEST_F(Board, KeepsTheBladeAfterTheFingerUntilItHasCaughtUp) {
    const Point center = toPoints(tossOne({.shape = kShapeBarLong}).GetPosition());
    // The finger crosses 500 points within a single step and is lifted in the next, so the blade
    // cannot have followed it yet. The cut is then due within a second, with no finger on the
    // screen.
    game.fingerDown(center - Point(250, 0));
    game.step();
    game.fingerMove(center + Point(250, 0));
    game.step();
    game.fingerUp(center + Point(250, 0));
    game.step();
    EXPECT_THAT(results(), IsEmpty());

    waitForState(game, BattleState::PuzzleReplay, 1);
    EXPECT_THAT(results(), ElementsAre(kColorRed));
}

TEST_F(Board, HoldsTheBladeToTheBlocksAbilities) {
    const Path right{{-150, 0}, {160, 0}}, left{{150, 0}, {-160, 0}};
    const Path twice{{-150, 0}, {160, 0}, {-160, 0}};
    // An empty result means the block still waits for more cuts, while kColorNone means it has
    // failed. The path "twice" goes right and comes back left, so on a one-way block its second
    // cut runs against the arrows.
    const struct {
        const char* what;
        unsigned ability;
        bool overridden;
        Path path;
        std::vector<int> results;
    } cases[] = {
        {"with the arrows", kAbilityOneWay, false, right, {kColorRed}},
        {"against the arrows", kAbilityOneWay, false, left, {kColorNone}},
        {"against the arrows, with leave", kAbilityOneWay, true, left, {kColorRed}},
        {"one cut of two", kAbilityCutTwice, false, right, {}},
        {"two cuts, turning tightly", kAbilityCutTwice, false, {{-150, 0}, {120, 0}, {-160, 0}}, {kColorRed}},
        {"two cuts of three", kAbilityCutThrice, false, twice, {}},
        {"one cut of three, with leave", kAbilityCutThrice, true, right, {kColorRed}},
        {"back against the arrows", kAbilityOneWay | kAbilityCutTwice, false, twice, {kColorNone}},
    };
    for (const auto& [what, ability, overridden, path, expected] : cases) {
        SCOPED_TRACE(what);
        tossOne({.ability = ability});
        // Both overrides are set in every round, so leave given to one case cannot carry over to
        // the next. The last case switches them off, which the loop below relies on.
        board().ignoreOneWay = board().ignoreMultiCut = overridden;
        stroke(path, {.speed = 20});
        EXPECT_EQ(results(), expected);
    }

    // Or-ing with 0u gives both entries the type unsigned, which the braced list needs to have a
    // single element type.
    for (const unsigned ability : {kAbilityCutThrice | 0u, kAbilityCutTwice | kAbilityOneWay | 0u}) {
        strokeAlong(game, tossOne({.shape = kShapeBarLong, .degrees = 70, .ability = ability}));
        ASSERT_THAT(results(), ElementsAre(kColorRed));
        // The command keeps the ability the block was made with, not what was left of it after the
        // earlier cuts.
        EXPECT_EQ(commands()[0].ability, ability);
    }
}

TEST_F(Board, CountsTheCutsThatAreLeft) {
    tossOne({.ability = kAbilityCutThrice});
    EXPECT_THAT(game.texts(Query(board().getBlockLayer())), testing::Contains("3"));
    // There and back makes two cuts, so the number shown on the block falls from 3 to 1.
    stroke({{-150, 0}, {160, 0}, {-160, 0}});
    EXPECT_THAT(game.texts(Query(board().getBlockLayer())), testing::Contains("1"));
}

TEST_F(Board, GivesTimeBackForATimeBlock) {
    const auto ticksUsed = [this](unsigned ability, float speed) {
        strokeAlong(game, tossOne({.shape = kShapeFree, .ability = ability}), {.speed = speed});
        EXPECT_THAT(results(), ElementsAre(kColorRed));
        return battle().clock().getTick();
    };
    // Slow enough that the plain stroke takes more than the 315 ticks a time block returns. If it
    // took 400, the time block would leave 85.
    const int plain = ticksUsed(0, 2);
    EXPECT_EQ(ticksUsed(kAbilityTime, 2), plain - 315);
    // A fast stroke has spent fewer ticks than the block returns, so the clock has to stop at zero
    // instead of going negative. The few ticks allowed above it leave room for the rest of the
    // stroke.
    EXPECT_THAT(ticksUsed(kAbilityTime, 30), testing::AllOf(testing::Ge(0), testing::Lt(21)));
}

TEST_F(Board, HealsWithAHeart) {
    game.waitUntil("the enemy's hit",
                   [this] { return passTurn(game), playerManager().getHp() < playerManager().getMaxHp(); });
    strokeAlong(game, tossOne({.color = kColorPink, .ability = kAbilityHeart}));
    game.waitUntil("the party to heal", [] { return playerManager().getHp() == playerManager().getMaxHp(); });
}

TEST_F(Board, ScoresAStraightCutForEachBlockAfterTheFirst) {
    // Three bars stood on end, 220 points apart on one vertical line, so a single downward stroke
    // runs along all of them.
    const std::vector<Block> column{{kShapeBar, {0, -220}, 90, kColorBlue},
                                    {kShapeBar, {}, 90, kColorRainbow},
                                    {kShapeBar, {0, 220}, 90, kColorGreen}};
    toss(column);
    stroke({{0, -330}, {0, 350}}, {.wobble = 4});
    EXPECT_THAT(results(), ElementsAre(kColorBlue, kColorRainbow, kColorGreen));
    // The first block has no earlier cut to line up with, so three blocks in a row score two.
    EXPECT_EQ(board().GetTotalStrightCount(), 2);
    EXPECT_EQ(board().GetCriticalCount(), 3);
    EXPECT_EQ(commands().back().continuity, 3);
    // Only the last command of the turn carries the flag, so the middle one must not have it.
    EXPECT_FALSE(commands()[1].brokenState & kBrokenLast);
    EXPECT_TRUE(board().GetLastBlockBrokenState(kBrokenLast));
    // The rainbow continues the blue chain, and the green block the rainbow's.
    for (const char* headline : {"StraightSlash.png", "RainbowSlash.png", "ColorChain_2.png", "ColorChain_3.png"}) {
        game.waitFor(picture(headline), 1);
    }
    waitForTurn(game);
    // The next turn starts with the scores cleared.
    EXPECT_EQ(board().GetTotalStrightCount(), 0);
    EXPECT_FALSE(board().GetLastBlockBrokenState(kBrokenLast));

    // The ends line up, but the way between them does not.
    toss({column.front(), column.back()});
    // Above and below, the stroke follows the bars on x = 0, but between them it swings out to x =
    // 90. Both blocks break and the straight count stays at zero.
    stroke({{0, -330}, {0, -90}, {90, 0}, {0, 80}, {0, 350}}, {.wobble = 0});
    EXPECT_THAT(results(), ElementsAre(kColorBlue, kColorGreen));
    EXPECT_EQ(board().GetTotalStrightCount(), 0);
}

TEST_F(Board, SendsEachBlocksFateToTheServer) {
    toss({{kShapeBar, {0, -220}, 90}, {kShapeBarLong}, {kShapeL, {0, 300}}});
    // The stroke runs the length of the upright bar at -220, crosses the level long bar in the
    // middle and ends at 100, short of the third block at 300. That gives one success, one failure
    // and one block never touched.
    stroke({{0, -330}, {0, 100}});
    waitForTurn(game);
    board().SendBlockPatternLog(BlockManager::LogStatus::GiveUp);
    // Lets the log request arrive before the server's record is read.
    game.settle();

    const server::Json log = server().requests("log/shoot_block_list/").at(0).parameters;
    EXPECT_EQ(log["status"].text(), "giveup");
    EXPECT_EQ(log["dungeon_layer_id"].text(), "1");
    EXPECT_EQ(log["screen_size"].print(), R"(["640","1136"])");
    const server::Json shot = log["shoot_pattern_list"].items().at(0);
    EXPECT_THAT(shot["pattern_file"].text(), testing::MatchesRegex("RandomEvent_[1-5]_3P.xml"));

    // The first lines are those of the three blocks that made way.
    const std::vector<server::Json>& lines = shot["shape_list"].items();
    std::vector<std::string> fates;
    for (size_t i = 3; i < lines.size(); ++i)
        fates.push_back(lines[i]["shape_id"].text() + " " + lines[i]["status"].text());
    ASSERT_THAT(fates, ElementsAre("1 success", "4 failure", "2 ignored"));
    // The logged position is in window points: half of the height 1136 is 568, and the bar was
    // placed 220 above that. The tolerance of 5 covers its movement since the toss.
    EXPECT_NEAR(lines[3]["pos"].items().at(1).real(), 568 - 220, 5);
    // The block was tossed at 90 degrees, so the log counts angles in the opposite direction.
    EXPECT_NEAR(lines[3]["angle"].real(), -90, 2);
}

TEST_F(Board, CanBeLeftInTheMiddleOfAStroke) {
    toss({{kShapeBar, {0, -220}, 90, kColorRed, kAbilityTime}, {kShapeCross}, {kShapeL, {0, 300}}});
    game.fingerDown(winCenter() + Point(0, -340));
    game.step();
    game.fingerMove(winCenter() + Point(0, 30));
    // Six steps let the blade run through the first block and into the cross. The check after them
    // makes sure that exactly one block is cut before the battle is left.
    game.step(6);
    ASSERT_THAT(results(), ElementsAre(kColorRed));

    // With a block cut, its effects running, the blade inside another, and a third whose fate is still to be logged.
    const Ref<BattleModel> next = setOut(game);
    preload(game, next);
    // The block manager has to go with its battle. The steps that follow give any effect still
    // running the chance to reach for it.
    EXPECT_EQ(BlockManager::GetInstance(), nullptr);
    game.step(30);
}

TEST_F(Board, DrawsEachBlockOverItsBodyInItsColour) {
    // Red, green and blue in this order, so that block i is the one whose own channel is
    // channels[i] below.
    const std::vector<BlockGroup*> blocks = toss({{kShapeL2, {-150, 250}, 30, kColorRed},
                                                  {kShapeCrankLong, {130, 0}, 100, kColorGreen},
                                                  {kShapeU, {-150, -250}, 200, kColorBlue}});
    for (size_t i = 0; i < blocks.size(); ++i) {
        const Path line = linesOf(*blocks[i]).front();
        const Point along = (line[1] - line[0]).normalized();
        // Samples 45 points along the first segment and 13 to its side, which lands on the body of
        // the block and not on the line drawn along its middle.
        const Color4 seen = game.colorAt(line[0] + along * 45 + along.perpendicular() * 13);
        const std::array<int, 3> channels{seen.r, seen.g, seen.b};
        // The remainder wraps round to the other two channels: for block 2 these are 0 and 1. Its
        // own channel has to lead both by more than 40.
        EXPECT_GT(channels[i], std::max(channels[(i + 1) % 3], channels[(i + 2) % 3]) + 40) << "block " << i;
    }
}

using BoardShots = BattleTest;

TEST_F(BoardShots, CanBeCutWholeInBothOrientations) {
    for (const int blocks : {3, 6}) {
        startBattle(game, {.waves = {{sandbag}},
                           .blocks = blocks,
                           .patternRows = {{{"block_id", "BAR"}, {"one-way", 1}},
                                           {{"block_id", "L"}},
                                           {{"block_id", "U"}},
                                           {{"block_id", "CROSS"}},
                                           {{"block_id", "FREE"}}}});
        for (int turn = 0; turn < 12; ++turn) {
            // Turns the window at turns 5 and 11, so turns 0 to 4 and 11 are played one way and 5
            // to 10 the other. Two rotations bring the window back for the next block count.
            if (turn % 6 == 5) game.rotate();
            startTurn(game);
            // Taken after the turn has started, when the shot blocks are those of this turn. The
            // signed size compares cleanly with the number that were cut.
            const auto shot = std::ssize(battle().getShotBlocks());
            EXPECT_EQ(cutEveryBlock(game), shot) << "turn " << turn << " of " << blocks << " blocks";
            waitForTurn(game);
        }
    }
}

}  // namespace
