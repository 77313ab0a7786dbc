/*
 * Answers the map request with a player's friends on one network and the dungeon benefits of the
 * current weekday. The same benefit rows give a factor that other code can apply to an amount, so
 * what is announced and what is applied have one source.
 */
#include "server/home/Map.h"

#include <cmath>

#include "server/core/Saturating.h"
#include "server/social/Community.h"

namespace server {

namespace {

std::vector<Json> todaysBenefits(const World& world) {
    // "%u" counts weekdays from 1 for Monday to 7 for Sunday, and the table's column must do the
    // same.
    return world.master.rows("dungeon_benefits", {{"weekday", std::stoi(formatTime(world.now, "%u"))}});
}

/// The stand-in cannot ask a social network, so all who are linked to the same one count as friends there.
Json describeFriends(World& world, const Player& player, int network) {
    Json friends = Json::array();
    // Leaves before `players` below, which loads every stored player into the world.
    if (networkId(player, network).empty()) return friends;
    const Friendships mine = hasFriendships(world, player) ? readFriendships(world, player) : Friendships();
    for (const Player* other : world.players()) {
        if (other->id == player.id || networkId(*other, network).empty()) continue;
        friends.push(Json::object({{"user_id", std::to_string(other->id)},
                                   {"sns_id", networkId(*other, network)},
                                   {"current_scenario", std::to_string(other->currentScenario)},
                                   {"pic_square", ""},
                                   {"aisatsu_flg", mine.hasGreetedToday(world, other->id) ? "1" : "0"}}));
    }
    return friends;
}

Json expansion(Request& request) {
    World& world = request.world;
    const Player& player = request.player();
    const int network = request.integer("sns");
    // A linked player must send the id on record. Without a link any id passes, and the friends
    // list comes out empty.
    require(networkId(player, network).empty() || request["sns_id"].text() == networkId(player, network));

    // The limit is the seconds left of the day: 3600 seconds into it, 82800 remain. At the very
    // start it is a full day, not 0.
    const auto describeBenefit = [&](const Json& row) {
        return Json::object({{"dungeon_id", row["dungeon_id"].text()},
                             {"benefit_type", row["benefit_type"].text()},
                             {"benefit_value", row["benefit_value"].text()},
                             {"benefit_limit", std::to_string(secondsPerDay - world.now % secondsPerDay)}});
    };
    return Json::object({{"friends", describeFriends(world, player, network)},
                         {"benefits", Json::arrayOf(todaysBenefits(world), describeBenefit)}});
}

}  // namespace

double benefitFactor(const World& world, const Json& row, Benefit kind) {
    for (const Json& benefit : todaysBenefits(world)) {
        const bool applies = benefit["dungeon_id"].integer() == row["dungeon_id"].integer() &&
                             benefit["benefit_type"].integer() == static_cast<int>(kind);
        // The first matching row decides; several benefits of one kind are not multiplied. Without
        // a match the factor 1 leaves the amount as it is.
        if (applies) return benefit["benefit_value"].real();
    }
    return 1;
}

int withBenefit(const World& world, const Json& row, Benefit kind, int amount) {
    // Worked out as a double, so the product cannot overflow an int, then rounded up and held to
    // the int range: 5 at a factor of 0.5 gives 3.
    return saturatingCast(std::ceil(amount * benefitFactor(world, row, kind)));
}

void addMapRoutes(Routes& routes) {
    routes["map/expansion"] = expansion;
}

}  // namespace server
