#include "server/home/Profile.h"

#include <cstdint>
#include <optional>

namespace server {

namespace {

Json changeName(Request& request) {
    rename(request.player(), request["user_name"].text());
    return Json::object();
}

/// The characters of well-formed UTF-8: no stray continuation bytes, no character cut short, none written longer than
/// it needs, no surrogate halves and nothing past U+10FFFF; and no control character, since a name that breaks its
/// line would stand over the rows of other players' lists. Nothing for any other text.
std::optional<size_t> countCharacters(std::string_view text) {
    constexpr char32_t smallest[] = {0, 0, 0x80, 0x800, 0x10000};
    size_t characters = 0;
    for (size_t at = 0; at < text.size(); ++characters) {
        const auto lead = static_cast<uint8_t>(text[at]);
        const size_t length = lead < 0x80 ? 1 : lead >> 5 == 0x6 ? 2 : lead >> 4 == 0xe ? 3 : lead >> 3 == 0x1e ? 4 : 0;
        if (length == 0 || length > text.size() - at) return std::nullopt;
        char32_t character = length == 1 ? lead : lead & (0x7f >> length);
        for (size_t i = 1; i < length; ++i) {
            const auto next = static_cast<uint8_t>(text[at + i]);
            if ((next & 0xc0) != 0x80) return std::nullopt;
            character = character << 6 | (next & 0x3f);
        }
        if (character < smallest[length] || character > 0x10ffff || (character >= 0xd800 && character <= 0xdfff)) {
            return std::nullopt;
        }
        if (character < 0x20 || (character >= 0x7f && character < 0xa0)) return std::nullopt;
        at += length;
    }
    return characters;
}

}  // namespace

void rename(Player& player, const std::string& name) {
    require(!name.empty());
    // Looked at before the characters are counted, so that a long text costs nothing.
    require(name.size() <= longestNameBytes, Code::NameTooLong);
    const std::optional<size_t> characters = countCharacters(name);
    require(characters.has_value());
    require(*characters <= longestName, Code::NameTooLong);
    player.name = name;
}

void addProfileRoutes(Routes& routes) {
    routes["user/change_username/"] = changeName;
}

}  // namespace server
