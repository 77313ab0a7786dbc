/*
 * Fills a floor either from an event layer or from a master row, and works out on request what
 * depends on more than one field. Frame names come from the mark number and the branch, and the
 * stamina cost from the bonus that the floor's dungeon has at the moment of the call. Friends come
 * in one by one through setExpansion and are kept by their social-network id.
 */
#include "game/home/map/DungeonFloorModel.h"

#include "game/data/database/DtoMst.h"
#include "game/home/map/MapLayerModel.h"
#include "game/shop/events/EventLayerFloorModel.h"

using namespace engine;

namespace {

/// A mark number from here on names a fort; its last digit is the mark.
constexpr int kFirstFort = 10;

}  // namespace

// Branch, point and mark number keep their zeros, so an event floor counts as main path and has no
// fort.
DungeonFloorModel* DungeonFloorModel::create(const EventLayerFloorModel* floor, int dungeonId) {
    auto* model = make<DungeonFloorModel>();
    model->dungeonId_ = dungeonId;
    model->layerName_ = floor->getLayerName();
    model->layerId_ = floor->getFloorId();
    model->scenarioId_ = floor->getScenarioId();
    model->isNew_ = floor->getIsNew();
    model->isCleared_ = floor->getIsCleared();
    model->stamina_ = floor->getStamina();
    model->battles_ = floor->getBattles();
    model->rankExp_ = floor->getRankExp();
    model->fieldId_ = floor->getFieldId();
    model->blockFlags_ = floor->getBlockFlags();
    return model;
}

bool DungeonFloorModel::init(const DtoMstDungeonsLayer* row) {
    dungeonId_ = row->dungeon_id;
    layerId_ = row->dungeon_layer_id;
    layerName_ = row->name;
    scenarioId_ = row->scenario_id;
    branch_ = row->branch;
    point_ = Point(row->x_coordinate, row->y_coordinate);
    stamina_ = row->stamina;
    battles_ = row->battles;
    rankExp_ = row->rank_exp;
    markImage_ = row->mark_img_path;
    fieldId_ = row->img_path;
    return true;
}

DungeonModel* DungeonFloorModel::getDugeonModel() const {
    return MapLayerModel::getInstance()->getDungeonModel(dungeonId_);
}

// Rounds up, so a cost of 5 under a multiplier of 0.5 becomes 3. Without a dungeon on the map the
// plain cost stands.
int DungeonFloorModel::getStamina() const {
    const DungeonModel* dungeon = getDugeonModel();
    if (!dungeon || dungeon->getBenefitType() != BenefitType::Stamina) return stamina_;
    return static_cast<int>(std::ceil(static_cast<float>(stamina_) * dungeon->getBenefitValue()));
}

bool DungeonFloorModel::hasFort() const {
    return markImage_ >= kFirstFort;
}

std::string DungeonFloorModel::getColor() const {
    if (hasFort()) return format("mi%02d.png", markImage_ % 10);
    return format(branch_ == 0 ? "mi%02d.png" : "r%02d.png", markImage_);
}

// Uses the whole mark number, where getColor takes the last digit: mark 23 gives toride23.png.
std::string DungeonFloorModel::getTorideImage() const {
    return hasFort() ? format("toride%d.png", markImage_) : "";
}

std::string DungeonFloorModel::getTorideOffImage() const {
    return hasFort() ? format("toride%d_off.png", markImage_) : "";
}

std::vector<std::string> DungeonFloorModel::getFriendIdList() const {
    std::vector<std::string> ids;
    for (const FloorFriendModel* person : friends_) ids.push_back(person->snsId);
    return ids;
}

FloorFriendModel* DungeonFloorModel::getFloorFriendModel(const std::string& snsId) const {
    for (FloorFriendModel* person : friends_) {
        if (person->snsId == snsId) return person;
    }
    return nullptr;
}

void DungeonFloorModel::setExpansion(const Dictionary& entry) {
    const std::string snsId = entry.getString("sns_id");
    // A second entry with the same id updates the friend in place, so nobody stands here twice and
    // the order holds.
    FloorFriendModel* person = getFloorFriendModel(snsId);
    if (!person) person = friends_.emplace_back(make<FloorFriendModel>());
    person->snsId = snsId;
    person->userId = entry.getInt("user_id");
    person->pictureUrl = entry.getString("pic_square");
    person->greeted = entry.getInt("aisatsu_flg") == 1;
}
