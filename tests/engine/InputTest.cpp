/*
 * Checks how touches, keys and typed text find their receivers, and what happens when receivers
 * come and go meanwhile. Each `Listener` writes its name and the event into the fixture's
 * `events`, so one string from `happened` shows both who was reached and in which order. Listeners
 * are children of the stage, and removing them there ends their life as receivers. A listener's
 * `reaction` lets a test change the scene in the middle of a dispatch.
 */
#include <climits>

#include "tests/engine/EngineTest.h"

namespace engine {
namespace {

struct Listener : Layer, TextReceiver {
    Listener(std::string listenerName, std::vector<std::string>* list) : name(std::move(listenerName)), events(list) {}

    bool onTouchBegan(const Touch&) override {
        report("down");
        // A listener that does not claim the touch hears nothing more of it, so it never reports
        // "up".
        return claims;
    }
    void onTouchMoved(const Touch& touch) override { last = touch; }
    void onTouchEnded(const Touch&) override { report("up"); }
    void onTouchesBegan(const Touches&) override { report("set"); }
    void keyBackClicked() override { report("back"); }
    void insertText(std::string_view text) override { report(std::string(text)); }
    void deleteBackward() override { report("delete"); }
    void onKeyboardDetached() override { report("detached"); }

    void report(const std::string& event) {
        // The reaction runs before the event is written down, so a listener that removes itself
        // must survive until this function returns. Most listeners leave it unset, and calling it
        // then does nothing.
        reaction();
        events->push_back(name + "." + event);
    }

    std::string name;
    std::vector<std::string>* events;
    bool claims = true;
    Touch last;
    Callback<> reaction;
};

struct Input : EngineTest {
    // Adds a plain layer that hears no input until a test enables touches or the keypad.
    Listener* listen(const char* name) { return stage->add(make<Listener>(name, &events), {}); }
    Listener* listen(const char* name, int priority, bool swallows) {
        Listener* listener = listen(name);
        listener->enableTouch(priority, swallows);
        return listener;
    }
};

TEST_F(Input, TouchesGoByPriorityThenLatestFirstThenToSets) {
    listen("multi")->setTouchEnabled(true);
    Listener* early = listen("early", 0, false);
    listen("late", 0, true)->claims = false;
    listen("first", INT_MIN, false);
    listen("last", INT_MAX, false);
    // Early is already registered, so this changes nothing: at priority -1 it would have come
    // before late, and by swallowing it would have kept the touch from last and multi.
    touchDispatcher().addTargetedDelegate(early, -1, true);
    tap({1, 1});
    // Lower priorities come first, and at equal priority the later listener does. Late is set to
    // swallow, but it does not claim the touch, so the touch passes on.
    EXPECT_EQ(happened(), "first.down late.down early.down last.down multi.set first.up early.up last.up");

    early->setSwallowsTouches(true);
    tap({1, 1});
    // Changing the setting also puts early ahead of late at their shared priority. It now swallows
    // the touch before late, last and multi are reached.
    EXPECT_EQ(happened(), "first.down early.down first.up early.up");
}

TEST_F(Input, TheSwallowingHandlersAreListedInTheOrderATouchReachesThem) {
    listen("multi")->setTouchEnabled(true);
    Listener* passing = listen("passing", -10, false);
    Listener* early = listen("early", 0, true);
    Listener* late = listen("late", 0, true);
    Listener* first = listen("first", -5, true);
    // Passing lets touches through and multi takes sets, so neither is listed.
    EXPECT_EQ(touchDispatcher().swallowingDelegates(), (std::vector<const TouchDelegate*>{first, late, early}));

    passing->setSwallowsTouches(true);
    early->setTouchEnabled(false);
    EXPECT_EQ(touchDispatcher().swallowingDelegates(), (std::vector<const TouchDelegate*>{passing, first, late}));
}

TEST_F(Input, ATouchKnowsItsPathInDesignPoints) {
    // The frame differs from the design size of 640 by 960, so correct points prove that locations
    // are converted back.
    View::shared().setFrameSize({400, 480});
    Listener* listener = listen("a", 0, true);
    touch(TouchPhase::Began, {10, 20});
    touch(TouchPhase::Moved, {30, 20});
    touch(TouchPhase::Moved, {30, 50});
    // Finger 1 never began a touch, so its end must not reach the listener.
    touch(TouchPhase::Ended, {0, 0}, 1);
    EXPECT_THAT(listener->last.startLocation, IsNear(10, 20));
    // The delta covers the latest move alone, from (30, 20) to (30, 50), while the start stays at
    // the first point.
    EXPECT_THAT(listener->last.delta(), IsNear(0, 30));
    touch(TouchPhase::Ended, {30, 50});
    EXPECT_EQ(happened(), "a.down a.up");
}

TEST_F(Input, HandlersMayComeAndGoDuringATouch) {
    listen("removed", 1, false);
    listen("remover", 0, false)->reaction = [&] {
        // Both listeners go in the middle of the dispatch, and draining frees what nothing else
        // holds. "removed" is next in line and must not be called.
        stage->removeAllChildren();
        AutoreleasePool::drain();
        listen("added", 2, false);
    };
    tap({1, 1});
    // The new listener does not join a touch that has already begun, and the remover, being gone,
    // hears no end.
    EXPECT_EQ(happened(), "remover.down");
    tap({1, 1});
    EXPECT_EQ(happened(), "added.down added.up");
}

TEST_F(Input, KeysReachEveryLayerWithTheKeypadOnAndACoveredSceneGetsNothing) {
    Listener* closing = listen("closing");
    closing->setKeypadEnabled(true);
    closing->reaction = bind(closing, &Node::removeFromParent);
    listen("deaf");
    listen("staying", 0, true)->setKeypadEnabled(true);
    keyDispatcher().dispatch(Key::Back);
    // Closing leaves the scene while handling the key, and the one after it is still reached.
    EXPECT_EQ(happened(), "closing.back staying.back");

    director().pushScene(Scene::create());
    // The change of scene is given a frame to take effect before input is sent.
    step();
    keyDispatcher().dispatch(Key::Back);
    tap({1, 1});
    EXPECT_EQ(happened(), "");

    director().popScene();
    step();
    keyDispatcher().dispatch(Key::Back);
    tap({1, 1});
    EXPECT_EQ(happened(), "staying.back staying.down staying.up");
}

TEST_F(Input, TheKeyboardBelongsToOneReceiverUntilItDies) {
    textInput().setKeyboardHandler([&](bool open) { events.push_back(open ? "open" : "close"); });
    Listener* first = listen("a");
    textInput().attach(first);
    textInput().insertText("x");
    textInput().attach(listen("b"));
    // The first listener no longer owns the keyboard, so its late detach must not close it for the
    // second.
    textInput().detach(first);
    textInput().deleteBackward();
    stage->removeAllChildren();
    step();
    textInput().insertText("y");
    // Attaching the second reports "open" again before the first learns that it was detached. When
    // the second dies the keyboard closes, and "y" reaches nobody.
    EXPECT_EQ(happened(), "open a.x open a.detached b.delete close");
    // The handler refers to this fixture, while the text input is shared and outlives it.
    textInput().setKeyboardHandler(nullptr);
}

}  // namespace
}  // namespace engine
