/*
 * Checks small rules of the developer tools that work without a running game: stepping a limit,
 * mapping sound codes, quoting table names, editing skill records as text, aligning table output
 * and merging sampled blocks. The tests share no state; several are tables of inputs with their
 * expected results.
 */
#include <gtest/gtest.h>

#include "game/devtools/battle/GroundSettings.h"
#include "game/devtools/database/LocalDatabase.h"
#include "game/devtools/sampling/BattleSamplingScene.h"
#include "game/devtools/skills/DebugSkillSettingScene.h"
#include "game/devtools/sound/BgmPlayer.h"

TEST(ParticleLimitSteps, GoToNoLimitBelowZeroAndStartAtZeroAbove) {
    // Here -1 stands for no limit. Stepping down past zero lands on it, as 5 - 10 does, while
    // stepping up from it counts from 0: -1 and a step of 10 give 10, not 9.
    struct Case {
        int value, tag, step, expected;
    } const cases[] = {
        {5, -1, 10, -1}, {-1, 1, 10, 10},   {-1, 1, 1, 1},       {-1, -1, 10, -1}, {0, -1, 1, -1},
        {1, -1, 1, 0},   {10, 1, 100, 110}, {200, -1, 100, 100}, {-1, -1, 1, -1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(TestParticleControlScene::stepLimit(c.value, c.tag, c.step), c.expected)
            << c.value << " stepped by " << c.tag * c.step;
    }
}

TEST(SoundCodes, ChooseTheSoundAndItsKind) {
    // Codes do not map to names by a plain offset: 100 and 142 share a track, 205 lies in another
    // folder, and 719 is a jingle although 705 is a numbered effect. A code without a sound, such
    // as 206, gives an empty path.
    struct Case {
        int code;
        const char* path;
        bool isEffect;
    } const cases[] = {
        {100, "sounds/Main1", false},
        {142, "sounds/Main1", false},
        {202, "sounds/Battle2-2", false},
        {205, "sounds/caf/BattleTrad2-2", false},
        {399, "sounds/ReverseByMonsterSE", true},
        {407, "sounds/ChainSE09", true},
        {705, "sounds/EDGE_SE05", true},
        {719, "sounds/EDGE_JINGLE03", true},
        {206, "", false},
        {800, "", false},
    };
    for (const Case& c : cases) {
        const BgmPlayer::Sound sound = BgmPlayer::getBgm(c.code);
        EXPECT_EQ(sound.path, c.path) << c.code;
        // The kind means nothing when there is no sound, so it is left unchecked then.
        if (!sound.path.empty()) EXPECT_EQ(sound.isEffect, c.isEffect) << c.code;
    }
}

TEST(TableNames, AreQuotedAsIdentifiers) {
    EXPECT_EQ(LocalDatabase::quoted("mst_grimoires"), "\"mst_grimoires\"");
    // A quote inside the name is doubled, so it cannot close the identifier and let the rest run
    // as SQL. Names need this because SQL parameters can stand only for values.
    EXPECT_EQ(LocalDatabase::quoted("a\"; DROP TABLE mst_version; --"), "\"a\"\"; DROP TABLE mst_version; --\"");
    EXPECT_EQ(LocalDatabase::quoted(""), "\"\"");
}

TEST(SkillFields, IntegersComeFromTheirLeadingDigits) {
    struct Case {
        const char* text;
        int expected;
    } const cases[] = {{"12", 12}, {"7 turns", 7}, {"-3", -3}, {"abc", 0}, {"", 0}, {" 5", 5}, {"3.9", 3}};
    // Leading blanks are skipped and reading stops at the first other character, so "3.9" gives 3;
    // without digits the result is 0.
    for (const Case& c : cases) EXPECT_EQ(leadingInteger(c.text), c.expected) << '"' << c.text << '"';
}

TEST(SkillFields, TextsGoBackIntoTheRecordByTheirType) {
    SkillData skill{.skillId = 4, .effectValue = 1.5f, .name = "Fire"};
    SkillStringData strings;
    strings.SetSkillStrings(skill);
    // Every listed field must have received a text, or the editor would miss one.
    EXPECT_EQ(strings.values.size(), SkillStringData::names().size());
    // Floats are written with six decimals.
    EXPECT_EQ(strings.values["effect_value"], "1.500000");
    EXPECT_EQ(strings.values["is_enable"], "0");
    strings.values["skill_id"] = "x9";
    strings.values["effect_value2"] = "0.25";
    strings.values["is_enable"] = "2";
    strings.values["name"] = "Ice 3";
    // The texts changed above are converted by the type of their field: "2" becomes true for a
    // flag, while the digit in "Ice 3" stays part of the name. The untouched effect_value must
    // come back as 1.5.
    strings.SetToSkillData(skill);
    EXPECT_EQ(skill.skillId, 0) << "a text without leading digits reads as 0";
    EXPECT_FLOAT_EQ(skill.effectValue, 1.5f);
    EXPECT_FLOAT_EQ(skill.effectValue2, 0.25f);
    EXPECT_TRUE(skill.isEnable);
    EXPECT_EQ(skill.name, "Ice 3");
}

TEST(SkillTable, PadsEachColumnToItsLongestText) {
    const std::vector<std::string> columns{"id", "name"};
    const std::vector<SqlValues> rows{{"1", "Blaze of the long name"}, {"200", "Ice"}};
    // Each cell is padded to the longest text of its column, heading included, plus one blank:
    // "200" makes the first column 3 + 1 wide.
    EXPECT_EQ(DebugSkillSelectDatabaseLayer::alignedLines(columns, rows),
              (std::vector<std::string>{"id  , name                  ", "1   , Blaze of the long name",
                                        "200 , Ice                   "}));
    // Each of the two characters takes three bytes in UTF-8, hence 6.
    EXPECT_EQ(DebugSkillSelectDatabaseLayer::CountMaxLength({"a"}, {{"日本"}}), std::vector<size_t>{6})
        << "lengths are in bytes";
}

TEST(SamplerEvents, TakeTheDrawnColoursAndNoMoreBlocksThanWereDrawn) {
    // Builds blocks from pairs of shape and colour, leaving the other fields at their defaults.
    const auto blocks = [](std::initializer_list<std::pair<int, int>> shapesAndColours) {
        std::vector<BlockData> made;
        for (const auto& [shape, colour] : shapesAndColours)
            made.emplace_back().command = {.color = colour, .shape = shape};
        return made;
    };
    const std::vector<BlockData> drawn = blocks({{101, kColorRed}, {1, kColorBlue}});
    const std::vector<BlockData> merged =
        BattleSampling::EventBlocks(blocks({{2, kColorGreen}, {3, kColorGreen}, {4, kColorGreen}}), drawn);
    // Three blocks from the file meet two drawn ones, so the third is dropped. Shapes 2 and 3 come
    // from the file, and red and blue replace its green.
    ASSERT_EQ(merged.size(), 2u);
    EXPECT_EQ(merged[0].command, (BlockCommand{.color = kColorRed, .shape = 2}));
    EXPECT_EQ(merged[1].command, (BlockCommand{.color = kColorBlue, .shape = 3}));
    EXPECT_EQ(BattleSampling::EventBlocks(blocks({{5, kColorYellow}}), drawn).size(), 1u)
        << "a shorter file stays whole";
}
