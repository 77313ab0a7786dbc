/*
 * Saves the current user's swords and reads them back joined to their master data. To write,
 * convDto copies a SwordModel into a record, and replaceHolderArm stamps it with the current user
 * and saves it through kStoredColumns. To read, swordsOf starts the query, the list methods add
 * filters and an order, and kListedColumns fills records that convSwordModel turns into models. A
 * new stored field therefore needs a place in the table definition, both column lists and both
 * conversions.
 */
#include "game/data/database/DaoHolderArms.h"

#include "game/collection/records/SwordModel.h"
#include "game/data/database/Query.h"
#include "game/data/database/Schema.h"

using namespace engine;

namespace {

using Dto = DtoHolderArms;

// Only these columns are written, so a changed arm_name or price in a record is not saved. The
// names have no alias because a write addresses a single table.
constexpr sql::Column<Dto> kStoredColumns[] = {
    {"SEQ", &Dto::SEQ},
    {"user_id", &Dto::user_id},
    {"arm_id", &Dto::arm_id},
    {"level", &Dto::level},
    {"limit_level", &Dto::limit_level},
    {"favorite", &Dto::favorite},
    {"red_adjust", &Dto::red_adjust},
    {"blue_adjust", &Dto::blue_adjust},
    {"green_adjust", &Dto::green_adjust},
    {"yellow_adjust", &Dto::yellow_adjust},
    {"purple_adjust", &Dto::purple_adjust},
    {"hp_adjust", &Dto::hp_adjust},
    {"effect_id", &Dto::effect_id},
    {"skill_id", &Dto::skill_id},
    {"is_equip", &Dto::is_equip},
};

// The aliases must match swordsOf: ge is the owned row and gr the master row. Both tables have an
// arm_id, so a bare name would be ambiguous.
constexpr sql::Column<Dto> kListedColumns[] = {
    {"ge.SEQ", &Dto::SEQ},
    {"ge.user_id", &Dto::user_id},
    {"ge.arm_id", &Dto::arm_id},
    {"ge.level", &Dto::level},
    {"ge.limit_level", &Dto::limit_level},
    {"ge.favorite", &Dto::favorite},
    {"ge.red_adjust", &Dto::red_adjust},
    {"ge.blue_adjust", &Dto::blue_adjust},
    {"ge.green_adjust", &Dto::green_adjust},
    {"ge.yellow_adjust", &Dto::yellow_adjust},
    {"ge.purple_adjust", &Dto::purple_adjust},
    {"ge.hp_adjust", &Dto::hp_adjust},
    {"ge.effect_id", &Dto::effect_id},
    {"ge.skill_id", &Dto::skill_id},
    {"ge.is_equip", &Dto::is_equip},
    {"gr.`name_<loc>`", &Dto::arm_name},
    {"gr.`comment_<loc>`", &Dto::comment},
    {"gr.color", &Dto::color},
    {"gr.rare", &Dto::rare},
    {"gr.max_level", &Dto::max_level},
    {"gr.max_level_over", &Dto::max_level_over},
    {"gr.price", &Dto::price},
};

// Keeps the order of HARMS_SORT_TARGET, which has an ascending and a descending value for each
// entry: LevelDesc is 7, and 7 / 2 = 3 is the index of ge.level. Add to both at the same position.
constexpr const char* kSortColumns[] = {"ge.SEQ",          "ge.user_id",       "ge.arm_id",        "ge.level",
                                        "ge.limit_level",  "ge.favorite",      "ge.red_adjust",    "ge.blue_adjust",
                                        "ge.green_adjust", "ge.yellow_adjust", "ge.purple_adjust", "ge.hp_adjust",
                                        "ge.effect_id",    "ge.skill_id"};

sql::Query swordsOf(int userId) {
    return sql::Query("tblHolderArms ge JOIN mst_arms gr ON ge.arm_id = gr.arm_id").whereEquals("ge.user_id", userId);
}

}  // namespace

SwordModel* DtoHolderArms::convSwordModel() const {
    SwordModel* model = SwordModel::create();
    model->seq = SEQ;
    model->itemId = arm_id;
    model->level = level;
    model->limitLevel = limit_level;
    // Any nonzero number counts as favorite, so a stored 2 comes back through convDto as 1.
    model->isFavorite = favorite != 0;
    model->redAdjust = red_adjust;
    model->blueAdjust = blue_adjust;
    model->greenAdjust = green_adjust;
    model->yellowAdjust = yellow_adjust;
    model->purpleAdjust = purple_adjust;
    model->hpAdjust = hp_adjust;
    model->effectId = effect_id;
    model->skillId = skill_id;
    model->isEquip = is_equip;
    model->name = arm_name;
    model->comment = comment;
    model->colorAttr = ColorAttribute(color);
    model->rare = rare;
    model->maxLevel = max_level;
    model->maxLevelOver = max_level_over;
    model->price = price;
    return model;
}

// Leaves user_id as it was; replaceHolderArm sets it before saving. The model must not be null.
void DtoHolderArms::convDto(const SwordModel* model) {
    SEQ = model->seq;
    arm_id = model->itemId;
    level = model->level;
    limit_level = model->limitLevel;
    favorite = model->isFavorite;
    red_adjust = model->redAdjust;
    blue_adjust = model->blueAdjust;
    green_adjust = model->greenAdjust;
    yellow_adjust = model->yellowAdjust;
    purple_adjust = model->purpleAdjust;
    hp_adjust = model->hpAdjust;
    effect_id = model->effectId;
    skill_id = model->skillId;
    is_equip = model->isEquip;
    arm_name = model->name;
    comment = model->comment;
    color = model->colorAttr;
    rare = model->rare;
    max_level = model->maxLevel;
    max_level_over = model->maxLevelOver;
    price = model->price;
}

bool DaoHolderArms::createTable() {
    return createTableIfMissing(schema::kHolderArmsColumns);
}

bool DaoHolderArms::replaceHolderArm(DtoHolderArms* record) {
    // Must precede the write, since user_id is one of the stored columns. The caller's record
    // keeps the new owner afterwards.
    record->user_id = currentUserId();
    return sql::replaceRecord(connection(), getTableName(), kStoredColumns, *record);
}

DaoHolderArms::List DaoHolderArms::getHolderArms(std::optional<int> armId, std::optional<int> seq, const Order& order) {
    return swordsOf(currentUserId())
        .whereEquals("ge.arm_id", armId)
        .whereEquals("ge.SEQ", seq)
        .orderBy(order, kSortColumns)
        .records(connection(), kListedColumns);
}

DaoHolderArms::List DaoHolderArms::getHolderArmsWithList(const std::vector<int>& armIds, const std::vector<int>& seqs,
                                                         const Order& order) {
    return swordsOf(currentUserId())
        .whereIn("ge.arm_id", armIds)
        .whereIn("ge.SEQ", seqs)
        .orderBy(order, kSortColumns)
        .records(connection(), kListedColumns);
}
