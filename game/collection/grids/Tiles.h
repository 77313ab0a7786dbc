#pragma once

#include "game/collection/grids/ThumbImageLayer.h"

class BookComModel;
class ItemModel;

/// Shows records on tiles.
namespace tiles {

/// Picture, frame, stars and level. A grimoire whose picture may not be shown gets the frame alone.
void show(ThumbImageLayer& tile, const BookComModel& grimoire);
/// A sword with its level and lock, or a material with its count.
void show(ThumbImageLayer& tile, const ItemModel& item);
/// The footer: "Lv.7", or "Lv.MAX" in its colour. Level 0 has none.
void showLevel(ThumbImageLayer& tile, int level, int maxLevel);

/// A new tile of the usual size that shows the record.
template <class Record>
ThumbImageLayer* create(const Record& record) {
    ThumbImageLayer* tile = ThumbImageLayer::create();
    show(*tile, record);
    return tile;
}

}  // namespace tiles
