/*
 * Rewrites the members or the sword of one party. Both handlers first pick the party through
 * `chosenParty`, which also selects it, then check what the request names against what the player
 * owns, and write to the party only after those checks.
 */
#include "server/collection/Parties.h"

#include <algorithm>

#include "server/player/Grimoires.h"
#include "server/player/Stamina.h"
#include "server/tutorial/FirstRun.h"

namespace server {

namespace {

/// The party named by "SEQ", which counts from 1. It becomes the one that goes to battle.
Party& chosenParty(const Request& request, Player& player) {
    const int number = request.integer("SEQ");
    require(number >= 1 && number <= static_cast<int>(player.parties.size()));
    player.selectedParty = number;
    // Numbers count from 1 and the vector from 0, so party 1 is element 0.
    return player.parties[number - 1];
}

Json changeMembers(Request& request) {
    Player& player = request.player();
    Party& party = chosenParty(request, player);
    const std::vector<int> members = request.integers("members");
    require(!members.empty() && members.size() <= Party::slots);

    int cost = 0;
    for (auto member = members.begin(); member != members.end(); ++member) {
        const OwnedGrimoire* grimoire = player.findGrimoire(*member);
        require(grimoire, Code::NoSuchGrimoire);
        // The search covers just the members before this one and returns `member` when it finds no
        // equal. For 7, 9, 7 the third stops at the first, and the request is refused.
        require(std::find(members.begin(), member, *member) == member);
        cost += grimoireRow(request.world.master, grimoire->grimoireId)["cost"].integer();
    }
    // The limit is on the summed cost of the whole party and depends on the player's rank.
    require(cost <= rankRow(request.world.master, player)["max_cost"].integer());

    // The new list may be shorter than the party. Clearing first leaves 0 in the unused slots
    // instead of members of the old line-up.
    party.members.fill(0);
    std::ranges::copy(members, party.members.begin());
    firstRun::advanceFrom(player, firstRun::partyLesson);
    return Json::object();
}

Json changeSword(Request& request) {
    Player& player = request.player();
    Party& party = chosenParty(request, player);
    const int sword = request.integer("equip");
    require(player.findSword(sword), Code::NoSuchSword);
    party.sword = sword;
    return Json::object();
}

}  // namespace

void addPartyRoutes(Routes& routes) {
    routes["grimoire/change_party/"] = changeMembers;
    routes["arm/change_equip/"] = changeSword;
}

}  // namespace server
