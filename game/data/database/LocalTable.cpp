/*
 * Holds the SQL definitions of the local tables and turns each into a CREATE TABLE statement. A
 * subclass passes its table name and columns to the `LocalTable` constructor, which stores the
 * finished statement until `execute` runs it on a connection. Only the version table also writes
 * rows: one for each master table, with a common starting version. The column names and keys set
 * here decide which rows can stand side by side and which collide.
 */
#include "game/data/database/LocalTable.h"

#include "game/data/database/Schema.h"

namespace DBInitialize {
namespace {

// Text in this year-month-day form sorts in order of time, so versions can be compared as plain
// strings.
constexpr char kInitialVersion[] = "1999-07-10";

// Each name must be spelled as in the builder of that table below. Only the names are stored, so
// the tables themselves need not exist yet. A new master table needs an entry here as well as a
// builder in `masterTables`.
constexpr const char* kMasterTables[] = {
    "mst_evolutions",      "mst_grimoires", "mst_group_skills",    "mst_skills",
    "mst_types",           "mst_dungeons",  "mst_dungeons_layers", "mst_arms",
    "mst_arms_evolutions", "mst_materials", "mst_materials_spots", "mst_patterns",
};

}  // namespace

// For `mst_types` this gives "CREATE TABLE IF NOT EXISTS `mst_types` (...)", and for
// `mst_version`, made with `Always`, "CREATE TABLE mst_version (...)". The second form fails when
// the table exists.
LocalTable::LocalTable(const std::string& name, const std::string& columns, Creation creation)
    : name_(name),
      createStatement_(creation == Creation::IfMissing ? "CREATE TABLE IF NOT EXISTS `" + name + "` " + columns
                                                       : "CREATE TABLE " + name + " " + columns) {}

// Because of `Always`, a second run on the same file fails at the table, and `execute` then skips
// `addInitData`, so versions already stored are not set back.
VersionMaster::VersionMaster()
    : LocalTable("mst_version", "(mst_name TEXT primary key, version TEXT)", Creation::Always) {}

// Tries every name even after a failure. `Fail` makes a name that already has a row an error
// instead of overwriting its version.
bool VersionMaster::addInitData(OVSQLiteManager* connection) {
    bool added = true;
    for (const char* table : kMasterTables) {
        added &= connection->storeRow(OVSQLiteManager::OnConflict::Fail, "mst_version", {"mst_name", "version"},
                                      {table, kInitialVersion});
    }
    return added;
}

// In the raw string the first parenthesis belongs to the C++ delimiter and the second opens the
// column list. The backquotes are needed for names such as `name_zh-Hant`, whose hyphen SQL would
// otherwise read as a minus.
GrimoiresMaster::GrimoiresMaster()
    : LocalTable("mst_grimoires", R"((
    `grimoire_id` INTEGER PRIMARY KEY, `name_ja` TEXT, `name_en` TEXT, `name_ko` TEXT, `name_zh-Hant` TEXT,
    `color` INTEGER, `rare` INTEGER, `label` TEXT, `type_id` INTEGER, `grow_speed` INTEGER, `occur_rate` INTEGER,
    `max_level` INTEGER, `fusion_level` INTEGER, `unit_exp` INTEGER, `unit_price` INTEGER, `cost` INTEGER,
    `init_level` INTEGER, `tribe_id` INTEGER, `evolution_id` INTEGER, `evolution_price` INTEGER,
    `fusion_price` INTEGER, `note` TEXT, `valid_flg` INTEGER, `skill_id` INTEGER, `group_skill_id` INTEGER,
    `version` TEXT))") {}

// The ratios are REAL, so a value that arrives as the text "1.5" is stored as the number 1.5.
TypeMaster::TypeMaster()
    : LocalTable("mst_types", R"((
    `type_id` INTEGER PRIMARY KEY, `name_ja` TEXT, `name_en` TEXT, `name_ko` TEXT, `name_zh-Hant` TEXT,
    `hp_ratio` REAL, `attack_ratio` REAL, `heal_ratio` REAL, `apply_grimoire` INTEGER, `apply_monster` INTEGER,
    `version` TEXT))") {}

// The key is the pair, so one base grimoire can have a row for each different sacrifice.
// `need_count` is 1 when an insert leaves it out.
EvolutionMaster::EvolutionMaster()
    : LocalTable("mst_evolutions", R"((
    `base_grimoire_id` INTEGER, `sacrifice_grimoire_id` INTEGER, `need_count` INTEGER DEFAULT 1, `version` TEXT,
    PRIMARY KEY (`base_grimoire_id`, `sacrifice_grimoire_id`)))") {}

GroupSkillMaster::GroupSkillMaster()
    : LocalTable("mst_group_skills", R"((
    `group_skill_id` INTEGER PRIMARY KEY, `name_ja` TEXT, `name_en` TEXT, `name_ko` TEXT, `name_zh-Hant` TEXT,
    `comment` TEXT, `comment_ja` TEXT, `comment_en` TEXT, `comment_ko` TEXT, `comment_zh-Hant` TEXT,
    `valid_flg` INTEGER, `effect_id` INTEGER, `effect_color` INTEGER, `effect_value` REAL, `effect_value2` REAL,
    `skill_intensity` INTEGER, `version` TEXT))") {}

// `effect_id` is TEXT here, so digits stay text, while `mst_group_skills` stores its `effect_id`
// as INTEGER.
SkillMaster::SkillMaster()
    : LocalTable("mst_skills", R"((
    `skill_id` INTEGER PRIMARY KEY, `name_ja` TEXT, `name_en` TEXT, `name_ko` TEXT, `name_zh-Hant` TEXT,
    `skill_cost` INTEGER, `max_level` INTEGER, `pattern_id` REAL, `comment_ja` TEXT, `comment_en` TEXT,
    `comment_ko` TEXT, `comment_zh-Hant` TEXT, `valid_flg` INTEGER, `effect_id` TEXT, `effect_value` REAL,
    `effect_value2` REAL, `effect_turn` INTEGER, `skill_intensity` INTEGER, `version` TEXT))") {}

SwordMaster::SwordMaster()
    : LocalTable("mst_arms", R"((
    `arm_id` INTEGER PRIMARY KEY, `name_ja` TEXT, `name_en` TEXT, `name_ko` TEXT, `name_zh-Hant` TEXT,
    `rare` INTEGER, `color` INTEGER, `max_level` INTEGER, `max_level_over` INTEGER, `price` INTEGER,
    `comment_ja` TEXT, `comment_en` TEXT, `comment_ko` TEXT, `comment_zh-Hant` TEXT, `version` TEXT))") {}

// All three ids form the key because one level can need several materials: (5, 10, 1) and (5, 10,
// 2) stand side by side, while a second (5, 10, 1) collides with the first.
PowerUpSwordMaster::PowerUpSwordMaster()
    : LocalTable("mst_arms_evolutions", R"((
    `arm_id` INTEGER, `arm_level` INTEGER, `material_id` INTEGER, `material_count` INTEGER, `version` TEXT,
    PRIMARY KEY (`arm_id`, `arm_level`, `material_id`)))") {}

MaterialMaster::MaterialMaster()
    : LocalTable("mst_materials", R"((
    `material_id` INTEGER PRIMARY KEY, `name_ja` TEXT, `name_en` TEXT, `name_ko` TEXT, `name_zh-Hant` TEXT,
    `rare` INTEGER, `color` INTEGER, `price` INTEGER, `version` TEXT))") {}

// A weekday that an insert leaves out becomes 0, and an explicit NULL is refused, so a reader
// finds a value for each day.
DungeonMaster::DungeonMaster()
    : LocalTable("mst_dungeons", R"((
    `dungeon_id` INTEGER PRIMARY KEY, `name_ja` TEXT, `name_en` TEXT, `name_ko` TEXT, `name_zh-Hant` TEXT,
    `scenario_id` INTEGER, `type` TEXT, `Sun` INTEGER NOT NULL DEFAULT 0, `Mon` INTEGER NOT NULL DEFAULT 0,
    `Tue` INTEGER NOT NULL DEFAULT 0, `Wed` INTEGER NOT NULL DEFAULT 0, `Thu` INTEGER NOT NULL DEFAULT 0,
    `Fri` INTEGER NOT NULL DEFAULT 0, `Sat` INTEGER NOT NULL DEFAULT 0, `start_date` TEXT, `end_date` TEXT,
    `valid_flg` INTEGER, `guerilla` INTEGER, `event` INTEGER DEFAULT 0, `version` TEXT))") {}

// A layer id is unique only within its dungeon: (1, 1) and (2, 1) are different floors. The
// defaults, 1 for the color, heal and skill flags, apply only when an insert leaves the column
// out; an explicit NULL stays NULL.
DungeonLayerMaster::DungeonLayerMaster()
    : LocalTable("mst_dungeons_layers", R"((
    `dungeon_id` INTEGER, `dungeon_layer_id` INTEGER, `scenario_id` INTEGER, `branch` INTEGER DEFAULT 0,
    `name_ja` TEXT, `name_en` TEXT, `name_ko` TEXT, `name_zh-Hant` TEXT, `img_path` INTEGER,
    `mark_img_path` INTEGER, `x_coordinate` INTEGER, `y_coordinate` INTEGER, `stamina` INTEGER,
    `battles` INTEGER, `rank_exp` INTEGER, `chocolate` INTEGER, `red_flg` INTEGER DEFAULT 1,
    `blue_flg` INTEGER DEFAULT 1, `green_flg` INTEGER DEFAULT 1, `white_flg` INTEGER DEFAULT 1,
    `black_flg` INTEGER DEFAULT 1, `heal_flg` INTEGER DEFAULT 1, `skill_flg` INTEGER DEFAULT 1,
    `heal_percent` INTEGER DEFAULT 0, `skill_point` INTEGER DEFAULT 0, `pair_gacha` INTEGER DEFAULT 0,
    `treasure_type` INTEGER DEFAULT 0, `treasure_value` TEXT, `valid_flg` INTEGER, `version` TEXT,
    PRIMARY KEY (`dungeon_id`, `dungeon_layer_id`)))") {}

// With a `charge_time` of 600 and a `charge_limit` of 5, an empty spot is full after 3000 seconds.
PickUpPointMaster::PickUpPointMaster()
    : LocalTable("mst_materials_spots", R"((
    `material_spot_id` INTEGER PRIMARY KEY, `name_ja` TEXT, `name_en` TEXT, `name_ko` TEXT, `name_zh-Hant` TEXT,
    `img_path` TEXT, `start_date` TEXT, `end_date` TEXT, `charge_time` INTEGER, `charge_limit` INTEGER,
    `version` TEXT))") {}

// `all` is an SQL keyword and `one-way` has a hyphen, so both must stay in backquotes. The key
// takes in the four settings, so a pattern can list the same block several times with different
// ones. `occur_rate` is outside the key: two rows that differ only in their rate collide.
BlockPatternMaster::BlockPatternMaster()
    : LocalTable("mst_patterns", R"((
    `pattern_id` TEXT, `block_id` TEXT, `all` INTEGER, `heart` INTEGER, `one-way` INTEGER, `loop` INTEGER,
    `occur_rate` REAL, `version` TEXT, PRIMARY KEY (`pattern_id`, `block_id`, `all`, `heart`, `one-way`, `loop`)))") {}

TblHolderArms::TblHolderArms() : LocalTable("tblHolderArms", schema::kHolderArmsColumns, Creation::Always) {}

// The key lets one `SEQ` of a user have several skills, as long as their `skill_type` differs.
TblHolderArmsSkill::TblHolderArmsSkill()
    : LocalTable("tblHolderArmsSkill", R"((
    SEQ INTEGER, user_id INTEGER, skill_type INTEGER, skill_color INTEGER, skill_value REAL, skill_value2 REAL,
    condition_type INTEGER, condition_operator INTEGER, condition_value REAL, effect_turn REAL,
    PRIMARY KEY (SEQ, user_id, skill_type)))",
                 Creation::Always) {}

}  // namespace DBInitialize
