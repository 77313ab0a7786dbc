/*
 * Tests collecting materials from spots that charge over time, and the rules for player names. The
 * kiln tests set when a spot was last emptied and compare what a request asks for with what the
 * clock allows.
 */
#include "tests/server/ServerFixture.h"

namespace server {
namespace {

class HomePaths : public ServerFixture {
protected:
    /// The first kiln makes a unit every 180 seconds and holds five.
    void openKiln(Time secondsAgo) {
        editPlayer([&](World& world, Player& player) {
            player.spotsEmptyAt[1] = world.now - secondsAgo;
            player.lastLogin = world.now;
        });
    }
    Code take(int spot, int material, int count, int elapsed = 0) {
        return codeOf("material/take_materials/",
                      Json::object({{"materials", Json::object({{std::to_string(material), count}})},
                                    {"materials_spots", Json::object({{std::to_string(spot), elapsed}})}}));
    }
};

TEST_F(HomePaths, AKilnGivesOnlyWhatTheClockHasCharged) {
    openKiln(400);
    // 400 seconds make two units of 180 and leave 40 over, so three are too many.
    EXPECT_EQ(take(1, 1, 3), Code::SpotNotCharged);
    EXPECT_EQ(take(2, 1, 1), Code::SpotNotCharged);
    EXPECT_EQ(take(1, 13, 1), Code::BadRequest);
    EXPECT_EQ(take(1, 1, -1), Code::BadRequest);
    EXPECT_TRUE(player().materials.empty());

    // The 30 seconds sent along count towards the next unit: the spot is stored as emptied 30
    // seconds ago, too recently for the second request.
    EXPECT_EQ(take(1, 1, 2, 30), Code::Success);
    EXPECT_EQ(take(1, 1, 2, 30), Code::SpotNotCharged);
    EXPECT_EQ(player().materials[1], 2);
    EXPECT_EQ(player().spotsEmptyAt[1], noon - 30);
}

TEST_F(HomePaths, ALongAbsenceFillsAKilnOnceButALongVisitManyTimes) {
    openKiln(100'000);
    EXPECT_EQ(take(1, 1, 6), Code::SpotNotCharged);
    // Up to the last login the kiln fills only to five, so six were refused. The 360 seconds after
    // it add two units, which makes seven, more than the kiln holds.
    server->advanceTime(360);
    EXPECT_EQ(take(1, 1, 7), Code::Success);
}

TEST_F(HomePaths, ANameIsOneToTenCharactersOfWellFormedUtf8WithoutControls) {
    const auto rename = [&](const std::string& name) {
        return codeOf("user/change_username/", Json::object({{"user_name", name}}));
    };
    // Length counts characters, so ten emoji of four bytes each pass. A million stray bytes are
    // answered as too long, a single one as malformed. The other malformed names include an
    // overlong form, a surrogate, a value above U+10FFFF and a character cut short.
    const std::pair<std::string, Code> cases[] = {
        {"あいうえおかきくけこ", Code::Success},
        {"\U0001F600\U0001F600\U0001F600\U0001F600\U0001F600\U0001F600\U0001F600\U0001F600\U0001F600\U0001F600",
         Code::Success},
        {"Elevenchars", Code::NameTooLong},
        {"", Code::BadRequest},
        {"a" + std::string(1'000'000, '\x80'), Code::NameTooLong},
        {"a\x80", Code::BadRequest},
        {"\xc0\xaf", Code::BadRequest},
        {"\xed\xa0\x80", Code::BadRequest},
        {"\xf4\x90\x80\x80", Code::BadRequest},
        {"\xe3\x81", Code::BadRequest},
        {"two\nlines", Code::BadRequest},
        {"a\tb", Code::BadRequest},
        {"a\xc2\x85"
         "b",
         Code::BadRequest},
    };
    for (const auto& [name, code] : cases) {
        // Shortened so that a failure does not print the million bytes.
        EXPECT_EQ(rename(name), code) << name.substr(0, 16);
        if (code == Code::Success) EXPECT_EQ(player().name, name);
    }
    EXPECT_EQ(codeOf("friend/search/", Json::object({{"search_str", std::string(41, 'a')}})), Code::NothingFound);
}

}  // namespace
}  // namespace server
