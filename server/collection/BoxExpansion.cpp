/*
 * Trades crystals for more room in the player's grimoire box, a fixed step at a time, and answers
 * with the new size and the crystals left.
 */
#include "server/collection/BoxExpansion.h"

namespace server {

namespace {

constexpr int price = 10;
constexpr int addedSlots = 5;
constexpr int largestBox = 300;

Json expandBox(Request& request) {
    Player& player = request.player();
    // The whole step must fit: a box of 295 can still grow to 300, one of 296 is refused.
    require(player.boxSize + addedSlots <= largestBox, Code::BoxAtMaximum);
    require(player.crystals >= price, Code::NotEnoughCrystals);
    player.crystals -= price;
    player.boxSize += addedSlots;
    return Json::object({{"bookshelf_size", player.boxSize}, {"choco", player.crystals}});
}

}  // namespace

void addBoxExpansionRoutes(Routes& routes) {
    routes["shop/ex_bookshelf/"] = expandBox;
}

}  // namespace server
