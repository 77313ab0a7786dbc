/*
 * Pins down the edge cases of the string helpers, the loose reader for saved text and the key and
 * value table, by comparing literal input with the expected result. The save reader works in
 * steps: toMap and toVector split one level and leave nested objects and lists as text, which can
 * be passed to them again.
 */
#include <gmock/gmock.h>

#include "game/ui/text/StringUtil.h"
#include "game/ui/text/TextTable.h"

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;

TEST(StringUtil, GroupsDigitsInThrees) {
    // The sign is not counted as a digit: -999 gets no comma, and -123456 gets none right after
    // the minus.
    const std::pair<int, const char*> cases[] = {{0, "0"},          {999, "999"},           {-999, "-999"},
                                                 {-1000, "-1,000"}, {1000005, "1,000,005"}, {-123456, "-123,456"}};
    for (const auto& [number, text] : cases) EXPECT_EQ(StringUtil::intToCommaSeparateString(number), text);
    EXPECT_EQ(StringUtil::formatDateTime(125), "2:05");
}

TEST(StringUtil, NeverCutsACharacter) {
    EXPECT_EQ(StringUtil::length("aあ😀"), 3);
    EXPECT_EQ(StringUtil::subString("あいう", 2), "あい");
    // In this call and the next the emoji counts as two towards the limit: "a" and the emoji need
    // 3, so a limit of 2 leaves just "a" and does not split the pair.
    EXPECT_EQ(StringUtil::subString("a😀b", 2), "a");
    EXPECT_EQ(StringUtil::subString("a😀b", 3), "a😀");
    EXPECT_EQ(StringUtil::subString("😀😀", 3), "😀😀");
    EXPECT_EQ(StringUtil::subString("abc", -1), "");
}

TEST(StringUtil, TrimsBetweenMarksInAnyOrder) {
    // The cut runs from the first opening mark to the last closing one, so inner pairs survive. A
    // closing mark that stands before the opening one is ignored, as the next case shows.
    EXPECT_EQ(StringUtil::trim("x{a{b}c}y", "{", "}"), "a{b}c");
    EXPECT_EQ(StringUtil::trim("a}b{c", "{", "}"), "c");
    EXPECT_EQ(StringUtil::trim("plain", "{", "}"), "plain");
    EXPECT_EQ(StringUtil::trim("\"", "\"", "\""), "");
    EXPECT_EQ(StringUtil::trim("「あ」", "「", "」"), "あ");
}

TEST(StringUtil, SplitsReplacesAndSearches) {
    // An empty field between two commas is kept, while the one after the last comma is dropped.
    EXPECT_THAT(StringUtil::split("a,,b,", ','), ElementsAre("a", "", "b"));
    EXPECT_THAT(StringUtil::split("", ','), IsEmpty());

    std::string text = "aXa";
    // The search goes on behind the inserted text, otherwise replacing "a" by "aa" would never
    // end. The string itself is changed, which is why the next call starts from "aaXaa"; an empty
    // search text leaves it alone.
    EXPECT_EQ(StringUtil::string_replace(text, "a", "aa"), "aaXaa");
    EXPECT_EQ(StringUtil::string_replace(text, "", "b"), "aaXaa");

    EXPECT_TRUE(StringUtil::hasString("one\n22", "^[0-9]+$"));
    // A lone bracket is no valid pattern; the answer is false and no exception gets out.
    EXPECT_FALSE(StringUtil::hasString("(", "("));
}

TEST(SaveText, ReadsNestedObjectsAndLists) {
    const auto save = StringUtil::toMap(R"({"hp":"12","units":[{"a":["1","2"]},{"a":[]}],"hp":"13",bare})");
    // The first "hp" wins over the later one, and a part without a colon becomes both key and
    // value.
    EXPECT_THAT(save, ElementsAre(Pair("bare", "bare"), Pair("hp", "12"), Pair("units", testing::_)));
    EXPECT_THAT(StringUtil::toVector(save.at("units")), ElementsAre(R"({"a":["1","2"]})", R"({"a":[]})"));
}

TEST(SaveText, TakesEveryCommaForStructure) {
    EXPECT_THAT(StringUtil::toMap("{}"), IsEmpty());
    EXPECT_THAT(StringUtil::toVector("[]"), IsEmpty());
    EXPECT_THAT(StringUtil::toVector(R"([,"1",])"), ElementsAre("", "1"));
    // Quotes do not protect a comma, so this one string becomes two parts, the second with its
    // closing quote left on. Brackets do hold their commas together, even an unclosed one, as the
    // next line shows.
    EXPECT_THAT(StringUtil::toVector(R"(["a,b"])"), ElementsAre("a", "b\""));
    EXPECT_THAT(StringUtil::toVector("[{1,2"), ElementsAre("{1,2"));
}

TEST(TextTable, ReadsOneEntryALine) {
    TextTable table;
    table.load(R"("SUM" = "1 + 1 = 2";
	BARE=two\nlines
"GAP" = "open" ;
// "NOTE" = "skipped";
"LINK" = "https://example.org";
no entry
"EMPTY" = "";)",
               "");
    // A value starts after the first equals sign, so the one inside SUM survives. GAP keeps its
    // quote and space because the closing quote and semicolon are not adjacent. LINK is absent
    // since a line holding two slashes in a row is skipped, even when they stand inside the value.
    EXPECT_THAT(table.entries(), ElementsAre(Pair("BARE", "two\nlines"), Pair("EMPTY", ""), Pair("GAP", "open\" "),
                                             Pair("SUM", "1 + 1 = 2")));
}

TEST(TextTable, KeepsTheFirstOfTwoEqualKeysButAnswersTheLastWhileLoading) {
    TextTable table;
    // The second argument names a key whose value is wanted at once: load answers the last one it
    // meets, while the table keeps the first.
    EXPECT_EQ(table.load("KEY = first\nKEY = last", "KEY"), "last");
    EXPECT_EQ(*table.find("KEY"), "first");
}
