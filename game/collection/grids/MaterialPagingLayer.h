#pragma once

#include "game/collection/grids/PagingLayer.h"

/// The paged grid of materials. A subclass for swords changes `orderKey_` and the two sorting members.
class MaterialPagingLayer : public PagingLayer {
public:
    static MaterialPagingLayer* create(int itemsPerPage, bool sortable) {
        return engine::make<MaterialPagingLayer>(itemsPerPage, sortable);
    }
    bool init(int itemsPerPage, bool sortable);

    /// A sortable grid puts them into the remembered order at once.
    void setBookModels(engine::RefVector<ItemModel> records);
    /// In the order shown.
    engine::RefVector<ItemModel>& getBookModels() const {
        return static_cast<MaterialPagingView*>(grid_)->getBookModels();
    }
    void setSortMenuSize(engine::Size size) { setSortButtonSize(size); }

protected:
    void sortRecords(SortOrders order) override;
    void sortMenu_Tapped() override;
};
