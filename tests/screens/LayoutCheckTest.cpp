// The gallery's layout check, on small screens built to show each fault and the look-alikes that are none.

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

/// An invisible item over the whole window that takes every touch, as a dialog's shield does.
void shield(Node* parent, int priority) {
    MenuItem* item = MenuItem::create([](Node*) {});
    item->setContentSize(winSize());
    Menu* menu = parent->add(Menu::create(item), {});
    menu->setTouchPriority(priority);
    item->setPosition(winCenter());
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
