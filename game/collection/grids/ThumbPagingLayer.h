#pragma once

#include "game/collection/grids/PagingLayer.h"

/// The paged grid of grimoires.
class ThumbPagingLayer : public PagingLayer {
public:
    static ThumbPagingLayer* create(int itemsPerPage, bool sortable) {
        return engine::make<ThumbPagingLayer>(itemsPerPage, sortable);
    }
    bool init(int itemsPerPage, bool sortable);

    /// A sortable grid puts them into the remembered order at once.
    void setBookModels(engine::RefVector<GrimoireModel> records);
    /// In the order shown.
    engine::RefVector<GrimoireModel>& getBookModels() const { return static_cast<PagingView*>(grid_)->getBookModels(); }
    /// Shows each record's lock on the present page.
    void showFavorites();

    /// Puts the arrows at the window's sides.
    void setLandscapeLayout() override;

protected:
    void sortRecords(SortOrders order) override;
    void sortMenu_Tapped() override;
};
