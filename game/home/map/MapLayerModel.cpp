/*
 * Keeps the world map in memory and fills it in two steps. `init` builds the dungeons from the
 * master data and lays the player's progress over them; `setExpansion` later adds friends and
 * bonuses to what exists by then. Both go through the look-ups over `dungeons_`, and a row of a
 * reply that matches nothing is skipped. So `setExpansion` has to follow `init`: on an empty map
 * it would find nowhere to write.
 */
#include "game/home/map/MapLayerModel.h"

#include "game/data/database/DaoMst.h"
#include "game/data/network/TransferDataModel.h"

using namespace engine;

// Made on the first call and held by a static pointer, so no destructor runs for it at the
// program's exit.
MapLayerModel* MapLayerModel::getInstance() {
    static auto* const instance = new MapLayerModel;
    return instance;
}

// The order matters: the progress and the icon's place are both looked up in the dungeons, so
// these must be built first. With 40 as the last scenario, a player at 12 gets the point of
// scenario 13, while one at 40 stays on 40.
bool MapLayerModel::init(const TransferDataModel* reply) {
    reset();
    currentScenarioId_ = reply->getValue("current_scenario").asInt();
    buildDungeons();
    applyProgress(reply->getValue("progress").asArray());
    // The icon stands on the floor to be played next.
    myPoint_ = getPointFromScenarioId(currentScenarioId_ + (currentScenarioId_ < lastScenarioId_ ? 1 : 0));
    myImagePath_ = reply->getValue("pic_square").asString();
    return true;
}

void MapLayerModel::buildDungeons() {
    DaoMst* master = DaoMst::create();
    if (!master) return;
    const RefVector<DtoMstDungeonsLayer> layerRows = master->getDungeonLayerData();
    for (const DtoMstDungeons* row : master->getDungeonsData()) {
        // Rows without a positive id do not become dungeons and do not count for the last scenario
        // either.
        if (row->dungeon_id <= 0) continue;
        auto* dungeon = make<DungeonModel>(row, layerRows);
        dungeons_[dungeon->getDungeonId()] = dungeon;
        // A running maximum, so the order of the rows is free: last scenarios of 10, 30 and 20
        // give 30.
        lastScenarioId_ = std::max(lastScenarioId_, dungeon->getLastScenarioId());
    }
}

void MapLayerModel::applyProgress(const Array& progress) {
    for (const Value& row : progress) {
        DungeonFloorModel* floor = getFloorModelFromLayerId(row["dungeon_id"].asInt(), row["dungeon_layer_id"].asInt());
        if (!floor) continue;
        // A row in the reply is enough to end a floor's being new; cleared needs the flag to be
        // exactly 1. A floor can thus be neither new nor cleared.
        floor->setIsNew(false);
        floor->setIsCleared(row["clear_flg"].asInt() == 1);
    }
}

void MapLayerModel::reset() {
    dungeons_.clear();
    myPoint_ = {};
    currentScenarioId_ = 0;
    pastTime_ = 0;
    // Only the scenario goes back to none; the branch and the event flag keep their values until
    // they are set again.
    battle_.scenarioId = kNoBattle;
}

void MapLayerModel::setExpansion(const TransferDataModel* reply) {
    // Without this, friends and bonuses of the previous reply would stay wherever the new one says
    // nothing.
    clearExpansion();
    for (const Value& person : reply->getValue("friends").asArray()) {
        const int scenarioId = person["current_scenario"].asInt();
        if (scenarioId == 0) continue;
        // A friend stands on the main floor of the current scenario itself, unlike the player's
        // icon, which is one ahead: at scenario 12 the friend is on 12 and the player on 13.
        if (auto* floor = getFloorModelFromScenarioId(scenarioId, 0)) floor->setExpansion(person.asDictionary());
    }
    for (const Value& benefit : reply->getValue("benefits").asArray()) {
        DungeonModel* dungeon = getDungeonModel(benefit["dungeon_id"].asInt());
        if (!dungeon) continue;
        dungeon->setBenefitType(static_cast<unsigned char>(benefit["benefit_type"].asInt()));
        dungeon->setBenefitValue(benefit["benefit_value"].asFloat());
        dungeon->setBenefitLimit(benefit["benefit_limit"].asFloat());
    }
}

void MapLayerModel::clearExpansion() {
    for (const auto& [id, dungeon] : dungeons_) dungeon->clearExpansion();
}

DungeonModel* MapLayerModel::getDungeonModel(int dungeonId) const {
    const auto found = dungeons_.find(dungeonId);
    return found != dungeons_.end() ? found->second.get() : nullptr;
}

// Dungeons are tried in the order of their ids and the first match wins. A branch of -1, as in
// `kNoBattle`, is raised to 0.
DungeonFloorModel* MapLayerModel::getFloorModelFromScenarioId(int scenarioId, int branch) const {
    for (const auto& [id, dungeon] : dungeons_) {
        if (auto* floor = dungeon->getFloorModelFromScenarioID(scenarioId, std::max(branch, 0))) return floor;
    }
    return nullptr;
}

DungeonFloorModel* MapLayerModel::getFloorModelFromLayerId(int dungeonId, int layerId) const {
    const DungeonModel* dungeon = getDungeonModel(dungeonId);
    if (!dungeon) return nullptr;
    // Compares the layer id that each floor holds, not the key under which the dungeon files it.
    for (const auto& [key, floor] : dungeon->getFloors()) {
        if (floor->getDungeonLayerID() == layerId) return floor;
    }
    return nullptr;
}

Point MapLayerModel::getPointFromScenarioId(int scenarioId) const {
    const DungeonFloorModel* floor = getFloorModelFromScenarioId(scenarioId, 0);
    return floor ? floor->getPoint() : Point();
}

FloorFriendModel* MapLayerModel::getFloorFriendModel(const std::string& snsId) const {
    for (const auto& [id, dungeon] : dungeons_) {
        for (const auto& [key, floor] : dungeon->getFloors()) {
            if (FloorFriendModel* person = floor->getFloorFriendModel(snsId)) return person;
        }
    }
    return nullptr;
}
