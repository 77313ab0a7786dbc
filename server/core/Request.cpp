/*
 * Reads parameters as numbers, as the sending player or as a language. Numbers and player ids pass
 * through one list parser, and bad ones refuse the request, while an unknown language falls back
 * to English.
 */
#include "server/core/Request.h"

#include <charconv>

#include "server/player/Accounts.h"

namespace server {

int Request::integer(std::string_view key) const {
    const auto values = integers(key);
    // An absent parameter reads as empty text and so as an empty list, which is refused here like
    // a list of two.
    require(values.size() == 1);
    return values.front();
}

std::vector<int> Request::integers(std::string_view key) const {
    const std::string& text = parameters[key].text();
    const char* const end = text.data() + text.size();
    std::vector<int> values;
    for (const char* next = text.data(); next < end;) {
        const auto [stop, error] = std::from_chars(next, end, values.emplace_back());
        require(error == std::errc());
        // Skips one separator, whatever it is: "3,7" gives 3 and 7, "3," gives 3, and "3,,7" is
        // refused because no number follows the first comma.
        next = stop == end ? end : stop + 1;
    }
    return values;
}

Player& Request::player() const {
    return world.player(integer("user_id"));
}

Player& Request::authenticatedPlayer() const {
    Player& sender = player();
    // Not LoginRequired: a guest's game answers that by sending the same password again, for ever.
    require(knowsPassword(sender, parameters["pw"].text()), Code::BadRequest);
    return sender;
}

std::string Request::language() const {
    const std::string& asked = parameters["language"].text();
    return asked == "ja" || asked == "ko" || asked == "zh-Hant" ? asked : "en";
}

const std::string& Request::localized(const Json& row, const std::string& column) const {
    return row[column + "_" + language()].text();
}

}  // namespace server
