/*
 * Fills a record from a reply's dictionary, overwriting each field it reads, so a key missing on a
 * second call resets its field.
 */
#include "game/collection/records/BookComModel.h"

BookComModel* BookComModel::createWidthData(const engine::Dictionary& data) {
    BookComModel* model = create();
    model->initWithData(data);
    return model;
}

// The comment and the skill's last level are not read here and keep what they held, so whoever
// compares skill levels must have filled the latter elsewhere. The result is always true.
bool BookComModel::initWithData(const engine::Dictionary& data) {
    targetId_ = data.getInt("grimoire_id");
    name_ = data.getString("grimoire_name");
    colorAttr_ = ColorAttribute(data.getInt("color"));
    rare_ = data.getInt("rare");
    type_ = data.getInt("grimoire_type");
    cost_ = data.getInt("cost");
    tribeName_ = data.getString("type_name");
    level_ = data.getInt("level");
    initLevel_ = data.getInt("init_level");
    maxLevel_ = data.getInt("max_level");
    hp_ = data.getInt("hp");
    attack_ = data.getInt("attack");
    heal_ = data.getInt("heal");
    skillId_ = data.getInt("skill_id");
    skillName_ = data.getString("skill_name");
    skillLevel_ = data.getInt("skill_level");
    skillCost_ = data.getInt("skill_cost");
    skillComment_ = data.getString("s_comment");
    groupSkillId_ = data.getInt("group_skill_id");
    groupSkillName_ = data.getString("group_skill_name");
    groupSkillComment_ = data.getString("g_comment");
    isEncount_ = data.getInt("encount") != 0;
    // Both flags are set whatever the reply says, so clearing them for a kind not met has to come
    // after this call.
    hasImage_ = true;
    canShowDetail_ = true;
    return true;
}
