#include "server/home/Profile.h"

#include <algorithm>

namespace server {

namespace {

constexpr int longestName = 10;

Json changeName(Request& request) {
    rename(request.player(), request["user_name"].text());
    return Json::object();
}

}  // namespace

void rename(Player& player, const std::string& name) {
    const auto beginsCharacter = [](char byte) { return (byte & 0xC0) != 0x80; };
    require(!name.empty());
    require(std::ranges::count_if(name, beginsCharacter) <= longestName, Code::NameTooLong);
    player.name = name;
}

void addProfileRoutes(Routes& routes) {
    routes["user/change_username/"] = changeName;
}

}  // namespace server
