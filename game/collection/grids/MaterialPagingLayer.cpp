/*
 * Supplies PagingLayer with a grid of ItemModel records, the comparers that sort them and the
 * three orders offered in the sort dialog.
 */
#include "game/collection/grids/MaterialPagingLayer.h"

#include "game/collection/sorting/Comparers.h"

using namespace engine;

bool MaterialPagingLayer::init(int itemsPerPage, bool sortable) {
    initWithGrid(MaterialPagingView::create(itemsPerPage), sortable, MaterialComparer::kOrderKey, {110, 45});
    return true;
}

void MaterialPagingLayer::setBookModels(RefVector<ItemModel> records) {
    static_cast<MaterialPagingView*>(grid_)->setBookModels(std::move(records));
    // The records have to be in the grid by now, because restoring the order sorts and redraws
    // them.
    restoreSortOrder();
}

void MaterialPagingLayer::sortRecords(SortOrders order) {
    ArrayUtil::sort(getBookModels(), MaterialComparer::getComparer(order));
}

void MaterialPagingLayer::sortMenu_Tapped() {
    director().getRunningScene()->addChild(
        createSortDialog({SortOrders::Attribute, SortOrders::Rarity, SortOrders::Amount}), kSortDialogZ);
}
