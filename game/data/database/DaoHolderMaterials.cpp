/*
 * Keeps one row per user and material with the number held, and reads it joined to the material's
 * master data. A record gets its values from convDto and its owner from replaceHolderMaterial; the
 * reading methods share materialsOf and return records for convMaterialModel.
 */
#include "game/data/database/DaoHolderMaterials.h"

#include "game/collection/records/MaterialModel.h"
#include "game/data/database/Query.h"

using namespace engine;

namespace {

constexpr sql::Column<DtoHolderMaterials> kListedColumns[] = {
    {"ge.user_id", &DtoHolderMaterials::user_id}, {"ge.material_id", &DtoHolderMaterials::material_id},
    {"ge.count", &DtoHolderMaterials::count},     {"gr.`name_<loc>`", &DtoHolderMaterials::material_name},
    {"gr.color", &DtoHolderMaterials::color},     {"gr.rare", &DtoHolderMaterials::rare},
    {"gr.price", &DtoHolderMaterials::price},
};

// Same order as HMATERIALS_SORT_TARGET, two enum values to an entry: CountDesc is 5, and 5 / 2 = 2
// is ge.count.
constexpr const char* kSortColumns[] = {"ge.user_id", "ge.material_id", "ge.count"};

sql::Query materialsOf(int userId) {
    return sql::Query("tblHolderMaterials ge JOIN mst_materials gr ON ge.material_id = gr.material_id")
        .whereEquals("ge.user_id", userId);
}

}  // namespace

MaterialModel* DtoHolderMaterials::convMaterialModel() const {
    MaterialModel* model = MaterialModel::create();
    // A stack has no SEQ of its own, so the model gets -1, and convDto ignores the field on the
    // way back.
    model->seq = -1;
    model->itemId = material_id;
    model->count = count;
    model->name = material_name;
    model->colorAttr = ColorAttribute(color);
    model->rare = rare;
    model->price = price;
    return model;
}

void DtoHolderMaterials::convDto(const MaterialModel* model) {
    material_id = model->itemId;
    count = model->count;
    material_name = model->name;
    color = model->colorAttr;
    rare = model->rare;
    price = model->price;
}

bool DaoHolderMaterials::createTable() {
    return createTableIfMissing(R"((
        user_id INTEGER DEFAULT 0, material_id INTEGER DEFAULT 0, count INTEGER DEFAULT 0,
        PRIMARY KEY (material_id, user_id)))");
}

// The count is written as given, not added to the old one: a user who holds 5 and gains 3 needs a
// record with 8.
bool DaoHolderMaterials::replaceHolderMaterial(DtoHolderMaterials* record) {
    record->user_id = currentUserId();
    // Names and values are matched by position, so both lists must change together.
    return sql::replaceRow(connection(), getTableName(), {"user_id", "material_id", "count"},
                           sql::values(record->user_id, record->material_id, record->count));
}

DaoHolderMaterials::List DaoHolderMaterials::getHolderMaterials(std::optional<int> materialId, const Order& order) {
    return materialsOf(currentUserId())
        .whereEquals("ge.material_id", materialId)
        .orderBy(order, kSortColumns)
        .records(connection(), kListedColumns);
}

// Requests no sort order, so callers should not rely on the sequence of the rows.
DaoHolderMaterials::List DaoHolderMaterials::getHolderMaterialsInMaterialId(const std::vector<int>& materialIds) {
    return materialsOf(currentUserId()).whereIn("ge.material_id", materialIds).records(connection(), kListedColumns);
}
