/*
 * Holds the rates at which materials occur at spots, in a single table shared by all users. Rows
 * are written and read through the same kColumns, without a join or an owner filter. Since storing
 * only ever adds rows, deleteMaterialsAppearance has to run before the table is filled anew.
 */
#include "game/data/database/DaoMaterialsAppearance.h"

#include "game/data/database/Query.h"
#include "game/home/village/MaterialsAppearanceModel.h"

using namespace engine;

namespace {

constexpr sql::Column<DtoMaterialsAppearance> kColumns[] = {
    {"material_spot_id", &DtoMaterialsAppearance::material_spot_id},
    {"material_id", &DtoMaterialsAppearance::material_id},
    {"occur_rate", &DtoMaterialsAppearance::occur_rate},
};

// Two values of MAPPEARANCES_SORT_TARGET belong to each entry, in the same order: OccurRateAsc is
// 4, and 4 / 2 = 2 is ge.occur_rate.
constexpr const char* kSortColumns[] = {"ge.material_spot_id", "ge.material_id", "ge.occur_rate"};

}  // namespace

MaterialsAppearanceModel* DtoMaterialsAppearance::convMaterialsAppearanceModel() const {
    MaterialsAppearanceModel* model = MaterialsAppearanceModel::create();
    model->spotId = material_spot_id;
    model->materialId = material_id;
    model->occurRate = occur_rate;
    return model;
}

void DtoMaterialsAppearance::convDto(const MaterialsAppearanceModel* model) {
    material_spot_id = model->spotId;
    material_id = model->materialId;
    occur_rate = model->occurRate;
}

bool DaoMaterialsAppearance::createTable() {
    // With no key, the same spot and material can occur in several rows, each with its own rate.
    return createTableIfMissing("(material_spot_id INTEGER, material_id INTEGER, occur_rate REAL)");
}

bool DaoMaterialsAppearance::replaceMaterialsAppearance(const DtoMaterialsAppearance* record) {
    return sql::replaceRecord(connection(), getTableName(), kColumns, *record);
}

bool DaoMaterialsAppearance::deleteMaterialsAppearance() {
    // The statement has no placeholders, hence the empty list of values.
    return connection().deleteForKeys("delete from " + getTableName(), {});
}

DaoMaterialsAppearance::List DaoMaterialsAppearance::getMaterialsAppearance(std::optional<int> spotId,
                                                                            std::optional<int> materialId,
                                                                            const Order& order) {
    // The alias is needed even for one table, because the filters and kSortColumns use the ge
    // prefix.
    return sql::Query(getTableName() + " ge")
        .whereEquals("ge.material_spot_id", spotId)
        .whereEquals("ge.material_id", materialId)
        .orderBy(order, kSortColumns)
        .records(connection(), kColumns);
}
