/*
 * Picks a dungeon's floors out of the shared rows, keys them by scenario and branch, and marks the
 * ones that end its paths; lookups build the same key again.
 */
#include "game/home/map/DungeonModel.h"

#include "game/data/database/DtoMst.h"

using namespace engine;

namespace {

std::string floorKey(int scenarioId, int branch) {
    return format("%d-%d", scenarioId, branch);
}

}  // namespace

bool DungeonModel::init(const DtoMstDungeons* row, const RefVector<DtoMstDungeonsLayer>& layerRows) {
    dungeonId_ = row->dungeon_id;
    name_ = row->name;

    int lastBranch = 0;
    for (const DtoMstDungeonsLayer* layerRow : layerRows) {
        if (layerRow->dungeon_id != dungeonId_) continue;
        auto* floor = make<DungeonFloorModel>(layerRow);
        // Of two rows with the same scenario and branch, the first one stays.
        floors_.emplace(floorKey(floor->getScenarioID(), floor->getBranch()), floor);
        lastScenarioId_ = std::max(lastScenarioId_, floor->getScenarioID());
        lastBranch = std::max(lastBranch, floor->getBranch());
    }

    if (lastScenarioId_ == 0) return true;
    // With floors 5-0, 5-1 and 5-2 alone, this marks 5-0 and 5-2. Without side floors both passes
    // find the same floor.
    for (const int branch : {0, lastBranch}) {
        if (DungeonFloorModel* floor = getFloorModelFromScenarioID(lastScenarioId_, branch))
            floor->setIsLastFloor(true);
    }
    return true;
}

DungeonFloorModel* DungeonModel::getFloorModelFromScenarioID(int scenarioId, int branch) const {
    const auto found = floors_.find(floorKey(scenarioId, branch));
    return found != floors_.end() ? found->second.get() : nullptr;
}

void DungeonModel::clearExpansion() {
    for (const auto& [key, floor] : floors_) floor->clearExpansion();
}
