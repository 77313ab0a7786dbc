#pragma once

#include <vector>

#include "engine/Engine.h"

class DungeonFloorModel;

/// What stands for a floor on the map, as the floor is now: a marker, a fort or a chest, with the floor's number,
/// its stamina cost, its battles and its dungeon's bonus.
class FloorPicture : public engine::Sprite {
public:
    /// Null for a floor that the player may not see yet.
    static FloorPicture* getFloorImage(const DungeonFloorModel& floor) { return engine::make<FloorPicture>(&floor); }
    /// What stands in for a last floor that cannot be reached yet.
    static engine::Sprite* createClosedFort(const DungeonFloorModel& floor);
    /// Whether the way to the floor is cleared.
    static bool isRevealed(const DungeonFloorModel& floor);

    using Sprite::init;
    bool init(const DungeonFloorModel* floor);
    void setLabelsVisible(bool visible);

private:
    bool showMark(const DungeonFloorModel& floor);
    void addLabels(const DungeonFloorModel& floor);
    void addBonus(const DungeonFloorModel& floor);
    void addNewMark(const DungeonFloorModel& floor);
    engine::Point numberPosition() const;

    std::vector<engine::Node*> labels_;
};

/// A floor's picture as a button. Its position is the picture's middle; its item holds the floor as its user object.
class FloorButton : public engine::Menu {
public:
    /// After the scroll view, which tells a tap from a drag first.
    static constexpr int kPriority = 1000;

    FloorButton(DungeonFloorModel* floor, FloorPicture* picture, engine::MenuCallback tapped);

    FloorPicture* getPicture() const { return picture_; }
    /// Keeps the button off the map for that long.
    void wait(float seconds);
    bool isWaiting() const { return isRunningActions(); }

private:
    FloorPicture* picture_;
};
