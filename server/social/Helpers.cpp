/*
 * Lists the players whose leader can be borrowed and sets the friend points that a helper is
 * worth. Both work with the same three groups: network friends, friends and strangers. Players
 * without a leader are left out of the list. Making the list also seeds the residents, so that a
 * new world has someone to offer.
 */
#include "server/social/Helpers.h"

#include "server/script/Stories.h"
#include "server/social/Community.h"

namespace server {

namespace {

constexpr int mostStrangers = 5;
constexpr int mostNetworkHelpers = 60;

Json describeHelper(const Request& request, const Player& helper, bool isFriend) {
    return describeOtherPlayer(request, helper)
        .set("SEQ", helper.selectedParty)
        .set("friends_status", isFriend ? 1 : 0)
        .set("area_id", 0)
        .set("area_coordinate_id", 0)
        .set("sns_name", "")
        .set("pic_square", "");
}

/// Friends first, then a few strangers; then, apart, those who share the player's network.
Json helpers(Request& request) {
    World& world = request.world;
    const Player& player = request.player();
    seedCommunity(world);
    const Friendships mine = readFriendships(world, player);

    Json friends = Json::array();
    for (const int id : mine.friends) {
        if (const Player* helper = world.findPlayer(id); helper && leaderOf(*helper)) {
            friends.push(describeHelper(request, *helper, true));
        }
    }
    int strangers = 0;
    for (const Player* other : world.players()) {
        // A new account has 2 of the 8 resident strangers as friends, which leaves 6 for these 5
        // places.
        if (strangers == mostStrangers) break;
        if (other->id == player.id || mine.isFriend(other->id) || !leaderOf(*other)) continue;
        // Linked players are kept out of the strangers, even when the sender shares no network
        // with them.
        if (!networkId(*other, network::facebook).empty() || !networkId(*other, network::googlePlus).empty()) continue;
        friends.push(describeHelper(request, *other, false));
        ++strangers;
    }

    Json sns = Json::array();
    const int network = senderNetwork(request);
    for (const Player* other : networkFriends(world, player, network)) {
        if (sns.items().size() == mostNetworkHelpers) break;
        if (!leaderOf(*other)) continue;
        // A friend who shares the network can appear in both lists.
        sns.push(describeHelper(request, *other, mine.isFriend(other->id)).set("sns_name", other->name));
    }
    return Json::object({{"friends", friends}, {"sns", sns}, {"story", storyIds(player.pendingStories)}});
}

}  // namespace

// The network link is tested before friendship, so a friend on the same network is worth 15, not
// 10.
int helperFriendPoints(World& world, const Player& player, const Player& helper, int network) {
    constexpr int networkPoints = 15, friendPoints = 10, strangerPoints = 5;
    // The network tab lists only those who share the network that the device is signed in to.
    if (!networkId(player, network).empty() && !networkId(helper, network).empty()) return networkPoints;
    return readFriendships(world, player).isFriend(helper.id) ? friendPoints : strangerPoints;
}

void addHelperRoutes(Routes& routes) {
    routes["map/helper"] = helpers;
}

}  // namespace server
