/*
 * Binds the general paging layer to a grid of grimoires and supplies their sorting and landscape
 * arrows. init hands over a PagingView, and the casts of grid_ elsewhere rely on that.
 */
#include "game/collection/grids/ThumbPagingLayer.h"

#include "game/collection/sorting/Comparers.h"
#include "game/ui/screens/ZQCommonLayer.h"

using namespace engine;

bool ThumbPagingLayer::init(int itemsPerPage, bool sortable) {
    initWithGrid(PagingView::create(itemsPerPage), sortable, GrimoireComparer::kOrderKey,
                 ZQCommonLayer::getSortButtonBestSize());
    return true;
}

void ThumbPagingLayer::setBookModels(RefVector<GrimoireModel> records) {
    static_cast<PagingView*>(grid_)->setBookModels(std::move(records));
    restoreSortOrder();
}

void ThumbPagingLayer::showFavorites() {
    for (ThumbImageLayer* tile : getThumbnails()) {
        // Hidden tiles are skipped because their tags may lie past the end of the list. The other
        // tags date from the latest drawing, so the list must still be the one drawn then.
        if (tile->isVisible()) tile->setFavorite(getBookModels()[tile->getTag()]->getIsFavorite());
    }
}

void ThumbPagingLayer::setLandscapeLayout() {
    PagingLayer::setLandscapeLayout();
    const Size window = winSize();
    previousArrow_->setAnchorPoint(anchor::Center);
    nextArrow_->setAnchorPoint(anchor::Center);
    setPrevMenuItemPositionInWorldSpace({70, window.height - 215});
    setNextMenuItemPositionInWorldSpace({window.width - 70, window.height - 215});
}

// Reorders the grid's own list in place, so the tiles' tags match the records again only after a
// redraw.
void ThumbPagingLayer::sortRecords(SortOrders order) {
    ArrayUtil::sort(getBookModels(), GrimoireComparer::getComparer(order));
}

void ThumbPagingLayer::sortMenu_Tapped() {
    using enum SortOrders;
    // The dialog becomes a sibling of this layer, which therefore needs a parent.
    getParent()->addChild(createSortDialog({Registration, Attribute, Attack, Heal, HP, Rarity, Cost, Level, Favorite}),
                          kSortDialogZ);
}
