#pragma once

#include <optional>
#include <vector>

#include "game/data/database/AbstractDao.h"

class MaterialsAppearanceModel;

/// How often, in percent, one kind of spot yields one material.
class DtoMaterialsAppearance : public engine::Object {
public:
    static DtoMaterialsAppearance* create() { return engine::make<DtoMaterialsAppearance>(); }

    MaterialsAppearanceModel* convMaterialsAppearanceModel() const;
    /// Takes over every value that the model has.
    void convDto(const MaterialsAppearanceModel* model);

    int material_spot_id = 0;
    int material_id = 0;
    float occur_rate = 0;
};

enum class MAPPEARANCES_SORT_TARGET {
    SpotIdAsc,
    SpotIdDesc,
    MaterialIdAsc,
    MaterialIdDesc,
    OccurRateAsc,
    OccurRateDesc,
};

/// What the village's spots yield. The table has neither a user column nor a key.
class DaoMaterialsAppearance : public AbstractDao {
public:
    static DaoMaterialsAppearance* create() { return engine::make<DaoMaterialsAppearance>(); }

    std::string getTableName() const override { return "tblMaterialsAppearance"; }
    bool createTable() override;

    /// Always adds a row.
    bool replaceMaterialsAppearance(const DtoMaterialsAppearance* record);
    bool insertNewMaterialsAppearance(const DtoMaterialsAppearance* record) {
        return replaceMaterialsAppearance(record);
    }
    /// Deletes every row.
    bool deleteMaterialsAppearance();

    using List = engine::RefVector<DtoMaterialsAppearance>;
    using Order = std::vector<MAPPEARANCES_SORT_TARGET>;

    List getMaterialsAppearance(std::optional<int> spotId = {}, std::optional<int> materialId = {},
                                const Order& order = {MAPPEARANCES_SORT_TARGET::SpotIdAsc});
    List getMaterialsAppearance(const Order& order) { return getMaterialsAppearance({}, {}, order); }
};
