/*
 * Pins down when timers and hand-offs fire by counting steps. The first tick only starts a timer's
 * clock, so even one without a delay fires on the second, and thirty steps make one second.
 */
#include <thread>

#include "tests/engine/EngineTest.h"

namespace engine {
namespace {

struct Ticker : Node {
    void tick(float seconds) { ticks.push_back(seconds); }
    void tickThrice() {
        tick(0);
        if (ticks.size() < 3) scheduleOnce(bind(this, &Ticker::tickThrice));
    }
    std::vector<float> ticks;
};

using Timers = EngineTest;

// Target and member together identify a timer, so the second call only changes the interval. It
// fires on steps 31 and 61, and an equal fresh binding is enough to unschedule it.
TEST_F(Timers, TheSameMemberTwiceIsOneTimerWithTheLaterInterval) {
    Ticker* ticker = stage->add(make<Ticker>(), {});
    ticker->schedule(bind(ticker, &Ticker::tick), 5);
    ticker->schedule(bind(ticker, &Ticker::tick), 1);
    step(60);
    EXPECT_EQ(ticker->ticks.size(), 1u);
    step();
    EXPECT_THAT(ticker->ticks, testing::ElementsAre(testing::FloatEq(1), testing::FloatEq(1)));
    ticker->unschedule(bind(ticker, &Ticker::tick));
    step(60);
    EXPECT_EQ(ticker->ticks.size(), 2u);
}

TEST_F(Timers, AOneShotFiresOnTheSecondTickAndMayScheduleItselfAgain) {
    Ticker* ticker = stage->add(make<Ticker>(), {});
    ticker->scheduleOnce(bind(ticker, &Ticker::tickThrice));
    for (const size_t expected : {0, 1, 1, 2, 2, 3, 3, 3}) {
        step();
        EXPECT_EQ(ticker->ticks.size(), expected);
    }
}

TEST_F(Timers, OtherTargetsAreKeptAliveAndOutliveScenes) {
    const Weak<Object> target = make<Object>();
    // The scheduler holds the bound target until the second and last firing, then lets it go. The
    // stage's own timer ends with the stage, before 0.1 seconds are up.
    scheduler().schedule(bind(target.get(), note("plain")), 0.1f, 2);
    stage->schedule(note("node"), 0.1f);
    director().replaceScene(Scene::create());
    step(30);
    EXPECT_EQ(happened(), "plain plain");
    EXPECT_FALSE(target);
}

TEST_F(Timers, AHandlerMayRemoveItsNodeAndOthers) {
    const Weak<Node> first = stage->add(Node::create(), {});
    // The node has to outlive its own removal until the handler returns, as setTag still uses it.
    // The second timer is dropped within the same tick.
    first->schedule([&] {
        stage->removeAllChildren();
        first->setTag(1);
        note("first")();
    });
    stage->add(Node::create(), {})->schedule(note("second"));
    Node::create()->schedule(note("never on stage"));
    step(5);
    EXPECT_EQ(happened(), "first");
    EXPECT_FALSE(first);
}

TEST_F(Timers, HandOffsArriveInOrderOnTheSecondTick) {
    // The captured work lives as long as the detached thread's function, which gives waitUntilIdle
    // something to wait for in place of a join.
    std::thread([&, work = BackgroundWork()] {
        scheduler().handOff(note("late"), 0.5f);
        scheduler().handOff(bind(make<Object>(), note("a")));
        scheduler().handOff(note("b"));
    }).detach();
    ASSERT_TRUE(BackgroundWork::waitUntilIdle(60));
    step();
    EXPECT_EQ(happened(), "");
    step();
    EXPECT_EQ(happened(), "a b");
    EXPECT_TRUE(scheduler().hasHandOffs());
    // Half a second is 15 frames after the starting tick, so late arrives on step 16 although it
    // was queued first.
    step(14);
    EXPECT_EQ(happened(), "late");
    EXPECT_FALSE(scheduler().hasHandOffs());
}

}  // namespace
}  // namespace engine
