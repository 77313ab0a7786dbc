/*
 * Adapts the paged item grid to swords by replacing its comparer, its remembered order and its
 * sort choices.
 */
#include "game/collection/party/ArmsPagingLayer.h"

#include "game/collection/sorting/Comparers.h"

using namespace engine;

bool ArmsPagingLayer::init(int itemsPerPage, bool sortable) {
    if (!MaterialPagingLayer::init(itemsPerPage, sortable)) return false;
    // Set after the base has initialized, so the sword key is the one that stands.
    orderKey_ = SwordComparer::kOrderKey;
    return true;
}

void ArmsPagingLayer::sortRecords(SortOrders order) {
    ArrayUtil::sort(getBookModels(), SwordComparer::getComparer(order));
}

void ArmsPagingLayer::sortMenu_Tapped() {
    director().getRunningScene()->addChild(
        createSortDialog({SortOrders::Registration, SortOrders::Level, SortOrders::Attribute, SortOrders::Rarity}),
        kSortDialogZ);
}
