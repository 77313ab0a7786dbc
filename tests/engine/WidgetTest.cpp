/*
 * Drives the engine's menus, buttons, slider, edit box, scroll views, pager and gesture layer with
 * simulated touches. Handlers and delegates append words to a shared event list, and happened()
 * returns them joined and empties the list, so each check covers what came since the last one.
 * Drags advance one frame per point, which makes speeds, glides and animations repeatable.
 * Coordinates refer to a stage 640 wide and 960 high with its origin at the lower left.
 */
#include "tests/engine/PackageTest.h"

namespace engine {
namespace {

using enum TouchPhase;

Node* box(Size size) {
    Node* node = Node::create();
    node->setContentSize(size);
    return node;
}

struct Widgets : PackageTest {
    MenuItemSprite* button(const std::string& name, Size size = {100, 50}) {
        return MenuItemSprite::create(box(size), box(size), box(size), note(name));
    }

    /// One frame to each point, and the finger stays down.
    static void drag(const std::vector<Point>& path) {
        touch(Began, path.front());
        for (const Point point : path) {
            touch(Moved, point);
            step();
        }
    }

    // The finger lifts at the last point with no further frame, so a glide or spring has not moved
    // yet when this returns.
    static void stroke(const std::vector<Point>& path) {
        drag(path);
        touch(Ended, path.back());
    }
};

struct Menus : Widgets {
    Menus() {
        menu->alignItemsHorizontally(20);
        stage->addChild(menu);
    }

    // Two buttons 100 wide with a gap of 20 take 220, so their centres lie 60 to either side of
    // the middle, 320.
    static constexpr Point kLeft{260, 480}, kRight{380, 480};
    Ref<MenuItemSprite> left = button("left");
    Ref<MenuItemSprite> right = button("right");
    Ref<Menu> menu = Menu::create(left.get(), right.get());
};

TEST_F(Menus, TheItemUnderTheLiftedFingerFires) {
    drag({kLeft});
    EXPECT_TRUE(left->getSelectedImage()->isVisible());
    EXPECT_FALSE(left->getNormalImage()->isVisible());
    // Sliding onto the neighbour moves the selection with the finger, before it is lifted.
    touch(Moved, kRight);
    EXPECT_TRUE(left->getNormalImage()->isVisible());
    touch(Ended, kRight);
    EXPECT_EQ(happened(), "right");

    // Neither stroke may fire: the first ends off the buttons, and the second begins in the gap
    // between them, from where the menu does not follow a finger.
    stroke({kLeft, {10, 10}});
    stroke({{320, 480}, kLeft});
    EXPECT_EQ(happened(), "");
}

TEST_F(Menus, NothingFiresWhileDisabledOrHidden) {
    left->setEnabled(false);
    EXPECT_TRUE(left->getDisabledImage()->isVisible());
    tap(kLeft);
    stage->setVisible(false);
    tap(kRight);
    stage->setVisible(true);
    drag({kRight});
    // The menu is disabled while it follows a finger, so the lift that comes afterwards must not
    // fire the item.
    menu->setEnabled(false);
    touch(Ended, kRight);
    EXPECT_EQ(happened(), "");

    menu->setEnabled(true);
    tap(kRight);
    EXPECT_EQ(happened(), "right");
}

TEST_F(Menus, OneFingerIsFollowedAndALostOneDoesNotBlockTheMenu) {
    touch(Began, kLeft);
    touch(Began, kRight, 1);
    touch(Ended, kRight, 1);
    EXPECT_EQ(happened(), "");

    // Changing the priority in mid-touch makes the menu lose its finger. The lift then fires
    // nothing, and the next tap must find the menu ready and the left button deselected.
    menu->setTouchPriority(-200);
    touch(Ended, kLeft);
    tap(kRight);
    EXPECT_EQ(happened(), "right");
    EXPECT_FALSE(left->isSelected());
}

TEST_F(Menus, AnItemWithoutAnAreaTakesNoTouch) {
    // As a screen's blocker: an empty item before every other menu, on the very point of a button.
    MenuItem* empty = MenuItem::create(note("empty"));
    Menu* blocker = Menu::create(empty);
    blocker->setTouchPriority(-200);
    stage->addChild(blocker);
    empty->setPosition(blocker->convertToNodeSpace(kLeft));
    tap(kLeft);
    EXPECT_EQ(happened(), "left");
}

TEST_F(Menus, AHandlerMayRemoveTheMenu) {
    const Weak<Menu> weak = menu.get();
    // The handler drops the test's references to both menu and item, so whoever calls it must hold
    // the item until it returns; the last line still uses the item and the captured pointer.
    left->setCallback([this](MenuItem* item) {
        std::exchange(menu, nullptr)->removeFromParent();
        left.reset();
        events.push_back(item->isEnabled() ? "alive" : "disabled");
    });
    tap(kLeft);
    step();
    EXPECT_EQ(happened(), "alive");
    // The weak pointer empties once the frame is over, which shows that nothing keeps the menu
    // beyond the call.
    EXPECT_FALSE(weak);
}

TEST_F(Menus, AlignInLinesAndColumns) {
    MenuItem* tall = button("tall", {100, 100});
    menu->addChild(tall, 2);
    menu->alignItemsVertically(10);
    // Heights 50, 50 and 100 with two gaps of 10 make 220. From the top at 110 the first centre is
    // 110 - 25 = 85, and the last is -110 + 50 = -60.
    EXPECT_THAT(left->getPosition(), IsNear(0, 85));
    EXPECT_THAT(tall->getPosition(), IsNear(0, -60));

    menu->alignItemsInColumns({2, 1});
    // Two items divide the width into thirds: 2 x 640 / 3 - 320 = 640 / 6. The rows are 50 and 100
    // high with 5 between them, 155 in all, so their centres are 77.5 - 25 = 52.5 and -77.5 + 50 =
    // -27.5.
    EXPECT_THAT(right->getPosition(), IsNear(640 / 6.f, 52.5));
    EXPECT_THAT(tall->getPosition(), IsNear(0, -27.5));
}

// One state's picture is hidden as another's is shown, so a node that serves both must end up
// visible. Replacing it in one state must not detach it while the other still uses it.
TEST_F(Widgets, OneNodeMayServeAnItemInEveryState) {
    Node* picture = box({40, 40});
    auto* item = MenuItemSprite::create(picture, picture);
    item->selected();
    EXPECT_TRUE(picture->isVisible());
    item->setEnabled(false);
    EXPECT_TRUE(picture->isVisible());
    item->setSelectedImage(box({40, 40}));
    EXPECT_EQ(picture->getParent(), item);
}

TEST_F(Widgets, AToggleStepsBeforeItCallsBack) {
    const auto report = [this](MenuItem* item) {
        // The index is read inside the callback, so the toggle must already have stepped when it
        // calls.
        events.push_back(std::to_string(static_cast<MenuItemToggle*>(item)->getSelectedIndex()));
    };
    auto* toggle = MenuItemToggle::create(report, {button("off"), button("on")});
    stage->addChild(Menu::create(toggle));
    for (int i = 0; i < 3; ++i) tap(winCenter());
    // Setting the index from code reports nothing, hence three events and not four.
    toggle->setSelectedIndex(0);
    EXPECT_EQ(happened(), "1 0 1");
    // Just the item of the current state is a child, which keeps the other one from being drawn or
    // touched.
    EXPECT_EQ(toggle->getChildrenCount(), 1);
}

TEST_F(Widgets, ALabelItemReturnsToItsScaleAfterQuickPresses) {
    const Ref<MenuItemLabel> item = MenuItemLabel::create("Back", "Arial", 40, note("back"));
    item->setScale(2);
    stage->addChild(Menu::create(item.get()));
    // Leaves the item while its press animation is still running. The next press must grow from
    // the resting scale 2, not from the scale it was caught at.
    stroke({winCenter(), winCenter(), winCenter(), {0, 0}});
    drag({winCenter()});
    step(5);
    // A pressed item is 1.2 times its own scale, 2 x 1.2 = 2.4; on release it is back at 2 without
    // waiting for a frame.
    EXPECT_FLOAT_EQ(item->getScale(), 2.4f);
    touch(Ended, winCenter());
    EXPECT_FLOAT_EQ(item->getScale(), 2);
    EXPECT_EQ(happened(), "back");
}

TEST_F(Widgets, AControlButtonFiresOnlyWhenTheTouchEndsInside) {
    auto* control = stage->add(ControlButton::create(nullptr, nullptr, note("go")), {100, 100});
    control->setContentSize({120, 40});
    // The button covers 40 to 160 across and 80 to 120 up, so y = 130 lies outside, while {155,
    // 115} is just inside a corner.
    stroke({{100, 100}, {100, 130}});
    EXPECT_EQ(happened(), "");
    tap({155, 115});
    EXPECT_EQ(happened(), "go");
}

TEST_F(Widgets, ASliderFollowsTheFingerWithinItsRange) {
    putPicture("track.png", 200, 10);
    putPicture("thumb.png", 30, 30);
    // A missing picture makes create return null instead of a slider without a part.
    EXPECT_FALSE(Slider::create("track.png", "none.png", "thumb.png"));
    Slider* slider = stage->add(Slider::create("track.png", "track.png", "thumb.png"), {300, 100});
    slider->setScale(0.5f);
    slider->setRange(1, 9);
    slider->setValueChangedCallback([this](Slider* s) { events.push_back(format("%g", s->getValue())); });

    // At half scale the track runs from 250 to 350, so 325 is three quarters along: 1 + 0.75 x 8 =
    // 7. A finger beyond the end gives 1, and lifting it there reports nothing new.
    touch(Began, {325, 100});
    touch(Moved, {0, 300});
    touch(Ended, {0, 300});
    // 20 is cut to 9, and narrowing the range then pulls the value to 1. The tap cannot change it
    // any more, so no fifth event follows.
    slider->setValue(20);
    slider->setRange(1, 1);
    tap({340, 100});
    EXPECT_EQ(happened(), "7 1 9 1");
}

struct EditBoxes : Widgets, EditBoxDelegate {
    EditBoxes() { edit->setDelegate(this); }
    // The box leaves the stage while its delegate, this object, is still whole; the stage belongs
    // to a base and lives longer.
    ~EditBoxes() override { edit->removeFromParent(); }

    void editBoxEditingDidBegin(EditBox*) override { events.push_back("begin"); }
    void editBoxEditingDidEnd(EditBox*) override { events.push_back("end"); }
    void editBoxTextChanged(EditBox*, const std::string& text) override { events.push_back(text); }
    void editBoxReturn(EditBox*) override { events.push_back("return"); }

    Ref<EditBox> edit = stage->add(EditBox::create({400, 60}, nullptr), winCenter());
};

TEST_F(EditBoxes, CountAndDeleteWholeCharacters) {
    edit->setMaxLength(3);
    // Typing before the tap is ignored, since the box is not being edited yet.
    textInput().insertText("early");
    tap(winCenter());
    // The limit counts characters, not bytes: "b" is the fourth and is cut. Deleting then has to
    // remove all four bytes of the emoji, and the line break ends editing and discards the text
    // after it.
    textInput().insertText("aあ😀b");
    textInput().deleteBackward();
    textInput().insertText("ん\nlate");
    EXPECT_EQ(happened(), "begin aあ😀 aあ aあん end return");
    EXPECT_FALSE(edit->isEditing());
}

TEST_F(EditBoxes, GiveUpTheKeyboardWhenLeftOrHidden) {
    edit->setInputMode(EditBox::InputMode::Number);
    tap(winCenter());
    // Number mode drops single characters that do not fit and keeps the rest, leaving -1.5.
    textInput().insertText("-1x.5円");
    tap({10, 10});
    tap(winCenter());
    // Hiding the box ends editing just as a tap elsewhere does, or the keyboard would stay up for
    // a box that nobody sees.
    edit->setVisible(false);
    EXPECT_EQ(happened(), "begin -1.5 end begin end");
}

struct ScrollViews : Widgets {
    Ref<ScrollView> view = stage->add(ScrollView::create({200, 200}, box({1000, 1000})), {100, 100});
};

TEST_F(ScrollViews, ADragBeginsAtTheThresholdAndKeepsToItsDirection) {
    view->setDirection(ScrollDirection::Horizontal);
    // Only the horizontal way counts here: 6 is too little in spite of the 50 downwards, and 7
    // starts the drag.
    drag({{250, 200}, {244, 150}});
    EXPECT_FALSE(view->isTouchMoved());
    touch(Moved, {243, 150});
    EXPECT_TRUE(view->isTouchMoved());
    // The content moves from where the drag began, 203 - 243 = -40, so it does not jump by the
    // distance spent on the threshold.
    touch(Moved, {203, 120});
    EXPECT_THAT(view->getContentOffset(), IsNear(-40, 0));
    touch(Moved, {50, 120});
    EXPECT_THAT(view->getContentOffset(), IsNear(-40, 0)) << "the finger has left the view";
}

TEST_F(ScrollViews, TheContentGlidesOnAndSlowsDown) {
    // The first 10 start the drag and the next 10 move the content, which is also the speed at
    // release.
    stroke({{250, 200}, {240, 200}, {230, 200}});
    // The last step taken is 10 x 0.95^44, about 1.05; the next would be about 0.99.
    step(100);
    // Steps of 10 x 0.95^n while they exceed 1, that is 45 of them.
    EXPECT_NEAR(view->getContentOffset().x, -10 - 200 * (1 - std::pow(0.95, 45)), 0.01);
}

TEST_F(ScrollViews, TheContentSpringsBackFromAFifthBeyondItsLimit) {
    // Pulls the content 25 past its left limit and lets go; the glide may carry it to 200 / 5 = 40
    // before it returns.
    stroke({{110, 200}, {120, 200}, {145, 200}});
    float furthest = 0;
    for (int i = 0; i < 15; ++i, step()) furthest = std::max(furthest, view->getContentOffset().x);
    EXPECT_FLOAT_EQ(furthest, 40);
    EXPECT_THAT(view->getContentOffset(), IsNear(0, 0));

    view->setBounceable(false);
    // Without bouncing an offset is clamped at once, between 200 - 1000 = -800 and 0.
    view->setContentOffset({50, -5000});
    EXPECT_THAT(view->getContentOffset(), IsNear(0, -800));
}

TEST_F(ScrollViews, ShortContentRestsAtTheTop) {
    view->setDirection(ScrollDirection::Vertical);
    view->setContentSize({100, 50});
    view->relocateContainer(false);
    // Content shorter than the view is pushed up by the difference, 200 - 50 = 150.
    EXPECT_THAT(view->getContentOffset(), IsNear(0, 150));
}

TEST_F(ScrollViews, TwoFingersZoomAboutTheirMiddleWithinTheRange) {
    view->setZoomRange(0.5f, 1);
    view->setContentOffset({-400, -400});
    touch(Began, {120, 200});
    touch(Began, {280, 200}, 1);
    // Taken before the move, this is the content point under the coming middle of the fingers,
    // (120 + 240) / 2 = 180. It has to stay there while the scale changes.
    const Point held = view->getContainer()->convertToNodeSpace({180, 200});
    touch(Moved, {240, 200}, 1);
    // The fingers close from 160 to 120 apart, a factor of 0.75. At 10 apart the factor would be
    // 0.0625, so the lower limit 0.5 applies.
    EXPECT_FLOAT_EQ(view->getZoomScale(), 0.75f);
    EXPECT_THAT(view->getContainer()->convertToWorldSpace(held), IsNear(180, 200));
    touch(Moved, {130, 200}, 1);
    EXPECT_FLOAT_EQ(view->getZoomScale(), 0.5f);
}

TEST_F(ScrollViews, ChildrenGoToTheContainerAndTakeTouchesOutsideTheView) {
    MenuItem* item = button("far");
    Menu* menu = view->add(Menu::create(item), {400, 400});
    Node* near = view->add(box({10, 10}), {195, 0});
    EXPECT_EQ(menu->getParent(), view->getContainer());
    EXPECT_TRUE(view->isNodeVisible(near));
    // The button stands at 100 + 400 = 500, well outside the view, which ends at 300, and is still
    // touched.
    tap({500, 500});
    EXPECT_EQ(happened(), "far");
    view->setContentOffset({-300, 0});
    // The offset takes the box from 195 to -105, left of the view.
    EXPECT_FALSE(view->isNodeVisible(near));
}

struct Pages : Widgets, PagedScrollDelegate {
    Pages() {
        pager->setDelegate(this);
        // A page is 640 - 300 = 340 wide and begins at 150, so the current one spans 150 to 490
        // and its neighbours show beside it. The button at 170 inside the page stands at 320, the
        // middle of the window.
        pager->setPagesWidthOffset(300);
        pager->setOrigin({150, 0});
        pager->updatePages();
        pager->getPages()[0]->add(Menu::create(button("item")), {170, 480});
        stage->addChild(pager);
    }

    void scrollLayerTouchBegan() override { events.push_back("began"); }
    void scrollLayerScrollingStarted() override { events.push_back("started"); }
    void scrollLayerScrolledToPageNumber(unsigned page) override { events.push_back(format("at%d", page)); }
    void scrollLayerTapped(unsigned page) override { events.push_back(format("tapped%d", page)); }

    std::string settled() {
        // Half a second, enough for the page to come to rest and report itself.
        step(15);
        return happened();
    }

    Ref<PagedScrollLayer> pager = PagedScrollLayer::create({Layer::create(), Layer::create(), Layer::create()});
};

TEST_F(Pages, ALongDragTurnsThePageAndAShortOneSpringsBack) {
    // 60 to the left is too short to turn the page, and 120 is enough.
    stroke({{400, 200}, {360, 200}, {340, 200}});
    EXPECT_EQ(settled(), "began started at0");
    stroke({{400, 200}, {360, 200}, {280, 200}});
    EXPECT_EQ(settled(), "began started at1");
    EXPECT_THAT(pager->getPages()[1]->getWorldBoundingBox().center(), IsNear(320, 480));

    pager->selectPage(2);
    // There is no page after the last, so even a long drag comes back to 2.
    stroke({{600, 200}, {560, 200}, {20, 200}});
    EXPECT_EQ(settled(), "began started at2");
}

TEST_F(Pages, EveryTouchEndsInATapOrAPage) {
    tap({320, 200});
    EXPECT_EQ(settled(), "began tapped0");
    // 600 lies beyond the current page, so this is not a tap on it; the touch ends with the page
    // reporting itself instead.
    tap({600, 200});
    EXPECT_EQ(settled(), "began at0");
    drag({{400, 200}, {360, 200}, {100, 200}});
    // Switching touches off abandons the drag. Though it was 300 long, the page goes back to 0
    // rather than staying between two pages.
    pager->setTouchEnabled(false);
    touch(Ended, {100, 200});
    EXPECT_EQ(settled(), "began started at0");
}

TEST_F(Pages, ADragTakesTheTouchFromAMenuUnlessToldNotTo) {
    // Both ends lie on the button, so the item would fire if the pager did not take the touch away
    // once the drag starts.
    stroke({{340, 480}, {300, 480}});
    EXPECT_EQ(settled(), "began started at0");
    pager->setStealTouches(false);
    stroke({{340, 480}, {300, 480}});
    EXPECT_EQ(settled(), "began started item at0");
}

struct GestureNotes : GestureLayer {
    void onTap(Point) override { seen += "tap "; }
    void onDoubleTap(Point) override { seen += "double "; }
    void onLongTap(Point) override { seen += "long "; }
    void onSwipe(SwipeDirection direction) override { seen += direction == SwipeDirection::Up ? "up " : "other "; }
    std::string seen;
};

TEST_F(Widgets, GesturesAreToldApart) {
    auto* layer = stage->add(make<GestureNotes>(), {});
    layer->setTouchEnabled(true);
    tap({100, 100});
    tap({100, 100});
    // Thirty points at one place hold the finger for a second.
    stroke(std::vector<Point>(30, {100, 100}));
    // The second of two quick taps reports a double tap in place of another single one, and a
    // swipe that leans sideways by 30 while rising 200 counts as up.
    stroke({{100, 100}, {130, 300}});
    EXPECT_EQ(layer->seen, "tap double long up ");
}

}  // namespace
}  // namespace engine
