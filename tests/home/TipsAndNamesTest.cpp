/*
 * Checks the texts that the tips and the player name rules give to the screen. The tips manager is
 * shared and remembers whose turn it is, so the first test counts from wherever the turn stands
 * and assumes no particular first tip.
 */
#include <set>

#include "game/home/options/PlayerNameLogic.h"
#include "game/home/tips/TipsLayer.h"
#include "game/home/tips/TipsManager.h"
#include "game/ui/text/LocalizedString.h"
#include "tests/support/GameTest.h"

using namespace support;

namespace {

using Tips = StageTest;
using PlayerNames = StageTest;

TEST_F(Tips, ComeInTurnWithTheirLineBreaksAndWrapRound) {
    TipsManager* tips = TipsManager::getInstance();
    std::vector<std::string> round;
    for (int turn = 0; turn < tips->getNormalMessageCount(); ++turn) {
        round.push_back(tips->getNormalTipsMessage());
        // The losing tips are drawn in between, and must not move the turn of the normal ones.
        tips->getLoseTipsMessage();
    }
    EXPECT_EQ(tips->getNormalTipsMessage(), round.at(0));
    EXPECT_EQ(std::set(round.begin(), round.end()).size(), round.size());

    // Asked for by index, a tip keeps its raw line break marks. With these replaced by hand it
    // must equal exactly one tip of the round, which shows that the tips given in turn were
    // converted.
    std::string stored = tips->getNormalTipsMessage(0);
    const std::string_view mark = "¥n";
    ASSERT_NE(stored.find(mark), std::string::npos);
    for (size_t at; (at = stored.find(mark)) != std::string::npos;) stored.replace(at, mark.size(), "\n");
    EXPECT_EQ(std::count(round.begin(), round.end(), stored), 1);
    // An index equal to the count is one past the end and gives an empty text.
    EXPECT_EQ(tips->getLoseTipsMessage(tips->getLoseMessageCount()), "");
}

TEST_F(Tips, TheDialogFollowsATurnAndTakesTheBackKey) {
    int button = 0;
    show(TipsLayer::createTips({600, 400}, TipsManager::getInstance()->getNormalTipsMessage(),
                               [&](engine::Node* tapped) { button = tapped->getTag(); }));
    game.rotate();
    game.step();
    game.screenshot("tips");
    EXPECT_EQ(centerOf(game.find("WORD_PETIT_INFO")), engine::winCenter() + engine::Point(0, 148));
    DialogLayer::passBackKeyToTopDialog();
    EXPECT_EQ(button, DialogButton::Ok);
}

TEST_F(PlayerNames, AreRefusedWhenLongBlankOrWithEmoji) {
    // A null key means the name is accepted. Ten full-width letters pass and eleven do not, so
    // characters are counted and not bytes. Eleven spaces are reported as too long rather than
    // blank, so the length is judged first.
    const std::pair<const char*, const char*> cases[] = {
        {"ＡＢＣＤＥＦＧＨＩＪ", nullptr},
        {" Ada ", nullptr},
        {"ＡＢＣＤＥＦＧＨＩＪＫ", "MESSAGE_PROF_OVER_CHAR"},
        {"           ", "MESSAGE_PROF_OVER_CHAR"},
        {"", "MESSAGE_PROF_NONAME"},
        {"\u3000 \t\u3000", "MESSAGE_PROF_NONAME"},
        {"Ada\U0001F600", "MESSAGE_VSNAMESET_EMOJI_NOT_ALLOW"},
    };
    for (const auto& [name, key] : cases) {
        EXPECT_EQ(logic::PlayerNameLogic::checkPlayerNameLength(name), key ? CCLocalizedString(key) : "") << name;
    }
}

}  // namespace
