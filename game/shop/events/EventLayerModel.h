#pragma once

#include <map>
#include <string>

#include "game/shop/events/EventLayerFloorModel.h"

namespace Event {

/// The achievement dungeon that the event list opens on.
struct DungeonInfo {
    int typeId = 0;
    int dungeonId = 0;
    /// Its battle has just been won.
    bool justWon = false;
};

}  // namespace Event

/// One event dungeon, as "map/events" lists it, with its floors by ascending id.
class EventLayerModel : public engine::Object {
public:
    /// The type of the dungeons that are towers of floors.
    static constexpr int kAchievementType = 92;

    enum BenefitType { None = 0, Experience = 1, Mana = 2, Drops = 3, Stamina = 4 };
    using Floors = std::map<int16_t, engine::Ref<EventLayerFloorModel>>;

    static EventLayerModel* create(const engine::Value& dungeon) { return engine::make<EventLayerModel>(dungeon); }
    /// A made-up dungeon, for trying the screens without a server.
    static EventLayerModel* create(int number);
    EventLayerModel() = default;
    explicit EventLayerModel(const engine::Value& dungeon);

    int getDungeonId() const { return dungeonId_; }
    /// With its line breaks.
    std::string getDungeonName() const { return withLineBreaks(dungeonName_); }
    int getZanMinutes() const { return zanMinutes_; }
    int getTypeId() const { return typeId_; }
    bool isAchievement() const { return typeId_ == kAchievementType; }
    int getBenefitType() const { return benefitType_; }
    float getBenefitValue() const { return benefitValue_; }
    int getBenefitLimit() const { return benefitLimit_; }
    bool hasDropLimit() const { return hasDropLimit_; }
    int getLimitRemainder() const { return limitRemainder_; }
    Floors getFloorList() const { return floors_; }
    bool getIsJustWon() const { return isJustWon_; }
    void setIsJustWon(bool justWon) { isJustWon_ = justWon; }

    /// Never below `n`; has no caller.
    static int getPaddedLimit(int n);

private:
    int dungeonId_ = 0;
    std::string dungeonName_;
    int zanMinutes_ = -1;
    int typeId_ = 0;
    int benefitType_ = None;
    float benefitValue_ = 0;
    int benefitLimit_ = 0;
    bool hasDropLimit_ = false;
    int limitRemainder_ = -1;
    Floors floors_;
    bool isJustWon_ = false;
};
