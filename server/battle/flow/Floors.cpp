/*
 * Turns the rows of a floor into what the game is sent: waves of enemies whose drops are already
 * decided, and the block orders. Each enemy is put together from its own row, its skill and a
 * throw for its grimoire, and one enemy of the last wave also gets the throw for the floor's
 * sword. Rolling and wording are separate steps, since rolled waves are kept between requests; the
 * second pairs enemies with rows purely by position.
 */
#include "server/battle/flow/Floors.h"

#include "server/home/Map.h"
#include "server/player/Grimoires.h"
#include "server/player/Swords.h"

namespace server {

namespace {

std::vector<Json> rowsOfFloor(const Master& master, const std::string& table, const Json& floor) {
    return master.rows(table, {{"dungeon_id", floor["dungeon_id"]}, {"dungeon_layer_id", floor["dungeon_layer_id"]}});
}

/// The row of "floors": what the game's own tables do not tell.
const Json& secretsOf(const Master& master, const Json& floor) {
    return master.row("floors", {{"dungeon_id", floor["dungeon_id"]}, {"dungeon_layer_id", floor["dungeon_layer_id"]}});
}

const Json& skillRow(const Request& request, int skillId) {
    return request.world.master.row("monster_skills", {{"skill_id", skillId}});
}

// Kept apart from the rest of the skill so that inSendersLanguage can replace the two texts and
// leave everything rolled as it was.
Json skillTexts(const Request& request, const Json& skill) {
    return Json::object(
        {{"m_skill_name", request.localized(skill)}, {"m_skill_comment", request.localized(skill, "comment")}});
}

Json describeSkill(const Request& request, int skillId) {
    if (skillId == 0) return Json::object({{"m_effect_id", 0}});
    const Json& skill = skillRow(request, skillId);
    return Json::object({
                            {"m_effect_id", skill["effect_id"].text()},
                            {"m_effect_value", skill["effect_value"].text()},
                            {"m_effect_value2", skill["effect_value2"].real()},
                            {"m_effect_turn", skill["effect_turn"].text()},
                            {"attack_type", skill["attack_type"].text()},
                            {"change_type", skill["change_type"].integer()},
                            {"probability", skill["probability"].text()},
                            {"sp_effect", skill["sp_effect"].text()},
                        })
        .merge(skillTexts(request, skill));
}

/// The game reads a drop's rarity as a grade, not as stars: 1 gets the gold cover, and 2 is worth a boast.
std::string dropGrade(const Json& item) {
    constexpr int kMostCommonStars = 2;
    // Stars of 2 or fewer give 0, 3 gives 1, and 4 or more give 2.
    return std::to_string(std::clamp(item["rare"].integer() - kMostCommonStars, 0, 2));
}

Json rollGrimoire(World& world, const Json& enemy) {
    const int id = enemy["drop_grimoire_id"].integer();
    // The benefit scales the chance itself: a drop_rate of 5 under a factor of 2 is thrown at 10
    // percent.
    const double rate = enemy["drop_rate"].real() * benefitFactor(world, enemy, Benefit::Drops);
    if (id == 0 || !world.dice.percent(rate)) return Json::object({{"drop_grimoire_id", ""}});
    const Json& grimoire = grimoireRow(world.master, id);
    return Json::object({{"drop_grimoire_id", id},
                         {"drop_grimoire_color", grimoire["color"].text()},
                         {"drop_grimoire_level", enemy["drop_grimoire_level"].text()},
                         {"drop_grimoire_rare", dropGrade(grimoire)}});
}

Json rollSword(World& world, const Json& secrets) {
    const int id = secrets["drop_arm_id"].integer();
    // A miss answers an empty object, so the merge in rollWaves leaves the blank drop_arm_id that
    // rollEnemy set.
    if (id == 0 || !world.dice.percent(secrets["drop_arm_rate"].real())) return Json::object();
    const Json& sword = swordRow(world.master, id);
    return Json::object({{"drop_arm_id", id},
                         {"drop_arm_color", sword["color"].text()},
                         {"drop_arm_level", 1},
                         {"drop_arm_rare", dropGrade(sword)}});
}

Json rollEnemy(const Request& request, const Json& row) {
    Json enemy = Json::object({{"drop_arm_id", ""}});
    for (const char* column : {"monster_id", "monster_level", "color", "hp", "attack", "defense", "speed", "size"}) {
        enemy.set(column, row[column].text());
    }
    // The benefit is worked in at the roll, so waves kept for a later request hold the mana of
    // that moment.
    enemy.set("mana", std::to_string(withBenefit(request.world, row, Benefit::Mana, row["mana"].integer())));
    return enemy.merge(describeSkill(request, row["skill_id"].integer())).merge(rollGrimoire(request.world, row));
}

}  // namespace

const Json& floorRow(const Master& master, int dungeonId, int layerId) {
    // find answers null where row would refuse, so a floor missing from the map still gets its
    // chance in the event table.
    if (const Json* floor =
            master.find("mst_dungeons_layers", {{"dungeon_id", dungeonId}, {"dungeon_layer_id", layerId}})) {
        return *floor;
    }
    // The floors of the event dungeons, which are not on the map.
    return master.row("event_floors", {{"dungeon_id", dungeonId}, {"dungeon_layer_id", layerId}});
}

bool isFloorOpen(const Player& player, const Json& floor) {
    // With currentScenario at 4, floors up to scenario 5 are open and 6 is shut.
    return floor["scenario_id"].integer() <= player.currentScenario + 1;
}

Json rollWaves(const Request& request, const Json& floor) {
    World& world = request.world;
    Json waves = Json::array();
    int wave = 0;
    for (const Json& row : rowsOfFloor(world.master, "floor_enemies", floor)) {
        // A list begins wherever the wave number differs from the row before, so the rows must
        // come grouped by wave and the first number must not be 0. Waves 1, 1, 2 make one list of
        // two enemies and one of a single enemy.
        if (std::exchange(wave, row["wave"].integer()) != row["wave"].integer()) waves.push(Json::array());
        waves.items().back().push(rollEnemy(request, row));
    }
    require(!waves.items().empty(), Code::DungeonClosed);

    // The boss stands in the middle of the last wave.
    std::vector<Json>& lastWave = waves.items().back().items();
    lastWave[lastWave.size() / 2].merge(rollSword(world, secretsOf(world.master, floor)));
    return waves;
}

Json inSendersLanguage(const Request& request, const Json& floor, Json waves) {
    // The enemies stand in the order of the floor's rows, as they were rolled.
    const std::vector<Json> rows = rowsOfFloor(request.world.master, "floor_enemies", floor);
    size_t next = 0;
    for (Json& wave : waves.items()) {
        for (Json& enemy : wave.items()) {
            // Published rows can change after the roll; enemies beyond the last row keep the texts
            // they have.
            if (next == rows.size()) return waves;
            const int skillId = rows[next++]["skill_id"].integer();
            if (skillId != 0) enemy.merge(skillTexts(request, skillRow(request, skillId)));
        }
    }
    return waves;
}

Json describeBlockOrders(const Master& master, const Json& floor) {
    Json orders = Json::object();
    // Floors naming the same block_order share its stages, which are gathered here under their
    // battle_count.
    for (const Json& stage : master.rows("block_orders", {{"block_order", secretsOf(master, floor)["block_order"]}})) {
        orders.at(stage["battle_count"].text())
            .push(Json::array({stage["pattern_id"].text(), stage["blocks"].text(), stage["threshold"].text()}));
    }
    return orders;
}

}  // namespace server
