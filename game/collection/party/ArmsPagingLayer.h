#pragma once

#include "game/collection/grids/MaterialPagingLayer.h"

/// The paged grid of swords, in the order that the sword screens remember.
class ArmsPagingLayer : public MaterialPagingLayer {
public:
    static ArmsPagingLayer* create(int itemsPerPage, bool sortable) {
        return engine::make<ArmsPagingLayer>(itemsPerPage, sortable);
    }
    bool init(int itemsPerPage, bool sortable);

    void sortMenu_Tapped() override;

protected:
    void sortRecords(SortOrders order) override;
};
