#include "server/battle/flow/Outcomes.h"

#include <algorithm>
#include <optional>

#include "server/battle/flow/Floors.h"
#include "server/battle/flow/Sortie.h"
#include "server/core/Saturating.h"
#include "server/player/Grimoires.h"
#include "server/player/Stamina.h"
#include "server/player/Swords.h"
#include "server/script/Stories.h"
#include "server/social/Community.h"
#include "server/social/Helpers.h"
#include "server/tutorial/FirstRun.h"

namespace server {

namespace {

/// How the last sortie ended, and the answer given, kept until the next sortie so that a game that lost the answer
/// can ask again and get the same.
constexpr char outcomeKind[] = "battle_outcome";

enum class Treasure { None = 0, Grimoire = 1, Crystals = 2, Mana = 3, FriendPoints = 4 };

Json describeRank(const Master& master, const Player& player) {
    const Json& rank = rankRow(master, player);
    return Json::object({
        {"rank", player.rank},
        {"experience", player.experience},
        {"need_exp", rank["need_exp"].text()},
        {"max_stamina", rank["max_stamina"].text()},
        {"max_cost", rank["max_cost"].text()},
        {"max_friend", player.maxFriends},
        {"mana", player.mana},
    });
}

/// Raises the rank as far as the experience reaches. At the last rank the experience stops counting.
void gainRankExperience(World& world, Player& player, int experience) {
    const int rankBefore = player.rank;
    const int friendsBefore = rankRow(world.master, player)["max_friend"].integer();
    player.experience = saturatingAdd(player.experience, experience);
    for (int need = 0; (need = rankRow(world.master, player)["need_exp"].integer()) > 0 && player.experience >= need;) {
        player.experience -= need;
        ++player.rank;
    }
    if (rankRow(world.master, player)["need_exp"].integer() == 0) player.experience = 0;
    if (player.rank == rankBefore) return;
    // Places bought on top of the rank's stay bought.
    player.maxFriends += rankRow(world.master, player)["max_friend"].integer() - friendsBefore;
    refillStamina(world, player);
}

Json grantGrimoire(const Request& request, Player& player, int grimoireId, int level) {
    const bool isNew = std::ranges::find(player.collectedGrimoires, grimoireId) == player.collectedGrimoires.end();
    const OwnedGrimoire& owned = giveGrimoire(request.world.master, player, grimoireId, level);
    return describeGrimoire(request, player, owned).set("new", isNew ? 1 : 0);
}

/// The floor's treasure when this is its first clear, and type 0 otherwise.
Json grantTreasure(const Request& request, Player& player, const Json& floor, bool firstClear) {
    const auto type = static_cast<Treasure>(floor["treasure_type"].integer());
    const int value = floor["treasure_value"].integer();
    if (!firstClear || type == Treasure::None) return Json::object({{"type", 0}, {"first", 0}});

    Json treasure = Json::object({{"type", static_cast<int>(type)}, {"first", 1}});
    switch (type) {
        case Treasure::Grimoire: return treasure.set("value", Json::array({grantGrimoire(request, player, value, 1)}));
        case Treasure::Crystals: player.crystals = saturatingAdd(player.crystals, value); break;
        case Treasure::Mana: player.mana = saturatingAdd(player.mana, value); break;
        case Treasure::FriendPoints: player.friendPoints = saturatingAdd(player.friendPoints, value); break;
        case Treasure::None: break;
    }
    return treasure.set("value", value);
}

/// The names of the floor that follows on the main road.
std::optional<Json> describeNextFloor(const Request& request, const Json& floor) {
    const Master& master = request.world.master;
    const std::vector<Json> next =
        master.rows("mst_dungeons_layers", {{"scenario_id", floor["scenario_id"].integer() + 1}, {"branch", 0}});
    if (next.empty()) return std::nullopt;
    const std::vector<Json> dungeon = master.rows("mst_dungeons", {{"dungeon_id", next.front()["dungeon_id"]}});
    if (dungeon.empty()) return std::nullopt;
    return Json::object(
        {{"next_dungeon", request.localized(dungeon.front())}, {"next_layer", request.localized(next.front())}});
}

/// Moves the player on past the floor; answers whether this is its first clear.
bool clearFloor(Player& player, const Json& floor) {
    FloorProgress* progress = player.findProgress(floor["dungeon_id"].integer(), floor["dungeon_layer_id"].integer());
    const bool firstClear = progress && !progress->cleared;
    if (progress) progress->cleared = true;
    const int scenario = floor["scenario_id"].integer();
    if (floor["branch"].integer() == 0 && scenario > player.currentScenario) {
        player.currentScenario = scenario;
        player.currentDungeon = floor["dungeon_id"].integer();
    }
    return firstClear;
}

/// The kiln that the floor's first clear opens, empty, by its id.
Json openSpot(const World& world, Player& player, const Json& floor, bool firstClear) {
    Json opened = Json::object();
    const std::vector<Json> secrets = world.master.rows(
        "floors", {{"dungeon_id", floor["dungeon_id"]}, {"dungeon_layer_id", floor["dungeon_layer_id"]}});
    const int spot = secrets.empty() ? 0 : secrets.front()["opens_spot"].integer();
    if (!firstClear || spot == 0 || player.spotsEmptyAt.contains(spot)) return opened;
    player.spotsEmptyAt[spot] = world.now;
    return opened.set(std::to_string(spot), 0);
}

/// The answer to an outcome that the game asks for again, or a refusal when the last sortie did not end so.
Json repeatOutcome(World& world, const Player& player, const std::string& kind) {
    const Json& outcome = world.document(outcomeKind, player.id);
    require(outcome["kind"].text() == kind);
    Json reply = outcome["reply"];
    if (outcome["itemsSent"].integer() != 0) {
        for (const char* granted : {"treasure", "get_gears", "get_arms"}) reply.erase(granted);
    }
    return reply;
}

void storeOutcome(World& world, const Player& player, const std::string& kind, const Json& reply) {
    world.document(outcomeKind, player.id) = Json::object({{"kind", kind}, {"reply", reply}, {"itemsSent", 0}});
}

Json saveWin(Request& request) {
    World& world = request.world;
    Player& player = request.player();
    const std::optional<Sortie> sortie = openSortie(world, player);
    if (!sortie) return repeatOutcome(world, player, "win");
    require(sortie->paid);

    const Json& floor = floorRow(world.master, sortie->dungeonId, sortie->layerId);
    const Json before = describeRank(world.master, player);
    const bool firstClear = clearFloor(player, floor);
    gainRankExperience(world, player, floor["rank_exp"].integer());
    player.mana = saturatingAdd(player.mana, sortie->mana);
    if (const Player* helper = world.findPlayer(sortie->helperId)) {
        player.friendPoints =
            saturatingAdd(player.friendPoints, helperFriendPoints(world, player, *helper, senderNetwork(request)));
    }

    Json grimoires = Json::array();
    for (const Sortie::GrimoireDrop& drop : sortie->grimoires) {
        grimoires.push(grantGrimoire(request, player, drop.grimoireId, drop.level));
    }
    Json swords = Json::array();
    for (const int swordId : sortie->swordIds)
        swords.push(describeSword(request, giveSword(world.master, player, swordId)));
    Json reply = Json::object({
        {"treasure", grantTreasure(request, player, floor, firstClear)},
        {"opend_spot", openSpot(world, player, floor, firstClear)},
        {"get_gears", grimoires},
        {"get_arms", swords},
        {"dungeon_id", sortie->dungeonId},
        {"review", 0},
        {"achieves", Json::array()},
    });
    if (const Json* event = world.master.find("events", {{"dungeon_id", sortie->dungeonId}})) {
        // An event dungeon leads nowhere on the map; the kind of a tower has its list open on the clear.
        reply.set("type_id", (*event)["type_id"]);
    } else if (firstClear) {
        if (std::optional<Json> next = describeNextFloor(request, floor)) reply.set("next", *next);
    }
    const Json* opened = firstClear ? world.master.find("event_openers", {{"dungeon_id", sortie->dungeonId},
                                                                          {"dungeon_layer_id", sortie->layerId}})
                                    : nullptr;
    if (opened) reply.set("release_event", Json::object({{"release", 1}, {"dungeon_id", (*opened)["event_id"]}}));
    if (sortie->dungeonId == firstRun::tutorialDungeon) firstRun::advanceFrom(player, firstRun::tutorialBattle);
    openStories(world, player);
    reply.set("story", storyIds(player.pendingStories));
    reply.set("users", Json::object({{"before", before},
                                     {"after", describeRank(world.master, player)},
                                     {"everyday", 0},
                                     {"scenario", player.currentScenario}}));

    closeSortie(world, player);
    storeOutcome(world, player, "win", reply);
    return reply;
}

/// A loss and a give-up grant nothing; they only close the sortie.
Json endWithout(Request& request, const std::string& kind) {
    World& world = request.world;
    Player& player = request.player();
    const std::optional<Sortie> sortie = openSortie(world, player);
    if (!sortie) return repeatOutcome(world, player, kind);
    require(sortie->paid);
    Json reply = Json::object({{"dungeon_id", sortie->dungeonId}});
    // As after a win: the kind of an event dungeon, so that a tower's list opens again on the way home.
    if (const Json* event = world.master.find("events", {{"dungeon_id", sortie->dungeonId}})) {
        reply.set("type_id", (*event)["type_id"]);
    }
    closeSortie(world, player);
    storeOutcome(world, player, kind, reply);
    return reply;
}

Json saveLose(Request& request) {
    return endWithout(request, "lose");
}

Json saveGiveUp(Request& request) {
    return endWithout(request, "giveup");
}

/// Revives the party for crystals, in a battle that is still being fought.
Json buyContinue(Request& request) {
    Player& player = request.player();
    const std::optional<Sortie> sortie = openSortie(request.world, player);
    require(sortie && sortie->paid);
    require(player.crystals >= continuePrice, Code::NotEnoughCrystals);
    player.crystals -= continuePrice;
    return Json::object({{"choco", player.crystals}});
}

}  // namespace

void forgetOutcome(World& world, const Player& player) {
    world.document(outcomeKind, player.id) = Json();
}

void noteOwnedItemsSent(World& world, const Player& player) {
    Json& outcome = world.document(outcomeKind, player.id);
    if (!outcome.isNull()) outcome.set("itemsSent", 1);
}

void addOutcomeRoutes(Routes& routes) {
    routes["battle/save_win"] = saveWin;
    routes["battle/save_lose"] = saveLose;
    routes["battle/save_giveup"] = saveGiveUp;
    routes["shop/healing/"] = buyContinue;
}

}  // namespace server
