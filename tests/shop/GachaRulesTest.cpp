// The gacha's pure rules, with values worked out by hand.

#include <gtest/gtest.h>

#include <cstring>

#include "game/shop/gacha/FriendGachaCells.h"
#include "game/shop/gacha/GachaCells.h"
#include "game/shop/gacha/ProfileAnimationNode.h"

namespace {

// Each word goes through all three readers, and a reader that does not know it falls back to None,
// Daily or Free. "Monsters" is thus a tab but leaves the grade at Daily and the item at Free,
// while "Friend" means something to two readers.
TEST(GachaWords, AreReadWithoutRegardToCase) {
    struct Case {
        const char* word;
        GachaType tab;
        GachaGrade grade;
        GachaUseItem item;
    };
    const Case cases[] = {
        {"grimoires", GachaType::Grimoires, GachaGrade::Daily, GachaUseItem::Free},
        {"Monsters", GachaType::Grimoires, GachaGrade::Daily, GachaUseItem::Free},
        {"ARMS", GachaType::Swords, GachaGrade::Daily, GachaUseItem::Free},
        {"premium", GachaType::None, GachaGrade::Premium, GachaUseItem::Free},
        {"Friend", GachaType::None, GachaGrade::Friend, GachaUseItem::FriendPoint},
        {"choco", GachaType::None, GachaGrade::Daily, GachaUseItem::Crystal},
        {"Crystal", GachaType::None, GachaGrade::Daily, GachaUseItem::Crystal},
        {"coin", GachaType::None, GachaGrade::Daily, GachaUseItem::Mana},
        {"mana", GachaType::None, GachaGrade::Daily, GachaUseItem::Mana},
        {"none", GachaType::None, GachaGrade::Daily, GachaUseItem::Free},
        {"", GachaType::None, GachaGrade::Daily, GachaUseItem::Free},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(GachaWords::tab(c.word), c.tab) << c.word;
        EXPECT_EQ(GachaWords::grade(c.word), c.grade) << c.word;
        EXPECT_EQ(GachaWords::useItem(c.word), c.item) << c.word;
    }
}

// A negative count leaves "menu_list" out altogether, whereas 0 puts in an empty list. Only the
// number of buttons matters here, so they all carry the same id.
engine::Dictionary entry(const char* tab, const char* kind, int buttons) {
    engine::Dictionary described{{"tab", tab}, {"gacha_type", kind}};
    if (buttons >= 0) {
        engine::Array list;
        for (int i = 0; i < buttons; ++i) list.push_back(engine::Dictionary{{"config_id", "x"}});
        described.set("menu_list", list);
    }
    return described;
}

// The key has one hexadecimal digit each for the tab, the kind and the buttons. "arms" gives 2,
// "premium" gives 2 and an empty list gives 0, which makes 0x220. An unknown kind such as
// "lottery" counts as 0, and so does a list of three buttons or a missing one.
TEST(GachaCellFactory, KeysByTabKindAndButtons) {
    struct Case {
        const char* tab;
        const char* kind;
        int buttons;
        int key;
    };
    const Case cases[] = {
        {"grimoires", "premium", 1, 0x121}, {"monsters", "premium", 2, 0x122}, {"grimoires", "friend", 1, 0x111},
        {"grimoires", "friend", 2, 0x112},  {"grimoires", "daily", 1, 0x131},  {"grimoires", "premium", -1, 0x120},
        {"grimoires", "premium", 3, 0x120}, {"arms", "premium", 0, 0x220},     {"none", "daily", 1, 0x031},
        {"grimoires", "lottery", 1, 0x101},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(GachaCellFactory::keyOf(entry(c.tab, c.kind, c.buttons)), c.key) << c.tab << " " << c.kind;
    }
}

// The field is ten characters wide. 12345678 needs two commas and fills it exactly; 123456789
// would need eleven characters, so it stays ungrouped behind one space. A minus sign takes up a
// place as well.
TEST(CommaNumberFormat, GroupsInThePaddedFieldAndNeverGrowsIt) {
    const std::pair<long, const char*> cases[] = {
        {0, "         0"},        {999, "       999"},   {1234, "     1,234"},      {1000000, " 1,000,000"},
        {12345678, "12,345,678"}, {-1234, "    -1,234"}, {123456789, " 123456789"}, {1234567890, "1234567890"},
    };
    for (const auto& [value, expected] : cases) EXPECT_EQ(ProfileAnimationNode::groupedValue(value), expected) << value;

    // Ten characters and the terminator. The '#' filling leaves no zero byte behind, so the string
    // comparison holds only if the call ends the text itself.
    char buffer[11];
    std::memset(buffer, '#', sizeof buffer);
    // Leaving the commas out still counts as success and returns 0; only a null buffer or a null
    // number gives -1.
    EXPECT_EQ(ProfileAnimationNode::CommaNumberFormat(buffer, "1234567890"), 0);
    EXPECT_STREQ(buffer, "1234567890") << "a number without room for its commas is not written past its buffer";
    EXPECT_EQ(ProfileAnimationNode::CommaNumberFormat(nullptr, "1"), -1);
    EXPECT_EQ(ProfileAnimationNode::CommaNumberFormat(buffer, nullptr), -1);
}

// The count is the balance divided by the price, at most 10: 350 / 100 gives 3, and 1500 / 100
// gives 15, cut to 10. A result of 1 is no batch and becomes 0, and a price of 0 gives 0 instead
// of a division by zero.
TEST(FriendConfirmDialog, OffersABatchThatTheBalanceAllows) {
    // (balance, price) → the count of the batch button; 0 where it cannot be pressed.
    const std::tuple<int, int, int> cases[] = {
        {350, 100, 3}, {100, 100, 0}, {1500, 100, 10}, {99, 100, 0}, {1000, 100, 10}, {500, 0, 0}, {200, 100, 2},
    };
    for (const auto& [balance, price, count] : cases) {
        EXPECT_EQ(FriendConfirmDialog::batchCount(balance, price), count) << balance << " / " << price;
    }
}

// A name that holds a path, or is just "..", comes back empty. Two dots inside a name, as in
// "a..b.png", do not make it a path, so it is returned unchanged.
TEST(GachaPictures, OnlyPlainFileNamesAreTaken) {
    const std::pair<const char*, const char*> cases[] = {
        {"Title.png", "Title.png"}, {"../Title.png", ""},
        {"sub/Title.png", ""},      {"..", ""},
        {"C:\\x.png", ""},          {"", ""},
        {"a..b.png", "a..b.png"},
    };
    for (const auto& [name, taken] : cases) EXPECT_EQ(plainPictureName(name), taken) << name;
}

}  // namespace
