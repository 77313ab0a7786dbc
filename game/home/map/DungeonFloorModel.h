#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/Engine.h"

class DtoMstDungeonsLayer;
class EventLayerFloorModel;
class DungeonModel;

/// A social-network friend who stands on a floor of the map.
class FloorFriendModel : public engine::Object {
public:
    int userId = 0;
    std::string snsId;
    std::string pictureUrl;
    bool greeted = false;
};

/// One floor of a dungeon, also called a layer.
class DungeonFloorModel : public engine::Object {
public:
    /// Red, blue, green, white, black, heal and skill; 0 where that kind of block does not appear.
    using BlockFlags = std::array<int, 7>;

    /// A floor of the master data, new and not cleared.
    using engine::Object::init;
    bool init(const DtoMstDungeonsLayer* row);
    /// A floor of an event dungeon, which has no place on the map.
    static DungeonFloorModel* create(const EventLayerFloorModel* floor, int dungeonId);

    int getDungeonId() const { return dungeonId_; }
    int getDungeonLayerID() const { return layerId_; }
    const std::string& getLayerName() const { return layerName_; }
    /// Null for an event floor, whose dungeon is not on the map.
    DungeonModel* getDugeonModel() const;

    /// The floor's place in the order of the story.
    int getScenarioID() const { return scenarioId_; }
    /// 0 on the main path; the side floors of a scenario count from 1.
    int getBranch() const { return branch_; }
    /// In map coordinates.
    engine::Point getPoint() const { return point_; }

    /// The cost of entering, after the dungeon's stamina bonus.
    int getStamina() const;
    int getBattles() const { return battles_; }
    int getRankExp() const { return rankExp_; }
    /// The battle ground: area times 10 plus element.
    int getFieldId() const { return fieldId_; }
    /// Only an event floor has them; those of a master floor stand in its master row.
    const BlockFlags& getBlockFlags() const { return blockFlags_; }

    bool getIsNew() const { return isNew_; }
    void setIsNew(bool isNew) { isNew_ = isNew; }
    bool getIsCleared() const { return isCleared_; }
    void setIsCleared(bool isCleared) { isCleared_ = isCleared; }
    /// Whether the floor ends its dungeon's main path or its side path.
    bool getIsLastFloor() const { return isLastFloor_; }
    void setIsLastFloor(bool isLast) { isLastFloor_ = isLast; }

    /// The frame that marks the floor on the map.
    std::string getColor() const;
    /// The frames of its fort, open and closed; empty for a floor without one.
    std::string getTorideImage() const;
    std::string getTorideOffImage() const;

    /// The social-network ids of the friends on this floor, in the order of their arrival.
    std::vector<std::string> getFriendIdList() const;
    FloorFriendModel* getFloorFriendModel(const std::string& snsId) const;
    /// Adds or updates one friend of the map-expansion reply.
    void setExpansion(const engine::Dictionary& entry);
    void clearExpansion() { friends_.clear(); }

private:
    bool hasFort() const;

    int dungeonId_ = 0;
    int layerId_ = 0;
    std::string layerName_;
    int scenarioId_ = 0;
    int branch_ = 0;
    engine::Point point_;
    int stamina_ = 0;
    int battles_ = 0;
    int rankExp_ = 0;
    int markImage_ = 0;
    int fieldId_ = 0;
    BlockFlags blockFlags_{};
    bool isNew_ = true;
    bool isCleared_ = false;
    bool isLastFloor_ = false;
    engine::RefVector<FloorFriendModel> friends_;
};
