/*
 * Writes small JSON layouts into a temporary package, reads them back with LayoutReader and checks
 * the nodes, the log of refused files and the playing of timelines. Owner serves as the root
 * class: its resolvers hand out callbacks that report to notify, which Layouts::show() points at
 * the fixture's event list. Timelines builds on that with an animated layout and makes itself the
 * animator's delegate, so handler calls, timeline callbacks and sequence ends land in one list in
 * the order they happen. step() moves time on by thirtieths of a second, and happened() returns
 * the events gathered so far and empties the list.
 */
#include "tests/engine/PackageTest.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

struct Owner : Layer, LayoutOwner {
    bool onAssignCCBMemberVariable(const LayoutMember& member) override {
        return member.assign("picture", picture) || member.assign("inner", inner);
    }
    MenuCallback onResolveCCBCCMenuItemSelector(const std::string& name) override { return noting("menu:" + name); }
    ControlCallback onResolveCCBCCControlSelector(const std::string& name) override {
        return noting("control:" + name);
    }
    Callback<> onResolveTimelineCallback(const std::string& name) override { return noting(name); }
    Callback<> noting(const std::string& event) {
        // notify is looked up when the event fires, not when the callback is made. So show() may
        // set it after the reader has resolved the handlers, and a test may replace it later. The
        // name is captured by value because the callback outlives this call.
        return bind(this, [this, event] { notify(event); });
    }
    void setMotto(const std::string& text) { motto = text; }

    Sprite* picture = nullptr;
    Ref<Owner> inner;
    std::string motto;
    Callback<void(const std::string&)> notify;
};

struct Layouts : PackageTest {
    Layouts() {
        library.add("Owner", LoaderOf<Owner>::loader()->withText("motto", &Owner::setMotto));
        putPicture("small.png", 10, 10);
        putPicture("large.png", 40, 20);
    }

    // Returns null when the file is refused or its root is not an Owner. The name is given without
    // its extension, which the reader has to supply itself.
    Owner* show(std::string_view json) {
        put("layout.ccbi", json);
        auto* root = dynamic_cast<Owner*>(LayoutReader(library).readFile("layout"));
        if (!root) return nullptr;
        root->notify = [this](const std::string& event) { events.push_back(event); };
        return stage->add(root, {});
    }

    LoaderLibrary library;
};

TEST_F(Layouts, PlaceNodesRelativeToTheirParents) {
    // On a 640 x 960 stage the parent lies at (320, 900) and is 640 / 4 + 40 = 200 wide and 100
    // high. The picture's centre is then at (320 + 200, 900 + 12.5) = (520, 912.5). Its 40 x 20
    // pixels scaled by 2 and 3 make 80 x 60, so the box starts at (480, 882.5). The property
    // "other" has no setter in the library and must not stop the reading.
    const Owner* root = show(R"({"root": {"class": "Owner", "properties": {"motto": "hi", "other": "x"}, "children": [
        {"position": ["50%", "100%-60"], "size": ["25%+40", 100], "children": [
            {"class": "Sprite", "image": "large.png", "member": "picture", "position": ["100%", "12.5%"],
             "color": "#ff8001", "blend": "add", "tag": 7, "scale": [2, 3]}]}]}})");
    ASSERT_TRUE(root && root->picture);
    EXPECT_EQ(root->motto, "hi");
    EXPECT_EQ(root->picture->getWorldBoundingBox(), Rect(480, 882.5, 80, 60));
    EXPECT_EQ(root->picture->getColor(), Color3(255, 128, 1));
    EXPECT_EQ(root->picture->getBlendFunc(), BlendFunc::additive());
    EXPECT_EQ(root->picture->getTag(), 7);
}

TEST_F(Layouts, HandlersAreResolvedOnTheRoot) {
    show(R"({"root": {"class": "Owner", "children": [
        {"class": "Menu", "children": [{"class": "MenuItem", "image": "large.png", "position": [50, 50], "onTap": "ok"}]},
        {"class": "Button", "image": "small.png", "size": [200, 80], "text": "Go", "position": [300, 300], "onTap": "go"}]}})");
    tap({65, 50});
    // This point is outside a 10 x 10 picture at (300, 300), so it hits the button only if the
    // layout's size was applied.
    tap({390, 330});
    EXPECT_EQ(happened(), "menu:ok control:go");
}

TEST_F(Layouts, AMemberOfTheWrongClassStaysEmpty) {
    const Owner* root = show(R"({"root": {"class": "Owner", "children": [{"member": "picture"}]}})");
    // The child names no class and so is no Sprite. The root is built all the same, and the
    // mismatch leaves one line in the log.
    EXPECT_FALSE(root->picture);
    EXPECT_THAT(logged, ElementsAre(HasSubstr("picture")));
}

TEST_F(Layouts, AnEmbeddedFileKeepsItsOwnMembersAndTimelines) {
    put("part.ccbi", R"({"timelines": [{"name": "IN", "duration": 1}], "root": {"class": "Owner", "children": [
        {"class": "Sprite", "member": "picture"}]}})");
    // The embedded root is assigned to the outer Owner's inner and takes its position from the
    // embedding entry, while "picture" inside the part goes to the part's own root.
    const Owner* root = show(R"({"root": {"class": "Owner", "children": [
        {"file": "part.ccbi", "member": "inner", "position": [5, 6]}]}})");
    ASSERT_TRUE(root->inner);
    EXPECT_TRUE(root->inner->picture);
    EXPECT_FALSE(root->picture);
    EXPECT_EQ(root->inner->getPosition(), Point(5, 6));
    EXPECT_TRUE(LayoutAnimator::of(root->inner)->hasTimeline("IN"));
    EXPECT_FALSE(LayoutAnimator::of(root)->hasTimeline("IN"));
}

TEST_F(Layouts, ABrokenFileIsRefusedWithItsReason) {
    // Wraps the tracks in an otherwise valid layout with a one-second timeline, so that the track
    // is the one thing wrong with it.
    const auto animated = [](std::string_view tracks) {
        return format(R"({"timelines": [{"name": "A", "duration": 1}], "root": {"animate": {"A": %s}}})", tracks);
    };
    // Each case is written to layout.ccbi, so the one that embeds "layout" embeds itself and has
    // to be stopped by the depth limit.
    const std::pair<std::string, const char*> cases[] = {
        {"{", "not a layout"},
        {R"({"root": {"class": "Dragon"}})", "Dragon"},
        {R"({"root": {"image": "small.png"}})", "no key \"image\""},
        {R"({"root": {"position": ["half", 0]}})", "a length"},
        {R"({"root": {"color": "#12345g"}})", "a colour"},
        {R"({"root": {"children": [{"file": "layout"}]}})", "too deeply"},
        {R"({"root": {"children": [{"file": "gone"}]}})", "gone: no such file"},
        {R"({"root": {}, "autoplay": "B"})", "unknown timeline"},
        {animated(R"({"scale": []})"), "no keys"},
        {animated(R"({"scale": [[1, 1], [0, 2]]})"), "out of order"},
        {animated(R"({"scale": [[0, 1, "wobble"]]})"), "wobble"},
        {animated(R"({"image": [[0, "small.png"]]})"), "unknown track"},
    };
    for (const auto& [json, reason] : cases) {
        // ElementsAre demands exactly one message, so those of the case before must go first.
        logged.clear();
        put("layout.ccbi", json);
        EXPECT_FALSE(LayoutReader().readFile("layout.ccbi")) << json;
        EXPECT_THAT(logged, ElementsAre(HasSubstr(reason)));
    }
}

TEST_F(Layouts, FilesThatEmbedEachOtherBuildAFewThousandNodesAtTheMost) {
    // Each level embeds the next twelve times: four levels make 12^4 nodes, three make 12^3.
    const auto level = [](int depth) {
        std::string children;
        for (int copy = 0; copy < 12; ++copy)
            children += format(R"(%s{"file": "level%d"})", copy ? "," : "", depth + 1);
        return format(R"({"root": {"children": [%s]}})", children);
    };
    // With the nodes in between, level0 comes to 1 + 12 + 144 + 1728 + 20736 = 22621 nodes and
    // level1 to 1885, on either side of the limit of 10000.
    for (int depth = 0; depth < 4; ++depth) put(format("level%d.ccbi", depth), level(depth));
    put("level4.ccbi", R"({"root": {}})");
    EXPECT_FALSE(LayoutReader().readFile("level0"));
    EXPECT_THAT(logged, ElementsAre(HasSubstr("more than 10000 nodes")));

    logged.clear();
    EXPECT_TRUE(LayoutReader().readFile("level1"));
    EXPECT_THAT(logged, IsEmpty());
}

struct Timelines : Layouts, TimelineDelegate {
    // By now the members below are built: root first, then the animator and the picture taken from
    // it. Autoplay has already started LOOP while the file was read.
    Timelines() { animator->setDelegate(this); }

    void completedAnimationSequenceNamed(const std::string& name) override {
        // The event is noted before atEnd runs, because atEnd may start another timeline or remove
        // the layout. In most tests atEnd is empty, and calling it does nothing.
        events.push_back("end:" + name);
        atEnd();
    }
    void playFrames(const std::string& name, int frames) {
        animator->runAnimationsForSequenceNamed(name);
        step(frames);
    }

    Ref<Owner> root = show(R"({
        "timelines": [
            {"name": "IN", "duration": 1, "next": "LOOP", "callbacks": [[1, "last"], [0, "first"]]},
            {"name": "LOOP", "duration": 0.5, "next": "LOOP"},
            {"name": "OUT", "duration": 0.5, "callbacks": [[0.25, "half"]]}],
        "autoplay": "LOOP",
        "root": {"class": "Owner", "children": [
            {"class": "Sprite", "image": "small.png", "member": "picture", "position": [1, 2], "opacity": 200, "animate": {
                "IN": {"position": [[0.2, [0, 0]], [0.6, ["50%", 0]], [0.8, [0, 100], "step"]]},
                "OUT": {"opacity": [[0, 200], [0.4, 0, "in"]], "image": [[0, "small.png"], [0.3, "large.png"]]}}}]}})");
    Ref<LayoutAnimator> animator = LayoutAnimator::of(root);
    Sprite* picture = root->picture;
    Callback<> atEnd;
};

TEST_F(Timelines, KeysAreEasedAndThenLeftAlone) {
    // Twelve frames are 0.4 s, halfway between the keys at 0.2 and 0.6, hence half of 320. The
    // "step" belongs to the key it leads to: at 0.7 s the position still holds 320 and jumps at
    // 0.8. After that last key the track writes nothing more, so a position set by hand stays.
    playFrames("IN", 3);
    EXPECT_THAT(picture->getPosition(), IsNear(0, 0));
    step(9);
    EXPECT_THAT(picture->getPosition(), IsNear(160, 0));
    step(9);
    EXPECT_THAT(picture->getPosition(), IsNear(320, 0));
    step(4);
    EXPECT_THAT(picture->getPosition(), IsNear(0, 100));
    picture->setPosition(7, 7);
    step(2);
    EXPECT_THAT(picture->getPosition(), IsNear(7, 7));

    // Six frames are 0.2 s, half of the 0.4 s fade. Easing "in" squares that to a quarter, so the
    // opacity is 200 - 50 = 150.
    playFrames("OUT", 6);
    EXPECT_EQ(picture->getOpacity(), 150);
    EXPECT_THAT(picture->getPosition(), IsNear(1, 2)) << "what only another timeline moves returns to rest";
}

TEST_F(Timelines, CallbacksComeInOrderAndTheChainFollows) {
    EXPECT_EQ(animator->getRunningSequenceName(), "LOOP");
    animator->runAnimationsForSequenceNamed("IN");
    // Even the callback at time 0 waits for the next frame, and breaking off LOOP reports no end
    // for it.
    EXPECT_EQ(happened(), "");
    // Seventy frames are 2.33 s: IN ends at 1 s and LOOP at 1.5 and 2 s. The file lists "last"
    // before "first", so the order comes from the times.
    for (int frame = 0; frame < 70; ++frame, step()) ASSERT_TRUE(root->isRunningActions());
    EXPECT_EQ(happened(), "first last end:IN end:LOOP end:LOOP");

    playFrames("OUT", 16);
    EXPECT_EQ(happened(), "half end:OUT");
    EXPECT_FALSE(root->isRunningActions());
    EXPECT_EQ(animator->getRunningSequenceName(), "");
}

TEST_F(Timelines, TheDelegateMayReplaceTheChainOrRemoveTheLayout) {
    // LOOP ends after 15 frames and would follow itself, but the timeline started here takes its
    // place. When OUT ends, the last references to animator and layout go while the animator is
    // still calling its delegate, and the remaining frames run with an empty stage.
    atEnd = [this] {
        animator->runAnimationsForSequenceNamed("OUT");
        atEnd = [this] {
            animator.reset();
            std::exchange(root, nullptr)->removeFromParent();
        };
    };
    step(60);
    EXPECT_EQ(happened(), "end:LOOP half end:OUT");
    EXPECT_EQ(stage->getChildrenCount(), 0);
}

TEST_F(Timelines, ACallbackMayStartAnotherTimelineOrPauseItsOwn) {
    // "last" falls on the very end of IN, so starting OUT there suppresses both "end:IN" and the
    // LOOP that would follow. "half" then pauses OUT at 0.25 s, and the ten frames after resuming
    // cover the remaining quarter second.
    root->notify = [this](const std::string& name) {
        if (name == "last") animator->runAnimationsForSequenceNamed("OUT");
        if (name == "half") root->pauseSchedulerAndActions();
    };
    playFrames("IN", 90);
    EXPECT_EQ(happened(), "");
    root->resumeSchedulerAndActions();
    step(10);
    EXPECT_EQ(happened(), "end:OUT");
}

TEST_F(Timelines, AnInstantRunJumpsToTheEndWithoutCallbacks) {
    playFrames("IN", 12);
    // Throws away what the first twelve frames of IN reported.
    happened();
    animator->runAnimationsInstantly("OUT");
    EXPECT_EQ(picture->getOpacity(), 0);
    EXPECT_EQ(picture->getContentSize(), Size(40, 20));
    EXPECT_THAT(picture->getPosition(), IsNear(1, 2));
    EXPECT_EQ(animator->getRunningSequenceName(), "OUT");
    EXPECT_EQ(happened(), "");
    // The end is still reported, once and in a later frame, but "half" is left out.
    step(40);
    EXPECT_EQ(happened(), "end:OUT");
}

TEST_F(Timelines, ANodeThatIsGoneIsSkipped) {
    playFrames("OUT", 1);
    // Both tracks of OUT belong to this node. Its callback and its end must come without it, and
    // the plain pointer is not used again.
    picture->removeFromParent();
    step(20);
    EXPECT_EQ(happened(), "half end:OUT");
}

}  // namespace
}  // namespace engine
