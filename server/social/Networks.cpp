#include "server/social/Networks.h"

#include <algorithm>

#include "server/player/Accounts.h"
#include "server/social/Community.h"

namespace server {

namespace {

/// The people whom the simulated networks let sign in, with the tokens that they hand out. The desktop's simulated
/// sign-in finds the first of each network unless told otherwise.
struct NetworkAccount {
    int network;
    const char* id;
    const char* token;
};

constexpr NetworkAccount networkAccounts[] = {
    {network::facebook, "100001", "simulated-facebook-token"},
    {network::facebook, "100002", "simulated-facebook-token-2"},
    {network::facebook, "100003", "simulated-facebook-token-3"},
    {network::googlePlus, "200001", "simulated-google-token"},
    {network::googlePlus, "200002", "simulated-google-token-2"},
    {network::googlePlus, "200003", "simulated-google-token-3"},
};

/// Each network has friends of the player who do not play, to be invited.
constexpr int invitablePeople = 45;
constexpr int invitationsPerPage = 20;
constexpr int firstInvitableId = 300000;

constexpr const char* invitableNames[] = {"Alba",    "Bastian", "Clio",   "Desmond", "Elin",
                                          "Florian", "Gemma",   "Hector", "Iris"};

Json convert(Request& request) {
    World& world = request.world;
    const int network = requestedNetwork(request);
    const std::string id = verifiedNetworkId(request);
    const std::string& password = request["pw"].text();
    require(!password.empty());
    // The network's friends who play are there before the map first asks for them.
    seedCommunity(world);

    if (Player* owner = findByNetworkId(world, network, id)) {
        // This device may open the account from now on, whichever it used before.
        addPassword(*owner, password);
        return Json::object({{"user_id", owner->id}});
    }
    if (request.integer("user_id") == 0) return Json::object({{"user_id", 0}});
    Player& player = request.authenticatedPlayer();
    require(networkId(player, network).empty());
    networkId(player, network) = id;
    return Json::object({{"user_id", player.id}});
}

/// The network's friends of the player who do not play, one page at a time, from page 1.
Json pickList(Request& request) {
    World& world = request.world;
    const Player& player = request.player();
    const int network = requestedNetwork(request);
    require(!networkId(player, network).empty(), Code::NothingFound);
    const Friendships mine = readFriendships(world, player);
    const int pages = (invitablePeople + invitationsPerPage - 1) / invitationsPerPage;
    const int page = std::clamp(request.integer("page"), 1, pages);

    Json users = Json::array();
    for (int i = (page - 1) * invitationsPerPage; i < std::min(page * invitationsPerPage, invitablePeople); ++i) {
        const std::string uid = std::to_string(firstInvitableId + network * 1000 + i);
        const bool sent = std::ranges::count(mine.invited, uid) > 0;
        users.push(Json::object(
            {{"uid", uid},
             {"name", std::string(invitableNames[i % std::size(invitableNames)]) + " " + std::to_string(i + 1)},
             {"pic_square", ""},
             {"sent", sent ? 1 : 0}}));
    }
    return Json::object({{"max", pages}, {"users", users}});
}

/// Notes an invitation that the network has sent.
Json sendInvitation(Request& request) {
    World& world = request.world;
    const Player& player = request.player();
    const std::string& target = request["target_id"].text();
    // The picklist's ids are the network's number in thousands above the first, then the person's place.
    const int number = request.integer("target_id") - firstInvitableId;
    const int network = number / 1000;
    require((network == network::facebook || network == network::googlePlus) && number % 1000 < invitablePeople);
    require(!networkId(player, network).empty());
    Friendships mine = readFriendships(world, player);
    if (std::ranges::count(mine.invited, target) == 0) mine.invited.push_back(target);
    storeFriendships(world, player, mine);
    return Json::object();
}

}  // namespace

std::string verifiedNetworkId(const Request& request) {
    const int network = requestedNetwork(request);
    const std::string& id = request["sns_id"].text();
    const std::string& token = request["access_token"].text();
    const bool known = std::ranges::any_of(networkAccounts, [&](const NetworkAccount& account) {
        return account.network == network && account.id == id && account.token == token;
    });
    require(known, Code::InvalidToken);
    return id;
}

void addNetworkRoutes(Routes& routes) {
    routes["user/convert/"] = convert;
    routes["friend/get_picklist_request/"] = pickList;
    routes["friend/send_request/"] = sendInvitation;
}

}  // namespace server
