/*
 * Turns the count of login days into one gift, files it in the gift box and names it in the reply.
 */
#include "server/shop/LoginBonus.h"

#include "server/shop/Gifts.h"

namespace server {

Json grantLoginBonus(Request& request, Player& player) {
    const std::vector<Json>& bonuses = request.world.master.table("login_bonuses");
    if (bonuses.empty() || player.loginDays < 1) return Json::object();
    // With 7 bonuses, day 7 takes index 6 and day 8 index 0.
    const Json& bonus = bonuses[static_cast<size_t>(player.loginDays - 1) % bonuses.size()];
    const Gift gift = Gift::fromRow(bonus);
    giveGift(request.world, player, gift, "login");
    return Json::object({{"total_days", player.loginDays}, {"get_msg", nameGift(request, gift)}});
}

}  // namespace server
