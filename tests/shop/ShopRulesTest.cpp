/*
 * Checks two shop calculations against fixed results: an id's check digit and the pictures of a
 * day count.
 */
#include <gtest/gtest.h>

#include "game/shop/bonus/TotalLoginDialogLayer.h"
#include "game/shop/review/ReviewDialogLayer.h"

namespace {

// For "7", 7 × 3 = 21 needs 9 to reach 30. A letter counts 0 but keeps its place.
TEST(ReviewCheckDigit, IsWeightedThreeFromTheRight) {
    const std::pair<const char*, const char*> cases[] = {
        {"", "0"}, {"7", "79"}, {"0", "00"}, {"12345", "123457"}, {"400638133393", "4006381333931"}, {"1a2", "1a21"},
    };
    for (const auto& [id, checked] : cases) EXPECT_EQ(ReviewDialogLayer::addCheckDigit(id), checked) << id;
}

// 1005 is cut to 005, whose leading zeros become empty names; the zeros of 10 and 105 stay.
TEST(LoginDays, ShowTheirLastThreeDigitsWithoutLeadingZeros) {
    using Digits = std::array<std::string, 3>;
    const std::pair<int, Digits> cases[] = {
        {7, {"", "", "countDown_07.png"}},
        {10, {"", "countDown_01.png", "countDown_00.png"}},
        {105, {"countDown_01.png", "countDown_00.png", "countDown_05.png"}},
        {1234, {"countDown_02.png", "countDown_03.png", "countDown_04.png"}},
        {1005, {"", "", "countDown_05.png"}},
    };
    for (const auto& [days, digits] : cases) EXPECT_EQ(TotalLoginDialogLayer::digitFrames(days), digits) << days;
}

}  // namespace
