#pragma once

#include <string>

#include "engine/core/Object.h"

// The rows that `DaoMst` reads. A field is named after its column; names and comments are in the player's language.

/// One dungeon of the world map.
class DtoMstDungeons : public engine::Object {
public:
    static DtoMstDungeons* create() { return engine::make<DtoMstDungeons>(); }

    int dungeon_id = 0;
    std::string name;
    int scenario_id = 0;
    int guerilla = 0;
    std::string start_date;
    std::string end_date;
    int Sun = 0;
    int Mon = 0;
    int Tue = 0;
    int Wed = 0;
    int Thu = 0;
    int Fri = 0;
    int Sat = 0;
    int valid_flg = 0;
};

/// One floor of a dungeon. `img_path` is its battle ground and `mark_img_path` its marker on the map.
class DtoMstDungeonsLayer : public engine::Object {
public:
    static DtoMstDungeonsLayer* create() { return engine::make<DtoMstDungeonsLayer>(); }

    int dungeon_id = 0;
    int dungeon_layer_id = 0;
    int scenario_id = 0;
    int branch = 0;
    std::string name;
    int img_path = 0;
    int mark_img_path = 0;
    int x_coordinate = 0;
    int y_coordinate = 0;
    int stamina = 0;
    int battles = 0;
    int rank_exp = 0;
    int chocolate = 0;
    int red_flg = 0;
    int blue_flg = 0;
    int green_flg = 0;
    int white_flg = 0;
    int black_flg = 0;
    int heal_flg = 0;
    int skill_flg = 0;
    int heal_percent = 0;
    int skill_point = 0;
    int pair_gacha = 0;
    int treasure_type = 0;
    std::string treasure_value;
    int valid_flg = 0;
};

/// One kind of sword.
class DtoMstArms : public engine::Object {
public:
    static DtoMstArms* create() { return engine::make<DtoMstArms>(); }

    int arm_id = 0;
    std::string arm_name;
    int rare = 0;
    int color = 0;
    int max_level = 0;
    int max_level_over = 0;
    int price = 0;
    std::string arm_comment;
};

/// One material that a sword needs to reach `arm_level`.
class DtoMstArmsEvolutions : public engine::Object {
public:
    static DtoMstArmsEvolutions* create() { return engine::make<DtoMstArmsEvolutions>(); }

    int arm_id = 0;
    int arm_level = 0;
    int material_id = 0;
    int material_count = 0;
};

/// The same with the material's own row.
class DtoMstArmsEvolutionsJoinMaterials : public engine::Object {
public:
    static DtoMstArmsEvolutionsJoinMaterials* create() { return engine::make<DtoMstArmsEvolutionsJoinMaterials>(); }

    int arm_id = 0;
    int arm_level = 0;
    int material_id = 0;
    int material_count = 0;
    std::string material_name;
    int rare = 0;
    int color = 0;
    int price = 0;
};

/// One kind of material.
class DtoMstMaterials : public engine::Object {
public:
    static DtoMstMaterials* create() { return engine::make<DtoMstMaterials>(); }

    int material_id = 0;
    std::string material_name;
    int rare = 0;
    int color = 0;
    int price = 0;
};

/// One kind of village spot: it makes a unit every `charge_time` seconds, up to `charge_limit`.
class DtoMstMaterialsSpots : public engine::Object {
public:
    static DtoMstMaterialsSpots* create() { return engine::make<DtoMstMaterialsSpots>(); }

    int material_spot_id = 0;
    std::string spot_name;
    std::string img_path;
    std::string start_date;
    std::string end_date;
    int charge_time = 0;
    int charge_limit = 0;
};

/// One weighted row of a block pattern. `block_id` is the name of a shape.
class DtoMstPatterns : public engine::Object {
public:
    static DtoMstPatterns* create() { return engine::make<DtoMstPatterns>(); }

    std::string pattern_id;
    std::string block_id;
    int all = 0;
    int heart = 0;
    int one_way = 0;
    int loop = 0;
    float occur_rate = 0;
};
