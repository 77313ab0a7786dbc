#pragma once

#include <map>
#include <string>

#include "engine/Engine.h"
#include "game/home/map/DungeonModel.h"

class TransferDataModel;

/// The world map as data: the dungeons with the player's progress, the player's place, and the battle in progress.
/// Look-ups answer null when nothing matches. Rebuilding makes new dungeons and floors, so whoever needs one
/// beyond that holds it in a `Ref`.
class MapLayerModel : public engine::Object {
public:
    using Dungeons = std::map<int, engine::Ref<DungeonModel>>;

    /// The battle's scenario and branch while there is no battle.
    static constexpr int kNoBattle = -1;

    /// The floor being fought.
    struct Battle {
        int scenarioId = kNoBattle;
        int branchId = kNoBattle;
        bool isEventDungeon = false;
    };

    static MapLayerModel* getInstance();

    /// Rebuilds everything from the master data and the user-information reply.
    using engine::Object::init;
    bool init(const TransferDataModel* reply);
    /// Drops the dungeons, the player's place and the battle's scenario.
    void reset();
    /// Applies the map-expansion reply: the friends on the floors and the dungeons' bonuses.
    void setExpansion(const TransferDataModel* reply);
    void clearExpansion();

    const Dungeons& getDungeonList() const { return dungeons_; }
    DungeonModel* getDungeonModel(int dungeonId) const;
    /// A negative branch means the main path.
    DungeonFloorModel* getFloorModelFromScenarioId(int scenarioId, int branch) const;
    DungeonFloorModel* getFloorModelFromLayerId(int dungeonId, int layerId) const;
    /// The place of the scenario's main floor, or (0, 0).
    engine::Point getPointFromScenarioId(int scenarioId) const;
    FloorFriendModel* getFloorFriendModel(const std::string& snsId) const;

    /// Where the player's icon stands, in map coordinates.
    engine::Point getMyPoint() const { return myPoint_; }
    void setMyPoint(engine::Point point) { myPoint_ = point; }
    /// The address of the player's square picture.
    const std::string& getMyImagePath() const { return myImagePath_; }
    /// The furthest scenario that the player has reached.
    int getCurrentScenarioId() const { return currentScenarioId_; }
    void setCurrentScenarioId(int id) { currentScenarioId_ = id; }
    /// The last scenario of the whole map.
    int getLastScenarioId() const { return lastScenarioId_; }

    /// The battle in progress as a whole; `setBattle({})` ends it.
    Battle getBattle() const { return battle_; }
    void setBattle(Battle battle) { battle_ = battle; }
    int getBattleScenarioId() const { return battle_.scenarioId; }
    void setBattleScenarioId(int id) { battle_.scenarioId = id; }
    int getBattleBranchId() const { return battle_.branchId; }
    void setBattleBranchId(int id) { battle_.branchId = id; }
    bool getIsEventDungeon() const { return battle_.isEventDungeon; }
    void setIsEventDungeon(bool isEvent) { battle_.isEventDungeon = isEvent; }

    void addPastTime(long seconds) { pastTime_ += seconds; }

private:
    MapLayerModel() = default;

    void buildDungeons();
    void applyProgress(const engine::Array& progress);

    Dungeons dungeons_;
    engine::Point myPoint_;
    std::string myImagePath_;
    int currentScenarioId_ = 0;
    int lastScenarioId_ = 0;
    Battle battle_;
    long pastTime_ = 0;
};
