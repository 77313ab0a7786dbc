#pragma once

#include <map>
#include <string>
#include <vector>

#include "server/core/Request.h"

namespace server {

/// The kinds of social network, as the protocol numbers them in "sns".
namespace network {
inline constexpr int none = 0;
inline constexpr int facebook = 1;
inline constexpr int googlePlus = 2;
}  // namespace network

/// The id that a player has on a network; empty while the account is not linked to it.
const std::string& networkId(const Player& player, int network);
std::string& networkId(Player& player, int network);
/// The player whose account is linked to that id, or null.
Player* findByNetworkId(World& world, int network, const std::string& id);
/// The network that a request names, refused unless it is one of the two.
int requestedNetwork(const Request& request);
/// The same, or none when the request names none.
int senderNetwork(const Request& request);

/// Who a player knows in the game. Each request is written on both sides: into `sent` of the one who asks and into
/// `received` of the other.
struct Friendships {
    std::vector<int> friends;
    std::vector<int> sent;
    std::vector<int> received;
    /// The day of the latest greeting, by the greeted player's id.
    std::map<int, int> greetedOn;
    /// The invitations sent through a network, by the invited person's id there.
    std::vector<std::string> invited;

    bool isFriend(int id) const;
    bool hasGreetedToday(const World& world, int id) const;
};

/// A new account's record starts with a few of the computer-run players as friends, and one of their requests.
Friendships readFriendships(World& world, const Player& player);
bool hasFriendships(World& world, const Player& player);
void storeFriendships(World& world, const Player& player, const Friendships& friendships);

/// Files the computer-run players once: strangers to lend a grimoire, and friends on each network.
void seedCommunity(World& world);
bool isComputerRun(World& world, int playerId);

/// The other players who are linked to the same network as `player`. The stand-in cannot ask a network, so all who
/// are linked to one count as friends there.
std::vector<Player*> networkFriends(World& world, const Player& player, int network);

/// The leader of the player's current party.
const OwnedGrimoire* leaderOf(const Player& player);
/// Another player in the form of the friend lists: the leader grimoire's keys, then the player's own.
Json describeOtherPlayer(const Request& request, const Player& other);

}  // namespace server
