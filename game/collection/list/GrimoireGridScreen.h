#pragma once

#include "game/collection/grids/ThumbPagingLayer.h"
#include "game/ui/screens/ZQCommonLayer.h"

/// A menu screen that is one grid of grimoires, each of which opens its detail popup.
class GrimoireGridScreen : public ZQCommonLayer {
public:
    void keyBackClicked() override;
    void setPortraitLayout() override;
    void setLandscapeLayout() override;

protected:
    /// Adds the backdrop, and the screen's guide, which stays hidden.
    void addBackdrop(const std::string& guide, float fontSize);
    void showGrid(engine::RefVector<GrimoireModel> records, bool sortable);
    virtual void thumb_Tapped(int index) = 0;
    void thumb_longPressed(int index) { thumb_Tapped(index); }
    void removeDialog() { closeScreen(); }

    /// Null until the records are there.
    ThumbPagingLayer* grid_ = nullptr;
};
