/*
 * Steps a stage frame by frame, at 30 frames a second, and checks how actions start, overlap,
 * repeat and end. The Actions fixture adds nodes to the stage, and callbacks leave notes that
 * happened() returns in order and then forgets. The closing tests compare actions and easing
 * curves with values worked out by hand.
 */
#include "tests/engine/EngineTest.h"

namespace engine {
namespace {

struct Actions : EngineTest {
    Node* addNode(Point position = {}) { return stage->add(Node::create(), position); }
};

TEST_F(Actions, CountFromTheStartToTheLastFrame) {
    Node* node = addNode();
    // Hidden nodes must go on running their actions.
    node->setVisible(false);
    node->runAction(delay(0.5f));
    EXPECT_EQ(node->getActionCount(), 1);
    // Half a second is 15 frames, so the action still runs after 14 and ends with the next.
    step(14);
    EXPECT_TRUE(node->isRunningActions());
    step();
    EXPECT_FALSE(node->isRunningActions());
}

TEST_F(Actions, WaitOffStageNeverRunInlineAndKeepStartOrder) {
    const Ref<Node> waiting = Node::create();
    Node* other = addNode();
    waiting->runAction(call(note("waiting")));
    other->runAction(call(note("1")));
    stage->runAction(sequence(call(note("2")), call([&] { other->runAction(call(note("next frame"))); })));
    other->runAction(call(note("3")));
    // Starting an action must not run it on the spot, not even a bare call.
    EXPECT_EQ(happened(), "");
    step();
    // The order is that of the starts, across nodes. An action started during a frame waits for
    // the next one.
    EXPECT_EQ(happened(), "1 2 3");
    stage->addChild(waiting);
    step();
    // The waiting action was started first of all, so it goes ahead once its node is on the stage.
    EXPECT_EQ(happened(), "waiting next frame");
}

TEST_F(Actions, OneActionRunsTwiceInASequenceOnSeveralNodesAndAgain) {
    Action* hop = moveBy(0.5f, {10, 0});
    // The null step is skipped, so each run moves by 10 twice.
    const Ref<Action> twice = sequence(hop, nullptr, hop);
    Node* first = addNode();
    Node* second = addNode({0, 5});
    first->runAction(twice);
    step(15);
    // The first node is halfway through the same action here, so progress must be kept per run and
    // not in the action. Two runs take the first node to 40, one takes the second to 20.
    second->runAction(twice);
    step(15);
    first->runAction(twice);
    step(30);
    EXPECT_EQ(first->getPosition(), Point(40, 0));
    EXPECT_EQ(second->getPosition(), Point(20, 5));
}

TEST_F(Actions, TheLaterOfTwoMovesWins) {
    Node* node = addNode();
    node->runAction(moveTo(1, {300, 0}));
    step(10);
    node->runAction(moveTo(1, {0, 50}));
    step(15);
    // The second move starts from x = 100 after ten frames. Halfway it is at 50 and 25, with no
    // trace of the first move, which is still running.
    EXPECT_THAT(node->getPosition(), IsNear(50, 25));
    step(15);
    EXPECT_EQ(node->getPosition(), Point(0, 50));
}

TEST_F(Actions, StepsShorterThanAFrameAreNotSkipped) {
    Node* node = addNode();
    node->runAction(repeat(sequence(moveBy(0.001f, {1, 0}), call(note("x"))), 3));
    node->runAction(spawn(call(note("once")), delay(1), sequence(delay(0.1f), call(note("later")))));
    step(30);
    EXPECT_EQ(node->getPositionX(), 3);
    // All three rounds fit into the first frame. With one round per frame, "once" would come after
    // the first "x".
    EXPECT_EQ(happened(), "x x x once later");
}

TEST_F(Actions, EndlessOnesRunUntilStopped) {
    Node* node = addNode();
    node->runAction(repeatForever(rotateBy(0.25f, 10))->setTag(7));
    node->runAction(repeatForever(call(note("x"))));
    step(2);
    // An endless action without duration runs once a frame; repeating it within the frame would
    // never return.
    EXPECT_EQ(happened(), "x x");
    step(58);
    node->stopActionByTag(7);
    step(10);
    // A round lasts 7.5 frames, so the 60 frames before the stop hold exactly 8 rounds of 10
    // degrees. That works only if the half frames are carried over.
    EXPECT_NEAR(node->getRotation(), 80, 0.01);
    EXPECT_EQ(node->getActionCount(), 1);
}

TEST_F(Actions, ASequenceCarriesOnAfterRemovingItsNode) {
    const Weak<Node> node = addNode();
    node->runAction(sequence(delay(0.1f), removeSelf(), call(bind(make<Object>(), note("after")))));
    node->runAction(sequence(delay(0.1f), call(note("stopped"))));
    step(3);
    // Removing the node stops its other actions, so "stopped" is never noted, but the sequence
    // that removed it runs to its end.
    EXPECT_EQ(happened(), "after");
    EXPECT_FALSE(node);
}

TEST_F(Actions, DoNotKeepTheirOwnNodeAlive) {
    const Weak<Node> node = Node::create();
    // A node holds its actions, so an action holding the node in turn would form a cycle and
    // neither would be freed.
    node->runAction(call(bind(node.get(), &Node::removeFromParent)));
    // This one would last a second, yet the node must be gone after two frames.
    stage->runAction(targeted(node, moveBy(1, {1, 1})));
    step(2);
    EXPECT_FALSE(node);
}

TEST_F(Actions, PassThroughTheExpectedMiddleAndEnd) {
    const auto y = [](Node* node) { return node->getPositionY(); };
    const auto scale = [](Node* node) { return node->getScaleY(); };
    const auto rotation = [](Node* node) { return node->getRotation(); };
    const auto opacity = [](Node* node) { return static_cast<float>(node->getOpacity()); };
    const struct {
        Ref<Action> action;
        float (*read)(Node*);
        // Every node starts at height 10, scale 2, rotation 10 and opacity 100. The jump is at 20
        // plus its height of 100 halfway, the eased move at 10 + 0.25 * 100, and the back curve
        // overshoots its end of 110. The turn to 350 takes the short way through 0 to -10. Fading
        // out starts from full opacity, not from 100, so its middle is 127.
        float middle, end;
    } cases[] = {
        {jumpTo(1, {0, 30}, 100, 1), y, 120, 30},
        {bezierTo(1, {0, 90}, {0, 90}, {0, 50}), y, 75, 50},
        {bezierBy(1, {0, 80}, {0, 80}, {0, 40}), y, 75, 50},
        {easeIn(moveBy(1, {0, 100}), 2), y, 35, 110},
        {easeBackOut(spawn(moveBy(1, {0, 100}), delay(0.2f))), y, 118.77f, 110},
        {scaleBy(1, 3), scale, 4, 6},
        {scaleTo(1, 5, 1), scale, 1.5f, 1},
        {rotateTo(1, 350), rotation, 0, -10},
        {fadeOut(1), opacity, 127, 0},
        {fadeTo(1, 200), opacity, 150, 200},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(&each - cases);
        Node* node = addNode({0, 10});
        node->setScale(2);
        node->setRotation(10);
        node->setOpacity(100);
        node->runAction(each.action);
        step(15);
        EXPECT_NEAR(each.read(node), each.middle, 0.01);
        step(15);
        EXPECT_EQ(each.read(node), each.end);
    }
}

TEST(Easing, CurvesHaveTheirKnownValues) {
    using namespace easing;
    // The lambdas fix the extra argument, as a plain function pointer cannot carry a default one.
    const struct {
        float (*curve)(float);
        // At a quarter the curves differ, while the symmetric ones would all give 0.5 at one half.
        // For example, inOut with rate 3 gives 0.5 * 0.5^3 = 0.0625.
        float atOneQuarter;
    } cases[] = {
        {[](float t) { return out(t, 2); }, 0.5f},
        {[](float t) { return inOut(t, 3); }, 0.0625f},
        {sineOut, 0.38268f},
        {sineInOut, 0.14645f},
        {exponentialOut, 0.82322f},
        {backIn, -0.06414f},
        {backInOut, -0.09968f},
        {bounceOut, 0.47266f},
        {bounceInOut, 0.11719f},
        {[](float t) { return elasticOut(t); }, 0.91161f},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(&each - cases);
        EXPECT_NEAR(each.curve(0), 0, 1e-5);
        EXPECT_NEAR(each.curve(0.25f), each.atOneQuarter, 1e-4);
        EXPECT_NEAR(each.curve(1), 1, 1e-5);
    }
}

}  // namespace
}  // namespace engine
