#pragma once

#include "game/collection/grids/ThumbPagingLayer.h"
#include "game/collection/grids/Tiles.h"
#include "game/collection/list/OwnedGrimoires.h"

/// A whole list as tiles, five to a row from the top, from before lists had pages.
template <class Record>
class UnpagedGrid : public engine::Layer {
public:
    static UnpagedGrid* create(const engine::RefVector<Record>& records) { return engine::make<UnpagedGrid>(records); }

    explicit UnpagedGrid(const engine::RefVector<Record>& records) {
        constexpr int kColumns = TileGrid::kColumns;
        constexpr float kPitch = 121;
        const int count = static_cast<int>(records.size());
        const int rows = (count + kColumns - 1) / kColumns;
        setContentSize({kColumns * kPitch, static_cast<float>(rows) * kPitch});
        for (int index = 0; index < count; ++index) {
            const float column = index % kColumns, rowsBelow = rows - 1 - index / kColumns;
            add(tiles::create(*records[index]), {column * kPitch, rowsBelow * kPitch}, 0, index);
        }
    }
};

using ThumbLayer = UnpagedGrid<GrimoireModel>;
using MaterialLayer = UnpagedGrid<ItemModel>;

/// A scene with a sortable grid of thirty to the page.
class ThumbPagingLayerTest : public engine::Scene {
public:
    static ThumbPagingLayerTest* create() { return engine::make<ThumbPagingLayerTest>(); }

    bool init() override {
        ThumbPagingLayer* grid = add(ThumbPagingLayer::create(30, true), {});
        grid->setBookModels(loadOwnedGrimoires());
        grid->showThumbnail(0);
        return true;
    }
};
