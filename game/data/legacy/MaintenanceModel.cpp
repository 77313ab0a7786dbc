#include "game/data/legacy/MaintenanceModel.h"

using namespace engine;

MaintenanceModel* MaintenanceModel::create() {
    return make<MaintenanceModel>();
}

MaintenanceModel* MaintenanceModel::createWithDictionary(const Dictionary& notice) {
    MaintenanceModel* model = create();
    return model->initWithDictionary(notice) ? model : nullptr;
}

bool MaintenanceModel::initWithDictionary(const Dictionary& notice) {
    note_ = notice.getString("note");
    // A notice has no entry for the size, so only a note that begins with a number sets one.
    fontSize_ = static_cast<float>(notice.getInt("note"));
    return true;
}
