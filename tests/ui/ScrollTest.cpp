/*
 * Puts a 400 by 400 scroll view over content of 2000 by 2000 and plays finger gestures on it to
 * see whether they count as taps, slides or button presses. CCScrollView2 is polled frame by
 * frame, OVScrollView reports to its delegate, and OVScrollMenuView shares its touches with the
 * buttons in its content. The fixture is that delegate itself and gathers the reports in one
 * string, so their order is checked too.
 */
#include "game/ui/scroll/CCScrollView2.h"
#include "game/ui/scroll/OVScrollMenu.h"
#include "game/ui/scroll/OVScrollView.h"
#include "tests/support/GameTest.h"

using namespace engine;

namespace {

struct Scrolling : support::StageTest, OVScrollViewDelegate {
    static Node* box(Size size) {
        Node* node = Node::create();
        node->setContentSize(size);
        return node;
    }

    void scrollViewTouched(OVScrollView*, Node* child) override { reports += format("tap%d ", child->getTag()); }
    void scrollViewTouchEnded(OVScrollView*, Node* child) override { reports += format("drag%d ", child->getTag()); }

    static constexpr Size kView{400, 400};
    Node* content = box({2000, 2000});
    std::string reports;
};

TEST_F(Scrolling, TheSelectorsTapIsAButtonActionForOneFrame) {
    const CCScrollView2* view = show(CCScrollView2::create(kView, content));
    game.fingerDown({100, 100});
    game.step();
    EXPECT_TRUE(view->isNotSlide(10));
    // A resting finger is not a slide, but it becomes a button action only once it is lifted.
    EXPECT_FALSE(view->isButtonAction(10));
    game.fingerUp({100, 100});
    game.step();
    EXPECT_TRUE(view->isButtonAction(10));
    game.step();
    EXPECT_FALSE(view->isButtonAction(10));
}

TEST_F(Scrolling, TheSelectorsSlideFollowsTheFingerOutsideAndIsNoTapOnItsReturn) {
    const CCScrollView2* view = show(CCScrollView2::create(kView, content));
    game.fingerDown({380, 100});
    game.step();
    game.fingerMove({410, 100});
    EXPECT_FALSE(view->isNotSlide(10));
    game.fingerMove({450, 100});
    // The move from 380 to 410 starts the slide without shifting the content, so the offset is 450
    // - 410 = 40 and not 70. Both points lie outside the 400 wide view, and the slide goes on all
    // the same.
    EXPECT_NEAR(view->getContentOffset().x, 40, 0.01);
    game.fingerMove({380, 100});
    game.fingerUp({380, 100});
    game.step();
    // The finger is lifted where it went down, so comparing the two end points would suggest a
    // tap; the slide in between has to be remembered.
    EXPECT_FALSE(view->isButtonAction(10));
}

TEST_F(Scrolling, TheDelegateLearnsOfTapsAndDragsOnChildren) {
    content->add(box({200, 200}), {100, 100}, 0, 1);
    // Both boxes cover the same area, from 100 to 300, so the reports also show that the child
    // added first is the one named. The touch at (50, 50) meets neither and is not reported.
    content->add(box({200, 200}), {100, 100}, 0, 2);
    OVScrollView* view = show(OVScrollView::create(kView, content));
    view->delegate = this;
    game.touch(Point(50, 50));
    game.touch(Point(200, 200));
    game.drag({250, 200}, {150, 200});
    EXPECT_EQ(reports, "tap1 drag1 ");

    // The upper limit comes first and the lower one second, so a zoom of 0.1 is raised to 0.5.
    view->setScaleLimit(1, 0.5f);
    view->setZoomScale(0.1f);
    EXPECT_EQ(view->getZoomScale(), 0.5f);
}

TEST_F(Scrolling, ADragThatBeginsOnAButtonScrollsAndDoesNotFireIt) {
    auto* item = MenuItemSprite::create(box({200, 200}), nullptr, [this] { reports += "fired "; });
    content->add(Node::create(), {})->add(OVScrollMenu::create(item), {200, 200});
    const OVScrollMenuView* view = show(OVScrollMenuView::create(kView, content));
    game.drag({220, 200}, {160, 200});
    EXPECT_LT(view->getContentOffset().x, -30);
    EXPECT_EQ(reports, "");
    // A plain touch afterwards still fires the button, so the drag cancelled one press and did not
    // disable the item.
    game.touch(Point(160, 200));
    EXPECT_EQ(reports, "fired ");
}

TEST_F(Scrolling, AMenuOfAFirstItemAndAListKeepsTheirOrder) {
    std::vector<MenuItem*> items;
    for (int i = 0; i < 4; ++i) items.push_back(MenuItemSprite::create(box({20, 20}), nullptr, [] {}));
    const OVScrollMenu* menu = OVScrollMenu::createWithItems(items[0], {items[1], items[2]});
    const auto kept = menu->getChildren();
    const std::vector<const Node*> children(kept.begin(), kept.end());
    EXPECT_EQ(children, (std::vector<const Node*>{items[0], items[1], items[2]}));
    // An empty list still leaves the first item. The fourth item is kept for this because the
    // others already belong to the first menu.
    EXPECT_EQ(OVScrollMenu::createWithItems(items[3], {})->getChildren().size(), 1u);
}

}  // namespace
