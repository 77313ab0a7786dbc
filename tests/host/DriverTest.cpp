// The journeys are only as strict as the driver, so its checks are tested too.

#include <gmock/gmock.h>
#include <gtest/gtest-spi.h>

#include "game/ui/dialogs/DialogLayer.h"
#include "game/ui/text/LocalizedString.h"
#include "tests/support/GameTest.h"

using namespace engine;
using namespace support;
using testing::ElementsAre;

namespace {

/// Runs a step that should end the test, without letting it.
void survive(const std::function<void()>& step) {
    // The failure is already recorded when the exception is thrown, so catching it here loses
    // nothing. Uncaught, it would leave the test before the expectation around the step could look
    // at the failure.
    try {
        step();
    } catch (const testing::AssertionException&) {
    }
}

}  // namespace

class Driver : public StageTest {
protected:
    // Makes a one-item menu that notes its title when tapped. The title is captured by value
    // because the callback outlives this call; the caller still has to show the menu or add it to
    // a parent.
    Menu* button(const std::string& title, Point position) {
        Menu* menu =
            Menu::create(MenuItemLabel::create(title, "Thonburi", 30, [this, title] { tapped.push_back(title); }));
        menu->setPosition(position);
        return menu;
    }

    // Titles in the order in which their buttons fired. A refused tap must leave no entry, which
    // the final comparison in each test checks.
    std::vector<std::string> tapped;
};

TEST_F(Driver, TapsOnlyWhatAPlayerCouldTap) {
    game.resize({768, 1024});
    show(button("Late", {100, 100}))->setEnabled(false);
    show(button("Hidden", {100, 200}))->setVisible(false);
    show(button("Covered", {100, 300}));
    // Each refusal has to name its own reason, so that a failing journey tells a disabled button
    // from a hidden or covered one.
    EXPECT_NONFATAL_FAILURE(survive([&] { game.tap("Late", 0.2); }), "it is disabled");
    EXPECT_NONFATAL_FAILURE(survive([&] { game.tap("Hidden", 0.2); }), "it does not show");

    DialogLayer* dialog =
        show(DialogLayer::createOneButtonDialog({600, 400}, "Hello", [this] { tapped.push_back("OK"); }));
    EXPECT_NONFATAL_FAILURE(survive([&] { game.tap("Covered", 1); }), "something else takes the touch");
    game.tap(dialogOk);
    dialog->removeFromParent();
    // The button refused a moment ago works once the dialog is gone, so it was only the dialog
    // that stood in the way.
    game.tap("Covered");

    EXPECT_THAT(tapped, ElementsAre("OK", "Covered"));
}

TEST_F(Driver, ScrollsToAButtonAndTypes) {
    ScrollView* list = show(ScrollView::create({640, 400}));
    list->setContentSize({640, 3000});
    // The rows are added out of order on purpose. nth(1) below gives Row 1200, the middle one by
    // position, although Row 2500 was the second to be added. The list shows 400 of its 3000
    // points, so reaching both rows takes scrolling.
    for (const int y : {100, 2500, 1200}) list->addChild(button("Row " + std::to_string(y), {320, y}));
    EditBox* box = show(EditBox::create({400, 60}, Scale9Sprite::create("stateless/Base/PillarLeftForIPad.jpg")));
    box->setPosition(320, 800);
    box->setText("古い");

    game.tap(ofType<MenuItem>().in(list).nth(1));
    game.tap(ofType<MenuItem>().containing("Row 2500"));
    // The box has no title to go by and is found by the name of its picture. The new text replaces
    // the old one instead of following it.
    game.type("Base/PillarLeftForIPad.jpg", "新しい");

    EXPECT_THAT(tapped, ElementsAre("Row 1200", "Row 2500"));
    EXPECT_EQ(box->getText(), "新しい");
    EXPECT_FALSE(game.host().isKeyboardVisible());
}

TEST_F(Driver, FindsALocalizedTextWhateverItsArguments) {
    // The label holds the finished sentence with "many" filled in, while the search is given only
    // the key, so the driver has to match around the argument.
    show(LabelTTF::create(localizedFormat("MESSAGE_POST_WALL_DESCRIPTION", "many"), "Thonburi", 20));
    EXPECT_TRUE(game.shows("MESSAGE_POST_WALL_DESCRIPTION"));
    EXPECT_FALSE(game.shows("WORD_APP_NAME"));
}

using Lives = GameTest;

TEST_F(Lives, CarryOverTheirFailuresFilesAndClock) {
    std::string result;
    // The block runs in a life that ends with it. Its failure must surface in this test under a
    // heading of its own, and its return value must come back.
    EXPECT_NONFATAL_FAILURE(result = liveAndKill([&] {
                                launch().skipTime(1000);
                                userDefaults().set("kept", 7);
                                ADD_FAILURE() << "on purpose";
                                return "last words";
                            }),
                            "In an earlier life: Failed\non purpose");
    // _Exit ends that life at once, without a return value or any cleanup, and this has to be
    // reported as a crash instead of passing as a quiet end.
    EXPECT_NONFATAL_FAILURE(survive([&] { liveAndKill([] { std::_Exit(3); }); }), "crashed");

    launch();

    EXPECT_EQ(result, "last words");
    EXPECT_EQ(userDefaults().getInt("kept"), 7);
    // The 1000 seconds skipped in the earlier life still count in this one.
    EXPECT_GT(Clock::time(), kStartTime + 1000);
}

TEST(Incidents, FailUnlessExpectedAndMet) {
    Incidents incidents;
    logMissing("picture", "Absent.png");
    EXPECT_NONFATAL_FAILURE(incidents.judge(), "Absent.png");

    incidents.addErrorReport(server::Json::object({{"path", "Somewhere"}}));
    // An expected missing file does not excuse an error report, even under the same name: the
    // report stays unexpected and the expectation unmet, and the one failure lists both.
    incidents.expectMissing("Somewhere");
    EXPECT_NONFATAL_FAILURE(incidents.judge(), "Unexpected error report: Somewhere |  | \nExpected in vain");

    // An expectation may follow the incident, and part of the name is enough. That this last
    // judgement passes also shows that the unmatched report was forgotten after the one before.
    logMissing("picture", "Absent.png");
    incidents.expectMissing("Absent");
    incidents.judge();
}
