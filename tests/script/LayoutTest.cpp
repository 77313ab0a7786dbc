/*
 * Tests that layouts are read once per path and that a handler node plays their timelines, reports
 * each end and leaves its parent when told to. The fixture writes effect.ccbi with two timelines
 * of 0.2 seconds, which sets the waits below. Nodes come from the shared manager and are driven by
 * letting game time pass.
 */
#include "game/script/layout/CCBManager.h"
#include "tests/support/GameTest.h"

using namespace engine;
using SPlayer::CCBHandlerNode;

namespace {

struct ScriptLayouts : support::StageTest {
    ScriptLayouts() {
        fileUtils().addSearchPath(files().string());
        put("effect.ccbi");
    }

    void put(const std::string& name) {
        fileUtils().write(files() / name, R"({"root": {}, "timelines": [
            {"name": "Default Timeline", "duration": 0.2}, {"name": "END", "duration": 0.2}]})");
    }

    SPlayer::CCBManager& manager = *SPlayer::CCBManager::sharedManager();
};

TEST_F(ScriptLayouts, EachPathIsReadOnceEvenWhenThatFails) {
    game.expectMissing("effect.ccbi");
    game.expectErrorReport("ccbFile read fail! file[effect.ccbi]");
    const Node* first = manager.createNode("effect");
    std::filesystem::remove(files() / "effect.ccbi");
    const Node* second = manager.createNode("effect");
    EXPECT_TRUE(first && second && first != second);
    // With its extension the name counts as another path. Its first read comes after the file is
    // gone, and that failure is remembered, so the handler below stays inactive although the file
    // is back.
    EXPECT_FALSE(manager.createNode("effect.ccbi"));

    put("effect.ccbi");
    CCBHandlerNode* handler = manager.createNodeWithHandler("effect.ccbi");
    EXPECT_FALSE(handler->active());
    handler->playTimeline("END");
    EXPECT_EQ(handler->getRunningTimelineName(), "");
    game.settle();
}

TEST_F(ScriptLayouts, AHandlerReportsEveryEndAndLeavesAfterTheChosenOne) {
    const Ref<CCBHandlerNode> handler = show(manager.createNodeWithHandler("effect"));
    int ends = 0;
    handler->isAutoRemoveOnFinish(true, "END");
    handler->setAnimationCompletedCallback([&](CCBHandlerNode* sender) {
        // Starts END from inside the first end, near 0.2 s. It is therefore still running at 0.35
        // s, and its own end near 0.4 s is the second one counted.
        if (++ends == 1) sender->playTimeline("END");
    });
    handler->playTimeline("nothing");
    game.wait(1);
    EXPECT_EQ(ends, 0);

    handler->playTimeline("Default Timeline");
    game.wait(0.35);
    EXPECT_EQ(handler->getRunningTimelineName(), "END");
    game.wait(0.5);
    EXPECT_EQ(ends, 2);
    EXPECT_FALSE(handler->getParent());
}

TEST_F(ScriptLayouts, AHandlerDoesNotKeepItsRemovedHostAlive) {
    const Weak<Node> host = show(Node::create());
    CCBHandlerNode* handler = host->add(manager.createNodeWithHandler("effect"), {});
    // The host owns the handler, so a callback that owned the host in turn would keep both alive.
    handler->setAnimationCompletedCallback(bind(host.get(), &Node::removeFromParent));
    handler->playTimeline("END");
    game.wait(1);
    EXPECT_FALSE(host);
}

}  // namespace
