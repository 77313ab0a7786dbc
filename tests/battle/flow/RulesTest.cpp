/*
 * Tests the battle's rules as plain calculations, without opening a scene: hits between
 * attributes, the flags that carry requests, the cutting clock, the enemies' places and the ring
 * of timing records. Most tests run a table of cases through fresh objects. The timing records are
 * the exception, being kept in one shared instance.
 */
#include <gtest/gtest.h>

#include "game/battle/flow/Attributes.h"
#include "game/battle/flow/BattleState.h"
#include "game/battle/flow/manager/CuttingClock.h"
#include "game/battle/flow/manager/EnemyRow.h"
#include "game/battle/units/debug/BattleLog.h"

using namespace engine;

namespace {

TEST(ColorWheel, KnowsStrongAndWeakHits) {
    const struct {
        int defender, attacker, flag;
        float value;
    } cases[] = {{3, 1, 1, 2},     {1, 2, 1, 2}, {2, 3, 1, 2}, {5, 4, 1, 2},     {4, 5, 1, 2}, {2, 1, -1, 0.5f},
                 {1, 3, -1, 0.5f}, {4, 4, 0, 1}, {1, 4, 0, 1}, {0, 4, -1, 0.5f}, {0, 9, 0, 1}, {3, -1, 0, 1}};
    for (const auto& hit : cases) {
        EXPECT_EQ(GetWithAttriFlag(hit.defender, hit.attacker), hit.flag) << hit.attacker << " on " << hit.defender;
        EXPECT_EQ(GetWithAttriValue(hit.defender, hit.attacker), hit.value) << hit.attacker << " on " << hit.defender;
    }
}

TEST(SystemFlags, TakingOneRequestLeavesTheOthers) {
    SystemFlags flags;
    flags.reset(SystemFlag::Portrait);
    flags.raise(SystemFlag::PauseMenu);
    flags.takeSnapshot();
    flags.raise(SystemFlag::Continue);

    // Taking works on the snapshot. Continue was raised after it, so it is refused now but not
    // lost, and the next snapshot brings it up.
    EXPECT_FALSE(flags.take(SystemFlag::Continue));
    EXPECT_TRUE(flags.take(SystemFlag::PauseMenu));
    flags.takeSnapshot();
    EXPECT_FALSE(flags.has(SystemFlag::PauseMenu));
    EXPECT_TRUE(flags.has(SystemFlag::Continue));
    EXPECT_FALSE(flags.turned());

    flags.raise(SystemFlag::Leave);
    flags.clearRequests();
    EXPECT_FALSE(flags.has(SystemFlag::Continue));
    // Clearing drops the pending requests only; the wish to leave and the orientation are kept.
    EXPECT_TRUE(flags.has(SystemFlag::Leave));
    EXPECT_TRUE(flags.has(SystemFlag::Portrait));
}

TEST(CuttingClock, ItsBarStaysInRange) {
    const struct {
        float rate;
        int ticks;
        float percent;
        Color3 color;
        bool timeUp;
    } cases[] = {
        {1, 0, 100, {0, 255, 0}, false},         {1, 175, 83.333f, {127, 255, 0}, false},
        {1, 525, 50, {255, 127, 0}, false},      {1, 1049, 0.095f, {255, 0, 0}, false},
        {1, 1050, 0, {255, 0, 0}, true},         {1, 1470, 0, {255, 0, 0}, true},
        {0.5f, 524, 0.190f, {255, 0, 0}, false}, {0.5f, 525, 0, {255, 0, 0}, true},
        {0.002f, 1, 50, {255, 0, 0}, false},     {-1, 0, 0, {255, 0, 0}, true},
    };
    for (const auto& moment : cases) {
        SCOPED_TRACE(format("rate %f, tick %d", moment.rate, moment.ticks));
        CuttingClock clock;
        clock.setRate(moment.rate);
        for (int i = 0; i < moment.ticks; ++i) clock.advance();
        EXPECT_NEAR(clock.getPercentLeft(), moment.percent, 0.001);
        EXPECT_EQ(clock.getColor(), moment.color);
        EXPECT_EQ(clock.isExhausted(), moment.timeUp);
    }
}

TEST(CuttingClock, FrozenItEndsOnlyWithAStrokeThatTouches) {
    CuttingClock clock;
    clock.frozen = true;
    // Nearly twice the 1050 ticks that use up a clock at rate 1.
    for (int i = 0; i < 2000; ++i) clock.advance();
    EXPECT_FALSE(clock.isExhausted());
    EXPECT_EQ(clock.getColor(), color::White);
    clock.makeStrokeLast();
    EXPECT_TRUE(clock.isExhausted());
}

TEST(EnemyRow, SharesTheWidthBySizeClass) {
    constexpr Size portrait(640, 1136), landscape(1136, 640);
    const struct {
        std::vector<int> sizes;
        Size window;
        std::vector<float> xs;
        std::vector<int> bars;
    } cases[] = {
        // 550.4 points from 44.8; a bar is 0.95 of a fifth, over the scale 0.7.
        {{1, 1, 1, 1, 1}, portrait, {99, 209, 320, 430, 540}, {148, 148, 148, 148, 148}},
        {{1}, portrait, {320}, {157}},
        // 908.8 points from 113.6, of which the weights 1/4, 1/3 and 1/4 spread over 11/12.
        {{2, 3, 2}, landscape, {276, 568, 859}, {227, 302, 227}},
        {{9}, landscape, {568}, {863}},
    };
    for (const auto& row : cases) {
        const std::vector<EnemyPlace> places = layOutEnemyRow(row.sizes, row.window);
        ASSERT_EQ(places.size(), row.sizes.size());
        for (size_t i = 0; i < places.size(); ++i) {
            EXPECT_NEAR(places[i].position.x, row.xs[i], 1);
            EXPECT_EQ(places[i].position.y, row.window == portrait ? 518 : 240);
            EXPECT_EQ(places[i].hpBarWidth, row.bars[i]);
        }
    }
}

}  // namespace

namespace {

TEST(FrameProbe, KeepsTheLastTwentySectionsOfEachKindWithEndsAfterStarts) {
    BattleLog::Perf& perf = BattleLog::Perf::ins();
    // The instance is shared, so its ring may already have moved; the test counts from wherever it
    // stands.
    const int first = perf.position(BattleLog::Perf::kBoardUpdate);
    for (int section = 0; section < BattleLog::Perf::kRecords + 1; ++section) {
        perf.Begin(BattleLog::Perf::kBoardUpdate);
        perf.End(BattleLog::Perf::kBoardUpdate);
    }
    // One section more than the ring holds goes once round and one further. It also means that
    // every slot read below has been written.
    EXPECT_EQ(perf.position(BattleLog::Perf::kBoardUpdate), (first + 1) % BattleLog::Perf::kRecords);
    EXPECT_EQ(perf.position(BattleLog::Perf::kGroundDraw), 0) << "another kind keeps its own ring";
    for (int index = 0; index < BattleLog::Perf::kRecords; ++index) {
        const BattleLog::Perf::Record& record = perf.record(BattleLog::Perf::kBoardUpdate, index);
        EXPECT_GE(record.start, 0);
        EXPECT_LT(record.start, 1'000'000);
        EXPECT_GE(record.end, record.start);
    }
}

}  // namespace
