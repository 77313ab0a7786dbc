#pragma once

#include <cstdint>

#include "engine/core/Object.h"

/// How often one kind of spot yields one material.
class MaterialsAppearanceModel : public engine::Object {
public:
    static MaterialsAppearanceModel* create() { return engine::make<MaterialsAppearanceModel>(); }

    uint16_t spotId = 0;
    uint16_t materialId = 0;
    /// In percent.
    float occurRate = 0;
};
