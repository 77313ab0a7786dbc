/*
 * Answers the friend requests of the game: lists, applications, search and daily greetings. A
 * change of friendship follows one pattern: find the other player, read a copy of both records,
 * check them, edit both and store both, so a refusal comes before either edit is stored and the
 * two sides stay in step. Applying to someone who has already applied makes the two friends
 * without a separate acceptance. Greetings go by the link to a network instead, and also change
 * the friend points of both players.
 */
#include "server/social/Friends.h"

#include <algorithm>

#include "server/core/Saturating.h"
#include "server/home/Profile.h"
#include "server/social/Community.h"

namespace server {

namespace {

constexpr int mostSearchResults = 20;
/// Friend points for a greeting, to each side.
constexpr int greetingPoints = 5;

// An id that is not there is no error. The welcome request of a new account relies on this, as the
// resident's own record holds no matching entry.
void erase(std::vector<int>& ids, int id) {
    std::erase(ids, id);
}

bool contains(const std::vector<int>& ids, int id) {
    return std::ranges::count(ids, id) > 0;
}

/// The other player of a request, by "friend_id"; never the sender.
Player& otherPlayer(const Request& request, const Player& player) {
    Player& other = request.world.player(request.integer("friend_id"));
    // With one player on both sides the two copies would be of one record, and the second store
    // would undo the first.
    require(other.id != player.id);
    return other;
}

Json describeList(const Request& request, const std::vector<int>& ids) {
    Json list = Json::array();
    for (const int id : ids) {
        if (const Player* other = request.world.findPlayer(id)) list.push(describeOtherPlayer(request, *other));
    }
    return list;
}

/// A network friend as the friend list shows one: with the network's name and picture and the greeting of today.
Json describeNetworkFriend(const Request& request, const Friendships& mine, const Player& other, int network) {
    return describeOtherPlayer(request, other)
        .set("sns_id", networkId(other, network))
        .set("sns_name", other.name)
        .set("pic_square", "")
        .set("aisatsu_flg", mine.hasGreetedToday(request.world, other.id) ? 1 : 0);
}

Json getFriendList(Request& request) {
    World& world = request.world;
    const Player& player = request.player();
    // Comes before networkFriends because the first read may add the residents, who then show up
    // in the same reply.
    const Friendships mine = readFriendships(world, player);
    const int network = senderNetwork(request);
    Json sns = Json::array();
    for (const Player* other : networkFriends(world, player, network)) {
        sns.push(describeNetworkFriend(request, mine, *other, network));
    }
    return Json::object({{"friends", describeList(request, mine.friends)}, {"sns", sns}});
}

/// The requests the player received or sent. An empty list is refused with NothingFound, as the game expects.
Json getRequestList(Request& request, std::vector<int> Friendships::*list) {
    World& world = request.world;
    const Player& player = request.player();
    const Friendships mine = readFriendships(world, player);
    require(!(mine.*list).empty(), Code::NothingFound);
    // "friend_qty" counts the player's friends, not the requests in the list.
    return Json::object(
        {{"friends", describeList(request, mine.*list)}, {"friend_qty", static_cast<int>(mine.friends.size())}});
}

Json getAcceptList(Request& request) {
    return getRequestList(request, &Friendships::received);
}

Json getApplyList(Request& request) {
    return getRequestList(request, &Friendships::sent);
}

Json sendApplication(Request& request) {
    World& world = request.world;
    Player& player = request.player();
    Player& other = otherPlayer(request, player);
    Friendships mine = readFriendships(world, player), theirs = readFriendships(world, other);
    // The order decides which code is sent when several checks fail. Only friends count against
    // the limits, so open requests take no slot: with 49 friends of 50 another application passes,
    // with 50 it does not.
    require(!mine.isFriend(other.id), Code::AlreadyFriends);
    require(!contains(mine.sent, other.id), Code::AlreadyApplied);
    require(static_cast<int>(mine.friends.size()) < player.maxFriends, Code::OwnFriendsFull);
    require(static_cast<int>(theirs.friends.size()) < other.maxFriends, Code::OtherFriendsFull);
    if (contains(mine.received, other.id)) {
        // The other asked first: the two agree.
        erase(mine.received, other.id);
        erase(theirs.sent, player.id);
        mine.friends.push_back(other.id);
        theirs.friends.push_back(player.id);
    } else {
        mine.sent.push_back(other.id);
        theirs.received.push_back(player.id);
    }
    // Both sides are stored, or one player would keep a request or a friend that the other does
    // not know.
    storeFriendships(world, player, mine);
    storeFriendships(world, other, theirs);
    return Json::object();
}

Json acceptApplication(Request& request) {
    World& world = request.world;
    Player& player = request.player();
    Player& other = otherPlayer(request, player);
    Friendships mine = readFriendships(world, player), theirs = readFriendships(world, other);
    require(contains(mine.received, other.id));
    // Checked again because either list may have filled up since the request was sent.
    require(static_cast<int>(mine.friends.size()) < player.maxFriends, Code::OwnFriendsFull);
    require(static_cast<int>(theirs.friends.size()) < other.maxFriends, Code::OtherFriendsFull);
    erase(mine.received, other.id);
    erase(theirs.sent, player.id);
    mine.friends.push_back(other.id);
    theirs.friends.push_back(player.id);
    storeFriendships(world, player, mine);
    storeFriendships(world, other, theirs);
    return Json::object({{"friend_qty", static_cast<int>(mine.friends.size())}});
}

/// Takes a request back, from either side: refused by the one who received it, or cancelled by the one who sent it.
Json withdrawApplication(Request& request, bool bySender) {
    World& world = request.world;
    Player& player = request.player();
    Player& other = otherPlayer(request, player);
    Friendships mine = readFriendships(world, player), theirs = readFriendships(world, other);
    // The two records mirror each other: a cancel looks in the player's `sent` and the other's
    // `received`, a refusal the other way round.
    std::vector<int>& own = bySender ? mine.sent : mine.received;
    require(contains(own, other.id));
    erase(own, other.id);
    erase(bySender ? theirs.received : theirs.sent, player.id);
    storeFriendships(world, player, mine);
    storeFriendships(world, other, theirs);
    return Json::object();
}

Json rejectApplication(Request& request) {
    return withdrawApplication(request, false);
}

Json cancelApplication(Request& request) {
    return withdrawApplication(request, true);
}

Json deleteFriend(Request& request) {
    World& world = request.world;
    Player& player = request.player();
    Player& other = otherPlayer(request, player);
    Friendships mine = readFriendships(world, player), theirs = readFriendships(world, other);
    require(mine.isFriend(other.id));
    // The greeting days stay in the record, so ending and renewing a friendship does not allow a
    // second greeting on the same day.
    erase(mine.friends, other.id);
    erase(theirs.friends, player.id);
    storeFriendships(world, player, mine);
    storeFriendships(world, other, theirs);
    return Json::object();
}

bool containsIgnoringCase(const std::string& text, const std::string& part) {
    // The byte goes in as unsigned because std::tolower is undefined for negative values other
    // than EOF.
    const auto lower = [](unsigned char c) { return static_cast<char>(std::tolower(c)); };
    std::string a, b;
    std::ranges::transform(text, std::back_inserter(a), lower);
    std::ranges::transform(part, std::back_inserter(b), lower);
    // An empty part is found in every text; search refuses one before it gets here.
    return a.find(b) != std::string::npos;
}

/// Players whose name contains the text, friends and those already asked left out.
Json search(Request& request) {
    World& world = request.world;
    const Player& player = request.player();
    const std::string& text = request["search_str"].text();
    require(!text.empty());
    // No name holds a longer text, and each would be copied to be compared with it.
    require(text.size() <= longestNameBytes, Code::NothingFound);
    // readFriendships seeds only when it starts a new record, so this makes sure the residents can
    // be found in the other cases too.
    seedCommunity(world);
    const Friendships mine = readFriendships(world, player);
    Json found = Json::array();
    for (const Player* other : world.players()) {
        if (found.items().size() == mostSearchResults) break;
        // Those who have applied to the player still show up; applying to them completes the
        // friendship.
        const bool known = other->id == player.id || mine.isFriend(other->id) || contains(mine.sent, other->id);
        if (!known && !other->parties.empty() && containsIgnoringCase(other->name, text)) {
            found.push(describeOtherPlayer(request, *other));
        }
    }
    require(!found.items().empty(), Code::NothingFound);
    return Json::object({{"friends", found}});
}

/// A greeting of a friend on the network, once a day. The map sends the player's network with it; the friend list
/// sends only the friend.
Json greet(Request& request) {
    World& world = request.world;
    Player& player = request.player();
    Player& other = otherPlayer(request, player);
    const int network = requestedNetwork(request);
    // "sns_id" is the sender's own id on the network, not the friend's, and an unlinked sender is
    // refused even if both are empty.
    require(!networkId(player, network).empty() && request["sns_id"].text() == networkId(player, network));
    require(!networkId(other, network).empty());
    Friendships mine = readFriendships(world, player);
    // A second greeting on the same day still succeeds but adds no points and returns the
    // unchanged total.
    if (!mine.hasGreetedToday(world, other.id)) {
        // The day is kept only on the greeter's side, so the other can greet back the same day and
        // both gain 5 points again.
        mine.greetedOn[other.id] = dayOf(world.now);
        player.friendPoints = saturatingAdd(player.friendPoints, greetingPoints);
        other.friendPoints = saturatingAdd(other.friendPoints, greetingPoints);
        storeFriendships(world, player, mine);
    }
    return Json::object({{"friend_point", player.friendPoints}});
}

}  // namespace

void describeFriendCounts(World& world, const Player& player, Json& figures) {
    // The company of a new account arrives with its first look at the friends or the helpers, not before.
    const Friendships mine = hasFriendships(world, player) ? readFriendships(world, player) : Friendships();
    figures.set("friend_qty", static_cast<int>(mine.friends.size()));
    // A new account shows 0 and 0 here, then 2 friends and 1 request once its record has been
    // started.
    figures.set("acc_unread", static_cast<int>(mine.received.size()));
}

void addFriendRoutes(Routes& routes) {
    routes["friend/get_friend_list/"] = getFriendList;
    routes["friend/get_accept_list/"] = getAcceptList;
    routes["friend/get_app_list/"] = getApplyList;
    routes["friend/send_app/"] = sendApplication;
    routes["friend/send_accept/"] = acceptApplication;
    routes["friend/rejection/"] = rejectApplication;
    routes["friend/cancel/"] = cancelApplication;
    routes["friend/delete/"] = deleteFriend;
    routes["friend/search/"] = search;
    routes["friend/aisatsu/"] = greet;
}

}  // namespace server
