#pragma once

#include "game/collection/records/ItemModel.h"

/// A stack of one material.
class MaterialModel : public ItemModel {
public:
    static MaterialModel* create() { return engine::make<MaterialModel>(); }
    /// Reads only "SEQ", into `seq` and `itemId`.
    static MaterialModel* createWidthData(const engine::Dictionary& data);
    MaterialModel() { itemKind = ItemKind::Material; }

    /// The number held or, in a list of requirements, the number required.
    uint16_t count = 0;
    /// Whether a tile shows the count in its footer.
    bool isShowCount = true;
};
