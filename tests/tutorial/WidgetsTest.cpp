/*
 * Tests the small parts of the tutorial: the check digit of an invitation code, the paged talk
 * window, the pointing finger, the opening scene that the tutorial flag selects, and the layout of
 * lesson scripts. All but the check digit run on a stage whose time moves on as the test steps it,
 * so animations are checked frame by frame. The fixture names are aliases of one stage fixture and
 * serve to group the tests.
 */
#include <gmock/gmock.h>

#include <filesystem>

#include "game/data/player/UserModel.h"
#include "game/script/elements/SPDialog.h"
#include "game/script/player/ScriptPlayer.h"
#include "game/tutorial/lessons/LessonScript.h"
#include "game/tutorial/opening/TutorialOpeningScnene.h"
#include "game/tutorial/opening/TutorialScene.h"
#include "game/tutorial/widgets/FingerPointerSprite.h"
#include "game/tutorial/widgets/TalkWindowLayer.h"
#include "tests/support/GameTest.h"

namespace {

using namespace support;
using testing::ElementsAre;

// "12" fails because the 1 asks for a 7, and "5" because an empty sum asks for a 0. A code that is
// empty or holds a letter is refused.
TEST(InvitationCheckDigit, WeighsTheDigitsByThreeAndOneFromTheRight) {
    const struct {
        const char* code;
        bool valid;
    } cases[] = {
        {"17", true},              // 3 x 1 = 3, and 10 - 3 = 7
        {"12", false},             //
        {"31", true},              // 3 x 3 = 9, and 10 - 9 = 1
        {"0", true},               // nothing before the check digit
        {"5", false},              //
        {"4006381333931", true},   // an EAN-13: 3 x 23 + 20 = 89
        {"4006381333932", false},  //
        {"", false},               //
        {"1a7", false},            //
    };
    for (const auto& [code, valid] : cases) {
        EXPECT_EQ(TutorialScene::isCorrectModulus10Weight3(code), valid) << code;
    }
}

using TalkWindow = StageTest;

TEST_F(TalkWindow, ReportsEachPageTurnedAndTheCountWhenItCloses) {
    // A single page is the edge case: its first touch already closes the window, and the only
    // report is 1.
    for (const std::vector<std::string>& messages :
         {std::vector<std::string>{"Only"}, std::vector<std::string>{"One", "Two", "Three"}}) {
        std::vector<int> reported;
        engine::Node* owner = show(engine::Node::create());
        TalkWindowLayer* window = TalkWindowLayer::create(
            engine::bind(owner, [&reported](int page) { reported.push_back(page); }), messages, 320, 300);
        owner->addChild(window);
        game.step();
        // One touch per message, each made only after that message has been seen. With three
        // messages the reports are 1, 2 and 3, the last of them from the touch that closes the
        // window.
        for (size_t tap = 0; tap < messages.size(); ++tap) {
            EXPECT_EQ(game.find(text(messages[tap])) != nullptr, true) << tap;
            game.touch(engine::winCenter());
            game.step();
        }
        std::vector<int> expected;
        for (int page = 1; page <= static_cast<int>(messages.size()); ++page) expected.push_back(page);
        EXPECT_EQ(reported, expected);
        EXPECT_FALSE(game.shows(ofType<TalkWindowLayer>()));
    }
}

/// The file name of the picture that a sprite shows.
std::string pictureName(const engine::Node* node) {
    // Without its folders the name can be compared whichever directory the picture was loaded
    // from.
    return std::filesystem::path(pictureOf(node)).filename().string();
}

TEST_F(TalkWindow, AnimatesItsFingerUntilTheLastPage) {
    // Matches by the start of the name, because the picture changes with the animation and the
    // query has to find the same sprite in every frame.
    const Query finger =
        ofType<engine::Sprite>().in(ofType<TalkWindowLayer>()).where("the finger", [](engine::Node* node) {
            return pictureName(node).starts_with("FingerPointer");
        });
    show(TalkWindowLayer::create({}, {"One", "Two", "Three"}, 320, 300));
    ASSERT_TRUE(game.shows(finger));
    // Six frames of 0.093 s each, with no sixth picture among them, and round again.
    std::vector<std::string> frames{pictureName(game.find(finger))};
    // A name is noted only when it differs from the last one. A round of six pictures takes 0.558
    // s, about 17 steps of 1/30 s, so 30 steps are enough for the seventh entry and still end the
    // loop if the animation stands still.
    for (int step = 0; step < 30 && frames.size() < 7; ++step) {
        game.step();
        const std::string shown = pictureName(game.find(finger));
        if (shown != frames.back()) frames.push_back(shown);
    }
    EXPECT_THAT(frames,
                ElementsAre("FingerPointer1.png", "FingerPointer2.png", "FingerPointer3.png", "FingerPointer4.png",
                            "FingerPointer5.png", "FingerPointer7.png", "FingerPointer1.png"));

    game.touch(engine::winCenter());
    game.step();
    EXPECT_TRUE(game.shows(text("Two")));
    EXPECT_TRUE(game.shows(finger));
    game.touch(engine::winCenter());
    game.step();
    EXPECT_TRUE(game.shows(text("Three")));
    EXPECT_FALSE(game.shows(finger));
}

using Finger = StageTest;

TEST_F(Finger, BobsTowardsItsTipAndBack) {
    FingerPointerSprite* finger = show(FingerPointerSprite::create());
    ASSERT_FALSE(finger->getChildren().empty());
    // The hand is a child that moves inside the finger's node, so its position is measured
    // relative to that node.
    engine::Node* hand = finger->getChildren().front();
    const engine::Point rest = hand->getPosition();
    EXPECT_EQ(finger->getContentSize(), hand->getContentSize());
    // Over one bob the finger reaches 10 points left and 35 down, and comes back.
    engine::Point lowest = rest;
    // 17 frames are about 0.57 s. The lowest point is chosen by height alone, and its x comes from
    // the same frame, so both checks below speak of one moment.
    for (int frame = 0; frame < 17; ++frame) {
        game.step();
        if (hand->getPositionY() < lowest.y) lowest = hand->getPosition();
    }
    // Frames of 1/30 s sample the turn of the bob only roughly.
    EXPECT_NEAR(lowest.x, rest.x - 10, 2);
    EXPECT_NEAR(lowest.y, rest.y - 35, 5);
    // The loop ends about where the bob does, so the hand has to be near its rest again. A
    // different length of the bob would need another count of frames.
    EXPECT_NEAR(hand->getPositionY(), rest.y, 3);
}

}  // namespace

namespace {

using namespace support;
using Opening = StageTest;

// Flag 9 has no scene of its own, so the opening scene is still there after three frames. Flag 1
// leads on to the tutorial scene. The flag is set before the scene is made in both cases.
TEST_F(Opening, OpensTheSceneOfTheFlagAndStaysEmptyForAnyOther) {
    UserModel::getInstance()->setTutorial_flg("9");
    show(TutorialOpeningScnene::scene());
    game.step(3);
    EXPECT_TRUE(game.shows(ofType<TutorialOpeningScnene>()));

    UserModel::getInstance()->setTutorial_flg("1");
    show(TutorialOpeningScnene::scene());
    game.waitFor<TutorialScene>(5);
}

}  // namespace

namespace {

using namespace support;
using LessonScripts = StageTest;

TEST_F(LessonScripts, BuildTheirTalkForTheWindowAsItIsTurned) {
    for (const auto& [script, turned] :
         {std::pair{"Scenario/script/Demo_Tutorial_5.plist", false}, {"Scenario/script/Demo_Tutorial_6.plist", true}}) {
        // The window is turned before the player is built, since the script is laid out for the
        // window it finds. Nothing turns it back, so the turned case has to come last.
        if (turned) ASSERT_TRUE(game.rotate());
        ScriptPlayer* player = show(lesson::setUpPlayer(script));
        game.step();
        EXPECT_EQ(player->getOrientation(), turned ? DEVICE_ORIENTATION::Landscape : DEVICE_ORIENTATION::Portrait);
        // The talk window spans the window's width, not the other orientation's.
        const auto windows = ofType<SPlayer::SPDialog>().evenIfHidden().in(player).all();
        ASSERT_FALSE(windows.empty()) << script;
        // The box of the dialog's parent is measured, with one point allowed for rounding.
        const engine::Rect box = windows.front()->getParent()->getWorldBoundingBox();
        EXPECT_LE(box.size.width, engine::winSize().width + 1) << script;
    }
}

}  // namespace
