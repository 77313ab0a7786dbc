/*
 * Checks how date text from the server's friend data becomes a calendar time and then a count of
 * seconds up to the engine's clock.
 */
#include "engine/core/Clock.h"
#include "game/social/friends/FriendListLayer.h"
#include "tests/support/GameTest.h"

namespace {

TEST(FriendDates, ADateIsReadByItsPlacesAndOtherTextIsNoDate) {
    const std::optional<std::tm> read = FriendListLayer::toTm("2026-12-28T23:05:09");
    ASSERT_TRUE(read);
    EXPECT_EQ(read->tm_year, 126);
    EXPECT_EQ(read->tm_mon, 11);
    EXPECT_EQ(read->tm_mday, 28);
    EXPECT_EQ(read->tm_hour, 23);
    EXPECT_EQ(read->tm_min, 5);
    EXPECT_EQ(read->tm_sec, 9);
    // Of these, the last two are 19 characters long, as a date is, so length alone doesn't make a
    // date.
    for (const char* text : {"", "2026-12-28 23:05", "2026-12-28 23:05:x9", "yesterday at noon!!"}) {
        EXPECT_FALSE(FriendListLayer::toTm(text)) << text;
        EXPECT_FALSE(FriendListLayer::GeTelapsedTime(text)) << text;
    }
}

TEST(FriendDates, TheElapsedTimeRunsFromThatLocalTimeToNow) {
    std::tm then = *FriendListLayer::toTm("2026-12-28 23:05:09");
    engine::Clock::setTime(static_cast<double>(std::mktime(&then)) + 90);
    EXPECT_EQ(FriendListLayer::GeTelapsedTime("2026-12-28 23:05:09"), 90);
    // Slashes read as well as dashes, and this time is the 90 seconds later that the clock was set
    // to.
    EXPECT_EQ(FriendListLayer::GeTelapsedTime("2026/12/28 23:06:39"), 0);
}

}  // namespace
