#pragma once

#include "game/collection/grids/ThumbPagingLayer.h"
#include "game/ui/screens/ZQCommonLayer.h"

class GrimoirePowerupDetailLayer;

/// The choice of the grimoire to power up: a grid of all that the player owns. One at its last level and its skill's
/// last level is greyed out. Choosing one opens `GrimoirePowerupDetailLayer` over this screen.
class GrimoirePowerupLayer : public ZQCommonLayer {
public:
    static GrimoirePowerupLayer* create();

    /// Reads the owned grimoires from the local database and shows them.
    void showList();
    /// Shows these, as the detail screen has left them.
    void showList(engine::RefVector<GrimoireModel> grimoires);

    void keyBackClicked() override;
    void setPortraitLayout() override;
    void setLandscapeLayout() override;
    void initPosition() override;

protected:
    void initialize() override;
    virtual void thumb_Tapped(int index);
    virtual void thumb_longPressed(int index);
    virtual void thumb_Swiped(int) { setThumbHeaderAndGrayout(); }
    virtual void showPowerupDetail(ThumbImageLayer* tile, GrimoireModel* base);
    /// The tutorial points at a tile here.
    virtual void setTutorialLayer() {}
    void setFavorites();
    void setThumbHeaderAndGrayout();

    ThumbPagingLayer* grid_ = nullptr;
    engine::Node* description_ = nullptr;

private:
    /// Turned: centres the description between the sort button and the count, as large as fits between them.
    void placeDescriptionInTheTitleRow();
};
