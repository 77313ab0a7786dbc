#pragma once

#include <map>
#include <string>

#include "engine/Engine.h"
#include "game/home/map/DungeonFloorModel.h"

class DtoMstDungeons;

/// What a dungeon's bonus multiplies.
namespace BenefitType {
constexpr unsigned char None = 0;
constexpr unsigned char Experience = 1;
constexpr unsigned char Mana = 2;
constexpr unsigned char Drops = 3;
constexpr unsigned char Stamina = 4;
}  // namespace BenefitType

/// One dungeon of the world map with its floors and its current bonus.
class DungeonModel : public engine::Object {
public:
    /// By "scenario-branch", ordered as texts: "10-0" comes before "2-0".
    using Floors = std::map<std::string, engine::Ref<DungeonFloorModel>>;

    /// Takes its own floors out of the rows of all dungeons.
    using engine::Object::init;
    bool init(const DtoMstDungeons* row, const engine::RefVector<DtoMstDungeonsLayer>& layerRows);

    int getDungeonId() const { return dungeonId_; }
    const std::string& getDungeonName() const { return name_; }
    /// Only floors have a place on the map.
    engine::Point getPoint() const { return {}; }
    int getLastScenarioId() const { return lastScenarioId_; }

    const Floors& getFloors() const { return floors_; }
    DungeonFloorModel* getFloorModelFromScenarioID(int scenarioId, int branch) const;

    /// One of `BenefitType`.
    unsigned char getBenefitType() const { return benefitType_; }
    void setBenefitType(unsigned char type) { benefitType_ = type; }
    float getBenefitValue() const { return benefitValue_; }
    void setBenefitValue(float multiplier) { benefitValue_ = multiplier; }
    float getBenefitLimit() const { return benefitLimit_; }
    void setBenefitLimit(float limit) { benefitLimit_ = limit; }

    /// Forgets the friends on all floors.
    void clearExpansion();

private:
    int dungeonId_ = 0;
    std::string name_;
    int lastScenarioId_ = 0;
    unsigned char benefitType_ = BenefitType::None;
    float benefitValue_ = 0;
    float benefitLimit_ = 0;
    Floors floors_;
};
