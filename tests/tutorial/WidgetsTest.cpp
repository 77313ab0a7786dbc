#include <gmock/gmock.h>

#include "game/data/player/UserModel.h"
#include "game/tutorial/opening/TutorialOpeningScnene.h"
#include "game/tutorial/opening/TutorialScene.h"
#include "game/tutorial/widgets/FingerPointerSprite.h"
#include "game/tutorial/widgets/TalkWindowLayer.h"
#include "tests/support/GameTest.h"

namespace {

using namespace support;
using testing::ElementsAre;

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
    for (const std::vector<std::string>& messages :
         {std::vector<std::string>{"Only"}, std::vector<std::string>{"One", "Two", "Three"}}) {
        std::vector<int> reported;
        engine::Node* owner = show(engine::Node::create());
        TalkWindowLayer* window = TalkWindowLayer::create(
            engine::bind(owner, [&reported](int page) { reported.push_back(page); }), messages, 320, 300);
        owner->addChild(window);
        game.step();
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

TEST_F(TalkWindow, HidesTheFingerOnTheLastPage) {
    TalkWindowLayer* window = show(TalkWindowLayer::create({}, {"One", "Two"}, 320, 300));
    EXPECT_TRUE(game.shows(picture("stateless/Tutorial/FingerPointer1.png").in(ofType<TalkWindowLayer>())) ||
                game.shows(ofType<engine::Sprite>().in(window)));
    const int before = game.count(ofType<engine::Sprite>().in(window));
    game.touch(engine::winCenter());
    game.step();
    EXPECT_EQ(game.count(ofType<engine::Sprite>().in(window)), before - 1);
}

using Finger = StageTest;

TEST_F(Finger, BobsTowardsItsTipAndBack) {
    FingerPointerSprite* finger = show(FingerPointerSprite::create());
    ASSERT_FALSE(finger->getChildren().empty());
    engine::Node* hand = finger->getChildren().front();
    const engine::Point rest = hand->getPosition();
    EXPECT_EQ(finger->getContentSize(), hand->getContentSize());
    // Over one bob the finger reaches 10 points left and 35 down, and comes back.
    engine::Point lowest = rest;
    for (int frame = 0; frame < 17; ++frame) {
        game.step();
        if (hand->getPositionY() < lowest.y) lowest = hand->getPosition();
    }
    // Frames of 1/30 s sample the turn of the bob only roughly.
    EXPECT_NEAR(lowest.x, rest.x - 10, 2);
    EXPECT_NEAR(lowest.y, rest.y - 35, 5);
    EXPECT_NEAR(hand->getPositionY(), rest.y, 3);
}

}  // namespace

namespace {

using namespace support;
using Opening = StageTest;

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
