/*
 * Pins how script texts are resolved: variables are looked up by name, pieces joined at "@+",
 * arithmetic worked out and conditions decided. The Variables fixture derives from the variable
 * store itself, so its tests call the store directly, with four variables already set. In the
 * expression tests, text that cannot be worked out comes back unchanged instead of failing. A
 * separate test covers counting characters in UTF-8 bytes.
 */
#include <gtest/gtest.h>

#include "game/script/elements/Utf8.h"
#include "game/script/player/ScriptVariables.h"

namespace {

using engine::Array;
using Cases = std::initializer_list<std::pair<const char*, const char*>>;

struct Variables : testing::Test, ScriptVariables {
    Variables() {
        for (const auto& [name, value] : Cases{{"@n", "7"}, {"@who", "Folia"}, {"@real", "9.5"}, {"@zero", "0"}}) {
            setVar(name, value);
        }
    }
};

TEST_F(Variables, ItemsNameVariablesAndJoinTexts) {
    // A name without the leading @ is not stored, so reading it gives an empty text.
    setVar("plain", "ignored");
    EXPECT_EQ(getVar("plain"), "");
    setVar("@copy", "@who");
    EXPECT_EQ(getVar("@copy"), "Folia");
    for (const auto& [item, expected] : Cases{{"who", "who"},
                                              {"@who", "Folia"},
                                              {"@unset", ""},
                                              {"Hi @+@who@+!", "Hi Folia!"},
                                              {"@who@+@n", "Folia7"},
                                              {"1@+2", "1@+2"},
                                              {"1+2", "1+2"}}) {
        EXPECT_EQ(reviewItem(item), expected) << item;
    }
}

// Times binds tighter than plus, so 2*3+4 is 10, but a chain of minus signs groups from the right:
// 10-4-3 is 10-(4-3) = 9. Division drops the fraction, 7/2 = 3, and an unset variable counts as 0
// in a sum. Operands and results must fit a signed 32-bit integer: 2^31 is one above 2147483647
// and stays text.
TEST_F(Variables, ExpressionsGroupToTheRightAndNeverTrap) {
    for (const auto& [expression, expected] : Cases{{"2+3*4", "14"},
                                                    {"2*3+4", "10"},
                                                    {"10-4-3", "9"},
                                                    {"(1+2)*(1+1)", "6"},
                                                    {"-5", "-5"},
                                                    {"3*-2", "-2"},
                                                    {"@n/2", "3"},
                                                    {"@n%4", "3"},
                                                    {"2^10", "1024"},
                                                    {"@unset+1", "1"},
                                                    {"@who@+@n*2", "Folia14"},
                                                    // What cannot be worked out stays as it is.
                                                    {"1.5+1", "1.5+1"},
                                                    {"a\\+b", "a\\+b"},
                                                    {"(1", "(1"},
                                                    {"1/0", "1/0"},
                                                    {"1%0", "1%0"},
                                                    {"2^31", "2^31"},
                                                    {"2147483647+1", "2147483647+1"},
                                                    {"65536*65536", "65536*65536"},
                                                    {"99999999999+0", "99999999999+0"}}) {
        EXPECT_EQ(reviewItemEval(expression), expected) << expression;
    }
    // The value leads back to its own name, so evaluation has to give up instead of replacing it
    // forever.
    setVar("@loop", "(@loop)");
    EXPECT_EQ(reviewItemEval("(@loop)"), "(@loop)");
}

// "2*(3)-(1)" loses one pair per round: 2*3-(1), then 2*3-1, which is 5. In "x)(1+1" no closing
// parenthesis follows the opening one, so nothing is replaced.
TEST_F(Variables, ParenthesesReplaceTheFirstOpeningToTheFirstClosingAfterIt) {
    // "(1+2" cannot be worked out and stays, so the second round reads "(1+2*3)".
    for (const auto& [expression, expected] :
         Cases{{"((1+2)*3)", "7"}, {"((5))", "5"}, {"2*(3)-(1)", "5"}, {"(2)(3)", "23"}, {"x)(1+1", "x)(1+1"}}) {
        EXPECT_EQ(reviewItemEval(expression), expected) << expression;
    }
}

TEST_F(Variables, NamesMayHoldOperatorsAndStillBeFound) {
    // Both names contain an operator sign. The whole name has to be recognised before the text is
    // split, or "@a+b*2" would read as @a plus b*2 instead of 5*2.
    setVar("@bg-x", "bg/x.png");
    setVar("@a+b", "5");
    for (const auto& [expression, expected] :
         Cases{{"@bg-x", "bg/x.png"}, {"@a+b*2", "10"}, {"@a+b@+@bg-x", "5bg/x.png"}, {"@a", ""}}) {
        EXPECT_EQ(reviewItemEval(expression), expected) << expression;
    }
    EXPECT_EQ(reviewItem("@bg-x@+!"), "bg/x.png!");
}

TEST_F(Variables, LongTextsAreReadInOnePassWithoutRecursion) {
    const auto repeated = [](std::string_view piece, int times) {
        std::string text;
        for (int time = 0; time < times; ++time) text += piece;
        return text;
    };
    // Operators that cannot be worked out, which each make every other one be tried again on both sides.
    const std::string unworkable = repeated("a+b-c*d/e%f^", 2'000) + "g";
    EXPECT_EQ(reviewItemEval(unworkable), unworkable);
    // Chains far longer than a stack could hold as calls.
    EXPECT_EQ(reviewItemEval(repeated("1+", 100'000) + "1"), "100001");
    EXPECT_EQ(reviewItem(repeated("x@+", 100'000)), repeated("x", 100'000));
    EXPECT_EQ(reviewItemEval(repeated("@n@+", 50'000) + "!"), repeated("7", 50'000) + "!");
    // Parentheses around what cannot be worked out are read again for each level: past a few dozen levels the whole
    // cannot be worked out.
    const std::string nested = repeated("(", 20'000) + "1" + repeated(")", 20'000);
    EXPECT_EQ(reviewItemEval(nested), nested);
    EXPECT_EQ(reviewItemEval(repeated("(", 20) + "1+1" + repeated(")", 20)), "2");
}

TEST_F(Variables, ConditionsCompareTextsOrNumbers) {
    // Without an operator, the value must be neither empty nor zero. The equality signs compare
    // texts, so 07 differs from 7, while the ordering signs compare numbers, so 07 <= 7 holds. 9.5
    // > 9 is true only because the fraction is kept. Operands are not worked out: 3+4 does not
    // equal 7. An array as operand, or a missing one, makes == false.
    const std::pair<Array, bool> cases[] = {
        {{"0", "@n"}, true},
        {{"0", "@zero"}, false},
        {{"0", "@unset"}, false},
        {{"0", "@who", "==", "Folia"}, true},
        {{"0", "07", "=", "@n"}, false},
        {{"0", "07", "!=", "@n"}, true},
        {{"0", "7", "<>", "@n"}, false},
        {{"0", "@real", ">=", "10"}, false},
        {{"0", "@real", ">", "9"}, true},
        {{"0", "@who", "<", "10"}, true},
        {{"0", "07", "<=", "@n"}, true},
        {{"0", "3+4", "==", "@n"}, false},
        {{"0", Array{}, "==", ""}, false},
        {{"0", "1", "=="}, false},
    };
    for (const auto& [condition, expected] : cases) {
        EXPECT_EQ(cond_review(condition), expected) << engine::toJson(condition);
    }
}

TEST(Utf8, CountsCharactersAndStopsAtTheEnd) {
    // The characters take one, two, three and four bytes, which gives the offsets 1, 3, 6 and 10
    // below. A count of 0 or past the last character gives the end, 10.
    EXPECT_EQ(SPlayer::utf8length("aé本📖"), 4);
    for (const auto& [count, offset] : {std::pair{1, 1u}, {2, 3u}, {3, 6u}, {4, 10u}, {0, 10u}, {5, 10u}}) {
        EXPECT_EQ(SPlayer::utf8posOfIndex("aé本📖", count), offset) << count;
    }
    // The last character lacks its third byte. It still counts as one, and the offset stays within
    // the three bytes present.
    EXPECT_EQ(SPlayer::utf8length("a\xE6\x9C"), 2);
    EXPECT_EQ(SPlayer::utf8posOfIndex("a\xE6\x9C", 2), 3u);
}

}  // namespace
