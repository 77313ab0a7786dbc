#pragma once

#include <optional>
#include <vector>

#include "game/data/database/AbstractDao.h"

class MaterialModel;

/// The player's stack of one material: the columns of its row, then its master data.
class DtoHolderMaterials : public engine::Object {
public:
    static DtoHolderMaterials* create() { return engine::make<DtoHolderMaterials>(); }

    MaterialModel* convMaterialModel() const;
    /// Takes over every value that the model has.
    void convDto(const MaterialModel* model);

    int user_id = 0;
    int material_id = 0;
    int count = 0;

    std::string material_name;
    int color = 0;
    int rare = 0;
    int price = 0;
};

enum class HMATERIALS_SORT_TARGET {
    UserIdAsc,
    UserIdDesc,
    MaterialIdAsc,
    MaterialIdDesc,
    CountAsc,
    CountDesc,
};

/// The current user's materials. One without a master row is not listed.
class DaoHolderMaterials : public AbstractDao {
public:
    static DaoHolderMaterials* create() { return engine::make<DaoHolderMaterials>(); }

    std::string getTableName() const override { return "tblHolderMaterials"; }
    bool createTable() override;

    /// Stores the record under the current user, and sets its `user_id` so.
    bool replaceHolderMaterial(DtoHolderMaterials* record);
    bool insertNewHolderMaterial(DtoHolderMaterials* record) { return replaceHolderMaterial(record); }
    bool deleteHolderMaterial(int materialId) { return deleteUserRow("material_id", materialId); }
    /// Deletes them all.
    bool deleteHolderMaterial() { return deleteUserRows(); }

    using List = engine::RefVector<DtoHolderMaterials>;
    using Order = std::vector<HMATERIALS_SORT_TARGET>;

    List getHolderMaterials(std::optional<int> materialId = {},
                            const Order& order = {HMATERIALS_SORT_TARGET::MaterialIdAsc});
    List getHolderMaterials(const Order& order) { return getHolderMaterials({}, order); }
    /// Every material for an empty list.
    List getHolderMaterialsInMaterialId(const std::vector<int>& materialIds);
};
