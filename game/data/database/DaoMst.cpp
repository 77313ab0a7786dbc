/*
 * Answers questions about the game's master data from the local database and writes the server's
 * changes into it. Most readings hand a query one of the column tables below, which says what to
 * select and which member of the record receives it; the grimoire readings share one join besides.
 * Updates check the server's column names against the real table and write all their rows in a
 * single transaction. Two kinds of version are kept apart: one number for the whole packaged
 * database, held in a file and in the user defaults, and one text for each master table, held in
 * mst_version.
 */
#include "game/data/database/DaoMst.h"

#include "engine/Engine.h"
#include "game/app/ErrorReportWrapper.h"
#include "game/app/platform/DeviceInfoUtility.h"
#include "game/collection/records/GrimoireModel.h"
#include "game/data/database/Query.h"
#include "game/data/database/Schema.h"
#include "game/social/helpers/HelperLayerModel.h"

using namespace engine;

namespace {

// The whole content of this file is read as one number by getMstVersion.
constexpr char kPackagedVersionFile[] = "stateless/LocalDB/version";

// Each entry ties a selected column to the member that receives it, so a new column needs only a
// member and a line here. The entries may stand in any order.
constexpr sql::Column<DtoMstDungeons> kDungeonColumns[] = {
    {"dungeon_id", &DtoMstDungeons::dungeon_id},
    {"`name_<loc>`", &DtoMstDungeons::name},
    {"scenario_id", &DtoMstDungeons::scenario_id},
    {"guerilla", &DtoMstDungeons::guerilla},
    {"start_date", &DtoMstDungeons::start_date},
    {"end_date", &DtoMstDungeons::end_date},
    {"Sun", &DtoMstDungeons::Sun},
    {"Mon", &DtoMstDungeons::Mon},
    {"Tue", &DtoMstDungeons::Tue},
    {"Wed", &DtoMstDungeons::Wed},
    {"Thu", &DtoMstDungeons::Thu},
    {"Fri", &DtoMstDungeons::Fri},
    {"Sat", &DtoMstDungeons::Sat},
    {"valid_flg", &DtoMstDungeons::valid_flg},
};

constexpr sql::Column<DtoMstDungeonsLayer> kLayerColumns[] = {
    {"dungeon_id", &DtoMstDungeonsLayer::dungeon_id},
    {"dungeon_layer_id", &DtoMstDungeonsLayer::dungeon_layer_id},
    {"scenario_id", &DtoMstDungeonsLayer::scenario_id},
    {"branch", &DtoMstDungeonsLayer::branch},
    {"`name_<loc>`", &DtoMstDungeonsLayer::name},
    {"img_path", &DtoMstDungeonsLayer::img_path},
    {"mark_img_path", &DtoMstDungeonsLayer::mark_img_path},
    {"x_coordinate", &DtoMstDungeonsLayer::x_coordinate},
    {"y_coordinate", &DtoMstDungeonsLayer::y_coordinate},
    {"stamina", &DtoMstDungeonsLayer::stamina},
    {"battles", &DtoMstDungeonsLayer::battles},
    {"rank_exp", &DtoMstDungeonsLayer::rank_exp},
    {"chocolate", &DtoMstDungeonsLayer::chocolate},
    {"red_flg", &DtoMstDungeonsLayer::red_flg},
    {"blue_flg", &DtoMstDungeonsLayer::blue_flg},
    {"green_flg", &DtoMstDungeonsLayer::green_flg},
    {"white_flg", &DtoMstDungeonsLayer::white_flg},
    {"black_flg", &DtoMstDungeonsLayer::black_flg},
    {"heal_flg", &DtoMstDungeonsLayer::heal_flg},
    {"skill_flg", &DtoMstDungeonsLayer::skill_flg},
    {"heal_percent", &DtoMstDungeonsLayer::heal_percent},
    {"skill_point", &DtoMstDungeonsLayer::skill_point},
    {"pair_gacha", &DtoMstDungeonsLayer::pair_gacha},
    {"treasure_type", &DtoMstDungeonsLayer::treasure_type},
    {"treasure_value", &DtoMstDungeonsLayer::treasure_value},
    {"valid_flg", &DtoMstDungeonsLayer::valid_flg},
};

constexpr sql::Column<DtoMstArms> kArmColumns[] = {
    {"arm_id", &DtoMstArms::arm_id},       {"`name_<loc>`", &DtoMstArms::arm_name},
    {"rare", &DtoMstArms::rare},           {"color", &DtoMstArms::color},
    {"max_level", &DtoMstArms::max_level}, {"max_level_over", &DtoMstArms::max_level_over},
    {"price", &DtoMstArms::price},         {"`comment_<loc>`", &DtoMstArms::arm_comment},
};

constexpr sql::Column<DtoMstArmsEvolutions> kArmEvolutionColumns[] = {
    {"arm_id", &DtoMstArmsEvolutions::arm_id},
    {"arm_level", &DtoMstArmsEvolutions::arm_level},
    {"material_id", &DtoMstArmsEvolutions::material_id},
    {"material_count", &DtoMstArmsEvolutions::material_count},
};

using ArmRequirement = DtoMstArmsEvolutionsJoinMaterials;
// Both tables have a material_id, so the prefixes are needed. It is taken from the requirement's
// side, where it is present even if the join finds no material.
constexpr sql::Column<ArmRequirement> kArmRequirementColumns[] = {
    {"arm.arm_id", &ArmRequirement::arm_id},
    {"arm.arm_level", &ArmRequirement::arm_level},
    {"arm.material_id", &ArmRequirement::material_id},
    {"arm.material_count", &ArmRequirement::material_count},
    {"mat.`name_<loc>`", &ArmRequirement::material_name},
    {"mat.rare", &ArmRequirement::rare},
    {"mat.color", &ArmRequirement::color},
    {"mat.price", &ArmRequirement::price},
};

constexpr sql::Column<DtoMstMaterials> kMaterialColumns[] = {
    {"material_id", &DtoMstMaterials::material_id},
    {"`name_<loc>`", &DtoMstMaterials::material_name},
    {"rare", &DtoMstMaterials::rare},
    {"color", &DtoMstMaterials::color},
    {"price", &DtoMstMaterials::price},
};

constexpr sql::Column<DtoMstMaterialsSpots> kSpotColumns[] = {
    {"material_spot_id", &DtoMstMaterialsSpots::material_spot_id},
    {"`name_<loc>`", &DtoMstMaterialsSpots::spot_name},
    {"img_path", &DtoMstMaterialsSpots::img_path},
    {"start_date", &DtoMstMaterialsSpots::start_date},
    {"end_date", &DtoMstMaterialsSpots::end_date},
    {"charge_time", &DtoMstMaterialsSpots::charge_time},
    {"charge_limit", &DtoMstMaterialsSpots::charge_limit},
};

// The back quotes matter here: ALL is a word of SQL, and one-way without them would be read as a
// subtraction.
constexpr sql::Column<DtoMstPatterns> kPatternColumns[] = {
    {"pattern_id", &DtoMstPatterns::pattern_id},
    {"block_id", &DtoMstPatterns::block_id},
    {"`all`", &DtoMstPatterns::all},
    {"heart", &DtoMstPatterns::heart},
    {"`one-way`", &DtoMstPatterns::one_way},
    {"`loop`", &DtoMstPatterns::loop},
    {"occur_rate", &DtoMstPatterns::occur_rate},
};

// The prefixes are the aliases of the join in grimoires(). They are needed because the skill and
// the group skill both have columns such as effect_id and effect_value. The level comes from
// init_level, since a master row knows no player's progress.
constexpr sql::Column<HelperLayerModel> kHelperColumns[] = {
    {"gr.grimoire_id", &HelperLayerModel::grimoireId},
    {"gr.`name_<loc>`", &HelperLayerModel::grimoireName},
    {"gr.color", &HelperLayerModel::color},
    {"gr.cost", &HelperLayerModel::cost},
    {"gr.rare", &HelperLayerModel::rare},
    {"gr.init_level", &HelperLayerModel::level},
    {"gr.max_level", &HelperLayerModel::maxLevel},
    {"gr.type_id", &HelperLayerModel::type},
    {"sk.skill_id", &HelperLayerModel::skillId},
    {"sk.`name_<loc>`", &HelperLayerModel::skillName},
    {"sk.skill_cost", &HelperLayerModel::skillCost},
    {"sk.`comment_<loc>`", &HelperLayerModel::skillComment},
    {"sk.effect_id", &HelperLayerModel::skillEffectId},
    {"sk.effect_value", &HelperLayerModel::skillEffectValue},
    {"sk.effect_value2", &HelperLayerModel::skillEffectValue2},
    {"sk.effect_turn", &HelperLayerModel::skillEffectTurn},
    {"gs.group_skill_id", &HelperLayerModel::groupSkillId},
    {"gs.`name_<loc>`", &HelperLayerModel::groupSkillName},
    {"gs.`comment_<loc>`", &HelperLayerModel::groupSkillComment},
    {"gs.effect_id", &HelperLayerModel::groupSkillEffectId},
    {"gs.effect_color", &HelperLayerModel::groupSkillEffectColor},
    {"gs.effect_value", &HelperLayerModel::groupSkillEffectValue},
    {"gs.effect_value2", &HelperLayerModel::groupSkillEffectValue2},
};

// A selected column with the key under which its value is handed out. The key has to be given
// apart, as sk.effect_id and gs.effect_id would otherwise both be called effect_id; they become
// s_effect_id and g_effect_id.
struct KeyedColumn {
    const char* key;
    const char* name;
};

constexpr KeyedColumn kGrimoireDataColumns[] = {
    {"grimoire_name", "gr.`name_<loc>`"},
    {"color", "gr.color"},
    {"cost", "gr.cost"},
    {"rare", "gr.rare"},
    {"init_level", "gr.init_level"},
    {"max_level", "gr.max_level"},
    {"evolution_id", "gr.evolution_id"},
    {"evolution_price", "gr.evolution_price"},
    {"unit_exp", "gr.unit_exp"},
    {"unit_price", "gr.unit_price"},
    {"tribe_name", "tr.`name_<loc>`"},
    {"skill_id", "sk.skill_id"},
    {"skill_name", "sk.`name_<loc>`"},
    {"skill_cost", "sk.skill_cost"},
    {"s_comment", "sk.`comment_<loc>`"},
    {"s_effect_id", "sk.effect_id"},
    {"s_effect_value", "sk.effect_value"},
    {"s_effect_value2", "sk.effect_value2"},
    {"s_effect_turn", "sk.effect_turn"},
    {"group_skill_id", "gs.group_skill_id"},
    {"group_skill_name", "gs.`name_<loc>`"},
    {"g_comment", "gs.`comment_<loc>`"},
    {"g_effect_id", "gs.effect_id"},
    {"g_effect_color", "gs.effect_color"},
    {"g_effect_value", "gs.effect_value"},
    {"g_effect_value2", "gs.effect_value2"},
};

// The common start of the grimoire queries. It brings in the aliases gr, sk, gs and tr that the
// column tables use, so renaming one in the join means renaming it there too. The join text is
// appended directly and must begin with its own space or line break.
sql::Query grimoires() {
    return sql::Query(std::string("mst_grimoires gr") + schema::kGrimoireJoins);
}

/// Rows of two columns as keys and values.
Dictionary toDictionary(const std::vector<SqlValues>& rows) {
    Dictionary dictionary;
    for (const SqlValues& row : rows) dictionary.set(row[0], row[1]);
    return dictionary;
}

std::set<std::string> columnsOf(ZQSQLiteManager& connection, const std::string& table) {
    // A row of table_info starts with the column's number, followed by its name.
    constexpr size_t kNameColumn = 1;
    std::set<std::string> names;
    for (const SqlValues& row : connection.getValuesForKey("PRAGMA table_info(" + table + ")")) {
        names.insert(row[kNameColumn]);
    }
    return names;
}

// Logs the processor time since `start`, as std::clock counts it, rather than the time on the
// wall.
void logElapsed(std::clock_t start) {
    logDebug("select is %f sec.", static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC);
}

}  // namespace

GrimoireModel* DaoMst::getGrimoireModel(int grimoireId) {
    const auto rows = grimoires()
                          .whereEquals("gr.grimoire_id", grimoireId)
                          .rows(connection(), {"gr.`name_<loc>`", "gr.rare", "sk.skill_id", "sk.`name_<loc>`",
                                               "sk.skill_cost", "sk.`comment_<loc>`", "sk.max_level"});
    // An unknown id and a failed query both end here.
    if (rows.empty()) return nullptr;

    // The indexes below follow the order of the names in the query, so a name added in the middle
    // shifts all those behind it. Index 6 is sk.max_level, not the grimoire's own limit.
    const SqlValues& row = rows.front();
    GrimoireModel* model = GrimoireModel::create();
    model->setTargetId(grimoireId);
    model->setName(row[0]);
    model->setRare(sql::fromText<int>(row[1]));
    model->setSkillId(sql::fromText<int>(row[2]));
    model->setSkillName(row[3]);
    model->setSkillCost(sql::fromText<int>(row[4]));
    model->setSkillComment(row[5]);
    model->setMaxLevel(sql::fromText<int>(row[6]));
    return model;
}

Dictionary DaoMst::getGrimoireData(const std::string& grimoireId) {
    // A text such as "12a" ends here without a query.
    const std::optional<int> id = Value(grimoireId).asWholeNumber();
    if (!id) return {};
    std::vector<std::string> names;
    for (const KeyedColumn& column : kGrimoireDataColumns) names.push_back(column.name);
    const auto rows = grimoires().whereEquals("gr.grimoire_id", *id).rows(connection(), names);
    if (rows.empty()) return {};

    Dictionary data;
    // `names` was built from the same table in the same order, so one index serves both: at 2 the
    // key is cost and the value is that of gr.cost.
    for (size_t i = 0; i < names.size(); ++i) data.set(kGrimoireDataColumns[i].key, rows.front()[i]);
    return data;
}

// The two kinds of bad id are treated differently: 1, "2" and "x" give the records of 1 and 2,
// while 1 and a null give nothing at all.
RefVector<HelperLayerModel> DaoMst::getHelperLayerModelModelList(const Array& grimoireIds) {
    std::vector<int> ids;
    for (const Value& grimoireId : grimoireIds) {
        if (!grimoireId.isString() && !grimoireId.isNumber()) return {};
        if (const std::optional<int> id = grimoireId.asWholeNumber()) ids.push_back(*id);
    }
    // With no usable id left the answer is known, so no query with an empty list is made.
    if (ids.empty()) return {};
    // No order is asked for, so the records need not come in the order of the ids. An id given
    // twice still finds its grimoire once. Callers should match by grimoireId, not by position.
    return grimoires().whereIn("gr.grimoire_id", ids).records(connection(), kHelperColumns);
}

std::map<int, std::string> DaoMst::getGrimoireLabels() {
    std::map<int, std::string> labels;
    for (const SqlValues& row : connection().getValuesForKey("SELECT grimoire_id, label FROM mst_grimoires")) {
        labels[sql::fromText<int>(row[0])] = row[1];
    }
    return labels;
}

// Collects the whole table in one pass, which spares a query for each base grimoire. The rows (10,
// 21, 2) and (10, 22, 1) become the entry 10 with "21" = "2" and "22" = "1"; the inner ids and
// counts stay texts. A grimoire without an evolution has no entry.
std::map<int, Dictionary> DaoMst::getEvolutionInfo() {
    const std::clock_t start = std::clock();
    const auto rows =
        connection().getValuesForKey("SELECT base_grimoire_id, sacrifice_grimoire_id, need_count FROM mst_evolutions");
    logElapsed(start);

    std::map<int, Dictionary> needs;
    for (const SqlValues& row : rows) needs[sql::fromText<int>(row[0])].set(row[1], row[2]);
    // Counts from the same start as the first log, so this figure includes the query as well as
    // the grouping.
    logElapsed(start);
    return needs;
}

// Gives the same dictionary as the map's entry for this base, and an empty one where the map has
// no entry.
Dictionary DaoMst::getEvolutionInfo(int baseGrimoireId) {
    return toDictionary(sql::Query("mst_evolutions")
                            .whereEquals("base_grimoire_id", baseGrimoireId)
                            .rows(connection(), {"sacrifice_grimoire_id", "need_count"}));
}

RefVector<DtoMstArms> DaoMst::getArmsData(int armId) {
    return sql::Query("mst_arms").whereEquals("arm_id", armId).records(connection(), kArmColumns);
}

RefVector<DtoMstArmsEvolutions> DaoMst::getArmsEvolutionData(int armId, int armLevel) {
    return sql::Query("mst_arms_evolutions")
        .whereEquals("arm_id", armId)
        .whereEquals("arm_level", armLevel)
        .records(connection(), kArmEvolutionColumns);
}

// The left join keeps a requirement whose material has no master row. An inner join would drop it,
// and the evolution would seem to need less than it does.
RefVector<DtoMstArmsEvolutionsJoinMaterials> DaoMst::getArmsEvolutionJoinMaterialData(int armId, int armLevel) {
    return sql::Query("mst_arms_evolutions arm LEFT JOIN mst_materials mat ON arm.material_id = mat.material_id")
        .whereEquals("arm.arm_id", armId)
        .whereEquals("arm.arm_level", armLevel)
        .records(connection(), kArmRequirementColumns);
}

RefVector<DtoMstMaterials> DaoMst::getMaterialsData() {
    return sql::Query("mst_materials").orderBy("material_id").records(connection(), kMaterialColumns);
}

RefVector<DtoMstMaterialsSpots> DaoMst::getMaterialsSpot() {
    return sql::Query("mst_materials_spots").orderBy("material_spot_id").records(connection(), kSpotColumns);
}

// Gives all dungeons, whatever their valid_flg, dates and weekdays say. These come along in the
// record for the caller to judge.
RefVector<DtoMstDungeons> DaoMst::getDungeonsData() {
    return sql::Query("mst_dungeons").orderBy("dungeon_id").records(connection(), kDungeonColumns);
}

// Sorts by dungeon first and by floor within it, so the floors of one dungeon stand together.
RefVector<DtoMstDungeonsLayer> DaoMst::getDungeonLayerData() {
    return sql::Query("mst_dungeons_layers")
        .orderBy("dungeon_id, dungeon_layer_id")
        .records(connection(), kLayerColumns);
}

DtoMstDungeonsLayer* DaoMst::getDungeonLayerData(int dungeonId, int layerId) {
    const auto floors = sql::Query("mst_dungeons_layers")
                            .whereEquals("dungeon_id", dungeonId)
                            .whereEquals("dungeon_layer_id", layerId)
                            .records(connection(), kLayerColumns);
    return floors.empty() ? nullptr : floors.front().get();
}

// A floor whose scenario_id is 0 gives the same answer as an unknown one.
int DaoMst::getScenarioId(int dungeonId, int layerId) {
    const DtoMstDungeonsLayer* floor = getDungeonLayerData(dungeonId, layerId);
    return floor ? floor->scenario_id : 0;
}

RefVector<DtoMstPatterns> DaoMst::getPatterns() {
    return sql::Query("mst_patterns").records(connection(), kPatternColumns);
}

// A file that cannot be read counts as an empty text and so as version 0, which is not newer than
// any installed version from 0 up.
long DaoMst::getMstVersion() {
    return static_cast<long>(parseInteger(fileUtils().read(kPackagedVersionFile).value_or("")));
}

// Both sides are compared as numbers, since as texts "99" would come after "100". With 120
// installed, a package of 121 is newer and one of 120 is not. Where nothing was recorded yet the
// default is "0", so any positive version counts as newer.
bool DaoMst::isMustVersionUp() {
    return parseInteger(userDefaults().getString(kInstalledVersionKey, "0")) < getMstVersion();
}

// Changes only the recorded number, not the database. Afterwards isMustVersionUp is true for any
// package with a positive version.
void DaoMst::resetDBFileVersion() {
    userDefaults().set(kInstalledVersionKey, "0");
}

Dictionary DaoMst::getMasterVersions() {
    return toDictionary(sql::Query(getTableName()).rows(connection(), {"mst_name", "version"}));
}

// Writes one row for each given table; tables that are not named keep their version. The first row
// that fails stops the loop and passes false to the transaction. An empty dictionary succeeds.
bool DaoMst::updateMasterVerions(const Dictionary& versions) {
    return transaction([&] {
        return std::all_of(versions.begin(), versions.end(), [&](const Dictionary::Entry& entry) {
            return sql::replaceRow(connection(), getTableName(), {"mst_name", "version"},
                                   {entry.key, entry.value.asString()});
        });
    });
}

// Does the work and the report in one go. Since the report is bound to the rendering thread, a
// caller on another thread uses storeCommons and passes the failure on to reportCommons later.
bool DaoMst::updateCommons(const Array& rows, const std::string& table) {
    std::string failure;
    if (storeCommons(rows, table, failure)) return true;
    reportCommons(table, failure);
    return false;
}

bool DaoMst::storeCommons(const Array& rows, const std::string& table, std::string& failure) {
    // Read once before the transaction and used for all rows.
    const std::set<std::string> columns = columnsOf(connection(), table);
    // Declared outside the lambda so that the reason outlives the row that was refused.
    std::string refusal;

    // Builds one statement for each row, so rows may name different columns. The texts are
    // gathered in the order in which the dictionary is walked, and this has to be the order of its
    // keys(), or values would land in the wrong columns.
    const auto write = [&](const Value& row) {
        SqlValues texts;
        for (const auto& [key, value] : row.asDictionary()) {
            // The keys come from the server and go into the statement's text.
            if (!columns.contains(key)) {
                refusal = engine::format("table %s has no column named %s", table, key);
                return false;
            }
            texts.push_back(value.asString());
        }
        return sql::replaceRow(connection(), table, row.asDictionary().keys(), texts);
    };
    // Stops at the first row that fails. If the second of three rows has an unknown key, the third
    // is not looked at and the first is not kept.
    if (transaction([&] { return std::all_of(rows.begin(), rows.end(), write); })) return true;
    // A refused key never reached the database, so its last error would say nothing about this
    // failure. The refusal therefore goes first.
    failure = refusal.empty() ? getLastErrMsg() : refusal;
    return false;
}

// Static, as it needs no open database: the table's name and the failure text are all that it
// takes over from storeCommons. The message gives both, in Japanese.
void DaoMst::reportCommons(const std::string& table, const std::string& failure) {
    ErrorReportWrapper::create()->sendErrorToServer("updateCommons", OpenUDIDSupport::OpenUDIDWrapper::getUDID(),
                                                    "テーブル名[%s] エラーメッセージ：[%s]", table, failure);
}
