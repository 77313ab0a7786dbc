/*
 * Turns one dictionary of the level table into a row; figures are read as int and stored unsigned,
 * and a missing key reads as 0.
 */
#include "game/collection/records/GrimoireLevelModel.h"

GrimoireLevelModel* GrimoireLevelModel::createWithDictionary(const engine::Dictionary& data) {
    GrimoireLevelModel* row = create();
    row->grimoireId_ = data.getInt("grimoire_id");
    row->grimoireLevel_ = data.getInt("grimoire_level");
    row->hp_ = data.getInt("hp");
    row->attack_ = data.getInt("attack");
    row->heal_ = data.getInt("heal");
    row->skillId_ = data.getInt("skill_id");
    row->groupSkillId_ = data.getInt("group_skill_id");
    row->needExp_ = data.getInt("need_exp");
    return row;
}
