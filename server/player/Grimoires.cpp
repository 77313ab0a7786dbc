/*
 * Looks up kinds of grimoire in the master tables, puts copies into a player's box, raises their
 * levels and describes them as JSON. A copy stores its level and experience but not its hp, attack
 * or heal: those are read from "grimoire_levels" whenever they are needed, so they follow the
 * level by themselves. Giving a copy also enters its kind in the compendium, and collecting a kind
 * always marks it as met.
 */
#include "server/player/Grimoires.h"
#include "server/core/Saturating.h"

#include <algorithm>

namespace server {

namespace {

// Keeps the ids unique and in the order in which they first came.
void addOnce(std::vector<int>& ids, int id) {
    if (std::ranges::find(ids, id) == ids.end()) ids.push_back(id);
}

}  // namespace

const Json& grimoireRow(const Master& master, int grimoireId) {
    const Json* row = master.find("mst_grimoires", {{"grimoire_id", grimoireId}});
    require(row, Code::NoSuchGrimoire);
    return *row;
}

GrimoireStats grimoireStats(const Master& master, int grimoireId, int level) {
    const Json& row = master.row("grimoire_levels", {{"grimoire_id", grimoireId}, {"level", level}});
    return {
        .hp = row["hp"].integer(),
        .attack = row["attack"].integer(),
        .heal = row["heal"].integer(),
        .needExperience = row["need_exp"].integer(),
        .gainExperience = row["gain_experience"].integer(),
    };
}

OwnedGrimoire& giveGrimoire(const Master& master, Player& player, int grimoireId, int level) {
    // Brings the level into the kind's range: with a max_level of 30, 99 becomes 30 and 0 becomes
    // 1. An unknown id is refused here, before the compendium, the counter or the box has changed.
    // The max_level must be at least 1, since std::clamp needs its bounds in order.
    level = std::clamp(level, 1, grimoireRow(master, grimoireId)["max_level"].integer());
    collectGrimoire(player, grimoireId);
    // Swords draw on the same counter, so a seq is unique across both boxes of a player.
    return player.grimoires.emplace_back(
        OwnedGrimoire{.seq = ++player.lastSeq, .grimoireId = grimoireId, .level = level});
}

void gainExperience(const Master& master, OwnedGrimoire& grimoire, int experience) {
    grimoire.experience = saturatingAdd(grimoire.experience, experience);
    // Each pass pays for one level, and the need is read again because it depends on the level. If
    // level 1 needs 100 and level 2 needs 150, 300 experience leads from level 1 to level 3 with
    // 50 left over. A need of 0 ends the loop.
    while (const int need = grimoireStats(master, grimoire.grimoireId, grimoire.level).needExperience) {
        if (grimoire.experience < need) return;
        grimoire.experience -= need;
        ++grimoire.level;
    }
    // Reached only at the last level, where a surplus leads nowhere and is dropped.
    grimoire.experience = 0;
}

void meetGrimoire(Player& player, int grimoireId) {
    addOnce(player.metGrimoires, grimoireId);
}

void collectGrimoire(Player& player, int grimoireId) {
    meetGrimoire(player, grimoireId);
    addOnce(player.collectedGrimoires, grimoireId);
}

Json describeGrimoire(const Request& request, const OwnedGrimoire& grimoire) {
    const Master& master = request.world.master;
    // An id without a row refuses the request here, before the type and the skills are looked up
    // through this row's columns.
    const Json& kind = grimoireRow(master, grimoire.grimoireId);
    const Json& type = master.row("mst_types", {{"type_id", kind["type_id"]}});
    const Json& skill = master.row("mst_skills", {{"skill_id", kind["skill_id"]}});
    const Json& partySkill = master.row("mst_group_skills", {{"group_skill_id", kind["group_skill_id"]}});
    const GrimoireStats stats = grimoireStats(master, grimoire.grimoireId, grimoire.level);

    Json description = Json::object({
        {"SEQ", grimoire.seq},
        {"level", grimoire.level},
        {"experience", grimoire.experience},
        {"skill_level", grimoire.skillLevel},
        {"is_favorite", grimoire.favorite},
        {"hp", stats.hp},
        {"attack", stats.attack},
        {"heal", stats.heal},
        {"need_exp", stats.needExperience},
        {"gain_experience", stats.gainExperience},
        {"coefficient", 1},
        {"grimoire_name", request.localized(kind)},
        {"grimoire_type", kind["type_id"]},
        {"type_name", request.localized(type)},
        {"skill_name", request.localized(skill)},
        {"skill_cost", skill["skill_cost"].text()},
        {"effect_id", skill["effect_id"].text()},
        {"s_comment", request.localized(skill, "comment")},
        {"group_skill_name", request.localized(partySkill)},
        {"g_comment", request.localized(partySkill, "comment")},
    });
    // These columns keep their master names and go out as text, unlike the stats above.
    for (const char* column : {"grimoire_id", "color", "rare", "cost", "init_level", "max_level", "skill_id",
                               "group_skill_id", "fusion_price", "evolution_id", "evolution_price", "unit_price"}) {
        description.set(column, kind[column].text());
    }
    return description;
}

// Every party of the owner counts for "is_partymember", not just the selected one.
Json describeGrimoire(const Request& request, const Player& owner, const OwnedGrimoire& grimoire) {
    return describeGrimoire(request, grimoire)
        .set("user_id", owner.id)
        .set("is_partymember", owner.isInParty(grimoire.seq));
}

}  // namespace server
