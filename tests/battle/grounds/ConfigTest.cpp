/*
 * Checks how a battleground config is read from text: which sections count, how lines are cleaned
 * up and what stands in for absent values. The fixture's load writes the text to a file and reads
 * it back, so the cases go through the real loader.
 */
#include "game/battle/grounds/BattleGroundConfig.h"
#include "tests/support/GameTest.h"

using namespace engine;

namespace {

class GroundConfig : public support::StageTest {
protected:
    // The one file is overwritten by each call. Several wanted sections are given in one string,
    // parted by spaces.
    static BattleGroundConfig load(const std::string& text, const std::string& sections = "NORMAL") {
        const std::string file = fileUtils().getWritablePath() + "test.cnf";
        EXPECT_TRUE(fileUtils().write(file, text));
        return BattleGroundConfigLoader::LoadFile(file, sections);
    }
};

TEST_F(GroundConfig, ReadsItsOwnSectionsAndTheLinesOutsideAny) {
    // A later value replaces an earlier one unless it is empty. A #Begin inside a skipped section
    // does not open its own, and a line is cut after 255 characters, so the text behind 2 slashes
    // and 253 dashes counts as a new line.
    const struct {
        std::string text;
        std::string value;
    } cases[] = {
        {"KEY:1\n#Begin BOSS\nKEY:2\n#End\n", "1"},
        {"KEY:1\n#Begin NORMAL \nKEY:2\n#End\n", "2"},
        {"#Begin BOSS\n#Begin NORMAL\nKEY:1\n", ""},
        {"#Begin BOSS\n # E nd\t\nKEY:3", "3"},
        {"#Begin NORMAL\nKEY:1\n#Begin BOSS\nKEY:2", "1"},
        {"#Begin  NORMAL\nKEY:1\n", ""},
        {"#Begin NORMAL\r\n#End\r\nKEY:1\r\n", ""},
        {"KEY\u3000: 1 0 // ten", "10"},
        {"KEY:1:2", "12"},
        {"KEY:1\nKEY:\nKEY:#2", "1"},
        {"//" + std::string(253, '-') + "KEY:4", "4"},
    };
    for (const auto& [text, value] : cases) EXPECT_EQ(load(text).GetValue("KEY"), value) << text;
    EXPECT_EQ(load("#Begin BOSS\nKEY:2", "NORMAL BOSS").IntValue("KEY"), 2);
}

TEST_F(GroundConfig, FillsInMissingComponents) {
    const BattleGroundConfig config = load("TWO:10,256\nFIVE:0.5,x,3,4,5");
    // 256 wraps to 0 in a byte. The absent blue becomes 255 here but 0 in the four-part colour,
    // where only alpha is filled up.
    EXPECT_EQ(config.GetColore3B("TWO"), Color3(10, 0, 255));
    EXPECT_EQ(config.GetColore4B("TWO"), Color4(10, 0, 0, 255));
    EXPECT_EQ(config.GetColore3B("NONE"), Color3(255, 255, 255));
    EXPECT_EQ(config.GetColore4F("TWO").a, 1);
    EXPECT_THAT(config.GetVec3("FIVE"), testing::ElementsAre(0.5f, 0, 3));
    EXPECT_EQ(config.FloatValue("NONE"), 0);
}

TEST_F(GroundConfig, ReportsAMissingFile) {
    game.expectMissing("nowhere.cnf");
    game.expectErrorReport("BattleGroundConfigLoader::LoadFile");
    EXPECT_EQ(BattleGroundConfigLoader::LoadFile("nowhere.cnf").GetValue("KEY"), "");
    // The report has to reach the server before the requests are counted.
    game.settle();
    EXPECT_EQ(server().requests("backdoor/save_app_error/").size(), 1u);
}

}  // namespace
