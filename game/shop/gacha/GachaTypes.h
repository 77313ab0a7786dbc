#pragma once

#include <string_view>

/// The tab on which a gacha stands.
enum class GachaType { None = 0, Grimoires = 1, Swords = 2 };

/// The kind of a gacha, which decides its cell, its reveal and what follows a draw.
enum class GachaGrade { Daily = 0, Friend = 1, Premium = 2 };

/// What a draw costs.
enum class GachaUseItem { Free = 0, Mana = 1, Crystal = 2, FriendPoint = 3 };

/// The server's words, in any case. An unknown word answers the first value of each.
namespace GachaWords {

/// Whether the word is the name, in any case.
bool is(std::string_view word, std::string_view name);

/// "grimoires" and "monsters" are 1, "arms" 2, anything else (as "none") 0.
GachaType tab(std::string_view word);
/// "premium" 2, "friend" 1, anything else 0.
GachaGrade grade(std::string_view word);
/// "coin" or "mana" 1, "crystal" or "choco" 2, "friend" 3, anything else 0.
GachaUseItem useItem(std::string_view word);

}  // namespace GachaWords
