/*
 * Maps words to the enums that describe a gacha. The three lookups go through isAny, which tries
 * the accepted names one after another with GachaWords::is. A word that matches none falls through
 * to the last return, so no lookup can fail.
 */
#include "game/shop/gacha/GachaTypes.h"

#include <algorithm>
#include <cctype>
#include <initializer_list>

namespace {

bool isAny(std::string_view word, std::initializer_list<std::string_view> names) {
    return std::ranges::any_of(names, [&](std::string_view name) { return GachaWords::is(word, name); });
}

}  // namespace

namespace GachaWords {

// Ranges of different length are never equal, so "friends" does not match "friend". The casts keep
// bytes above 127 from reaching tolower as negative numbers, for which its behaviour is undefined.
bool is(std::string_view word, std::string_view name) {
    return std::ranges::equal(word, name, [](char a, char b) {
        return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
    });
}

GachaType tab(std::string_view word) {
    if (isAny(word, {"grimoires", "monsters"})) return GachaType::Grimoires;
    if (isAny(word, {"arms"})) return GachaType::Swords;
    return GachaType::None;
}

GachaGrade grade(std::string_view word) {
    if (isAny(word, {"premium"})) return GachaGrade::Premium;
    if (isAny(word, {"friend"})) return GachaGrade::Friend;
    return GachaGrade::Daily;
}

GachaUseItem useItem(std::string_view word) {
    if (isAny(word, {"coin", "mana"})) return GachaUseItem::Mana;
    if (isAny(word, {"crystal", "choco"})) return GachaUseItem::Crystal;
    if (isAny(word, {"friend"})) return GachaUseItem::FriendPoint;
    return GachaUseItem::Free;
}

}  // namespace GachaWords
