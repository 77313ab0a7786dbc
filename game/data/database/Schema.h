#pragma once

/// SQL that more than one accessor or table builder needs.
namespace schema {

/// Follows "mst_grimoires gr" and adds the skill (sk), the party skill (gs) and the type (tr).
inline constexpr char kGrimoireJoins[] =
    " LEFT OUTER JOIN mst_skills sk ON gr.skill_id = sk.skill_id"
    " LEFT OUTER JOIN mst_group_skills gs ON gr.group_skill_id = gs.group_skill_id"
    " LEFT OUTER JOIN mst_types tr ON gr.type_id = tr.type_id";

inline constexpr char kHolderArmsColumns[] = R"((
    SEQ INTEGER, user_id INTEGER, arm_id INTEGER, level INTEGER, limit_level INTEGER, favorite INTEGER,
    red_adjust REAL, blue_adjust REAL, green_adjust REAL, yellow_adjust REAL, purple_adjust REAL, hp_adjust REAL,
    effect_id INTEGER, skill_id INTEGER, is_equip INTEGER, PRIMARY KEY (SEQ, user_id)))";

}  // namespace schema
