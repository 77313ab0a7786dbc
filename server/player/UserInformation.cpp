/*
 * Turns a player's state into the JSON of the replies. describeUser builds one flat object of
 * figures, and userInformation merges the larger collections into that same object, so both
 * replies share their keys. The helpers above them each render one collection and change nothing
 * on the player.
 */
#include "server/player/UserInformation.h"

#include <algorithm>

#include "server/player/Stamina.h"
#include "server/player/Swords.h"
#include "server/script/Stories.h"
#include "server/shop/Gifts.h"
#include "server/social/Friends.h"

namespace server {

namespace {

// The group follows from the player's id modulo the length of this text: id 7 gives index 2, group
// "C". Adding a letter would move existing players to other groups.
constexpr std::string_view guerrillaGroups = "ABCDE";

Json describeParties(const Player& player) {
    Json parties = Json::array();
    for (const Party& party : player.parties) {
        // The array's size before the push numbers the party, so the first gets 0 + 1 = 1.
        Json description = Json::object({{"SEQ", parties.items().size() + 1}, {"equip", party.sword}});
        // Slots count from 0 in `members` but from 1 in the reply: slot 0 becomes "party1".
        for (int slot = 0; slot < Party::slots; ++slot) {
            description.set("party" + std::to_string(slot + 1), party.members[slot]);
        }
        parties.push(description);
    }
    return parties;
}

Json describeMaterials(const Player& player) {
    Json materials = Json::object();
    for (const auto& [id, count] : player.materials) {
        // An entry whose count has dropped to zero is left out of the reply.
        if (count > 0) materials.set(std::to_string(id), count);
    }
    return materials;
}

Json describeProgress(const FloorProgress& floor) {
    return Json::object(
        {{"dungeon_id", floor.dungeonId}, {"dungeon_layer_id", floor.layerId}, {"clear_flg", floor.cleared}});
}

}  // namespace

Json describeSpots(const World& world, const Player& player) {
    Json spots = Json::object();
    for (const Json& spot : world.master.table("mst_materials_spots")) {
        const auto opened = player.spotsEmptyAt.find(spot["material_spot_id"].integer());
        // The time to charge completely: a charge_time of 600 with a charge_limit of 5 gives 3000
        // seconds.
        const Time full = Time{spot["charge_time"].integer()} * spot["charge_limit"].integer();
        // With 3000 seconds to full, a spot emptied 1000 seconds ago answers 1000, and one emptied
        // 5000 seconds ago answers 3000. The lower bound keeps a stored moment later than now from
        // giving a negative number, which could be taken for the -1 of an unopened spot.
        spots.set(spot["material_spot_id"].text(),
                  opened == player.spotsEmptyAt.end() ? -1 : std::clamp<Time>(world.now - opened->second, 0, full));
    }
    return spots;
}

// Limits such as "max_cost" are looked up by rank at each call and sent as texts.
Json describeUser(const Request& request, Player& player) {
    const World& world = request.world;
    const Json& rank = rankRow(world.master, player);
    Json figures = Json::object({
        {"user_id", player.id},
        {"user_name", player.name},
        {"invite_code", player.id},
        {"guerilla_group", std::string(1, guerrillaGroups[player.id % guerrillaGroups.size()])},
        {"fid", !player.facebookId.empty()},
        {"gid", !player.googleId.empty()},
        {"tutorial_flg", player.tutorialFlag},
        {"login_count", player.loginDays},
        {"choco", player.crystals},
        {"mana", player.mana},
        {"friend_point", player.friendPoints},
        {"rank", player.rank},
        {"experience", player.experience},
        {"need_exp", rank["need_exp"].text()},
        {"max_cost", rank["max_cost"].text()},
        {"max_stamina", rank["max_stamina"].text()},
        {"current_stamina", currentStamina(world, player)},
        {"recovery_stamina", 0},
        {"recovery_speed", secondsPerStamina},
        {"elapsed_time", staminaElapsed(world, player)},
        {"bookshelf_size", player.boxSize},
        {"arm_size", player.swordBoxSize},
        {"max_friend", player.maxFriends},
        {"present_count", countGifts(request.world, player)},
        {"SEQ", player.selectedParty},
        {"current_scenario", player.currentScenario},
        {"current_dungeon", player.currentDungeon},
        {"my_materials_spots", describeSpots(world, player)},
    });
    describeFriendCounts(request.world, player, figures);
    return figures;
}

Json userInformation(const Request& request, Player& player) {
    // "story" shows the pending list as it stands. Nothing here looks for newly due stories, so
    // openStories must have run beforehand for them to appear.
    return describeUser(request, player)
        .merge(Json::object({
            {"my_arms", Json::arrayOf(player.swords, [&](const auto& sword) { return describeSword(request, sword); })},
            {"my_materials", describeMaterials(player)},
            {"parties", describeParties(player)},
            {"progress", Json::arrayOf(player.progress, describeProgress)},
            {"story", storyIds(player.pendingStories)},
        }));
}

}  // namespace server
