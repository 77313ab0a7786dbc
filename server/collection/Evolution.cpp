#include "server/collection/Evolution.h"

#include <algorithm>

#include "server/player/Grimoires.h"
#include "server/tutorial/StoryLessons.h"

namespace server {

namespace {

/// An evolution id of 0, -1 or 800 stands for a last form.
bool evolves(int evolutionId) {
    return evolutionId > 0 && evolutionId != 800;
}

/// The copies that an evolution of `base` would consume, free ones first, as many of each kind as the rules ask; a
/// kind that the player lacks is padded with nobody's copy, `seq` 0.
std::vector<OwnedGrimoire> sacrifices(const Request& request, const Player& player, int baseId, int baseSeq) {
    std::vector<OwnedGrimoire> chosen;
    for (const Json& rule : request.world.master.rows("mst_evolutions", {{"base_grimoire_id", baseId}})) {
        const int id = rule["sacrifice_grimoire_id"].integer();
        std::vector<OwnedGrimoire> copies;
        for (const OwnedGrimoire& copy : player.grimoires) {
            if (copy.grimoireId == id && copy.seq != baseSeq) copies.push_back(copy);
        }
        std::ranges::stable_sort(
            copies, {}, [&](const OwnedGrimoire& copy) { return copy.favorite || player.isInParty(copy.seq); });
        for (int piece = 0; piece < rule["need_count"].integer(); ++piece) {
            chosen.push_back(piece < std::ssize(copies) ? copies[piece] : OwnedGrimoire{.grimoireId = id});
        }
    }
    return chosen;
}

Json describeMaterial(const Request& request, const Player& player, const OwnedGrimoire& copy) {
    Json material = copy.seq ? describeGrimoire(request, player, copy) : describeGrimoire(request, copy);
    return material.set("type", "sacrifice").set("exists", copy.seq != 0);
}

Json showEvolution(Request& request) {
    const Player& player = request.player();
    const int baseId = request.integer("grimoire_id");
    const Json& base = grimoireRow(request.world.master, baseId);
    const int evolutionId = base["evolution_id"].integer();
    require(evolves(evolutionId));
    Json entries = Json::array();
    const OwnedGrimoire result{.grimoireId = evolutionId, .level = 1};
    entries.push(describeGrimoire(request, result).set("type", "evolution"));
    for (const OwnedGrimoire& copy : sacrifices(request, player, baseId, 0)) {
        entries.push(describeMaterial(request, player, copy));
    }
    return entries;
}

/// Turns the base into its next form at level 1, for the base's evolution price and its materials, which must be
/// neither locked nor in a party. The base keeps its SEQ, its place in the parties and its lock.
Json evolve(Request& request) {
    const Master& master = request.world.master;
    Player& player = request.player();
    OwnedGrimoire* base = player.findGrimoire(request.integer("SEQ"));
    require(base, Code::NoSuchGrimoire);
    const Json& kind = grimoireRow(master, base->grimoireId);
    const int evolutionId = kind["evolution_id"].integer();
    require(evolves(evolutionId) && base->level >= kind["max_level"].integer(), Code::CannotPowerUp);
    const bool lesson = storyLessons::isLessonEvolution(request.world, request, player, base->grimoireId);
    const int price = lesson ? 0 : kind["evolution_price"].integer();
    require(player.mana >= price, Code::NotEnoughMana);

    Json consumed = Json::array();
    std::vector<int> seqs;
    for (const OwnedGrimoire& copy : sacrifices(request, player, base->grimoireId, base->seq)) {
        require(copy.seq != 0, Code::NotEnoughGrimoires);
        require(!copy.favorite && !player.isInParty(copy.seq));
        seqs.push_back(copy.seq);
        consumed.push(std::to_string(copy.seq));
    }

    player.mana -= price;
    if (lesson) storyLessons::markLessonEvolution(request.world, player);
    base->grimoireId = evolutionId;
    base->level = 1;
    base->experience = 0;
    collectGrimoire(player, evolutionId);
    const int baseSeq = base->seq;
    std::erase_if(player.grimoires, [&](const OwnedGrimoire& copy) { return std::ranges::count(seqs, copy.seq) > 0; });
    return Json::object({{"after", describeGrimoire(request, player, *player.findGrimoire(baseSeq))},
                         {"sacrifice", consumed},
                         {"achieves", Json::array()}});
}

}  // namespace

void addEvolutionRoutes(Routes& routes) {
    routes["grimoire/evolution_info/"] = showEvolution;
    routes["grimoire/evolution_execute/"] = evolve;
}

}  // namespace server
