-- The master tables of LocalDB.db. The game's table builders (DBInitialize) make the same; a test compares the two.

CREATE TABLE mst_version (mst_name TEXT primary key, version TEXT);

CREATE TABLE IF NOT EXISTS `mst_grimoires` (
    `grimoire_id` INTEGER PRIMARY KEY, `name_ja` TEXT, `name_en` TEXT, `name_ko` TEXT, `name_zh-Hant` TEXT,
    `color` INTEGER, `rare` INTEGER, `label` TEXT, `type_id` INTEGER, `grow_speed` INTEGER, `occur_rate` INTEGER,
    `max_level` INTEGER, `fusion_level` INTEGER, `unit_exp` INTEGER, `unit_price` INTEGER, `cost` INTEGER,
    `init_level` INTEGER, `tribe_id` INTEGER, `evolution_id` INTEGER, `evolution_price` INTEGER,
    `fusion_price` INTEGER, `note` TEXT, `valid_flg` INTEGER, `skill_id` INTEGER, `group_skill_id` INTEGER,
    `version` TEXT);

CREATE TABLE IF NOT EXISTS `mst_skills` (
    `skill_id` INTEGER PRIMARY KEY, `name_ja` TEXT, `name_en` TEXT, `name_ko` TEXT, `name_zh-Hant` TEXT,
    `skill_cost` INTEGER, `max_level` INTEGER, `pattern_id` REAL, `comment_ja` TEXT, `comment_en` TEXT,
    `comment_ko` TEXT, `comment_zh-Hant` TEXT, `valid_flg` INTEGER, `effect_id` TEXT, `effect_value` REAL,
    `effect_value2` REAL, `effect_turn` INTEGER, `skill_intensity` INTEGER, `version` TEXT);

CREATE TABLE IF NOT EXISTS `mst_group_skills` (
    `group_skill_id` INTEGER PRIMARY KEY, `name_ja` TEXT, `name_en` TEXT, `name_ko` TEXT, `name_zh-Hant` TEXT,
    `comment` TEXT, `comment_ja` TEXT, `comment_en` TEXT, `comment_ko` TEXT, `comment_zh-Hant` TEXT,
    `valid_flg` INTEGER, `effect_id` INTEGER, `effect_color` INTEGER, `effect_value` REAL, `effect_value2` REAL,
    `skill_intensity` INTEGER, `version` TEXT);

CREATE TABLE IF NOT EXISTS `mst_types` (
    `type_id` INTEGER PRIMARY KEY, `name_ja` TEXT, `name_en` TEXT, `name_ko` TEXT, `name_zh-Hant` TEXT,
    `hp_ratio` REAL, `attack_ratio` REAL, `heal_ratio` REAL, `apply_grimoire` INTEGER, `apply_monster` INTEGER,
    `version` TEXT);

CREATE TABLE IF NOT EXISTS `mst_evolutions` (
    `base_grimoire_id` INTEGER, `sacrifice_grimoire_id` INTEGER, `need_count` INTEGER DEFAULT 1, `version` TEXT,
    PRIMARY KEY (`base_grimoire_id`, `sacrifice_grimoire_id`));

CREATE TABLE IF NOT EXISTS `mst_dungeons` (
    `dungeon_id` INTEGER PRIMARY KEY, `name_ja` TEXT, `name_en` TEXT, `name_ko` TEXT, `name_zh-Hant` TEXT,
    `scenario_id` INTEGER, `type` TEXT, `Sun` INTEGER NOT NULL DEFAULT 0, `Mon` INTEGER NOT NULL DEFAULT 0,
    `Tue` INTEGER NOT NULL DEFAULT 0, `Wed` INTEGER NOT NULL DEFAULT 0, `Thu` INTEGER NOT NULL DEFAULT 0,
    `Fri` INTEGER NOT NULL DEFAULT 0, `Sat` INTEGER NOT NULL DEFAULT 0, `start_date` TEXT, `end_date` TEXT,
    `valid_flg` INTEGER, `guerilla` INTEGER, `event` INTEGER DEFAULT 0, `version` TEXT);

CREATE TABLE IF NOT EXISTS `mst_dungeons_layers` (
    `dungeon_id` INTEGER, `dungeon_layer_id` INTEGER, `scenario_id` INTEGER, `branch` INTEGER DEFAULT 0,
    `name_ja` TEXT, `name_en` TEXT, `name_ko` TEXT, `name_zh-Hant` TEXT, `img_path` INTEGER, `mark_img_path` INTEGER,
    `x_coordinate` INTEGER, `y_coordinate` INTEGER, `stamina` INTEGER, `battles` INTEGER, `rank_exp` INTEGER,
    `chocolate` INTEGER, `red_flg` INTEGER DEFAULT 1, `blue_flg` INTEGER DEFAULT 1, `green_flg` INTEGER DEFAULT 1,
    `white_flg` INTEGER DEFAULT 1, `black_flg` INTEGER DEFAULT 1, `heal_flg` INTEGER DEFAULT 1,
    `skill_flg` INTEGER DEFAULT 1, `heal_percent` INTEGER DEFAULT 0, `skill_point` INTEGER DEFAULT 0,
    `pair_gacha` INTEGER DEFAULT 0, `treasure_type` INTEGER DEFAULT 0, `treasure_value` TEXT, `valid_flg` INTEGER,
    `version` TEXT, PRIMARY KEY (`dungeon_id`, `dungeon_layer_id`));

CREATE TABLE IF NOT EXISTS `mst_arms` (
    `arm_id` INTEGER PRIMARY KEY, `name_ja` TEXT, `name_en` TEXT, `name_ko` TEXT, `name_zh-Hant` TEXT,
    `rare` INTEGER, `color` INTEGER, `max_level` INTEGER, `max_level_over` INTEGER, `price` INTEGER,
    `comment_ja` TEXT, `comment_en` TEXT, `comment_ko` TEXT, `comment_zh-Hant` TEXT, `version` TEXT);

CREATE TABLE IF NOT EXISTS `mst_arms_evolutions` (
    `arm_id` INTEGER, `arm_level` INTEGER, `material_id` INTEGER, `material_count` INTEGER, `version` TEXT,
    PRIMARY KEY (`arm_id`, `arm_level`, `material_id`));

CREATE TABLE IF NOT EXISTS `mst_materials` (
    `material_id` INTEGER PRIMARY KEY, `name_ja` TEXT, `name_en` TEXT, `name_ko` TEXT, `name_zh-Hant` TEXT,
    `rare` INTEGER, `color` INTEGER, `price` INTEGER, `version` TEXT);

CREATE TABLE IF NOT EXISTS `mst_materials_spots` (
    `material_spot_id` INTEGER PRIMARY KEY, `name_ja` TEXT, `name_en` TEXT, `name_ko` TEXT, `name_zh-Hant` TEXT,
    `img_path` TEXT, `start_date` TEXT, `end_date` TEXT, `charge_time` INTEGER, `charge_limit` INTEGER,
    `version` TEXT);

CREATE TABLE IF NOT EXISTS `mst_patterns` (
    `pattern_id` TEXT, `block_id` TEXT, `all` INTEGER, `heart` INTEGER, `one-way` INTEGER, `loop` INTEGER,
    `occur_rate` REAL, `version` TEXT, PRIMARY KEY (`pattern_id`, `block_id`, `all`, `heart`, `one-way`, `loop`));
