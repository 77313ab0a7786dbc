#pragma once

#include "game/collection/grids/ThumbImageLayer.h"
#include "game/collection/records/GrimoireModel.h"
#include "game/collection/records/ItemModel.h"

/// Why a grid shows another page, or the same page anew.
enum class PageChange { Previous = 0, Next = 1, Redrawn = 2 };

/// One page of tiles, five to a row, that a swipe turns. A tile's tag is its record's index in the whole list.
class TileGrid : public engine::ScrollView {
public:
    static constexpr int kColumns = 5;

    explicit TileGrid(int itemsPerPage);

    /// Draws a page, counted from 0, or the last one if there are fewer.
    void showThumbnail(int page);
    void showThumbnail() { showThumbnail(page_); }
    void next() { turnTo(page_ + 1); }
    void prev() { turnTo(page_ - 1); }
    void first() { turnTo(0); }
    void last() { turnTo(getMaxPage() - 1); }
    bool isFirstPage() const { return page_ == 0; }
    bool isLastPage() const { return page_ == getMaxPage() - 1; }
    /// Counted from 1.
    int getCurrentPage() const { return page_ + 1; }
    /// The number of pages; an empty list has one.
    int getMaxPage() const;

    int getViewCount() const { return itemsPerPage_; }
    /// Stays on the page that holds the first record shown.
    void setItemsPerPage(int count);
    /// The size that the tiles take up.
    float getLooksWidth() const;
    float getLooksHeight() const;

    /// A page's worth. Those past the list's end are hidden.
    const std::vector<ThumbImageLayer*>& getThumbnails() const { return tiles_; }
    /// By position in the page; null outside it.
    ThumbImageLayer* getThumbnails(int position) const;

    /// The swipe and every tile.
    void setEnabled(bool enabled);
    /// Takes effect when a page is next drawn.
    void setTarget(ThumbImageLayer::TouchCallback tapped, ThumbImageLayer::TouchCallback longPressed);
    void setPagingTarget(engine::Callback<void(PageChange)> changed) { pageChanged_ = std::move(changed); }

    bool onTouchBegan(const engine::Touch& touch) override;
    void onTouchMoved(const engine::Touch& touch) override;
    void onTouchEnded(const engine::Touch& touch) override;
    void onTouchCancelled(const engine::Touch& touch) override;

protected:
    virtual int recordCount() const = 0;
    /// Shows a record on a blank, disabled tile.
    virtual void fill(ThumbImageLayer& tile, int index) const = 0;
    void addTiles();

private:
    void resize();
    void turnTo(int page);
    /// Turns the page if the swipe asks for one that exists.
    void flip(engine::Point swipe);

    int itemsPerPage_;
    int page_ = 0;
    /// The first record shown after the latest turn of the page.
    std::optional<int> firstShown_;
    std::vector<ThumbImageLayer*> tiles_;
    ThumbImageLayer::TouchCallback tapped_;
    ThumbImageLayer::TouchCallback longPressed_;
    engine::Callback<void(PageChange)> pageChanged_;
    bool enabled_ = true;
    /// The id of the one touch that may turn the page.
    std::optional<int> trackedTouch_;
};

/// A grid that holds its records. Screens keep no list of their own, since sorting rearranges this one.
template <class Record>
class RecordGrid : public TileGrid {
public:
    using TileGrid::TileGrid;

    /// The page stays; nothing is drawn yet.
    void setBookModels(engine::RefVector<Record> records) {
        records_ = std::move(records);
        addTiles();
    }
    engine::RefVector<Record>& getBookModels() { return records_; }

protected:
    int recordCount() const override { return static_cast<int>(records_.size()); }

    engine::RefVector<Record> records_;
};

/// Grimoires. One whose picture may not be shown is an empty frame that takes no taps.
class PagingView : public RecordGrid<GrimoireModel> {
public:
    static PagingView* create(int itemsPerPage) { return engine::make<PagingView>(itemsPerPage); }
    explicit PagingView(int itemsPerPage) : RecordGrid(itemsPerPage) {}

protected:
    void fill(ThumbImageLayer& tile, int index) const override;
};

/// Swords and materials.
class MaterialPagingView : public RecordGrid<ItemModel> {
public:
    static MaterialPagingView* create(int itemsPerPage) { return engine::make<MaterialPagingView>(itemsPerPage); }
    explicit MaterialPagingView(int itemsPerPage) : RecordGrid(itemsPerPage) {}

protected:
    void fill(ThumbImageLayer& tile, int index) const override;
};
