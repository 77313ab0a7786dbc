#pragma once

#include <optional>
#include <vector>

#include "game/data/database/AbstractDao.h"

class MaterialsSpotsModel;

/// One of the player's spots: the columns of its row, then its master data. A closed spot's elapsed time is -1.
class DtoMaterialsSpots : public engine::Object {
public:
    static DtoMaterialsSpots* create() { return engine::make<DtoMaterialsSpots>(); }

    MaterialsSpotsModel* convMaterialsSpotsModel() const;
    /// Takes over every value that the model has.
    void convDto(const MaterialsSpotsModel* model);

    int user_id = 0;
    int material_spot_id = 0;
    int elapsed_time = 0;

    std::string spot_name;
    std::string img_path;
    int charge_time = 0;
    int charge_limit = 0;
};

enum class MSPOTS_SORT_TARGET {
    UserIdAsc,
    UserIdDesc,
    SpotIdAsc,
    SpotIdDesc,
    ElapsedTimeAsc,
    ElapsedTimeDesc,
};

/// The current user's village spots. One without a master row is not listed.
class DaoMaterialsSpots : public AbstractDao {
public:
    static DaoMaterialsSpots* create() { return engine::make<DaoMaterialsSpots>(); }

    std::string getTableName() const override { return "tblMaterialsSpots"; }
    bool createTable() override;

    /// Stores the record under the current user, and sets its `user_id` so.
    bool replaceMaterialsSpots(DtoMaterialsSpots* record);
    bool insertNewMaterialsSpots(DtoMaterialsSpots* record) { return replaceMaterialsSpots(record); }
    bool deleteMaterialsSpots(int spotId) { return deleteUserRow("material_spot_id", spotId); }
    /// Deletes them all.
    bool deleteMaterialsSpots() { return deleteUserRows(); }

    using List = engine::RefVector<DtoMaterialsSpots>;
    using Order = std::vector<MSPOTS_SORT_TARGET>;

    List getMaterialsSpots(std::optional<int> spotId = {}, const Order& order = {MSPOTS_SORT_TARGET::SpotIdAsc});
    List getMaterialsSpots(const Order& order) { return getMaterialsSpots({}, order); }
};
