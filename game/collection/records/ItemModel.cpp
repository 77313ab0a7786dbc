/*
 * Builds an item known only by its id.
 */
#include "game/collection/records/ItemModel.h"

ItemModel* ItemModel::createWidthData(const engine::Dictionary& data) {
    ItemModel* item = create();
    item->itemId = data.getInt("SEQ");
    return item;
}
