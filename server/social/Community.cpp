/*
 * Keeps who knows whom and fills the game with computer-run players, so that a lone player finds
 * company. Residents are ordinary players; the id lists in the community document tell them apart,
 * and that document also marks the seeding as done. The first read of a person's friendships seeds
 * the residents if needed and stores a starting record. Reads hand out a copy, so a change lasts
 * only once it is stored again. A link to a network is a plain id on the player, and an empty id
 * means no link.
 */
#include "server/social/Community.h"

#include <algorithm>
#include <array>

#include "server/player/Grimoires.h"

namespace server {

namespace {

constexpr char communityKind[] = "community";
constexpr char friendshipsKind[] = "friendships";

const std::string noNetworkId;

/// A computer-run player: a name, a leader and how long ago they played.
struct Resident {
    const char* name;
    int grimoireId;
    int level;
    int rank;
    int minutesAway;
};

// clang-format off
constexpr std::array strangers{
    Resident{"Aldric",   121, 12, 14,    5}, Resident{"Brannoc", 202, 20, 31,   42},
    Resident{"Celwyn",   104,  9, 10,   75}, Resident{"Dorrit",  303, 30, 48,  130},
    Resident{"Elspeth",  106, 11, 12,  200}, Resident{"Fenwick", 124, 15, 19,  320},
    Resident{"Gwendry",  108, 10, 11,  610}, Resident{"Hollis",  203, 25, 40, 1400},
};
// clang-format on

constexpr std::array givenNames{"Ada",  "Bram", "Cora", "Dax",  "Edda", "Finn", "Greta", "Hugo", "Ines",
                                "Jory", "Kaia", "Lorn", "Mira", "Nils", "Oona", "Piet",  "Quin"};
constexpr std::array familyNames{"Ashby", "Brook", "Crane", "Dale", "Ember", "Frost", "Glen"};
constexpr std::array leaders{101, 103, 105, 107, 109, 102, 104, 106, 108, 110, 121, 122, 123, 124, 125};

constexpr int facebookResidents = 35;
constexpr int googleResidents = 32;
constexpr int firstFacebookResident = 100100;
constexpr int firstGoogleResident = 200100;
constexpr int welcomeFriends = 2;

Player& addResident(World& world, const std::string& name, int grimoireId, int level, int rank, int minutesAway) {
    Player& resident = world.addPlayer();
    // Without a password nobody can sign in as a resident.
    resident.name = name;
    resident.rank = rank;
    resident.lastLogin = world.now - Time{minutesAway} * 60;
    resident.boxSize = 40;
    resident.maxFriends = 50;
    const int maxLevel = grimoireRow(world.master, grimoireId)["max_level"].integer();
    // The level is held between 1 and the grimoire's maximum; the inner max keeps the upper bound
    // from falling below 1, which std::clamp does not allow.
    const int seq = giveGrimoire(world.master, resident, grimoireId, std::clamp(level, 1, std::max(maxLevel, 1))).seq;
    resident.parties.push_back(Party{.members = {seq}});
    // Parties count from 1, so this is the single party just added, which leaderOf reads.
    resident.selectedParty = 1;
    return resident;
}

void addNetworkResidents(World& world, std::vector<int>& ids, int network, int count, int firstId) {
    for (int i = 0; i < count; ++i) {
        // The family name shifts by one more after each round of 17 given names, so no full name
        // repeats within the 35 of a network: i = 0 is Ada Ashby, i = 17 Ada Ember, i = 34 Ada
        // Brook.
        const std::string name = std::string(givenNames[i % givenNames.size()]) + " " +
                                 familyNames[(i / givenNames.size() + i) % familyNames.size()];
        // Levels run from 5 to 24 and ranks upward from 3. The product is reduced before the 3 is
        // added, so i = 2 was last seen 97 minutes ago.
        Player& resident = addResident(world, name, leaders[i % leaders.size()], 5 + i % 20, 3 + i, 3 + 47 * i % 3000);
        networkId(resident, network) = std::to_string(firstId + i);
        resident.currentScenario = 1 + i % 4;
        ids.push_back(resident.id);
    }
}

Json intList(const std::vector<int>& ids) {
    return Json::arrayOf(ids);
}

std::vector<int> readInts(const Json& list) {
    std::vector<int> ids;
    for (const Json& id : list.items()) ids.push_back(id.integer());
    return ids;
}

}  // namespace

// An unknown network or none gives an empty id, the same as an account without a link, so callers
// need one test for both.
const std::string& networkId(const Player& player, int network) {
    if (network == network::facebook) return player.facebookId;
    if (network == network::googlePlus) return player.googleId;
    return noNetworkId;
}

std::string& networkId(Player& player, int network) {
    // There is no field to write for another number, and without this it would fall through to the
    // Google id.
    require(network == network::facebook || network == network::googlePlus);
    return network == network::facebook ? player.facebookId : player.googleId;
}

Player* findByNetworkId(World& world, int network, const std::string& id) {
    // Unlinked players hold an empty id, so an empty search would otherwise find the first of
    // them.
    if (id.empty()) return nullptr;
    for (Player* player : world.players()) {
        if (networkId(*player, network) == id) return player;
    }
    return nullptr;
}

int requestedNetwork(const Request& request) {
    const int network = request.integer("sns");
    require(network == network::facebook || network == network::googlePlus);
    return network;
}

// A missing "sns" is no error here. Another number passes through as it is and ends as no network
// friends, since networkId answers it with an empty id.
int senderNetwork(const Request& request) {
    return request["sns"].text().empty() ? network::none : request.integer("sns");
}

bool Friendships::isFriend(int id) const {
    return std::ranges::count(friends, id) > 0;
}

bool Friendships::hasGreetedToday(const World& world, int id) const {
    const auto greeted = greetedOn.find(id);
    return greeted != greetedOn.end() && greeted->second == dayOf(world.now);
}

Friendships readFriendships(World& world, const Player& player) {
    const Json& stored = world.document(friendshipsKind, player.id);
    Friendships friendships;
    if (stored.isNull()) {
        // A resident gets an empty record that is not stored, so residents are not given welcome
        // friends of their own.
        if (isComputerRun(world, player.id)) return friendships;
        // Someone who plays alone finds company at once.
        seedCommunity(world);
        const std::vector<int> residents = readInts(world.document(communityKind)["strangers"]);
        // Takes the first two strangers as friends and the third as a request, so the table needs
        // at least three rows. Only this player's side is written; the residents' own records do
        // not show it.
        for (int i = 0; i < welcomeFriends; ++i) friendships.friends.push_back(residents[i]);
        friendships.received.push_back(residents[welcomeFriends]);
        storeFriendships(world, player, friendships);
        return friendships;
    }
    friendships.friends = readInts(stored["friends"]);
    friendships.sent = readInts(stored["sent"]);
    friendships.received = readInts(stored["received"]);
    for (const Json& greeting : stored["greetings"].items()) {
        friendships.greetedOn[greeting["id"].integer()] = greeting["day"].integer();
    }
    for (const Json& id : stored["invited"].items()) friendships.invited.push_back(id.text());
    return friendships;
}

bool hasFriendships(World& world, const Player& player) {
    return !world.document(friendshipsKind, player.id).isNull();
}

// Replaces the whole record, so a caller must pass a full set that came from readFriendships, not
// just the part it changed.
void storeFriendships(World& world, const Player& player, const Friendships& friendships) {
    Json greetings = Json::array();
    for (const auto& [id, day] : friendships.greetedOn) greetings.push(Json::object({{"id", id}, {"day", day}}));
    world.document(friendshipsKind, player.id) = Json::object({
        {"friends", intList(friendships.friends)},
        {"sent", intList(friendships.sent)},
        {"received", intList(friendships.received)},
        {"greetings", greetings},
        {"invited", Json::arrayOf(friendships.invited)},
    });
}

void seedCommunity(World& world) {
    Json& community = world.document(communityKind);
    if (!community.isNull()) return;
    std::vector<int> strangerIds, networkIds;
    for (const Resident& resident : strangers) {
        strangerIds.push_back(
            addResident(world, resident.name, resident.grimoireId, resident.level, resident.rank, resident.minutesAway)
                .id);
    }
    addNetworkResidents(world, networkIds, network::facebook, facebookResidents, firstFacebookResident);
    addNetworkResidents(world, networkIds, network::googlePlus, googleResidents, firstGoogleResident);
    community = Json::object({{"strangers", intList(strangerIds)}, {"networkResidents", intList(networkIds)}});
}

bool isComputerRun(World& world, int playerId) {
    const Json& community = world.document(communityKind);
    for (const char* list : {"strangers", "networkResidents"}) {
        for (const Json& id : community[list].items()) {
            if (id.integer() == playerId) return true;
        }
    }
    return false;
}

std::vector<Player*> networkFriends(World& world, const Player& player, int network) {
    std::vector<Player*> friends;
    if (networkId(player, network).empty()) return friends;
    for (Player* other : world.players()) {
        if (other->id != player.id && !networkId(*other, network).empty()) friends.push_back(other);
    }
    return friends;
}

// Null when the player has no party or does not own the grimoire whose seq the party's first
// member names.
const OwnedGrimoire* leaderOf(const Player& player) {
    if (player.parties.empty()) return nullptr;
    // The selected party counts from 1 and is forced into range: with 3 parties, 0 gives index 0
    // and 7 gives index 2.
    const size_t index = std::clamp<size_t>(player.selectedParty, 1, player.parties.size()) - 1;
    const int seq = player.parties[index].members[0];
    for (const OwnedGrimoire& grimoire : player.grimoires) {
        if (grimoire.seq == seq) return &grimoire;
    }
    return nullptr;
}

Json describeOtherPlayer(const Request& request, const Player& other) {
    const OwnedGrimoire* leader = leaderOf(other);
    Json description = leader ? describeGrimoire(request, *leader) : Json::object();
    // A login later than the current time counts as 0 minutes; 90 seconds count as 1.
    const int minutesAway = static_cast<int>(std::max<Time>(0, request.world.now - other.lastLogin) / 60);
    return description.set("user_id", other.id)
        .set("user_name", other.name)
        .set("rank", other.rank)
        .set("max_friend", other.maxFriends)
        .set("last_login_date", formatTime(other.lastLogin, "%Y-%m-%d %H:%M:%S"))
        .set("last_play", other.lastLogin ? formatTime(other.lastLogin, "%m/%d %H:%M") : "-")
        .set("last_min", minutesAway)
        .set("current_dungeon", other.currentDungeon);
}

}  // namespace server
