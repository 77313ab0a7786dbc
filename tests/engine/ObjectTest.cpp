/*
 * Checks how long engine objects live, how callbacks treat their arguments and targets, and how
 * notifications are delivered. make() leaves a new object to the current autorelease pool, and
 * step() ends a frame and drains it, so a test uses step() to let go of whatever no Ref holds.
 * Weak pointers show whether an object has died, and note() and happened() record which callbacks
 * ran.
 */
#include <thread>

#include "tests/engine/EngineTest.h"

// Stands outside every namespace so that its demangled name is the bare "NamedScene".
class NamedScene : public engine::Scene {};

namespace engine {
namespace {

struct Counter : Object {
    bool init() override { return true; }
    // A negative start fails, and make() then answers null instead of an object.
    bool init(int start) { return (total = start) >= 0; }
    void add(int amount) { total += amount; }
    void increment() { ++total; }
    void takeLayer(Layer* given) { layer = given; }
    int total = 0;
    Layer* layer = nullptr;
};

using Objects = EngineTest;

TEST_F(Objects, LiveUntilTheFrameEndsUnlessHeld) {
    const Weak<Counter> dropped = make<Counter>(1);
    const Ref<Counter> held = make<Counter>(2);
    EXPECT_EQ(make<Counter>(-1), nullptr);
    EXPECT_TRUE(dropped);
    step();
    EXPECT_FALSE(dropped);
    // The pool has given up its share, so the Ref's is the one left.
    EXPECT_EQ(held->referenceCount(), 1);
    EXPECT_EQ(held->total, 2);
}

TEST_F(Objects, ACopyHasItsOwnCount) {
    const Ref<Counter> original = make<Counter>(7);
    // The original is held by a Ref besides the pool. If copying or assigning took its count
    // along, the copy would be released too few times and never die.
    Counter* copy = make<Counter>(*original);
    EXPECT_EQ(copy->total, 7);
    EXPECT_EQ(copy->referenceCount(), 1);
    *copy = *original;
    EXPECT_EQ(copy->referenceCount(), 1);
}

TEST_F(Objects, EachPoolReleasesOnlyItsOwn) {
    const Weak<Counter> outer = make<Counter>();
    Weak<Counter> inner, threaded;
    {
        // Pools nest: this one goes at the closing brace and takes the object made inside, while
        // the outer object waits for the end of the frame.
        const AutoreleasePool pool;
        inner = make<Counter>();
    }
    // What a thread leaves to its pool is gone once the thread has ended.
    std::thread([&] { threaded = make<Counter>(); }).join();
    EXPECT_TRUE(outer);
    EXPECT_FALSE(inner);
    EXPECT_FALSE(threaded);
}

TEST_F(Objects, ClassNamesAreDemangled) {
    EXPECT_EQ(className(make<NamedScene>()), "NamedScene");
    EXPECT_EQ(className(nullptr), "");
}

using Callbacks = EngineTest;

TEST_F(Callbacks, PassAsMuchAsTheMemberTakes) {
    Counter* counter = make<Counter>();
    // The callback offers an int and a float. add() takes the int and increment() takes neither,
    // so the total is 5 + 1.
    Callback<void(int, float)>(bind(counter, &Counter::add))(5, 0);
    Callback<void(int, float)>(bind(counter, &Counter::increment))(5, 0);
    EXPECT_EQ(counter->total, 6);

    // The member wants a Layer while the callback passes a Node. The argument is checked at the
    // call, and a node that is no Layer arrives as null.
    const Callback<void(Node*)> narrowing = bind(counter, &Counter::takeLayer);
    Layer* layer = Layer::create();
    narrowing(layer);
    EXPECT_EQ(counter->layer, layer);
    narrowing(Node::create());
    EXPECT_EQ(counter->layer, nullptr);
}

TEST_F(Callbacks, CompareByTargetAndMember) {
    Layer* layer = Layer::create();
    const Callback<> exit = bind(layer, &Node::onExit);
    EXPECT_EQ(exit.target(), layer);
    // Binding through the base class must give the same target, or a callback could not be found
    // again by comparing.
    EXPECT_TRUE(exit == Callback<>(bind(static_cast<Node*>(layer), &Node::onExit)));
    EXPECT_FALSE(exit == Callback<>(bind(layer, &Node::onEnter)));
    EXPECT_FALSE(exit == Callback<>(bind(Layer::create(), &Node::onExit)));
    EXPECT_TRUE(TimerCallback(exit) == TimerCallback(exit));
}

TEST_F(Callbacks, DoNothingOnceTheTargetIsDeadUnlessRetained) {
    const Callback<> loose = bind(make<Counter>(), note("loose"));
    // Both counters belong to the pool alone, so after step() the retained callback is what keeps
    // its target alive.
    const Callback<> retained = Callback<>(bind(make<Counter>(), note("retained"))).retained();
    step();
    loose();
    retained();
    EXPECT_EQ(happened(), "retained");
}

TEST_F(Callbacks, MayDropThemselvesAndTheirTargetWhileRunning) {
    Ref<Counter> owner = make<Counter>();
    Callback<int()> callback;
    // The running function drops both itself and the last reference to its target, then still uses
    // the target. The call must hold on to both until it returns.
    callback = bind(owner.get(), [&, counter = owner.get()] {
        callback = nullptr;
        owner.reset();
        return ++counter->total;
    });
    // Drains the pool's share, so that `owner` really is the last reference.
    step();
    EXPECT_EQ(callback(), 1);
    // An empty callback returns a default value, here 0.
    EXPECT_EQ(callback(), 0);
}

using Notifications = EngineTest;

TEST_F(Notifications, ReachEachTargetOnceWithThePayload) {
    Counter* counter = make<Counter>();
    const auto add = bind(counter, [=](const Value& amount) { counter->add(amount.asInt()); });
    notifications().addObserver("add", add);
    // Registering the same target and name again changes nothing. If it counted twice, the total
    // would be 14 instead of 3 + 4.
    notifications().addObserver("add", add);
    notifications().post("add", "3");
    notifications().post("other", 100);
    // Takes the counter off "other" alone, so the 4 posted next still arrives.
    notifications().removeObserver(counter, "other");
    notifications().post("add", 4);
    notifications().removeAllObservers(counter);
    notifications().post("add", 100);
    EXPECT_EQ(counter->total, 7);
}

TEST_F(Notifications, SurviveChangesDuringDelivery) {
    const Ref<Counter> first = make<Counter>(), second = make<Counter>(), late = make<Counter>();
    notifications().addObserver("name", bind(first.get(), [&] {
                                    // During this delivery the second observer is removed before
                                    // its turn and must not be called, while the one just added
                                    // has to wait for the next post.
                                    note("first")();
                                    notifications().removeObserver(first.get(), "name");
                                    notifications().removeObserver(second.get(), "name");
                                    notifications().addObserver("name", bind(late.get(), note("late")));
                                }));
    notifications().addObserver("name", bind(second.get(), note("second")));
    // Only the pool holds this target, so step() kills it and delivery must pass over it although
    // it was never removed.
    notifications().addObserver("name", bind(make<Counter>(), note("dead")));
    step();
    notifications().post("name");
    EXPECT_EQ(happened(), "first");
    notifications().post("name");
    EXPECT_EQ(happened(), "late");
}

}  // namespace
}  // namespace engine
