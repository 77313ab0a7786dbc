/*
 * Answers the requests with which a session begins: making an account, following and ending the
 * first run, logging in, and fetching what the account holds. The handlers read or change the
 * player in the world and return the reply as JSON, and addStartupRoutes binds them to their
 * paths. Login and the full user information go through authenticatedPlayer(); the other requests
 * for an existing account use player().
 */
#include "server/home/Startup.h"

#include "server/battle/flow/Outcomes.h"
#include "server/player/Accounts.h"
#include "server/player/Grimoires.h"
#include "server/player/UserInformation.h"
#include "server/script/Stories.h"
#include "server/shop/LoginBonus.h"
#include "server/tutorial/FirstRun.h"

namespace server {

namespace {

Json createUser(Request& request) {
    Player& player = createAccount(request.world, request["pw"].text());
    // The first run gives the grimoires, once the starter is chosen.
    player.tutorialFlag = firstRun::naming;
    return Json::array({describeUser(request, player)});
}

Json tutorialFlag(Request& request) {
    return Json::object({{"tutorial_flg", request.player().tutorialFlag}});
}

Json completeDownload(Request& request) {
    constexpr int downloadStep = 8;
    Player& player = request.player();
    // The game asks again when the answer was lost.
    require(player.tutorialFlag == downloadStep || player.tutorialFlag == 0);
    player.tutorialFlag = 0;
    // Runs again when the request is repeated, so it has to bear a second call for the same
    // player.
    openStories(request.world, player);
    return Json::object();
}

// Groups the flat table by spot. Rows for spot 1 with material 5 at "30" and material 6 at "70"
// become {"1": {"5": "30", "6": "70"}}, with the rates still as text.
Json spotRates(const Master& master) {
    Json rates = Json::object();
    for (const Json& row : master.table("spot_materials")) {
        rates.at(row["material_spot_id"].text()).set(row["material_id"].text(), row["occur_rate"].text());
    }
    return rates;
}

Json logIn(Request& request) {
    Player& player = request.authenticatedPlayer();
    // An account that has never logged in has loginDays 0, so its first login counts whatever
    // lastLogin holds. A second login on the same day, or a clock set back to an earlier one, adds
    // nothing. This must be worked out before lastLogin is overwritten.
    const bool isNewDay = player.loginDays == 0 || dayOf(request.world.now) > dayOf(player.lastLogin);
    if (isNewDay) ++player.loginDays;
    player.lastLogin = request.world.now;
    Json login = Json::object({{"materials_spots_appearance", spotRates(request.world.master)}});
    // Comes after loginDays is raised, so the bonus is granted with today already counted.
    if (isNewDay) login.set("bonus", grantLoginBonus(request, player));
    return Json::array({login});
}

Json ownedGrimoires(Request& request) {
    const Player& player = request.player();
    return Json::arrayOf(player.grimoires, [&](const auto& owned) { return describeGrimoire(request, player, owned); });
}

Json getUserInformation(Request& request) {
    Player& player = request.authenticatedPlayer();
    noteOwnedItemsSent(request.world, player);
    return userInformation(request, player);
}

Json crystals(Request& request) {
    return Json::array({Json::object({{"choco", request.player().crystals}})});
}

}  // namespace

void addStartupRoutes(Routes& routes) {
    routes["tutorial/create_user/"] = createUser;
    routes["tutorial/get_flg/"] = tutorialFlag;
    routes["tutorial/complete_download/"] = completeDownload;
    routes["user/login/"] = logIn;
    routes["grimoire/gears"] = ownedGrimoires;
    routes["user/get_user_info/"] = getUserInformation;
    routes["user/choco/"] = crystals;
}

}  // namespace server
