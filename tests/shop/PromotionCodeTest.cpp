/*
 * Runs codes through the input check, which returns the key of the refusal message, or an empty
 * string for a code it accepts.
 */
#include <gtest/gtest.h>

#include "game/shop/promotion/SpecialFavorLayer.h"

namespace {

TEST(PromotionCode, IsRefusedInTheOrderOfItsChecks) {
    // Blankness is judged before the characters, so full-width spaces alone count as empty.
    const std::pair<std::string, std::string> cases[] = {
        {"ABCDEFGH12345678", ""},
        {"a", ""},
        {std::string(24, 'A'), ""},
        {std::string(25, 'A'), "MESSAGE_PROF_OVER_CHAR"},
        {"", "MESSAGE_SERIAL_NO"},
        {" \t", "MESSAGE_SERIAL_NO"},
        {"\u3000\u3000", "MESSAGE_SERIAL_NO"},
        {"ABC DEF", "MESSAGE_ONLY_EN"},
        {"ＡＢＣ", "MESSAGE_ONLY_EN"},
        {"ABC-1", "MESSAGE_ONLY_EN"},
        {"AB\u2764", "MESSAGE_ONLY_EN"},
    };
    for (const auto& [code, refusal] : cases) EXPECT_EQ(SpecialFavorLayer::inputCheck(code), refusal) << code;
}

}  // namespace
