// The gallery's layout check, on small screens built to show each fault and the look-alikes that are none.

#include "game/home/shell/HeaderLayer.h"
#include "game/script/elements/SPDialog.h"
#include "game/ui/screens/CCAndroidLayer.h"
#include "tests/screens/LayoutCheck.h"
#include "tests/support/GameTest.h"

using namespace engine;
using namespace support;

namespace {

using layout::Fault;

constexpr char kFont[] = "Thonburi";

LabelTTF* label(Node* parent, const std::string& text, Point at, Size box = {}) {
    return parent->add(LabelTTF::create(text, kFont, 24, box), at);
}

/// A button with a word on it, in a menu of its own at that touch priority.
MenuItem* button(Node* parent, const std::string& text, Point at, int priority = Menu::kTouchPriority) {
    MenuItem* item = MenuItemLabel::create(LabelTTF::create(text, kFont, 24), [](Node*) {});
    Menu* menu = parent->add(Menu::create(item), {});
    menu->setTouchPriority(priority);
    item->setPosition(at);
    return item;
}

/// An opaque picture, as a tile is, with its lower left corner there.
Node* tile(Node* parent, Point at, Size size) {
    return parent->add(LayerColor::create({60, 40, 90, 255}, size), at);
}

/// A list of that height across the window, 200 above its bottom edge, scrolled to its start.
ScrollView* list(Node* parent, float height) {
    ScrollView* view = parent->add(ScrollView::create({winSize().width, height}), {0, 200});
    view->setContentSize({winSize().width, 3 * height});
    view->setContentOffset(view->minContainerOffset());
    return view;
}

/// An invisible item over the whole window that takes every touch, as a dialog's shield does.
void shield(Node* parent, int priority) {
    MenuItem* item = MenuItem::create([](Node*) {});
    item->setContentSize(winSize());
    Menu* menu = parent->add(Menu::create(item), {});
    menu->setTouchPriority(priority);
    item->setPosition(winCenter());
}

/// The header along the top of the window, whose row is 45 points high.
void header(Node* parent) {
    HeaderLayer* bar = HeaderLayer::getInstance();
    bar->init();
    parent->add(bar, {});
}

/// A lesson's talk window, a board from `bottom` to `top` across the window.
void talkWindow(Node* parent, float bottom, float top) {
    SPlayer::SPDialog* talk = parent->add(SPlayer::SPDialog::create(), {});
    talk->setVisible(true);
    talk->add(LayerColor::create({30, 30, 70, 255}, {winSize().width, top - bottom}), {0, bottom});
}

struct Case {
    const char* name;
    std::function<void(Node*)> build;
    std::vector<Fault> expected;
};

class LayoutCheck : public GameTest {};

TEST_F(LayoutCheck, FindsWhatEyesWouldAndNothingElse) {
    Game& game = launch({.emptyScene = true});
    const Point middle = winCenter();
    const std::vector<Case> cases{
        {"a tidy screen",
         [&](Node* screen) {
             label(screen, "Experience", middle + Point(-150, 100));
             label(screen, "60", middle + Point(150, 100));
             button(screen, "Yes", middle + Point(0, -100));
         },
         {}},
        {"two labels on one place",
         [&](Node* screen) {
             label(screen, "GAME OVER", middle);
             label(screen, "Turn 3", middle + Point(10, 5));
         },
         {Fault::Overlap}},
        {"a label under a dialog's board, and one on it",
         [&](Node* screen) {
             label(screen, "Turn 3", middle);
             screen->add(LayerColor::create({0, 0, 0, 160}), {});
             label(screen, "Retry?", middle);
         },
         {}},
        {"a text too long for its box",
         [&](Node* screen) {
             label(screen, "Spend crystals on five more friend slots for your list?", middle, {120, 30});
         },
         {Fault::CutOff}},
        // The button's word is a label of its own.
        {"a label and a button over the edge of the window",
         [&](Node* screen) {
             label(screen, "Nothing was dropped.", {winSize().width, middle.y});
             button(screen, "Next", {middle.x, 0});
         },
         {Fault::OutsideWindow, Fault::OutsideWindow, Fault::OutsideWindow}},
        {"a button that another takes the touches of",
         [&](Node* screen) {
             button(screen, "Obtained", middle);
             button(screen, "Chosen", middle + Point(8, 0), Menu::kTouchPriority - 1);
         },
         {Fault::Overlap, Fault::Covered}},
        {"a button under a dialog's shield",
         [&](Node* screen) {
             button(screen, "Back", middle);
             shield(screen, Menu::kTouchPriority - 1);
         },
         {}},
        // The hint's letters stand from 10 below its middle to 14 above it, and their descenders to 15 below it.
        {"a hint whose descenders the first row of tiles cuts",
         [&](Node* screen) {
             label(screen, "Hold for details, swipe to page.", middle);
             tile(screen, middle + Point(-53, -115), {106, 106});
         },
         {Fault::UnderPicture}},
        {"a hint just above its tiles, and a label under a board of another screen",
         [&](Node* screen) {
             label(screen, "Hold for details, swipe to page.", middle);
             tile(screen, middle + Point(-53, -125), {106, 106});
             label(screen, "Turn 3", middle + Point(0, 200));
             Node* dialog = screen->add(make<CCAndroidLayer>(), {});
             tile(dialog, middle + Point(-100, 200), {200, 100});
         },
         {}},
        {"a list whose only button its edge cuts in half",
         [&](Node* screen) {
             ScrollView* view = list(screen, 300);
             button(view, "Summon 1", {middle.x, view->getContentSize().height - 300});
         },
         {Fault::CutByList}},
        {"a list with a whole button, one that its edge cuts, and one scrolled away",
         [&](Node* screen) {
             ScrollView* view = list(screen, 300);
             const float top = view->getContentSize().height;
             button(view, "Floor 1", {middle.x, top - 150});
             button(view, "Floor 2", {middle.x, top - 300});
             button(view, "Floor 3", {middle.x, top - 450});
         },
         {}},
        // Upright the header has two rows, each 45 high, the rank and the name in the upper one; the rims of its
        // frames reach the top of the window.
        {"a talk window that leaves the upper half of the header's top row",
         [&](Node* screen) {
             header(screen);
             talkWindow(screen, winSize().height - 284, winSize().height - 24);
         },
         {Fault::HalfUnderTalk}},
        {"a talk window that leaves the rims of the header's frames along the top",
         [&](Node* screen) {
             header(screen);
             talkWindow(screen, winSize().height - 270, winSize().height - 8);
         },
         {Fault::HalfUnderTalk}},
        {"a talk window over the whole header",
         [&](Node* screen) {
             header(screen);
             talkWindow(screen, winSize().height - 262, winSize().height + 2);
         },
         {}},
        {"a talk window just clear of the header",
         [&](Node* screen) {
             header(screen);
             talkWindow(screen, winSize().height - 360, winSize().height - 95);
         },
         {}},
        {"a button drawn over a shield that takes its touches",
         [&](Node* screen) {
             shield(screen, Menu::kTouchPriority - 1);
             button(screen, "Back", middle);
         },
         {Fault::Covered}},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        Node* screen = director().getRunningScene()->add(Node::create(), {});
        each.build(screen);
        game.step();
        std::vector<Fault> found;
        std::string lines;
        for (const layout::Finding& finding : layout::findFaults()) {
            found.push_back(finding.fault);
            lines += std::string("\n") + layout::nameOf(finding.fault) + ": " + finding.what;
        }
        EXPECT_EQ(found, each.expected) << lines;
        screen->removeFromParent();
        game.step();
    }
}

}  // namespace
