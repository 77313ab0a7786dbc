#pragma once

#include <optional>

#include "game/collection/grids/PagingView.h"
#include "game/ui/dialogs/SortOrders.h"

class CCMenuItemSpriteWithTapSE;

/// A grid with its arrows, its page counter and, if it is sortable, its sort button. Pages count from 0 here.
///
///     grid_ = add(ThumbPagingLayer::create(20, true), {});
///     grid_->setTarget(bind(this, &List::thumb_Tapped), bind(this, &List::thumb_longPressed));
///     grid_->setPagingTarget(bind(this, &List::markTiles));
///     grid_->setBookModels(records);
///     grid_->showThumbnail(0);
class PagingLayer : public engine::Layer {
public:
    /// Draws a page with blank marks; the owner sets its own afterwards, and again whenever it hears of a change.
    void showThumbnail(int page);
    void showThumbnail() { showThumbnail(getCurrentPage()); }
    /// Remembers the order, sorts the records, draws the same page again and tells the owner.
    void setSortOrder(SortOrders order);

    /// Each takes the record's index in the whole list.
    void setTarget(ThumbImageLayer::TouchCallback tapped, ThumbImageLayer::TouchCallback longPressed) {
        grid_->setTarget(std::move(tapped), std::move(longPressed));
    }
    void setPagingTarget(engine::Callback<void(PageChange)> changed) { pageChanged_ = std::move(changed); }
    /// The grid, the arrows and the sort button.
    void setEnabled(bool enabled);
    void setSortMenuEnable(bool enabled);
    void setSortMenuVisible(bool visible);
    void setPagingLabelVisible(bool visible) { pageLabel_->setVisible(visible); }

    int getCurrentPage() const { return grid_->getCurrentPage() - 1; }
    int getMaxPage() const { return grid_->getMaxPage() - 1; }
    int getViewCount() const { return grid_->getViewCount(); }
    void setItemsPerPage(int count) { grid_->setItemsPerPage(count); }
    const std::vector<ThumbImageLayer*>& getThumbnails() const { return grid_->getThumbnails(); }
    ThumbImageLayer* getThumbnails(int position) const { return grid_->getThumbnails(position); }
    /// The tile of a record, or null while it is on another page.
    ThumbImageLayer* getThumbnailOf(int index) const {
        return getThumbnails(index - getCurrentPage() * getViewCount());
    }

    // Sizes and places. The layouts also run on entering the stage, and a frame after the window has turned.

    virtual void setPortraitLayout();
    virtual void setLandscapeLayout();
    float getThumbListWidth() const { return grid_->getLooksWidth(); }
    float getThumbListHeight() const { return grid_->getLooksHeight(); }
    /// With the arrows, which stand beside the tiles in landscape and below them in portrait.
    float getPagingWidth() const;
    float getPagingHeight() const;
    float getPagingScale() const { return grid_->getScale(); }
    void setPagingScale(float scale) { grid_->setScale(scale); }
    void setPagingAnchorPoint(engine::Point anchor) { grid_->setAnchorPoint(anchor); }
    /// Moves the grid within this layer until the next layout.
    void setPagingPosition(engine::Point position) { grid_->setPosition(position); }
    void setPagingCenterPosition();
    void setMenuOffsetYWhenLandscape(float offset) { landscapeMenuOffset_ = offset; }
    /// The button's lower left corner, which it keeps through the layouts.
    void setSortMenuItemPositionInWorldSpace(engine::Point point);
    void setPrevMenuItemPositionInWorldSpace(engine::Point point) { placeInWorld(previousArrow_, point); }
    void setNextMenuItemPositionInWorldSpace(engine::Point point) { placeInWorld(nextArrow_, point); }
    /// The page counter's lower right corner.
    void setPagingPositionInWorldSpace(engine::Point point);

    /// Centre the grid in the room that a collection screen leaves it, with the sort button at `sortButton` in the
    /// window: upright between the title row and the button row, turned below the title row and `lift` points higher.
    /// Where the screen shows a line of its own under the title, `tilesBelow` is the window height that the tiles keep
    /// under: the grid moves down as far as the room between the title and the tabs needs it to.
    void centreUnderTitle(engine::Point sortButton, std::optional<float> tilesBelow = {});
    void centreUnderTurnedTitle(engine::Point sortButton, float lift = 0);
    /// Turned, the page counter stands at the title row above the tiles' right edge.
    void putCounterAtTurnedTitle();

    void onEnter() override;

protected:
    static constexpr int kSortDialogZ = 100;

    /// `orderKey` is the user default that remembers the order.
    void initWithGrid(TileGrid* grid, bool sortable, const char* orderKey, engine::Size sortButtonSize);
    /// For a new list.
    void restoreSortOrder();
    void setSortButtonSize(engine::Size size);
    /// A dialog whose choice becomes this grid's order.
    engine::Node* createSortDialog(const std::vector<SortOrders>& orders);
    virtual void sortRecords(SortOrders order) = 0;
    virtual void sortMenu_Tapped() = 0;

    TileGrid* grid_ = nullptr;
    engine::Menu* menu_ = nullptr;
    engine::MenuItem* previousArrow_ = nullptr;
    engine::MenuItem* nextArrow_ = nullptr;
    CCMenuItemSpriteWithTapSE* sortButton_ = nullptr;
    engine::LabelBMFont* pageLabel_ = nullptr;
    const char* orderKey_ = nullptr;

private:
    engine::MenuItem* addArrow(const char* frame, const char* disabledFrame, PageChange change);
    void turnPage(PageChange change);
    void onPageChanged(PageChange change);
    void refreshButtons();
    void refreshSortButton();
    void layOut();
    void placeSortButton();
    static void placeInWorld(engine::Node* node, engine::Point point);

    engine::Callback<void(PageChange)> pageChanged_;
    SortOrders order_ = SortOrders::Registration;
    bool sortable_ = false;
    bool enabled_ = true;
    float landscapeMenuOffset_ = 0;
    engine::Size sortButtonSize_;
    engine::Point sortButtonPlace_;
};
