#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Object.h"
#include "engine/core/Value.h"
#include "game/collection/records/ColorAttribute.h"

enum class ItemKind { None = 0, Sword = 1, Material = 2 };

/// What swords and materials have in common.
class ItemModel : public engine::Object {
public:
    static ItemModel* create() { return engine::make<ItemModel>(); }
    /// Reads only "SEQ", into `itemId`.
    static ItemModel* createWidthData(const engine::Dictionary& data);

    /// The owned copy's number; -1 for a material from the local database.
    int seq = 0;
    std::string name;
    /// The master id: an arm id or a material id.
    int itemId = 0;
    ItemKind itemKind = ItemKind::None;
    uint16_t rare = 0;
    ColorAttribute colorAttr = kColorNone;
    int price = 0;
};
