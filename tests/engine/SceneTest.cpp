/*
 * Drives scenes and nodes frame by frame and compares what they did with an expected log. Each
 * Probe appends "name.event" to the fixture's one list, so the order across several nodes reads as
 * a single string. A test sets up a tree or a scene change, lets frames pass with step(), then
 * checks happened(), which also empties the log.
 */
#include <climits>

#include "tests/engine/EngineTest.h"

namespace engine {
namespace {

/// Writes down what happens to it, and runs a hook before each of its base's handlers.
struct Probe : Scene {
    Probe(std::string probeName, std::vector<std::string>* list) : name(std::move(probeName)), events(list) {}

    void onEnter() override {
        report("enter");
        entering();
        Scene::onEnter();
    }
    void onEnterTransitionDidFinish() override {
        report("ready");
        Scene::onEnterTransitionDidFinish();
    }
    void onExit() override {
        report("exit");
        exiting();
        Scene::onExit();
    }
    void cleanup() override {
        report("cleanup");
        Scene::cleanup();
    }
    void update(float) override { report("update"); }
    void draw(Renderer&) override { report("draw"); }
    void report(const std::string& event) const { events->push_back(name + "." + event); }

    std::string name;
    std::vector<std::string>* events;
    // The handlers call these unchecked, so an empty Callback has to be harmless to call.
    Callback<> entering, exiting;
};

struct Scenes : EngineTest {
    Probe* probe(const char* name) { return make<Probe>(name, &events); }
};

TEST_F(Scenes, ACoveredSceneWaitsAndComesBack) {
    Probe* below = probe("a");
    below->scheduleUpdate();
    // Only frames in which the scene runs count towards the delay: one before b covers it, one
    // after b is popped.
    below->runAction(sequence(delay(2 * kFrame), call(note("a.acted"))));
    director().replaceScene(below);
    EXPECT_EQ(director().getRunningScene(), stage);
    step();
    EXPECT_EQ(happened(), "a.enter a.ready");

    // The change follows the frame's updates, so a updates once more. It stays on the stack, hence
    // no cleanup.
    director().pushScene(probe("b"));
    step(10);
    EXPECT_EQ(happened(), "a.update a.exit b.enter b.ready");

    director().popScene();
    step(2);
    EXPECT_EQ(happened(), "b.exit b.cleanup a.enter a.ready a.acted a.update");
}

// Only the scene on top when the change is carried out enters, so a first enters after b is
// popped.
TEST_F(Scenes, PushesInOneFrameStack) {
    director().pushScene(probe("a"));
    director().pushScene(probe("b"));
    step();
    EXPECT_EQ(happened(), "b.enter b.ready");
    director().popScene();
    step();
    EXPECT_EQ(happened(), "b.exit b.cleanup a.enter a.ready");
}

// Both requests fall in one frame, so battle never enters again. It exited when covered and now
// gets only its cleanup.
TEST_F(Scenes, AnOverlayMayReplaceTheSceneBelowIt) {
    director().replaceScene(probe("battle"));
    step();
    director().pushScene(probe("overlay"));
    step();
    events.clear();
    director().popScene();
    director().replaceScene(probe("home"));
    step();
    EXPECT_EQ(happened(), "overlay.exit overlay.cleanup battle.cleanup home.enter home.ready");
    EXPECT_EQ(director().getSceneCount(), 1);
}

TEST_F(Scenes, AnEntryMayAskForTheNextChange) {
    Probe* first = probe("a");
    // A change requested during entry waits for the next frame, so a still reaches a.ready.
    first->entering = [&] { director().replaceScene(probe("b")); };
    director().replaceScene(first);
    step();
    EXPECT_EQ(happened(), "a.enter a.ready");
    step();
    EXPECT_EQ(happened(), "a.exit a.cleanup b.enter b.ready");
}

TEST_F(Scenes, AFrameRunsActionsThenUpdatesThenTimersAndPauseHoldsThem) {
    Probe* first = probe("a");
    Probe* second = probe("b");
    stage->addChild(first);
    stage->addChild(second);
    stage->schedule(note("timer"));
    // A new timer spends its first tick starting its clock; without this step it would miss the
    // frame checked below.
    step();
    // Updates run in the order they were scheduled, not in child order.
    second->scheduleUpdate();
    first->scheduleUpdate();
    first->runAction(call(note("action")));
    events.clear();

    director().pause();
    step(3);
    director().resume();
    step();
    EXPECT_EQ(happened(), "action b.update a.update timer");
}

using Nodes = Scenes;

TEST_F(Nodes, DrawByZOrderThenArrival) {
    Probe* parent = probe("parent");
    Probe* raised = probe("raised");
    // Extreme orders would overflow if they were compared by subtraction.
    parent->addChild(probe("top"), INT_MAX);
    parent->addChild(raised);
    parent->addChild(probe("tie"));
    parent->addChild(probe("behind"), INT_MIN);
    parent->add(probe("hidden"), {})->setVisible(false);
    // Setting the order it already has counts as a new arrival, so raised is drawn after tie.
    raised->setZOrder(0);

    Renderer::shared().beginFrame(winSize(), {{}, winSize()}, winSize());
    parent->visit(Renderer::shared());
    EXPECT_EQ(happened(), "behind.draw parent.draw tie.draw raised.draw top.draw");
}

TEST_F(Nodes, TurnClockwiseAndScaleAboutTheAnchor) {
    Node* node = stage->add(Node::create(), {100, 100});
    node->setContentSize({40, 20});
    node->setAnchorPoint(anchor::Center);
    node->setScale(2, 1);
    node->setRotation(90);
    // The point is 20 right of the anchor at (20, 10). Scaling makes that 40, and the clockwise
    // quarter turn points it down: 100 - 40 = 60.
    EXPECT_THAT(node->convertToWorldSpace({40, 10}), IsNear(100, 60));
    EXPECT_THAT(node->convertToNodeSpace({110, 100}), IsNear(20, 20));
    EXPECT_THAT(node->getBoundingBox().origin, IsNear(90, 60));

    Layer* layer = stage->add(Layer::create(), {10, 0});
    EXPECT_THAT(layer->convertToWorldSpace({}), IsNear(10, 0));
    layer->setScale(0.5f);
    // The position places a layer's corner, yet it scales about its centre: 10 + 320 - 160 = 170
    // and 480 - 240 = 240.
    EXPECT_THAT(layer->convertToWorldSpace({}), IsNear(170, 240));
    // The layer shrinks to (330, 480) and its transform has no inverse, so even that point is not
    // inside.
    layer->setScale(0);
    EXPECT_FALSE(layer->containsWorldPoint({330, 480}));
}

TEST_F(Nodes, ABoxHoldsTheNodeHoweverItIsTurnedOrMirrored) {
    Node* node = stage->add(Node::create(), {100, 100});
    node->setContentSize({40, 20});
    node->setAnchorPoint(anchor::Center);
    // Mirroring must not make a size negative: scales of -2 and -1 give 80 by 20 about (100, 100),
    // so the origin is (60, 90).
    const struct {
        float rotation, scaleX, scaleY;
        Rect box;
    } cases[] = {
        {0, 1, 1, {80, 90, 40, 20}},    {180, 1, 1, {80, 90, 40, 20}}, {0, -1, 1, {80, 90, 40, 20}},
        {0, 1, -1, {80, 90, 40, 20}},   {0, -2, -1, {60, 90, 80, 20}}, {90, 1, 1, {90, 80, 20, 40}},
        {270, -1, 1, {90, 80, 20, 40}},
    };
    for (const auto& [rotation, scaleX, scaleY, box] : cases) {
        node->setRotation(rotation);
        node->setScale(scaleX, scaleY);
        const Rect shown = node->getBoundingBox();
        EXPECT_THAT(shown.origin, IsNear(box.origin.x, box.origin.y)) << rotation << " " << scaleX << " " << scaleY;
        EXPECT_NEAR(shown.size.width, box.size.width, 1e-3);
        EXPECT_NEAR(shown.size.height, box.size.height, 1e-3);
    }
}

TEST_F(Nodes, OpacityCascadesOnlyWhenSwitched) {
    Node* child = stage->add(Node::create(), {});
    // 51 is a fifth of 255, so the child's 100 shows as 20 once the cascade is on.
    stage->setOpacity(51);
    child->setOpacity(100);
    EXPECT_EQ(child->getDisplayedOpacity(), 100);
    stage->setCascadeOpacityEnabled(true);
    EXPECT_EQ(child->getDisplayedOpacity(), 20);
}

TEST_F(Nodes, ExitRunsOnceWhileTheParentLinkStands) {
    Probe* node = probe("a");
    Probe* sibling = probe("b");
    stage->addChild(node);
    stage->addChild(sibling);
    // The hook removes both nodes while removeAllChildren is still at work. b exits without
    // cleanup, and a must not exit twice.
    node->exiting = [&] {
        EXPECT_EQ(node->getParent(), stage);
        sibling->removeFromParentAndCleanup(false);
        node->removeFromParentAndCleanup(false);
    };
    step();
    events.clear();
    stage->removeAllChildren();
    EXPECT_EQ(happened(), "a.exit b.exit a.cleanup");
    EXPECT_EQ(stage->getChildrenCount(), 0);
    EXPECT_FALSE(node->isRunning());
}

TEST_F(Nodes, EntryMayAddAndRemoveNodes) {
    Layer* layer = Layer::create();
    Probe* first = layer->add(probe("a"), {});
    Probe* second = layer->add(probe("b"), {});
    // b is gone before its turn and never enters; c joins during the walk and must enter exactly
    // once.
    first->entering = [&] {
        second->removeFromParentAndCleanup(false);
        layer->addChild(probe("c"));
    };
    stage->addChild(layer);
    EXPECT_EQ(happened(), "a.enter c.enter a.ready c.ready");
}

TEST_F(Nodes, ADyingParentClearsTheLink) {
    const Ref<Node> child = Node::create();
    // Nothing here keeps the parent, so it dies with the next step while the Ref keeps the child.
    Node::create()->addChild(child, 0, -5);
    EXPECT_EQ(child->getParent()->getChildByTag(-5), child);
    step();
    EXPECT_EQ(child->getParent(), nullptr);
}

TEST_F(Nodes, TheViewShowsTheWholeDesignAreaCentred) {
    View& view = View::shared();
    // The 640 by 960 design area is scaled by the smaller of 400/640 and 480/960, so it is 320
    // wide with 40 left on each side. Frame y runs downwards, design y upwards.
    view.setFrameSize({400, 480});
    EXPECT_EQ(view.getViewport(), Rect(40, 0, 320, 480));
    EXPECT_THAT(view.toDesign(40, 0), IsNear(0, 960));
    EXPECT_THAT(view.toFrame({640, 0}), IsNear(360, 480));
}

}  // namespace
}  // namespace engine
