#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Object.h"

/// One of the player's material spots in the village.
class MaterialsSpotsModel : public engine::Object {
public:
    /// The elapsed time of a spot that the player has not opened yet.
    static constexpr int kClosed = -1;

    static MaterialsSpotsModel* create() { return engine::make<MaterialsSpotsModel>(); }

    uint16_t spotId = 0;
    /// Seconds of charge.
    int elapsedTime = 0;
    std::string name;
    std::string imagePath;
    /// Seconds per unit, and the units that the spot holds.
    int chargeTime = 0;
    uint16_t chargeLimit = 0;
};
