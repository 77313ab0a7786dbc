/*
 * Opens a sortie and takes its price. An outbreak checks the request, plans the waves, adds up
 * their loot and stores the sum as the player's one sortie document; the stamina request then
 * charges the cost fixed at that time and marks the sortie paid. The outcome handlers read it back
 * through openSortie, refuse it while unpaid, and close it when the battle ends. The rolled waves
 * live in a document of their own, where a floor's entry stays until a sortie of that floor is
 * paid for.
 */
#include "server/battle/flow/Sortie.h"

#include "server/battle/flow/Floors.h"
#include "server/battle/flow/Outcomes.h"
#include "server/core/Saturating.h"
#include "server/home/Map.h"
#include "server/player/Grimoires.h"
#include "server/player/Stamina.h"
#include "server/shop/Events.h"

namespace server {

namespace {

constexpr char documentKind[] = "sortie";
/// The waves rolled for each floor and not yet paid for, by "dungeon-layer".
constexpr char rollsKind[] = "unpaid_rolls";
constexpr int tutorialDungeon = 0;
/// How far the drops of one battle may overfill the box.
constexpr int boxOverflow = 10;

int countEnemies(const Json& waves) {
    size_t count = 0;
    for (const Json& wave : waves.items()) count += wave.items().size();
    return static_cast<int>(count);
}

void requireRoom(const Player& player, const Json& waves) {
    const int owned = static_cast<int>(player.grimoires.size());
    // A full box is refused outright; the overflow only serves a battle begun with room. With a
    // box of 50 and 45 owned, 15 enemies pass and 16 do not.
    require(owned < player.boxSize, Code::BoxFull);
    require(static_cast<int>(player.swords.size()) < player.swordBoxSize, Code::SwordBoxFull);
    // Every enemy counts, whatever was rolled, so that asking again tells nothing.
    require(owned + countEnemies(waves) <= player.boxSize + boxOverflow, Code::NoRoomForDrops);
}

Sortie readRequest(const Request& request, const Player& player) {
    const Sortie sortie{.dungeonId = request.integer("dungeon_id"),
                        .layerId = request.integer("dungeon_layer_id"),
                        .partySeq = request.integer("SEQ"),
                        .helperId = request.integer("helper_id")};
    // Parties are numbered from 1, so with three of them 0 and 4 are refused.
    require(sortie.partySeq >= 1 && sortie.partySeq <= static_cast<int>(player.parties.size()));
    require(sortie.helperId == Sortie::noHelper ||
            (sortie.helperId != player.id && request.world.findPlayer(sortie.helperId)));
    return sortie;
}

// Adds the enemy's loot to the sortie when the battle starts; saveWin grants from this sum and
// takes no amounts from the game.
void noteEnemy(Sortie& sortie, Player& player, const Json& enemy) {
    meetGrimoire(player, enemy["monster_id"].integer());
    sortie.mana = saturatingAdd(sortie.mana, enemy["mana"].integer());
    if (const int id = enemy["drop_grimoire_id"].integer()) {
        sortie.grimoires.push_back({id, enemy["drop_grimoire_level"].integer()});
    }
    if (const int id = enemy["drop_arm_id"].integer()) sortie.swordIds.push_back(id);
}

std::string floorKey(int dungeonId, int layerId) {
    // The dash keeps floors apart: 1 and 12 give "1-12", 11 and 2 give "11-2", where bare digits
    // would both read 112.
    return std::to_string(dungeonId) + '-' + std::to_string(layerId);
}

/// The waves of the floor's next battle. They are rolled once and kept until a sortie of the floor is paid for, so
/// that asking again, whether straight away or after another floor, answers the same drops; in the language of each
/// ask, which may have changed since.
Json plannedWaves(Request& request, const Json& floor, const Sortie& sortie) {
    Json& rolls = request.world.document(rollsKind, request.player().id);
    const std::string key = floorKey(sortie.dungeonId, sortie.layerId);
    if (!rolls.has(key)) rolls.set(key, rollWaves(request, floor));
    // Works on a copy, so the stored roll keeps the texts it was rolled with.
    return inSendersLanguage(request, floor, rolls[key]);
}

Json outbreak(Request& request) {
    World& world = request.world;
    Player& player = request.player();
    Sortie sortie = readRequest(request, player);
    const Json& floor = floorRow(world.master, sortie.dungeonId, sortie.layerId);
    require(isFloorOpen(player, floor) && canEnterEventFloor(world, player, sortie.dungeonId, sortie.layerId),
            Code::DungeonClosed);

    const Json waves = plannedWaves(request, floor, sortie);
    requireRoom(player, waves);
    // Fixed here, so a benefit that starts or ends before the payment does not change the price.
    // Nothing is spent yet.
    sortie.staminaCost = withBenefit(world, floor, Benefit::Stamina, floor["stamina"].integer());
    require(currentStamina(world, player) >= sortie.staminaCost, Code::NotEnoughStamina);

    for (const Json& wave : waves.items()) {
        for (const Json& enemy : wave.items()) noteEnemy(sortie, player, enemy);
    }
    // Replaces any sortie still open, along with its loot.
    storeSortie(world, player, sortie);
    forgetOutcome(world, player);
    player.selectedParty = sortie.partySeq;
    // clearFloor counts a first clear only where it finds an entry not yet cleared, so the entry
    // has to exist before the battle is won.
    if (sortie.dungeonId != tutorialDungeon && !player.findProgress(sortie.dungeonId, sortie.layerId)) {
        player.progress.push_back({sortie.dungeonId, sortie.layerId});
    }
    return Json::object({{"monsters", waves}, {"block_patterns", describeBlockOrders(world.master, floor)}});
}

/// Takes what the floor costs, whatever the request says, and only once.
Json consumeStamina(Request& request) {
    Player& player = request.player();
    std::optional<Sortie> sortie = openSortie(request.world, player);
    if (!sortie) throw Refusal{Code::BadRequest};
    // The exchange sets the mark and tells its old value, so a repeated request skips the charge
    // and just answers the stamina.
    if (!std::exchange(sortie->paid, true)) {
        spendStamina(request.world, player, sortie->staminaCost);
        // The next outbreak of this floor rolls afresh; rolls of other floors stay.
        request.world.document(rollsKind, player.id).erase(floorKey(sortie->dungeonId, sortie->layerId));
    }
    // openSortie answered a copy, so the mark lasts only if written back.
    storeSortie(request.world, player, *sortie);
    return Json::object({{"current_stamina", currentStamina(request.world, player)}});
}

}  // namespace

std::optional<Sortie> openSortie(World& world, const Player& player) {
    const Json& stored = world.document(documentKind, player.id);
    if (stored.isNull()) return std::nullopt;
    Sortie sortie{.dungeonId = stored["dungeonId"].integer(),
                  .layerId = stored["layerId"].integer(),
                  .partySeq = stored["partySeq"].integer(),
                  .helperId = stored["helperId"].integer(),
                  .staminaCost = stored["staminaCost"].integer(),
                  .paid = stored["paid"].integer() != 0,
                  .mana = stored["mana"].integer()};
    for (const Json& drop : stored["grimoires"].items()) {
        sortie.grimoires.push_back({drop["grimoireId"].integer(), drop["level"].integer()});
    }
    for (const Json& id : stored["swordIds"].items()) sortie.swordIds.push_back(id.integer());
    return sortie;
}

// The member names must match those openSortie reads; a field added to one and not the other is
// lost between requests.
void storeSortie(World& world, const Player& player, const Sortie& sortie) {
    const auto describeDrop = [](const Sortie::GrimoireDrop& drop) {
        return Json::object({{"grimoireId", drop.grimoireId}, {"level", drop.level}});
    };
    world.document(documentKind, player.id) = Json::object({
        {"dungeonId", sortie.dungeonId},
        {"layerId", sortie.layerId},
        {"partySeq", sortie.partySeq},
        {"helperId", sortie.helperId},
        {"staminaCost", sortie.staminaCost},
        {"paid", sortie.paid},
        {"mana", sortie.mana},
        {"grimoires", Json::arrayOf(sortie.grimoires, describeDrop)},
        {"swordIds", Json::arrayOf(sortie.swordIds)},
    });
}

void closeSortie(World& world, const Player& player) {
    // A null document is what openSortie takes for no sortie; from then on the outcome handlers
    // repeat the stored answer.
    world.document(documentKind, player.id) = Json();
}

void addSortieRoutes(Routes& routes) {
    routes["battle/outbreak"] = outbreak;
    routes["battle/consume_stamina"] = consumeStamina;
}

}  // namespace server
