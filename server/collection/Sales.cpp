/*
 * Turns grimoires and materials into mana and lists the owned grimoires. Both sales check
 * ownership, take the price from the master's rows and add the sum to the player's mana, with
 * arithmetic that stops at the limit of the type instead of wrapping. Their replies give what the
 * sale brought in, not the new balance.
 */
#include "server/collection/Sales.h"

#include <algorithm>

#include "server/core/Saturating.h"
#include "server/player/Grimoires.h"

namespace server {

namespace {

/// Sells up to ten grimoires, none of them locked or in a party. The price is the server's own: the sum of level x
/// unit price, whatever the request says it is.
Json sellGrimoires(Request& request) {
    constexpr std::size_t mostAtOnce = 10;
    Player& player = request.player();
    const std::vector<int> seqs = request.integers("SEQ");
    require(!seqs.empty() && seqs.size() <= mostAtOnce);

    int mana = 0;
    for (auto seq = seqs.begin(); seq != seqs.end(); ++seq) {
        const OwnedGrimoire* grimoire = player.findGrimoire(*seq);
        require(grimoire, Code::NoSuchGrimoire);
        // Looks for the same SEQ among the earlier ones. A repeat would be paid twice although
        // only one grimoire leaves the list.
        require(std::find(seqs.begin(), seq, *seq) == seq && !grimoire->favorite && !player.isInParty(*seq));
        // A grimoire of level 20 with a unit price of 15 adds 300.
        mana = saturatingAdd(
            mana, saturatingMultiply(grimoire->level,
                                     grimoireRow(request.world.master, grimoire->grimoireId)["unit_price"].integer()));
    }
    // Removal waits until the loop has accepted and priced every SEQ, so a refusal halfway leaves
    // the list whole.
    std::erase_if(player.grimoires,
                  [&](const OwnedGrimoire& grimoire) { return std::ranges::count(seqs, grimoire.seq); });
    player.mana = saturatingAdd(player.mana, mana);
    return Json::object({{"mana", mana}});
}

Json listGrimoires(Request& request) {
    const Player& player = request.player();
    Json grimoires = Json::array();
    // A player without grimoires gets an empty list, not a refusal, since the reply starts out as
    // an array.
    for (const OwnedGrimoire& grimoire : player.grimoires) grimoires.push(describeGrimoire(request, player, grimoire));
    return grimoires;
}

/// "materials" holds pieces by material id, each at the master's price.
Json sellMaterials(Request& request) {
    Player& player = request.player();
    const Json& materials = request["materials"];
    require(materials.isObject() && !materials.members().empty());

    int mana = 0;
    for (const auto& [id, count] : materials.members()) {
        // Object keys are text, so the id goes through Json to be read as a number.
        const int materialId = Json(id).integer();
        const auto held = player.materials.find(materialId);
        // The count must be positive: a negative one would pass the stock check, and the
        // subtraction below would then add pieces.
        require(count.integer() > 0 && held != player.materials.end() && held->second >= count.integer(),
                Code::NotEnoughMaterials);
        const Json& row = request.world.master.row("mst_materials", {{"material_id", materialId}});
        mana = saturatingAdd(mana, saturatingMultiply(count.integer(), row["price"].integer()));
        held->second -= count.integer();
        // A material that runs out leaves the map, so no entry stays behind at 0. The loop walks
        // the request's members, so erasing from the player's map does not disturb it.
        if (held->second == 0) player.materials.erase(held);
    }
    player.mana = saturatingAdd(player.mana, mana);
    return Json::object({{"mana", mana}});
}

}  // namespace

void addSaleRoutes(Routes& routes) {
    routes["grimoire/reduction/"] = sellGrimoires;
    routes["grimoire/"] = listGrimoires;
    routes["material/reduction/"] = sellMaterials;
}

}  // namespace server
