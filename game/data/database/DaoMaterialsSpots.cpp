/*
 * Keeps the current user's village spots in a table of three columns and lists them joined with
 * their master rows. The name, the image and the charge values come from the master table on each
 * reading, so a change to them on a record is not stored by replaceMaterialsSpots. The two
 * conversions carry a record's values to and from the model without the user id, which is filled
 * in when the record is stored.
 */
#include "game/data/database/DaoMaterialsSpots.h"

#include "game/data/database/Query.h"
#include "game/home/village/MaterialsSpotsModel.h"

using namespace engine;

namespace {

constexpr sql::Column<DtoMaterialsSpots> kListedColumns[] = {
    {"ge.user_id", &DtoMaterialsSpots::user_id},
    {"ge.material_spot_id", &DtoMaterialsSpots::material_spot_id},
    {"ge.elapsed_time", &DtoMaterialsSpots::elapsed_time},
    {"gr.`name_<loc>`", &DtoMaterialsSpots::spot_name},
    {"gr.img_path", &DtoMaterialsSpots::img_path},
    {"gr.charge_time", &DtoMaterialsSpots::charge_time},
    {"gr.charge_limit", &DtoMaterialsSpots::charge_limit},
};

// The entries follow the pairs of MSPOTS_SORT_TARGET: SpotIdAsc (2) and SpotIdDesc (3) belong to
// entry 1. A new pair in the enum needs its column at the same place here.
constexpr const char* kSortColumns[] = {"ge.user_id", "ge.material_spot_id", "ge.elapsed_time"};

}  // namespace

MaterialsSpotsModel* DtoMaterialsSpots::convMaterialsSpotsModel() const {
    MaterialsSpotsModel* model = MaterialsSpotsModel::create();
    model->spotId = material_spot_id;
    model->elapsedTime = elapsed_time;
    model->name = spot_name;
    model->imagePath = img_path;
    model->chargeTime = charge_time;
    model->chargeLimit = charge_limit;
    return model;
}

// Leaves user_id as it was; replaceMaterialsSpots sets it.
void DtoMaterialsSpots::convDto(const MaterialsSpotsModel* model) {
    material_spot_id = model->spotId;
    elapsed_time = model->elapsedTime;
    spot_name = model->name;
    img_path = model->imagePath;
    charge_time = model->chargeTime;
    charge_limit = model->chargeLimit;
}

bool DaoMaterialsSpots::createTable() {
    return createTableIfMissing(R"((
        user_id INTEGER DEFAULT 0, material_spot_id INTEGER DEFAULT 0, elapsed_time INTEGER,
        PRIMARY KEY (material_spot_id, user_id)))");
}

bool DaoMaterialsSpots::replaceMaterialsSpots(DtoMaterialsSpots* record) {
    record->user_id = currentUserId();
    return sql::replaceRow(connection(), getTableName(), {"user_id", "material_spot_id", "elapsed_time"},
                           sql::values(record->user_id, record->material_spot_id, record->elapsed_time));
}

DaoMaterialsSpots::List DaoMaterialsSpots::getMaterialsSpots(std::optional<int> spotId, const Order& order) {
    return sql::Query("tblMaterialsSpots ge JOIN mst_materials_spots gr ON ge.material_spot_id = gr.material_spot_id")
        .whereEquals("ge.user_id", currentUserId())
        .whereEquals("ge.material_spot_id", spotId)
        .orderBy(order, kSortColumns)
        .records(connection(), kListedColumns);
}
