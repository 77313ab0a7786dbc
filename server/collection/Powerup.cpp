/*
 * Raises an owned grimoire by consuming others. `powerUp` checks the base and every sacrifice,
 * adds up their experience and skill levels, takes the mana, applies the gain and only then
 * removes the sacrifices. `levelTable` reads the same master statistics for a kind and level named
 * by the request and touches no owned grimoire. The player's list is a vector, so pointers into it
 * hold only until the removal.
 */
#include "server/collection/Powerup.h"

#include <algorithm>
#include <set>

#include "server/core/Saturating.h"
#include "server/player/Grimoires.h"
#include "server/tutorial/FirstRun.h"

namespace server {

namespace {

constexpr int maxSacrifices = 5;
/// Per sacrifice and level of the base.
constexpr int manaPerLevel = 100;
/// A sacrifice of the base's colour gives half as much again.
constexpr double sameColourBonus = 1.5;

int skillOf(const Master& master, int grimoireId) {
    return grimoireRow(master, grimoireId)["skill_id"].integer();
}

// Without a row for its skill, or with a maximum below 1 in that row, a grimoire counts as having
// a cap of 1.
int maxSkillLevel(const Master& master, int grimoireId) {
    const Json* skill = master.find("mst_skills", {{"skill_id", skillOf(master, grimoireId)}});
    return skill ? std::max(1, (*skill)["max_level"].integer()) : 1;
}

/// One row for each level above `level`, with what it takes to reach it from the level below.
Json levelTable(Request& request) {
    const Master& master = request.world.master;
    const int grimoireId = request.integer("grimoire_id");
    const int level = request.integer("level");
    const Json& kind = grimoireRow(master, grimoireId);
    const int maxLevel = kind["max_level"].integer();
    require(level >= 1, Code::BadRequest);
    require(level < maxLevel, Code::CannotPowerUp);

    Json rows = Json::array();
    for (int next = level + 1; next <= maxLevel; ++next) {
        // The statistics are those of the level reached, but "need_exp" is read one level lower,
        // where the step begins. From level 3 with a maximum of 5 the rows are 4 and 5, with the
        // needs of levels 3 and 4.
        const GrimoireStats stats = grimoireStats(master, grimoireId, next);
        rows.push(Json::object({
            {"grimoire_id", grimoireId},
            {"grimoire_level", next},
            {"hp", stats.hp},
            {"attack", stats.attack},
            {"heal", stats.heal},
            {"skill_id", kind["skill_id"].text()},
            {"group_skill_id", kind["group_skill_id"].text()},
            {"need_exp", grimoireStats(master, grimoireId, next - 1).needExperience},
        }));
    }
    return rows;
}

/// What a sacrifice gives to a base: the game shows the same figure before it asks.
int experienceFrom(const Master& master, const OwnedGrimoire& base, const OwnedGrimoire& sacrifice) {
    const int gain = grimoireStats(master, sacrifice.grimoireId, sacrifice.level).gainExperience;
    const bool sameColour = grimoireRow(master, sacrifice.grimoireId)["color"].integer() ==
                            grimoireRow(master, base.grimoireId)["color"].integer();
    // The cast drops the fraction: a gain of 25 becomes 37 for a matching colour, not 37.5.
    return sameColour ? static_cast<int>(gain * sameColourBonus) : gain;
}

Json powerUp(Request& request) {
    const Master& master = request.world.master;
    Player& player = request.player();
    OwnedGrimoire* base = player.findGrimoire(request.integer("base"));
    require(base, Code::NoSuchGrimoire);

    const std::vector<int> seqs = request.integers("sacrifice");
    require(!seqs.empty() && seqs.size() <= maxSacrifices, Code::BadRequest);
    // A set keeps one of each value, so a smaller set means that a SEQ was sent twice. Counted
    // twice, one copy would give its experience two times.
    require(std::set(seqs.begin(), seqs.end()).size() == seqs.size(), Code::BadRequest);

    const int maxLevel = grimoireRow(master, base->grimoireId)["max_level"].integer();
    const int skillCap = maxSkillLevel(master, base->grimoireId);
    // A base at its highest level is still accepted while its skill can grow, and the other way
    // round. It is refused only when both are at their end.
    require(base->level < maxLevel || base->skillLevel < skillCap, Code::CannotPowerUp);

    int experience = 0, skillLevels = 0;
    for (const int seq : seqs) {
        const OwnedGrimoire* sacrifice = player.findGrimoire(seq);
        require(sacrifice, Code::NoSuchGrimoire);
        // Locked, lent out in a party, or the base itself: not the server's to take.
        require(seq != base->seq && !sacrifice->favorite && !player.isInParty(seq), Code::BadRequest);
        experience = saturatingAdd(experience, experienceFrom(master, *base, *sacrifice));
        const int skill = skillOf(master, sacrifice->grimoireId);
        // Skill 0 stands for no skill here, so two grimoires without one do not count as a match.
        // Each sacrifice that shares the base's skill adds one skill level, whatever its own skill
        // level is.
        if (skill != 0 && skill == skillOf(master, base->grimoireId)) ++skillLevels;
    }

    // The price uses the level before the gain: a base at level 12 with three sacrifices costs 12
    // x 100 x 3 = 3600 mana.
    const int price = saturatingMultiply(saturatingMultiply(base->level, manaPerLevel), static_cast<int>(seqs.size()));
    require(player.mana >= price, Code::NotEnoughMana);
    // This is the first change to the player. The checks come before it, so a refused powerup
    // costs neither mana nor grimoires.
    player.mana -= price;

    gainExperience(master, *base, experience);
    // Skill levels beyond the cap are lost: at level 4 with a cap of 5, three matching sacrifices
    // still give 5.
    base->skillLevel = std::min(skillCap, base->skillLevel + skillLevels);
    // Taken by value because the removal below shifts the vector's elements, after which `base`
    // may point at another grimoire or past the end.
    const OwnedGrimoire grown = *base;
    // The lesson's powerup ends its step, whatever "tutorial_flg" the game sends along.
    firstRun::advanceFrom(player, firstRun::powerupLesson);
    std::erase_if(player.grimoires, [&](const OwnedGrimoire& owned) { return std::ranges::count(seqs, owned.seq); });

    // Read again for the level just reached. The "zan_exp" made from it is the experience still
    // missing, and never goes below 0.
    const GrimoireStats stats = grimoireStats(master, grown.grimoireId, grown.level);
    return Json::array({Json::object({
        {"SEQ", grown.seq},
        {"lv", grown.level},
        {"experience", grown.experience},
        {"need_exp", stats.needExperience},
        {"zan_exp", std::max(0, stats.needExperience - grown.experience)},
        {"skill_level", grown.skillLevel},
        {"hp", stats.hp},
        {"attack", stats.attack},
        {"heal", stats.heal},
        {"gain_experience", stats.gainExperience},
        {"coefficient", 1},
    })});
}

}  // namespace

void addPowerupRoutes(Routes& routes) {
    routes["grimoire/levelup_info/"] = levelTable;
    routes["grimoire/powerup_execute/"] = powerUp;
}

}  // namespace server
