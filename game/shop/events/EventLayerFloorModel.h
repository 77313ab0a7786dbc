#pragma once

#include <array>
#include <string>

#include "engine/Engine.h"

/// One floor of an event dungeon, as "map/events" lists it.
class EventLayerFloorModel : public engine::Object {
public:
    /// Red, blue, green, white, black, heal and skill.
    using BlockFlags = std::array<int, 7>;

    static EventLayerFloorModel* create(const engine::Value& floor) {
        return engine::make<EventLayerFloorModel>(floor);
    }
    /// A made-up floor, for trying the screens without a server.
    static EventLayerFloorModel* create(int number);
    EventLayerFloorModel() = default;
    explicit EventLayerFloorModel(const engine::Value& floor);

    int getFloorId() const { return floorId_; }
    /// With its line breaks.
    std::string getLayerName() const;
    int getBattles() const { return battles_; }
    int getStamina() const { return stamina_; }
    int getRankExp() const { return rankExp_; }
    bool getIsNew() const { return isNew_; }
    bool getIsCleared() const { return isCleared_; }
    bool getIsJustCleared() const { return isJustCleared_; }
    void setIsJustCleared(bool justCleared) { isJustCleared_ = justCleared; }
    int getScenarioId() const { return scenarioId_; }
    /// The battle ground.
    int getFieldId() const { return fieldId_; }
    int getBossId() const { return bossId_; }
    int getBossColor() const { return bossColor_; }
    const BlockFlags& getBlockFlags() const { return blockFlags_; }

private:
    int floorId_ = 0;
    std::string layerName_;
    int battles_ = 0;
    int stamina_ = 0;
    int rankExp_ = 0;
    bool isNew_ = false;
    bool isCleared_ = false;
    bool isJustCleared_ = false;
    int scenarioId_ = 0;
    int fieldId_ = 0;
    int bossId_ = 0;
    int bossColor_ = 0;
    BlockFlags blockFlags_{};
};

/// The server writes a line break in names as "¥n".
std::string withLineBreaks(std::string text);
