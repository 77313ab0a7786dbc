/*
 * Takes a new player through the naming, the starter choice and the end of the tutorial. The
 * player's `tutorialFlag` is the state that orders these requests: a handler refuses a player who
 * has not reached its step, does its work only while the flag stands exactly there, and moves the
 * flag last. A request that comes again therefore falls through to its answer alone.
 */
#include "server/tutorial/FirstRun.h"

#include <algorithm>

#include "server/home/Profile.h"
#include "server/player/Accounts.h"
#include "server/player/Grimoires.h"

namespace server {

namespace firstRun {

// `finished` is 0, below every step, so it needs its own test: by `>=` alone a finished player
// would count as not yet named. A flag of 3 has reached step 2 but not step 4.
bool hasReached(const Player& player, int step) {
    return player.tutorialFlag == finished || player.tutorialFlag >= step;
}

// The last step, `download` at 8, goes to 0 and not to 9. Called with step 2 while the flag is at
// 5, it changes nothing.
void advanceFrom(Player& player, int step) {
    if (player.tutorialFlag == step) player.tutorialFlag = step == download ? finished : step + 1;
}

void giveFirstRunSet(World& world, Player& player, int starter) {
    // By starter, in the order of `starterIds`: a companion of its colour.
    constexpr int feeds[] = {101, 103, 105};
    // An unknown starter makes the search end at index 3, which is refused before anything is
    // given. Starter 5 has index 1 and brings grimoire 103.
    const auto index = std::ranges::find(starterIds, starter) - std::begin(starterIds);
    require(index < std::ssize(starterIds));
    giveStarterSet(world, player, starter);
    giveGrimoire(world.master, player, feeds[index]);
}

}  // namespace firstRun

namespace {

using namespace firstRun;

/// An invitation names the id of the player who invited; nobody invites themselves.
void checkInvitation(Request& request, const Player& player) {
    const std::string& code = request["introducer_id"].text();
    if (code.empty()) return;
    // Nine digits at most fit an int, so this must come before `std::stoi`, which throws on text
    // without digits or on a number too large.
    require(std::ranges::all_of(code, [](char c) { return c >= '0' && c <= '9'; }) && code.size() < 10,
            Code::BadInvitationCode);
    const int introducer = std::stoi(code);
    require(introducer != player.id && request.world.findPlayer(introducer), Code::BadInvitationCode);
}

Json createName(Request& request) {
    Player& player = request.player();
    require(hasReached(player, naming));
    if (player.tutorialFlag != naming) return Json::object();
    // Checked before the renaming, so that a refused code leaves both the name and the flag as
    // they were.
    checkInvitation(request, player);
    rename(player, request["user_name"].text());
    advanceFrom(player, naming);
    return Json::object();
}

/// The starters at their first level, as the choice shows them.
Json starters(Request& request) {
    constexpr int level = 1;
    Json candidates = Json::array();
    for (const int id : starterIds) {
        const GrimoireStats stats = grimoireStats(request.world.master, id, level);
        candidates.push(Json::object({{"grimoire_id", id},
                                      {"grimoire_level", level},
                                      {"hp", stats.hp},
                                      {"attack", stats.attack},
                                      {"heal", stats.heal}}));
    }
    return candidates;
}

Json ownedGrimoires(const Request& request, const Player& player) {
    constexpr int coefficient = 1;
    return Json::arrayOf(player.grimoires, [&](const OwnedGrimoire& owned) {
        return describeGrimoire(request, player, owned).set("coefficient", coefficient);
    });
}

Json createParty(Request& request) {
    Player& player = request.player();
    const int starter = request.integer("grimoire_id");
    // Tested even when the choice is long made. A repeat that names another of the three starters
    // passes, but only gets the list of what the player already owns.
    require(std::ranges::count(starterIds, starter) == 1);
    require(hasReached(player, starterChoice));
    if (player.tutorialFlag == starterChoice) {
        giveFirstRunSet(request.world, player, starter);
        advanceFrom(player, starterChoice);
    }
    return ownedGrimoires(request, player);
}

/// The player has seen the summary of the tutorial; the draw is next.
Json completeTutorial(Request& request) {
    Player& player = request.player();
    require(hasReached(player, gacha));
    advanceFrom(player, gacha);
    return Json::object();
}

}  // namespace

void addFirstRunRoutes(Routes& routes) {
    routes["tutorial/create_name/"] = createName;
    routes["grimoire/gosanke/"] = starters;
    routes["tutorial/create_party/"] = createParty;
    routes["tutorial/complete/"] = completeTutorial;
}

}  // namespace server
