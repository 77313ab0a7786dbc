/*
 * Converts the stored grimoire rows into models, in ascending sequence order, and returns an empty
 * list if the table object cannot be created.
 */
#include "game/collection/list/OwnedGrimoires.h"

#include "game/data/database/DaoHolderGrimoires.h"

engine::RefVector<GrimoireModel> loadOwnedGrimoires() {
    engine::RefVector<GrimoireModel> records;
    DaoHolderGrimoires* owned = DaoHolderGrimoires::create();
    if (!owned) return records;
    for (const auto& row : owned->getHolderGrimoires(DaoHolderGrimoires::Order{HGRIMOIRES_SORT_TARGET::SeqAsc})) {
        records.emplace_back(row->convGrimoireModel());
    }
    return records;
}
